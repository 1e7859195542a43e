#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for tests: one connection at a time, canned replies by
// path, every request recorded. It stops by itself after a bounded number of connections.
class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;        // wait before answering
        bool hangUp = false;    // close the connection without an answer
        size_t pieceBytes = 0;  // above 0: the body goes out this many bytes at a time, with pauses
    };
    struct Request {
        std::string method;
        std::string path;
        std::vector<std::string> headers;  // "Name: value", as received
        std::string body;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Paths without a route answer 404.
    void route(const std::string& path, Reply reply);
    std::string url(const std::string& path = "") const;
    std::vector<Request> requests() const;

private:
    void serve();
    void handle(int connection);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _routes;
    std::vector<Request> _requests;
    std::thread _thread;
};

// A loopback port bound while this lives but never listened on: connections to it are refused,
// and no server started meanwhile (by a test running beside) can be given it.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    std::string url(const std::string& path = "") const;

private:
    int _socket = -1;
    int _port = 0;
};
