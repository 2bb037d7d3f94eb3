// What libFuzzer calls. It passes over flags with two dashes, so `--target=NAME` chooses the kind of file.

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "fuzz/json_mutator.hpp"
#include "fuzz/targets.hpp"

#include <algorithm>
#include <cstdlib>

using namespace dunmarrow;

namespace {

constexpr double kByteMutationShare = 0.1;

const FuzzTarget* chosen = nullptr;

std::string textOf(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // No address in a made-up list may be visited: every download goes to a port that nobody listens on.
    for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy"})
        setenv(proxy, "http://127.0.0.1:1", 1);
    setenv("no_proxy", "none.invalid", 1);

    for (const FuzzTarget& target : fuzzTargets())
        if (std::count(*argv, *argv + *argc, fmt::format("--target={}", target.name)) > 0) chosen = &target;
    if (chosen) return 0;
    for (const FuzzTarget& target : fuzzTargets())
        logLine("usage: fuzz --target={} [libFuzzer's flags and folders]", target.name);
    std::exit(2);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    Random random(seed);
    const auto mutated = random.uniform() < kByteMutationShare ? std::nullopt : mutateJson(textOf(data, size), random);
    if (!mutated || mutated->size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(*mutated, data);
    return mutated->size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->play(textOf(data, size));
    return 0;
}
