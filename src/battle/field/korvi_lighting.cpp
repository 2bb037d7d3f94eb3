/*
 * Builds a bolt as a chain of short lines with scattered joints, then animates it through their
 * alpha alone. The constructor only describes the forks, so the caller has to build them.
 */
#include "battle/field/korvi_lighting.hpp"

#include "engine/random.hpp"

#include <cmath>

namespace dunmarrow {

namespace {

constexpr double kStartAlpha = 0.4;
constexpr double kBranchJitter = 30;
constexpr int kBranchSegments = 9;

Point scattered(Random& random, Point centre, double spread) {
    return centre + Point{random.uniform() - 0.5, random.uniform() - 0.5} * spread;
}

// Swings round 0.476 in shrinking steps: 0.4 gives 0.545, which gives 0.413.
double flickered(double alpha) {
    return (1 - alpha) / 1.1;
}

} // namespace

korviLighting::korviLighting(Stage& stage, Random& random, const BoltShape& shape, std::vector<BoltShape>& branches)
    : Group(stage), ttl0_(shape.ttl) {
    Point previous = shape.from;
    for (int k = 0; k < shape.segments; ++k) {
        const Point vertex = scattered(random, shape.from + (shape.to - shape.from) * k / shape.segments, shape.jitter);
        addLine(previous, vertex, shape.width).alpha = kStartAlpha;
        previous = vertex;
        // A fork is one thinner and one frame shorter than its parent, so these tests end the
        // forking.
        if (k > 0 && shape.width > 1 && shape.ttl > 1 && random.uniform() > 0.5)
            branches.push_back({vertex, scattered(random, shape.to, 2 * shape.jitter), kBranchJitter, kBranchSegments,
                                shape.width - 1, shape.ttl - 1});
    }
}

void korviLighting::turnHandler(int ttl) {
    const auto& segments = children();
    const double progress = std::sqrt(1 - static_cast<double>(ttl) / ttl0_);
    // The 0.9999 keeps the index in range when ttl is 0: ten segments give 9, not 10. The bolt
    // needs at least one segment.
    const auto front = static_cast<std::size_t>(static_cast<double>(segments.size()) * 0.9999 * progress);
    segments[front]->alpha = flickered(segments[front]->alpha);
    for (std::size_t i = 0; i < segments.size(); ++i)
        segments[i]->alpha = i < front ? segments[i]->alpha * 0.95 : flickered(segments[i]->alpha);
}

} // namespace dunmarrow
