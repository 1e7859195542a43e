/*
 * Sends HTTP requests from the main thread through one worker thread, which runs each as a
 * blocking libcurl transfer and passes the outcome back through the scheduler. send() keeps the
 * request in _pending under an id and queues a Job of copied values, so the worker never touches
 * the request itself. deliver(), back on the main thread, finds the request by that id and calls
 * its callback. The mutex guards the job queue, while the atomic _stopping ends both an idle wait
 * and a running transfer.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "PlatformInstances.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace engine {

namespace {
struct Body {
    std::vector<char> bytes;
    bool tooLarge = false;
};

// Stops the transfer, by taking fewer bytes than offered, once the answer passes the bound.
size_t appendBody(char* data, size_t size, size_t count, void* userdata) {
    auto* body = static_cast<Body*>(userdata);
    const size_t bytes = size * count;
    // Subtracting cannot wrap, because the stored size never passes the bound. With 4190000 bytes
    // held of 4194304, a chunk of 4304 is taken and one of 4305 is refused.
    if (bytes > HttpClient::kMaxResponseBytes - body->bytes.size()) {
        body->tooLarge = true;
        return 0;
    }
    body->bytes.insert(body->bytes.end(), data, data + bytes);
    return bytes;
}

// Lets a reset or shutdown abort a transfer in progress instead of waiting for its time-out.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
    return sharedInstance<PlatformInstances, HttpClient>([] {
        // Once per process; curl's global state outlives every client.
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        return new HttpClient();
    });
}

HttpClient::~HttpClient() {
    // Answers already queued for the main thread go with the director's queue.
    stopWorker();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    uint64_t id = _nextId++;
    _pending[id] = request;
    Job job{id,
            request->getRequestType(),
            request->getUrl(),
            request->getHeaders(),
            request->getRequestData(),
            _connectTimeout,
            _totalTimeout};
    std::lock_guard<std::mutex> lock(_mutex);
    _jobs.push_back(std::move(job));
    // The thread starts with the first request; later ones find it joinable and only wake it.
    if (!_worker.joinable()) _worker = std::thread([this] { workerLoop(); });
    _wake.notify_one();
}

void HttpClient::stopWorker() {
    {
        // The flag changes under the lock so that the worker cannot test it, miss the notification
        // and then sleep on.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
    _stopping = false;
}

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // The lock is already released here, so send() does not wait for the network.
        Result result = perform(job);
        // The result of a transfer cut short by stopWorker() is dropped, not delivered.
        if (_stopping) return;
        uint64_t id = job.id;
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [this, id, result = std::move(result)]() mutable { deliver(id, std::move(result)); });
    }
}

HttpClient::Result HttpClient::perform(const Job& job) {
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "could not start a transfer";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const auto& line : job.headers) headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl_easy_setopt is variadic and reads these options as long, so the Job fields must keep
    // that type.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.totalTimeout);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this curl may use signals for time-outs, which does not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    Body body;
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Progress reporting is off by default, and abortWhenStopping() would then not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_stopping);

    const bool hasBody = !job.data.empty();
    switch (job.type) {
        case HttpRequest::Type::GET:
            // A GET carries no body, whatever data the request holds.
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
            break;
        case HttpRequest::Type::POST:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            break;
        case HttpRequest::Type::PUT:
            // Replaces only the method's name; the POST fields set below supply the body.
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpRequest::Type::DELETE:
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    // POST and PUT send a body even when it is empty, DELETE only when there is data.
    if (job.type != HttpRequest::Type::GET && (hasBody || job.type != HttpRequest::Type::DELETE)) {
        // The explicit size lets the data hold zero bytes; curl would otherwise measure it as a C
        // string. curl does not copy the data, so job must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, hasBody ? job.data.data() : "");
    }

    CURLcode code = curl_easy_perform(curl);
    // Tested first, because the refused write also makes curl return an error, with a less telling
    // text.
    if (body.tooLarge) {
        log("HTTP answer larger than %zu bytes: transfer stopped", kMaxResponseBytes);
        result.error = "answer larger than " + std::to_string(kMaxResponseBytes) + " bytes";
    } else if (code == CURLE_OK) {
        result.completed = true;
        // Any status counts as completed here, even 404; deliver() decides on success.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    } else {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    if (!body.tooLarge) result.body = std::move(body.bytes);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

void HttpClient::deliver(uint64_t id, Result result) {
    auto it = _pending.find(id);
    if (it == _pending.end()) return;
    // Taken out of the map before the callback runs, so the pending count no longer includes it,
    // while this reference keeps the request alive.
    RefPtr<HttpRequest> request = std::move(it->second);
    _pending.erase(it);

    auto* response = new HttpResponse(request);
    response->setSucceed(result.completed && result.code >= 200 && result.code < 300);
    response->setResponseCode(result.code);
    // A 404 thus arrives with code 404, the error "HTTP status 404" and its body.
    if (result.completed && !response->isSucceed())
        result.error = "HTTP status " + std::to_string(result.code);
    response->setErrorBuffer(result.error);
    response->setResponseData(std::move(result.body));
    if (request->getResponseCallback()) request->getResponseCallback()(this, response);
    // A callback that needs the response for longer must retain it.
    response->release();
}

}  // namespace engine
