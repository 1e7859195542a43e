#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// Sends requests with libcurl on one worker thread, one at a time in order of sending. Every
// request gets exactly one answer, on the main thread in a later frame. TLS peers are verified.
class HttpClient {
public:
    // An answer whose body would pass this fails, and its body is dropped. Far above any
    // configuration the game fetches, which is tens of kilobytes.
    static constexpr size_t kMaxResponseBytes = 4u << 20;

    static HttpClient* getInstance();

    // Retains the request until its answer has been delivered.
    void send(HttpRequest* request);

    // Requests sent and not yet answered.
    size_t getPendingCount() const { return _pending.size(); }

    // Seconds; apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _totalTimeout = seconds; }
    int getTimeoutForRead() const { return _totalTimeout; }

    ~HttpClient();

private:
    struct Job {
        uint64_t id;
        HttpRequest::Type type;
        std::string url;
        std::vector<std::string> headers;
        std::vector<char> data;
        long connectTimeout;
        long totalTimeout;
    };
    struct Result {
        bool completed = false;
        long code = 0;
        std::vector<char> body;
        std::string error;
    };

    HttpClient() = default;
    void stopWorker();
    void workerLoop();
    Result perform(const Job& job);
    void deliver(uint64_t id, Result result);

    int _connectTimeout = 10;
    int _totalTimeout = 30;

    // Main thread only.
    uint64_t _nextId = 1;
    std::map<uint64_t, RefPtr<HttpRequest>> _pending;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::atomic<bool> _stopping{false};
    std::thread _worker;
};

}  // namespace engine
