/*
 * Runs the HTTP request classes against test servers and checks what reaches the server, what the
 * response object holds and what is logged. A transfer runs on a worker thread while the test
 * thread pumps frames until isDone answers true, and the response is read after that. The success
 * hook runs on the worker, so its counters are atomic and a request must outlive its worker. The
 * fixture's server answers routed paths, and its closed port stands for a host that refuses
 * connections.
 */
#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/RVRankingUser.h"
#include "framework/WBBasicRequest.h"
#include "framework/WBBasicResponse.h"
#include "framework/WBExecutor.h"
#include "support/EngineTest.h"
#include "support/FramePump.h"
#include "support/SelfSignedServer.h"
#include "support/TestHttpServer.h"

namespace {

// Counts its success hook; waits for its worker before it goes, since the worker calls the hook.
class CountingRequest : public WBBasicRequest {
public:
    CountingRequest(const std::string& url, int method = GET, const std::string& payload = "") {
        setURL(url);
        setMethod(method);
        setPayload(payload);
    }
    // The wait belongs in this destructor: once the base destructor runs, the counters are gone
    // and a virtual call no longer reaches this class's hook.
    ~CountingRequest() override { waitForWorker(); }
    void onRequestSuccess(WBBasicResponse*) override {
        ++successes;
        if (alsoCount) ++*alsoCount;
    }
    std::atomic<int> successes{0};
    std::atomic<int>* alsoCount = nullptr;  // outlives the request
};

class WebRequestTest : public EngineTest {
protected:
    // Fires and runs frames until the worker has published its response.
    const WBBasicResponse& run(WBBasicRequest& request) {
        // EXPECT and not ASSERT, because a fatal assertion needs a void function and this one
        // returns a value.
        EXPECT_EQ(request.fireRequest(), 0);
        EXPECT_TRUE(pumpFramesUntil([&] { return request.isDone(); })) << request.getURL();
        // Returned when no response was published, so a failed wait shows up as mismatches in the
        // caller and not as a null dereference. It is static because a reference to it leaves the
        // method.
        static const WBBasicResponse none;
        return request.getResponse() ? *request.getResponse() : none;
    }
    TestHttpServer server;
    ClosedPort closed;
};

}  // namespace

TEST_F(WebRequestTest, AGetGathersDataArrivingInPiecesZeroBytesIncluded) {
    // The length 10 keeps both zero bytes; from the literal alone the string would end after "ab".
    const std::string body("ab\0cd\0efgh", 10);
    TestHttpServer::Reply reply{200, body, 0, false};
    // Pieces of three split the body into ab\0, cd\0, efg and h, so a zero byte ends each of the
    // first two pieces.
    reply.pieceBytes = 3;
    server.route("/data", reply);
    CountingRequest request(server.url("/data"));
    const WBBasicResponse& response = run(request);
    // Success is reported as 0, not as the HTTP status 200 that the server sent.
    EXPECT_EQ(response.getResponseCode(), 0);
    EXPECT_EQ(response.getResponseData(), body);
    EXPECT_EQ(request.successes, 1);
    const std::string url = server.url("/data");
    // The data line is expected just up to the body's first zero byte, though the response holds
    // all ten bytes. The last literal is wrapped in std::string because the list needs one element
    // type.
    for (const std::string& line : {"Firing: " + url, "Firing on thread: " + url, "Executing: " + url,
                                    "Request success: " + url, std::string("Response data: ab")})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_FALSE(log.containsSubstring("Request payload"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
}

TEST_F(WebRequestTest, WriteCallbackAppendsEveryByteOfEachPiece) {
    std::string target;
    char first[] = {'x', '\0', 'y', 'z'};
    // libcurl passes an element size and a count, here 2 * 2 = 4 bytes, and aborts a transfer when
    // the callback returns a different number.
    EXPECT_EQ(write_to_string(first, 2, 2, &target), 4u);
    char second[] = {'\0', 'w'};
    EXPECT_EQ(write_to_string(second, 1, 2, &target), 2u);
    // A piece of 1 * 0 bytes returns 0 and must leave the target at 4 + 2 = 6 bytes.
    EXPECT_EQ(write_to_string(second, 1, 0, &target), 0u);
    EXPECT_EQ(target, std::string("x\0yz\0w", 6));
}

TEST_F(WebRequestTest, MethodsBodiesAndHeadersReachTheServer) {
    // Status 201 shows that success does not depend on the exact value 200.
    server.route("/item", {201, "made", 0, false});
    struct Case {
        int method;
        std::string payload;
        std::vector<std::string> headers;
        const char* seenMethod;
    };
    const Case cases[] = {
        {WBBasicRequest::POST, "name=pomkin&score=7", {"X-Token: one", "X-Kind: post"}, "POST"},
        {WBBasicRequest::PUT, "{\"score\":8}", {"Content-Type: application/json"}, "PUT"},
        {WBBasicRequest::GET, "", {}, "GET"},
    };
    for (const Case& c : cases) {
        // An empty log per case makes the payload check below see the lines of this request alone.
        log.clear();
        CountingRequest request(server.url("/item"), c.method, c.payload);
        for (const std::string& line : c.headers) request.addHeader(line);
        // The curl list stays null until a header is added, as in the GET case.
        EXPECT_EQ(request.getHeadersCurlList() != nullptr, !c.headers.empty());
        EXPECT_EQ(run(request).getResponseData(), "made");
        EXPECT_EQ(request.successes, 1);
        const TestHttpServer::Request seen = server.requests().back();
        EXPECT_EQ(seen.method, c.seenMethod);
        EXPECT_EQ(seen.body, c.payload);
        for (const std::string& line : c.headers) {
            bool found = false;
            // Presence is enough, since libcurl sends headers of its own as well.
            for (const std::string& h : seen.headers) found = found || h == line;
            EXPECT_TRUE(found) << line;
        }
        EXPECT_EQ(log.contains("Request payload: " + c.payload), c.method != WBBasicRequest::GET)
            << c.seenMethod;
    }
}

TEST_F(WebRequestTest, FailuresKeepTheirCodeAndNeverCallTheSuccessHook) {
    server.route("/error", {500, "broken", 0, false});
    struct Case {
        std::string url;
        int code;
        std::string message;
        std::string data;
    };
    // One code field carries two kinds of failure: a libcurl code when no HTTP answer came, and
    // the HTTP status when one did. No route exists for /missing, hence the 404, and the body of
    // an error answer is kept, as "broken" shows.
    const Case cases[] = {
        {closed.url("/gone"), CURLE_COULDNT_CONNECT, curl_easy_strerror(CURLE_COULDNT_CONNECT), ""},
        {server.url("/missing"), 404, "HTTP 404", ""},
        {server.url("/error"), 500, "HTTP 500", "broken"},
    };
    for (const Case& c : cases) {
        CountingRequest request(c.url);
        const WBBasicResponse& response = run(request);
        EXPECT_EQ(response.getResponseCode(), c.code) << c.url;
        EXPECT_EQ(response.getResponseMessage(), c.message) << c.url;
        EXPECT_EQ(response.getResponseData(), c.data) << c.url;
        EXPECT_EQ(request.successes, 0) << c.url;
        EXPECT_TRUE(log.contains("Request failed " + std::to_string(c.code) + ": - " + c.message)) << c.url;
    }
}

TEST_F(WebRequestTest, ATransferPastItsTimeOutFailsWithTheLibrarysCode) {
    server.route("/slow", {200, "late", 2000, false});
    // The limit of 200 ms is a tenth of the 2000 ms delay, so the reply cannot arrive first.
    WBExecutor::setTimeoutMsForTests(200);
    CountingRequest request(server.url("/slow"));
    EXPECT_EQ(run(request).getResponseCode(), CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(request.successes, 0);
}

TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
    SelfSignedServer tls;
    CountingRequest request(tls.url());
    const WBBasicResponse& response = run(request);
    // Verification fails inside the TLS handshake, before an HTTP request could be sent.
    EXPECT_EQ(response.getResponseCode(), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_FALSE(tls.handshakeCompleted());
    EXPECT_EQ(request.successes, 0);
}

TEST_F(WebRequestTest, ARequestDestroyedMidTransferWaitsForItsWorker) {
    server.route("/slow", {200, "late", 300, false});
    // The plain request tests the wait in the base class, since CountingRequest waits in its own
    // destructor.
    auto plain = std::make_unique<WBBasicRequest>();
    plain->setURL(server.url("/slow"));
    std::atomic<int> hooks{0};
    auto counting = std::make_unique<CountingRequest>(server.url("/slow"));
    // The request's own counter dies with it, so the hook also counts in a variable that can be
    // read afterwards.
    counting->alsoCount = &hooks;
    ASSERT_EQ(plain->fireRequest(), 0);
    EXPECT_EQ(plain->fireRequest(), EBUSY) << "one worker per request at a time";
    EXPECT_TRUE(log.contains("Request still running, not fired again: " + server.url("/slow")));
    // Once the server has seen the request, the 300 ms delay of the reply leaves the transfer half
    // done when the request is destroyed.
    ASSERT_TRUE(pumpFramesUntil([&] { return !server.requests().empty(); }));
    plain.reset();
    ASSERT_EQ(counting->fireRequest(), 0);
    // Two requests are the plain one and this one; had the refused second call started a worker,
    // there could be a third.
    ASSERT_TRUE(pumpFramesUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(hooks, 0);
    counting.reset();
    EXPECT_EQ(hooks, 1) << "the worker finished, hook included, before the request went";
}

TEST_F(WebRequestTest, ResponseCodesReadFromText) {
    // Reading takes an optional sign and the leading digits, ignores what follows and gives 0
    // without digits. Values outside the int range stop at its ends: 99999999999 becomes INT_MAX
    // and does not wrap.
    const std::pair<const char*, int> cases[] = {
        {"404", 404},
        {"-3", -3},
        {"+7x", 7},
        {"abc", 0},
        {"", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        WBBasicResponse response(std::string(c.first), "m", "d");
        EXPECT_EQ(response.getResponseCode(), c.second) << c.first;
        EXPECT_EQ(response.getResponseMessage(), "m");
        EXPECT_EQ(response.getResponseData(), "d");
    }
    WBBasicResponse empty;
    EXPECT_EQ(empty.getResponseCode(), 0);
    EXPECT_EQ(empty.getResponseMessage(), "");
    RVRankingUser user("pomkin", 42);
    EXPECT_EQ(user.getName(), "pomkin");
    EXPECT_EQ(user.getScore(), 42);
    EXPECT_EQ(RVRankingUser().getScore(), 0);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetched) {
    const std::string local = writablePath() + "local.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // request could read it.
    std::ofstream(local) << "local bytes";
    // Cutting the four letters of "http" and putting "ftp" in front keeps the host and the closed
    // port. An attempt to connect would give CURLE_COULDNT_CONNECT, so the code expected below
    // shows that the scheme was refused first.
    const std::string refusedFtp = "ftp" + closed.url("/file").substr(4);
    for (const std::string& url : {"file://" + local, "FILE://" + local, refusedFtp}) {
        CountingRequest request(url);
        const WBBasicResponse& response = run(request);
        EXPECT_EQ(response.getResponseCode(), CURLE_UNSUPPORTED_PROTOCOL) << url;
        EXPECT_EQ(response.getResponseData(), "") << url;
        EXPECT_EQ(request.successes, 0) << url;
    }
}
