#pragma once

#include <gtest/gtest.h>

#include <functional>

namespace dunmarrow {

// What the game logs during the action. The driver logs the links that it would open, as "openURL: ...".
inline std::string logOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

} // namespace dunmarrow
