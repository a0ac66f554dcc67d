// One HTTP(S) GET off the main thread. The frame loop polls Done() and reads the answer; nothing waits.
#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class WebRequest {
public:
    struct Options {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 10000;
        size_t maxBytes = 16 * 1024;  // a longer answer is an error, not a truncated body
    };
    struct Result {
        bool ok = false;   // a complete answer with a status below 400
        long status = 0;   // the HTTP status, 0 when none arrived
        std::string body;  // the answer's bytes when ok
        std::string error; // what went wrong, for the log, when not ok
    };

    // Starts the request at once on a thread of its own. Only http and https addresses are fetched, with
    // the peer's certificate and host name verified. A request that cannot go out (see Refusal) is done at
    // once, with its error.
    static std::unique_ptr<WebRequest> Get(std::string url, Options options);
    static std::unique_ptr<WebRequest> Get(std::string url) { return Get(std::move(url), Options{}); }

    // Abandons a request still running without waiting for it: its transfer stops at the next progress
    // check and its thread ends on its own.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool Done() const { return state_->done.load(std::memory_order_acquire); }
    // The answer; only once Done().
    const Result& result() const { return state_->result; }

    // Why `url` is not fetched at all, empty when it is: not an http or https address; a host under the
    // reserved name "invalid", which never resolves; a device without a network. Such a request fails at
    // once and the same way every time, whatever the network does.
    static std::string Refusal(std::string_view url);

private:
    // Shared with the worker, which may outlive the request.
    struct State {
        Result result;  // written by the worker before `done` is set, read by the main thread after
        std::atomic<bool> done{false};
        std::atomic<bool> abandoned{false};
    };
    WebRequest() = default;
    static std::unique_ptr<WebRequest> Failed(std::string error);
    static void Run(State& state, const std::string& url, Options options);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
