/*
 * Answers plain HTTP on a loopback port from a background thread, looking up each reply by path
 * and keeping a copy of each parsed request. Tests add routes and read requests while that thread
 * runs, so one mutex guards both collections. ClosedPort is the counterpart for connection
 * failures: it holds a port without listening on it.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace {
const int kMaxConnections = 64;

// send may take only part of the data, so this repeats until all is gone. MSG_NOSIGNAL makes a
// closed peer an error return instead of a SIGPIPE that would end the process.
bool sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

TestHttpServer::TestHttpServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below reads the number.
    address.sin_port = 0;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listener, 8);
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer() {
    _stop = true;
    // serve() polls the listener, so the thread must end before it is closed.
    if (_thread.joinable()) _thread.join();
    ::close(_listener);
}

void TestHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    // A second route for the same path replaces the first.
    _routes[path] = std::move(reply);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

void TestHttpServer::serve() {
    // Only accepted connections count towards the limit; idle polls do not.
    for (int served = 0; !_stop && served < kMaxConnections;) {
        pollfd p{_listener, POLLIN, 0};
        // The 20 ms limit bounds how long an idle server takes to notice _stop.
        if (::poll(&p, 1, 20) <= 0) continue;
        int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0) continue;
        ++served;
        // A client that falls silent makes recv fail after 2 seconds instead of blocking the
        // thread.
        timeval timeout{2, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        handle(connection);
        ::close(connection);
    }
}

void TestHttpServer::handle(int connection) {
    std::string data;
    char chunk[4096];
    size_t headerEnd;
    // The header may arrive in several reads, so the whole buffer is searched after each. A
    // connection that ends before the blank line records no request.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0) return;
        data.append(chunk, static_cast<size_t>(n));
    }
    Request request;
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> request.method >> request.path;
    size_t contentLength = 0;
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        request.headers.push_back(line);
        if (line.rfind("Content-Length:", 0) == 0)
            contentLength = std::strtoul(line.c_str() + 15, nullptr, 10);
    }
    // The last read may already hold the start of the body; 4 is the length of the blank-line
    // marker.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < contentLength) {
        ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        // A body cut short is still recorded, as far as it came.
        if (n <= 0) break;
        request.body.append(chunk, static_cast<size_t>(n));
    }

    Reply reply;
    reply.status = 404;
    {
        // The request is recorded before any answer goes out, so a client that has its reply can
        // rely on finding it. The lock ends before the delay, which would otherwise block route()
        // and requests().
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(request);
        auto it = _routes.find(request.path);
        if (it != _routes.end()) reply = it->second;
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    // Short sleeps let the destructor cut a long delay short.
    while (!_stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (reply.hangUp || _stop) return;
    std::string statusLines = "HTTP/1.1 " + std::to_string(reply.status) +
                              " Test\r\nContent-Length: " + std::to_string(reply.body.size()) +
                              "\r\nConnection: close\r\n\r\n";
    if (reply.pieceBytes == 0) {
        sendAll(connection, statusLines + reply.body);
        return;
    }
    if (!sendAll(connection, statusLines)) return;
    // With pieceBytes 4, a 10-byte body goes out as 4, 4 and 2 bytes; substr shortens the last
    // piece.
    for (size_t at = 0; at < reply.body.size() && !_stop; at += reply.pieceBytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!sendAll(connection, reply.body.substr(at, reply.pieceBytes))) return;
    }
}

ClosedPort::ClosedPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() { ::close(_socket); }

std::string ClosedPort::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}
