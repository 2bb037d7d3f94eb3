#pragma once

#include <string>

namespace dunmarrow {

class Analytics {
public:
    virtual ~Analytics() = default;

    // The key is a secret: no log may show it.
    virtual void start(const std::string& applicationKey) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace dunmarrow
