/*
 * Runs a request on a detached thread and lets its owner wait for that thread. fireRequest marks
 * the Worker state as running and starts Worker::run, which calls threadFunction, where a
 * WBExecutor performs a copy of the request; finish then wakes the waiters. Destruction and
 * assignment wait first, because the thread writes the response and the done flag into the request
 * itself.
 */
#include "framework/WBBasicRequest.h"

#include <curl/curl.h>
#include <pthread.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "engine/base/Log.h"
#include "framework/WBExecutor.h"

namespace {
// The list with the line added, or null (the list freed, a line logged) when that fails.
curl_slist* appendHeader(curl_slist* list, const char* line) {
    // A failed append returns null and leaves the old list allocated, so it has to be freed here.
    curl_slist* grown = curl_slist_append(list, line);
    if (!grown) {
        curl_slist_free_all(list);
        engine::log("Header not added: %s", line);
    }
    return grown;
}
}  // namespace

struct WBBasicRequest::Worker {
    std::mutex mutex;
    std::condition_variable finished;
    // Guarded by the mutex; true from before the thread is created until finish().
    bool running = false;

    // What the new thread is handed; it keeps the state alive past the request.
    struct Start {
        WBBasicRequest* request;
        std::shared_ptr<Worker> worker;
    };

    void finish() {
        std::lock_guard<std::mutex> lock(mutex);
        running = false;
        finished.notify_all();
    }

    static void* run(void* argument) {
        std::unique_ptr<Start> start(static_cast<Start*>(argument));
        start->request->threadFunction();
        // The request may be freed from here on.
        start->worker->finish();
        return nullptr;
    }
};

WBBasicRequest::WBBasicRequest() : _worker(std::make_shared<Worker>()) {}

// The copy gets an idle Worker of its own. With a shared one, the copy made in threadFunction
// would wait in its destructor for the very thread that is destroying it.
WBBasicRequest::WBBasicRequest(const WBBasicRequest& other)
    : _method(other._method),
      _url(other._url),
      _payload(other._payload),
      _headers(other._headers),
      _done(other._done.load(std::memory_order_acquire)),
      _response(other._response ? std::make_unique<WBBasicResponse>(*other._response) : nullptr),
      _worker(std::make_shared<Worker>()) {}

WBBasicRequest& WBBasicRequest::operator=(const WBBasicRequest& other) {
    if (this == &other) return *this;
    // The worker writes into this request.
    waitForWorker();
    _method = other._method;
    _url = other._url;
    _payload = other._payload;
    _headers = other._headers;
    _response = other._response ? std::make_unique<WBBasicResponse>(*other._response) : nullptr;
    _done.store(other._done.load(std::memory_order_acquire), std::memory_order_release);
    return *this;
}

WBBasicRequest::~WBBasicRequest() { waitForWorker(); }

// Returns at once when nothing is running. Called from onRequestSuccess, it would wait forever for
// its own thread.
void WBBasicRequest::waitForWorker() {
    std::unique_lock<std::mutex> lock(_worker->mutex);
    _worker->finished.wait(lock, [this] { return !_worker->running; });
}

int WBBasicRequest::fireRequest() {
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        ENGINE_FAIL_IF(_worker->running, EBUSY, "Request still running, not fired again: %s", _url.c_str());
        // Set before the thread exists, so a wait that follows at once cannot miss it.
        _worker->running = true;
    }
    engine::log("Firing: %s", _url.c_str());
    // Withdraws the answer of an earlier firing. A failed start leaves it false, so the returned
    // code is what reports that.
    _done.store(false, std::memory_order_release);

    auto* start = new Worker::Start{this, _worker};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    int result = pthread_create(&thread, &attributes, Worker::run, start);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        engine::log("Request not started (%d): %s", result, _url.c_str());
        delete start;
        _worker->finish();
    }
    return result;
}

void WBBasicRequest::threadFunction() {
    engine::log("Firing on thread: %s", _url.c_str());
    auto executor = std::make_unique<WBExecutor>();
    std::unique_ptr<WBBasicResponse> response = executor->executeRequest(*this);
    // A refused transfer carries its HTTP status here, such as 404, and so skips the hook.
    const bool succeeded = response->getResponseCode() == CURLE_OK;
    _response = std::move(response);
    if (succeeded) onRequestSuccess(_response.get());
    // Stored last, so a reader that sees true also sees the response and the hook's work.
    _done.store(true, std::memory_order_release);
}

void WBBasicRequest::onRequestSuccess(WBBasicResponse*) {}

void WBBasicRequest::addHeader(const std::string& line) {
    // A fresh list each time: a copy on a worker may be reading the old one.
    curl_slist* list = nullptr;
    for (curl_slist* entry = _headers.get(); entry; entry = entry->next) {
        list = appendHeader(list, entry->data);
        if (!list) return;
    }
    // _headers is replaced only after this last append works; a failure leaves the former headers
    // in place.
    curl_slist* grown = appendHeader(list, line.c_str());
    if (!grown) return;
    _headers.reset(grown, curl_slist_free_all);
}
