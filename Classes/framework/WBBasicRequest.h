#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/WBBasicResponse.h"

struct curl_slist;

// A web request performed on a worker thread of its own. Set it up, fire it, and read the
// response once isDone() answers true. Destroying a request waits for its worker; a subclass
// that overrides onRequestSuccess calls waitForWorker() in its own destructor, since the worker
// may still call the hook.
class WBBasicRequest {
public:
    enum Method { GET = 0, POST = 1, PUT = 2 };

    WBBasicRequest();
    // Copies every field; the header list is shared between the copies.
    WBBasicRequest(const WBBasicRequest& other);
    WBBasicRequest& operator=(const WBBasicRequest& other);
    virtual ~WBBasicRequest();

    // Starts the worker; answers the thread library's result of starting it. A request whose
    // worker is still running is not fired again.
    int fireRequest();
    // Runs on the worker: performs a copy of the request, then stores the response and sets done.
    void threadFunction();
    // Called on the worker thread when the transfer completed with a 2xx status.
    virtual void onRequestSuccess(WBBasicResponse* response);

    // Published after the response: once it answers true, getResponse() may be read.
    bool isDone() const { return _done.load(std::memory_order_acquire); }
    const WBBasicResponse* getResponse() const { return _response.get(); }
    // Returns once no worker runs on this request.
    void waitForWorker();

    const std::string& getURL() const { return _url; }
    int getMethod() const { return _method; }
    const std::string& getPayload() const { return _payload; }
    curl_slist* getHeadersCurlList() const { return _headers.get(); }

    void setURL(const std::string& url) { _url = url; }
    void setMethod(int method) { _method = method; }
    void setPayload(const std::string& payload) { _payload = payload; }
    // One "Name: value" line; headers are set before the request is fired.
    void addHeader(const std::string& line);

private:
    struct Worker;

    int _method = GET;
    std::string _url;
    std::string _payload;
    std::shared_ptr<curl_slist> _headers;
    std::atomic<bool> _done{false};
    std::unique_ptr<WBBasicResponse> _response;
    // Shared with the running worker, which outlives nothing it does not hold.
    std::shared_ptr<Worker> _worker;
};
