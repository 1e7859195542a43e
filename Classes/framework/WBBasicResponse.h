#pragma once

#include <string>

// What a web request brought back: the transfer library's code (0 on success) or the HTTP
// status of a completed transfer that was refused, a message and the received data.
class WBBasicResponse {
public:
    WBBasicResponse() = default;
    WBBasicResponse(int responseCode, std::string message, std::string data);
    // The code as decimal text: its leading sign and digits, 0 when there are none; values
    // beyond the range of an int saturate.
    WBBasicResponse(const std::string& responseCode, std::string message, std::string data);
    virtual ~WBBasicResponse() = default;

    int getResponseCode() const { return _responseCode; }
    const std::string& getResponseMessage() const { return _message; }
    const std::string& getResponseData() const { return _data; }

    void setResponseCode(int responseCode) { _responseCode = responseCode; }
    void setResponseMessage(const std::string& message) { _message = message; }
    void setResponseData(const std::string& data) { _data = data; }

private:
    int _responseCode = 0;
    std::string _message;
    std::string _data;
};
