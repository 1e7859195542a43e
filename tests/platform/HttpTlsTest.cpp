#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/FramePump.h"

namespace {

// A TLS server on 127.0.0.1 with a certificate it signed itself, which no client should trust.
class SelfSignedServer {
public:
    SelfSignedServer() {
        _key = EVP_EC_gen("prime256v1");
        _cert = X509_new();
        X509_set_version(_cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(_cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(_cert), 3600);
        X509_set_pubkey(_cert, _key);
        X509_NAME* name = X509_get_subject_name(_cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(_cert, name);
        X509_sign(_cert, _key, EVP_sha256());
        _context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(_context, _cert);
        SSL_CTX_use_PrivateKey(_context, _key);

        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serveOne(); });
    }
    ~SelfSignedServer() {
        _stop = true;
        _thread.join();
        ::close(_listener);
        SSL_CTX_free(_context);
        X509_free(_cert);
        EVP_PKEY_free(_key);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }
    bool handshakeCompleted() const { return _completed; }

private:
    void serveOne() {
        while (!_stop) {
            pollfd p{_listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) continue;
            SSL* ssl = SSL_new(_context);
            SSL_set_fd(ssl, connection);
            if (SSL_accept(ssl) == 1) {
                _completed = true;
                const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                SSL_write(ssl, answer, sizeof answer - 1);
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            ::close(connection);
            return;
        }
    }

    EVP_PKEY* _key = nullptr;
    X509* _cert = nullptr;
    SSL_CTX* _context = nullptr;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _completed{false};
    std::thread _thread;
};

}  // namespace

class HttpTlsTest : public EngineTest {};

TEST_F(HttpTlsTest, AnUntrustedCertificateFailsTheTransfer) {
    SelfSignedServer server;
    int calls = 0;
    bool succeeded = true;
    std::string error;
    auto* request = new engine::HttpRequest();
    request->setUrl(server.url());
    request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
        ++calls;
        succeeded = response->isSucceed();
        error = response->getErrorBuffer();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(pumpFramesUntil([&] { return calls > 0; }));
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(server.handshakeCompleted());
    EXPECT_NE(error.find("certificate"), std::string::npos) << error;
}
