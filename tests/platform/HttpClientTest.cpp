/*
 * Runs HttpClient against a local test server and checks what its callbacks report. send() queues
 * a request whose callback fills an Answer record, and waitFor() runs frames until that record has
 * been called, because answers are delivered during frames. The tests then compare the record with
 * the expected outcome and, where it matters, with the requests the server saw.
 */
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/SharedInstance.h"
#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/FramePump.h"
#include "support/TestHttpServer.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// What one callback reported. The other fields mean something only once calls is above 0; a value
// above 1 would be a double answer.
struct Answer {
    int calls = 0;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
    bool onMainThread = false;
};

class HttpClientTest : public EngineTest {
protected:
    // Sends and returns the record its callback fills.
    Answer& send(HttpRequest::Type type, const std::string& url, const std::vector<std::string>& headers = {},
                 const std::string& data = "") {
        // A deque does not move its elements when it grows at the end, so the returned references
        // and the pointer held by the callback stay valid when a test sends again.
        answers.emplace_back();
        Answer* answer = &answers.back();
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(headers);
        request->setRequestData(data.data(), data.size());
        // Taken on the thread that sends, so the callback can compare it with the thread it runs
        // on.
        std::thread::id mainThread = std::this_thread::get_id();
        // The pointer and the thread id are captured by value, because the callback runs after
        // this function has returned.
        request->setResponseCallback([answer, mainThread](HttpClient*, HttpResponse* response) {
            ++answer->calls;
            answer->succeeded = response->isSucceed();
            answer->code = response->getResponseCode();
            answer->body.assign(response->getResponseData().begin(), response->getResponseData().end());
            answer->error = response->getErrorBuffer();
            answer->onMainThread = std::this_thread::get_id() == mainThread;
        });
        HttpClient::getInstance()->send(request);
        // Gives up the reference held since new; the request must then live on through the client
        // until it is answered.
        request->release();
        return *answer;
    }
    bool waitFor(const Answer& answer) {
        return pumpFramesUntil([&] { return answer.calls > 0; });
    }

    TestHttpServer server;
    std::deque<Answer> answers;
};

}  // namespace

TEST_F(HttpClientTest, AnswersOnceOnTheMainThreadInALaterFrame) {
    server.route("/data", {200, "hello", 0, false});
    Answer& answer = send(HttpRequest::Type::GET, server.url("/data"), {"X-One: 1", "X-Two: 2"}, "{}");
    // The callback must not run inside send(), even for a very fast answer.
    EXPECT_EQ(answer.calls, 0);
    ASSERT_TRUE(waitFor(answer));
    // Further frames give a wrongly repeated answer the chance to show up before the count is
    // checked.
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.onMainThread);
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "hello");

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/data");
    // Data was set on this GET request as well, but it must not be sent.
    EXPECT_EQ(requests[0].body, "");
    std::vector<std::string> ours;
    // The transfer adds headers of its own, so just those starting with "X-" are compared, in the
    // order they were set.
    for (const auto& h : requests[0].headers)
        if (h.rfind("X-", 0) == 0) ours.push_back(h);
    EXPECT_EQ(ours, (std::vector<std::string>{"X-One: 1", "X-Two: 2"}));
}

// A completed transfer keeps its status even when it counts as a failure, as with 404 and 500.
// Where no complete answer arrives, or the scheme is not accepted, the code is 0.
TEST_F(HttpClientTest, SuccessMeansACompletedTransferWithA2xxStatus) {
    ClosedPort closed;
    const std::string refused = closed.url("/gone");
    server.route("/ok", {200, "ok", 0, false});
    server.route("/empty", {204, "", 0, false});
    server.route("/error", {500, "oops", 0, false});
    server.route("/hangup", {200, "", 0, true});
    struct Case {
        std::string url;
        bool succeeded;
        long code;
    };
    const Case cases[] = {
        {server.url("/ok"), true, 200},       {server.url("/empty"), true, 204},
        {server.url("/missing"), false, 404}, {server.url("/error"), false, 500},
        {server.url("/hangup"), false, 0},    {refused, false, 0},
        {"ftp://127.0.0.1/file", false, 0},
    };
    for (const Case& c : cases) {
        Answer& answer = send(HttpRequest::Type::GET, c.url);
        ASSERT_TRUE(waitFor(answer)) << c.url;
        EXPECT_EQ(answer.succeeded, c.succeeded) << c.url;
        EXPECT_EQ(answer.code, c.code) << c.url;
        // Failures must carry an error text, including those where the server did answer, such as
        // 404.
        if (!c.succeeded) {
            EXPECT_FALSE(answer.error.empty()) << c.url;
        }
    }
}

TEST_F(HttpClientTest, ASlowServerTimesOut) {
    server.route("/slow", {200, "late", 3000, false});
    // One second is well below the delay of the route above, so the transfer has to be given up.
    HttpClient::getInstance()->setTimeoutForRead(1);
    Answer& answer = send(HttpRequest::Type::GET, server.url("/slow"));
    ASSERT_TRUE(waitFor(answer));
    EXPECT_FALSE(answer.succeeded);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndRequestsAreAnsweredInOrder) {
    server.route("/a", {200, "A", 0, false});
    server.route("/b", {201, "B", 0, false});
    Answer& first = send(HttpRequest::Type::POST, server.url("/a"), {}, "payload");
    Answer& second = send(HttpRequest::Type::GET, server.url("/b"));
    // Waits for the second answer alone; if the first has been called by then, the order was kept.
    ASSERT_TRUE(waitFor(second));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.body, "A");
    EXPECT_EQ(second.body, "B");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "payload");
}

TEST_F(HttpClientTest, AResetDropsPendingRequestsWithoutAnswering) {
    server.route("/slow", {200, "late", 2000, false});
    Answer& answer = send(HttpRequest::Type::GET, server.url("/slow"));
    engine::rebuildSharedInstances();
    // Answers are delivered during frames, so some are run after the reset to show that the
    // dropped request stays silent.
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(answer.calls, 0);
}

TEST_F(HttpClientTest, AnAnswerBeyondFourMebibytesFailsAndKeepsNoBody) {
    // 4 << 20 is 4194304. A body of exactly that size is accepted and one of 4194305 bytes fails,
    // so the bound itself is allowed.
    const size_t bound = 4u << 20;
    server.route("/at", {200, std::string(bound, 'a'), 0, false});
    server.route("/beyond", {200, std::string(bound + 1, 'b'), 0, false});
    Answer& at = send(HttpRequest::Type::GET, server.url("/at"));
    Answer& beyond = send(HttpRequest::Type::GET, server.url("/beyond"));
    ASSERT_TRUE(waitFor(beyond));
    EXPECT_TRUE(at.succeeded);
    EXPECT_EQ(at.body.size(), bound);
    EXPECT_FALSE(beyond.succeeded);
    // The part received before the stop is dropped and not handed over as a shortened body.
    EXPECT_TRUE(beyond.body.empty());
    EXPECT_EQ(beyond.error, "answer larger than 4194304 bytes");
    EXPECT_TRUE(log.contains("HTTP answer larger than 4194304 bytes: transfer stopped"));
}
