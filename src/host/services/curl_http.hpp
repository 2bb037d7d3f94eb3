#pragma once

#include "engine/ports/http.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace dunmarrow {

// HTTP and HTTPS through libcurl. Transfers advance a little in each frame and never block one. A transfer
// that takes too long or brings too much ends as a network error.
class CurlHttp : public Http {
public:
    struct Limits {
        std::chrono::milliseconds timeout{15'000};
        std::size_t largestBody = 4 << 20;
    };

    CurlHttp();
    ~CurlHttp() override;

    Limits limits; // for the requests made from now on

    void get(const std::string& url, std::function<void(const HttpResponse&)> onAnswer) override;

    // Advances the transfers, and answers those that have ended.
    void poll();
    bool busy() const { return !transfers_.empty(); }

private:
    struct Transfer;

    void* multi_ = nullptr; // made for the first request, which most runs never send
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace dunmarrow
