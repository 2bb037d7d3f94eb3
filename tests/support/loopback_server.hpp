#pragma once

#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace dunmarrow {

// A real HTTP server on a free port of this machine. A path that has no page is answered with 404.
class LoopbackServer {
public:
    static constexpr int kStall = 0; // as a status: no answer comes while the server lives

    LoopbackServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const Page page = visit(request.path);
            if (page.status == kStall) return closing_.wait();
            if (page.status / 100 == 3) return response.set_redirect(page.body, page.status);
            response.status = page.status;
            response.set_content(page.body, "application/octet-stream");
        });
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        close_.set_value();
        server_.stop();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The body of a redirect is where it leads.
    void serve(const std::string& path, std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        pages_[path].body = std::move(body);
        pages_[path].status = status;
    }
    int visits(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return pages_[path].visits;
    }

private:
    struct Page {
        std::string body;
        int status = 404;
        int visits = 0;
    };

    Page visit(const std::string& path) {
        const std::lock_guard lock(mutex_);
        ++pages_[path].visits;
        return pages_[path];
    }

    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::promise<void> close_;
    std::shared_future<void> closing_ = close_.get_future();
    httplib::Server server_;
    int port_;
    std::jthread thread_;
};

} // namespace dunmarrow
