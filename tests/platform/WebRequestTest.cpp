// The off-thread GET: answers, error statuses, refused connections, timeouts, the size cap, and the
// requests refused before they go out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "LoopbackServer.hpp"
#include "platform/Device.hpp"
#include "platform/RunState.hpp"
#include "platform/WebRequest.hpp"

namespace {

// Polls once a millisecond for up to 20000 rounds, so a request that hangs fails the test after
// some 20 seconds instead of blocking the run. The returned reference points into the request,
// which must outlive it.
const WebRequest::Result& Finish(WebRequest& request) {
    for (int i = 0; i < 20000 && !request.Done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(request.Done());
    return request.result();
}

struct Case {
    const char* name;
    // Each case sets either path or address and leaves the other null. The server's port is known
    // only at run time, so its URL is built in the test.
    const char* path;  // on the loopback server; null: the given address
    const char* address;
    bool ok;
    const char* bodyOrError;  // the body when ok, a piece of the error otherwise
};

class WebRequestTest : public ::testing::TestWithParam<Case> {
protected:
    LoopbackServer server;
};

TEST_P(WebRequestTest, AnswersOrSaysWhatWentWrong) {
    server.Answer("/ok", R"({"countryCode":"DE"})");
    server.Answer("/missing", "gone", 404);
    server.Answer("/big", std::string(20000, 'x'));
    WebRequest::Options options;
    options.totalTimeoutMs = 300;
    // 16 * 1024 is the 16384 named in the expected error, and the 20000-byte body of /big exceeds
    // it. No answer is set up for /slow, which has to run into the 300 ms limit above.
    options.maxBytes = 16 * 1024;
    const Case& c = GetParam();
    auto request = WebRequest::Get(c.path ? server.Url(c.path) : std::string(c.address), options);
    const WebRequest::Result& result = Finish(*request);
    EXPECT_EQ(result.ok, c.ok) << result.error;
    if (c.ok) EXPECT_EQ(result.body, c.bodyOrError);
    else EXPECT_NE(result.error.find(c.bodyOrError), std::string::npos) << result.error;
}

// The name field becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores. The error "onnect" leaves out its first letter so that it matches with either case.
INSTANTIATE_TEST_SUITE_P(Cases, WebRequestTest,
                         ::testing::Values(Case{"Answer", "/ok", nullptr, true, R"({"countryCode":"DE"})"},
                                           Case{"ErrorStatus", "/missing", nullptr, false, "HTTP status 404"},
                                           Case{"Oversized", "/big", nullptr, false, "larger than 16384 bytes"},
                                           Case{"Timeout", "/slow", nullptr, false, "timed out"},
                                           Case{"Refused", nullptr, "http://127.0.0.1:1/", false, "onnect"},
                                           Case{"OtherScheme", nullptr, "file:///etc/hostname", false, "only http and https"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Requests that cannot go out are done before Get returns, with the same error every time: no thread, no
// name look-up, nothing that depends on the network.
TEST(WebRequestRefusal, FailsAtOnceWithoutTheNetwork) {
    struct Refused {
        const char* address;
        bool reachable;
        const char* error;  // empty: the request goes out
    };
    const Refused cases[] = {
        {"https://geolocation.invalid/json", true, "Could not resolve host: geolocation.invalid"},
        {"http://user@Deep.Name.INVALID.:8080/?q", true, "Could not resolve host: deep.name.invalid"},
        {"https://invalid/", true, "Could not resolve host: invalid"},
        {"HTTPS://example.com/", false, "the network is unreachable"},
        {"ftp://example.com/", true, "only http and https addresses are fetched: ftp://example.com/"},
        {"no address", true, "only http and https addresses are fetched: no address"},
        {"https://notinvalid/", true, ""},
        {"https://example.invalid.com/", true, ""},
    };
    RunState run;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.address);
        Device::SetReachable(c.reachable);
        EXPECT_EQ(WebRequest::Refusal(c.address), c.error);
        // An empty error means Get would really send the request, so these cases stop at Refusal
        // and keep the test off the network.
        if (!*c.error) continue;
        auto request = WebRequest::Get(c.address);
        // Checked right after Get without any polling, which is the point: a refused request is
        // finished when it is handed back.
        ASSERT_TRUE(request->Done());
        EXPECT_FALSE(request->result().ok);
        EXPECT_EQ(request->result().error, c.error);
    }
}

TEST(WebRequestLifetime, AbandonedRequestDoesNotBlock) {
    LoopbackServer server;
    // The request below is destroyed at the end of its own block while /slow is still unanswered,
    // so the time measured includes its destructor, which must not wait for the transfer.
    const auto started = std::chrono::steady_clock::now();
    { auto request = WebRequest::Get(server.Url("/slow")); }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

}  // namespace
