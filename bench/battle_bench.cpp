#include "support/test_battle.hpp"

#include <benchmark/benchmark.h>

namespace dunmarrow {
namespace {

constexpr int kWarmUpFrames = 600; // by then the armies have met, and the field is full of bodies and effects
constexpr int kMeasuredFrames = 3000;

// All of one frame but its drawing, with every fighting type on the field. The fallen are replaced at once, and
// the time of that counts too.
void frameOfBattle(benchmark::State& state) {
    TestBattle battle;
    const auto frame = [&] {
        battle.fillArmies(static_cast<int>(state.range(0)) / 2);
        battle.frames(1);
        battle.takeSounds();
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    for (auto _ : state)
        frame();
    if (!battle.isRunning()) state.SkipWithError("the battle ended");
    state.counters["fallen"] = battle.field().level_obj.kills + battle.field().level_obj.lost;
}

BENCHMARK(frameOfBattle)
    ->ArgName("units")
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dunmarrow
