#pragma once

#include <functional>

namespace bake {

// Calls `body` with 0 to count - 1 on all the bake's threads, and returns when every call has. Calls may nest.
void parallelFor(int count, const std::function<void(int)>& body);

// Runs `work` with at most `jobs` threads for its loops; 0 means one for each core.
void withThreads(int jobs, const std::function<void()>& work);

} // namespace bake
