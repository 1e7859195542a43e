/*
 * Holds the two sides of an HTTP exchange: a request filled in before sending, and a response that
 * carries the outcome to the request's callback. HttpClient copies the type, URL, headers and data
 * when it sends but reads the callback only at delivery, so a callback replaced in between takes
 * effect while a new URL does not.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE };

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    // Header lines as sent: "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }
    // Copies size bytes, zero bytes included, so the caller's buffer may go afterwards.
    void setRequestData(const char* data, size_t size) { _data.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return _data; }
    void setResponseCallback(HttpResponseCallback callback) { _callback = std::move(callback); }
    const HttpResponseCallback& getResponseCallback() const { return _callback; }
    // HttpClient neither reads nor sends the tag.
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

private:
    Type _type = Type::GET;
    std::string _url;
    std::vector<std::string> _headers;
    std::vector<char> _data;
    HttpResponseCallback _callback;
    std::string _tag;
};

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : _request(request) {}

    HttpRequest* getHttpRequest() const { return _request; }
    // True only when the transfer completed with a 2xx status.
    bool isSucceed() const { return _succeed; }
    // Stays 0 when the transfer failed, even if a status had already come in.
    long getResponseCode() const { return _responseCode; }
    // May hold part of a body when the transfer broke off midway.
    const std::vector<char>& getResponseData() const { return _data; }
    const std::string& getErrorBuffer() const { return _error; }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _responseCode = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    // Keeps the request alive for as long as the response.
    RefPtr<HttpRequest> _request;
    bool _succeed = false;
    long _responseCode = 0;
    std::vector<char> _data;
    std::string _error;
};

}  // namespace engine
