// A local HTTP server on 127.0.0.1 for tests of web requests: fixed answers by path, a path that holds
// its answer until the test ends (for timeouts), and an address where nothing listens.
#pragma once
#include <httplib.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            released_.wait_for(std::chrono::seconds(10));
            res.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Until the accept loop runs, stop() would not end it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        release_.set_value();
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers GET `path` with `body` and `status`.
    void Answer(const std::string& path, std::string body, int status = 200) {
        server_.Get(path, [body = std::move(body), status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // An address whose connection is refused.
    static std::string Closed() { return "http://127.0.0.1:1/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::thread thread_;
};
