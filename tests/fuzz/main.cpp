// What libFuzzer calls. It passes over flags with two dashes, so `--target=NAME` chooses the kind of file.
// Its own choices follow coverage, which varies with addresses and timing even under a fixed -seed; with
// `--repeatable` the files tried are always the same, for a run that must not fail by luck.

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "fuzz/json_mutator.hpp"
#include "fuzz/targets.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace dunmarrow;

namespace {

constexpr double kByteMutationShare = 0.1;

// The seeds in turn, each changed by a generator of its own.
class RepeatableFiles {
public:
    explicit RepeatableFiles(std::string_view target) {
        const Resources folder(std::filesystem::path(DUNMARROW_FUZZ_SEEDS) / target);
        for (const auto& file : std::filesystem::directory_iterator(folder.locate("")))
            seeds_.push_back(folder.require(file.path().filename().string()));
        std::ranges::sort(seeds_);
    }

    std::string next() {
        std::string file = seeds_[made_++ % seeds_.size()];
        if (auto mutated = mutateJson(file, random_)) return std::move(*mutated);
        const char byte = random_.pick(file);
        random_.pick(file) = byte;
        return file;
    }

private:
    std::vector<std::string> seeds_;
    std::size_t made_ = 0;
    Random random_{1};
};

// libFuzzer's entry points carry no state.
const FuzzTarget* chosen = nullptr;
std::optional<RepeatableFiles> repeatable;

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

    const auto hasFlag = [&](const std::string& flag) { return std::count(*argv, *argv + *argc, flag) > 0; };
    for (const FuzzTarget& target : fuzzTargets())
        if (hasFlag(fmt::format("--target={}", target.name))) chosen = &target;
    if (chosen && hasFlag("--repeatable")) repeatable.emplace(chosen->name);
    if (chosen) return 0;
    for (const FuzzTarget& target : fuzzTargets())
        logLine("usage: fuzz --target={} [--repeatable] [libFuzzer's flags and folders]", target.name);
    std::exit(2);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    Random random(seed);
    std::optional<std::string> mutated;
    if (repeatable)
        mutated = repeatable->next().substr(0, room);
    else if (random.uniform() >= kByteMutationShare)
        mutated = mutateJson(textOf(data, size), random);
    if (!mutated || mutated->size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(*mutated, data);
    return mutated->size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->play(textOf(data, size));
    return 0;
}
