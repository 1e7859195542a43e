/*
 * Sends one request to a server that presents a self-signed certificate and checks that the
 * transfer fails with an error naming the certificate and that the server saw no completed
 * handshake.
 */
#include <string>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/FramePump.h"
#include "support/SelfSignedServer.h"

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
    // The callback writes to locals captured by reference, so frames are pumped here until it has
    // run.
    ASSERT_TRUE(pumpFramesUntil([&] { return calls > 0; }));
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(server.handshakeCompleted());
    EXPECT_NE(error.find("certificate"), std::string::npos) << error;
}
