#pragma once

#include <openssl/types.h>

#include <atomic>
#include <string>
#include <thread>

// A TLS server on 127.0.0.1 with a certificate it signed itself, which no client should trust.
// It serves one connection, answering "ok" when the handshake completes.
class SelfSignedServer {
public:
    SelfSignedServer();
    ~SelfSignedServer();
    SelfSignedServer(const SelfSignedServer&) = delete;
    SelfSignedServer& operator=(const SelfSignedServer&) = delete;

    std::string url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }
    bool handshakeCompleted() const { return _completed; }

private:
    void serveOne();

    EVP_PKEY* _key = nullptr;
    X509* _cert = nullptr;
    SSL_CTX* _context = nullptr;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _completed{false};
    std::thread _thread;
};
