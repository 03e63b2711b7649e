/*
 * Checks how web requests end against a local server whose faults are scripted per path. Each test
 * sets up what the server serves, starts a request by constructing it, and then waits for it
 * through Finish or Await before reading the outcome. Trust has to be called before a request can
 * succeed, so the failure cases call it first and then fail for their own reason only.
 */
#include "platform/web/web_request.h"

#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

using namespace platform;
using Fault = test::WebServer::Fault;

namespace {

WebResult Finish(const WebRequest& request) {
    test::Await([&] { return request.IsDone(); });
    return request.Result();
}

TEST(WebRequest, DownloadsOnlyFromATrustedServer) {
    test::WebServer server;
    const std::string body(300'000, 'x');
    server.Serve("file", {body});
    const WebRequest untrusted(server.Root() + "file");
    EXPECT_EQ(Finish(untrusted), WebResult::NetworkError);
    // The connection is refused before any request is sent, so the server has counted none.
    EXPECT_EQ(server.RequestsFor("file"), 0);

    server.Trust();
    const WebRequest request(server.Root() + "file", {.headers = {{"User-Agent", "tester"}}});
    ASSERT_EQ(Finish(request), WebResult::Success) << request.Error();
    EXPECT_EQ(request.Body(), body);
    EXPECT_EQ(request.Progress(), 1);
    EXPECT_EQ(request.Header("content-LENGTH"), "300000");
    EXPECT_EQ(server.RequestHeader("User-Agent"), "tester");

    std::string otherName = server.Root() + "file";
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    EXPECT_EQ(Finish(WebRequest(otherName)), WebResult::NetworkError);
}

TEST(WebRequest, EveryFailureEndsWithItsKindAndAText) {
    test::WebServer server;
    server.Trust();
    server.Serve("stall", {.body = "0123456789", .fault = Fault::Stall});
    server.Serve("cut", {.body = "0123456789", .fault = Fault::Cut});
    server.Serve("long", {"0123456789"});
    server.Serve("to-file", {.location = "file:///etc/hostname"});
    // The limit of 9 is one byte under the 10 that "long" serves.
    const std::tuple<std::string, WebRequestOptions, WebResult> cases[] = {
        {server.Root() + "stall", {.timeout = 0.3f}, WebResult::NetworkError},
        {server.Root() + "cut", {}, WebResult::Incomplete},
        {server.Root() + "long", {.sizeLimit = 9}, WebResult::NetworkError},
        {server.Root() + "missing", {}, WebResult::HttpError},
        {server.Root() + "to-file", {}, WebResult::NetworkError},
        {"file:///etc/hostname", {}, WebResult::NetworkError},
    };
    for (const auto& [url, options, expected] : cases) {
        const WebRequest request(url, options);
        EXPECT_EQ(Finish(request), expected) << url << ": " << request.Error();
        EXPECT_NE(request.Error(), "") << url;
        // Progress of 1 is kept for success, even when a failed transfer got some bytes.
        EXPECT_LT(request.Progress(), 1) << url;
    }
}

TEST(WebRequest, ShowsProgressAndCanBeAborted) {
    test::WebServer server;
    server.Trust();
    server.Serve("stall", {.body = "0123456789", .fault = Fault::Stall});
    WebRequest request(server.Root() + "stall");
    // The stalled transfer rests at 0.5, which a float holds exactly, so comparing with == is
    // sound.
    test::Await([&] { return request.Progress() == 0.5f; });
    EXPECT_FALSE(request.IsDone());
    request.Abort();
    // Read without Finish: Abort has to settle the result before it returns.
    EXPECT_EQ(request.Result(), WebResult::NetworkError);
}

}  // namespace
