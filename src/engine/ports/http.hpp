#pragma once

#include <functional>
#include <string>

namespace dunmarrow {

struct HttpResponse {
    int status = 0; // 0 when no whole answer came
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    // Returns at once. The answer comes exactly once, in a later frame.
    virtual void get(const std::string& url, std::function<void(const HttpResponse&)> onAnswer) = 0;
};

} // namespace dunmarrow
