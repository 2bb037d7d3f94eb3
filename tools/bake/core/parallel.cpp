#include "core/parallel.hpp"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace bake {

void parallelFor(int count, const std::function<void(int)>& body) {
    // Isolated, so that a thread waiting for this loop does not start on an unrelated recipe meanwhile.
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(0, count, body, tbb::simple_partitioner()); });
}

void withThreads(int jobs, const std::function<void()>& work) {
    tbb::task_arena(jobs > 0 ? jobs : tbb::task_arena::automatic).execute(work);
}

} // namespace bake
