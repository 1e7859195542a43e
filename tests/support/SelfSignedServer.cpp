/*
 * Makes a key and a certificate in memory, listens on a loopback port and handles one connection
 * on a background thread. The port is already listening when the constructor returns, so the URL
 * can be used at once. The thread uses the listener and the TLS context, so the destructor joins
 * it before releasing them.
 */
#include "support/SelfSignedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SelfSignedServer::SelfSignedServer() {
    _key = EVP_EC_gen("prime256v1");
    _cert = X509_new();
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(_cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(_cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(_cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(_cert), 3600);
    X509_set_pubkey(_cert, _key);
    X509_NAME* name = X509_get_subject_name(_cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the certificate's own key signs it, so no chain
    // leads to a trusted root.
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
    // The address left the port at 0, which lets the system choose one; getsockname reads it back.
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { serveOne(); });
}

SelfSignedServer::~SelfSignedServer() {
    _stop = true;
    _thread.join();
    ::close(_listener);
    SSL_CTX_free(_context);
    X509_free(_cert);
    EVP_PKEY_free(_key);
}

void SelfSignedServer::serveOne() {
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
            // The minus 1 leaves out the literal's closing zero byte.
            SSL_write(ssl, answer, sizeof answer - 1);
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(connection);
        // The first accepted connection ends the thread, whether or not its handshake completed.
        return;
    }
}
