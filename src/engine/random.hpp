#pragma once

#include <cstdint>
#include <iterator>

namespace dunmarrow {

// The game's one source of chance (SplitMix64). Unlike the standard distributions it gives the same
// draws for the same seed with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // In [0, 1).
    double uniform() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(uniform() * (high - low + 1)); }

    // One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t state_;
};

} // namespace dunmarrow
