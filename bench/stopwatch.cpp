// Times the real game in a real window: start-up, entering a battle, a large fight, and memory over many battles.
// Given a language id, such as jp, it plays in that language.

#include "app/app.hpp"
#include "bench/melee.hpp"
#include "engine/ports/system.hpp"
#include "host/desktop/desktop.hpp"
#include "host/sdl.hpp"
#include "support/temp_folder.hpp"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <numeric>

namespace dunmarrow {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kFightFrames = 1200;
constexpr int kBattles = 50;
constexpr int kFramesOfEachBattle = 45;
constexpr Uint32 kMinimisedFor = 2000; // ms

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes() {
    double pages = 0;
    // The file gives the total size first and the resident size second, both in pages. Reading
    // twice into one variable keeps the second: 25000 pages of 4096 bytes are 102.4 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / 1e6;
}

rusage usage() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return used;
}

// User and system time together, over all threads of the process, so the share of a core can pass
// 100 %.
double processorSeconds() {
    const rusage used = usage();
    return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
           static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
}

// As the window system tells of the player's doing.
void sendWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

// A list of steps, of which the first runs once a frame until it reports that it is done.
class Stopwatch : Owner {
public:
    // The first step counts from the launch time handed in; each later one counts from the end of
    // the step before it.
    Stopwatch(Game& game, Clock::time_point launch) : game_(game), since_(launch) {
        steps_ = {[this] { return awaitMenu(); }, [this] { return idle(); },         [this] { return minimise(); },
                  [this] { return loadArt(); },   [this] { return timeEntering(); }, [this] { return fight(); }};
        for (int battle = 1; battle <= kBattles; ++battle)
            steps_.emplace_back([this, battle] { return skirmish(battle); });
        game.stage.enterFrame.connect(*this, [this](Millis) {
            // Comes true on the frame after the last step has finished.
            if (steps_.empty()) return game_.platform.system.requestExit();
            // Counted before the step runs, so a step sees 1 on its first call and can do its
            // opening work then.
            ++frame_;
            if (!steps_.front()()) return;
            // The step has returned by now, so its function may be destroyed. The counter and both
            // clocks are reset together for the next step.
            steps_.pop_front();
            frame_ = 0;
            since_ = Clock::now();
            processorAtStart_ = processorSeconds();
        });
    }

private:
    bool awaitMenu() {
        if (game_.director.currentId() != SceneId::screenMenu) return false;
        fmt::print("launch to menu       {:.0f} ms\n", millisSince(since_));
        return true;
    }

    bool idle() {
        if (frame_ < 180) return false;
        // Seconds times 1e5 over milliseconds gives per cent: 0.03 s of work in 3000 ms is 1 %.
        fmt::print("menu                 {:.0f} % of a core\n",
                   (processorSeconds() - processorAtStart_) * 1e5 / millisSince(since_));
        return true;
    }

    // No frame may come while the window is minimised, and the game is to sleep meanwhile.
    bool minimise() {
        // The first call minimises the window and sets the timer that restores it. The second call
        // comes with the next frame, so the time between them is the gap to report.
        if (frame_ == 1) {
            sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            SDL_AddTimer(
                kMinimisedFor,
                [](Uint32, void*) -> Uint32 {
                    // Runs on SDL's timer thread, so it touches no member and only pushes an
                    // event, which SDL allows from any thread. Returning 0 keeps the timer from
                    // firing again.
                    sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
                    return 0;
                },
                nullptr);
            // Both marks are taken afresh, because those of the step were set a frame earlier.
            minimisedAt_ = Clock::now();
            processorAtStart_ = processorSeconds();
            return false;
        }
        const double gap = millisSince(minimisedAt_);
        fmt::print("minimised {} ms    next frame after {:.0f} ms, {:.1f} % of a core\n", kMinimisedFor, gap,
                   (processorSeconds() - processorAtStart_) * 1e5 / gap);
        return true;
    }

    // As the menu does on the way to the map.
    bool loadArt() {
        // Asks for the map once, then lets 90 frames go by for the loading and is done on the
        // 91st.
        if (frame_ == 1) game_.show_globalmap();
        return frame_ > 90;
    }

    // To be called each frame until it returns true; only the first call starts the level. The
    // battle must be the current handler once show_game returns, as currentBattle casts without a
    // check.
    bool enter(const CampaignLevel& level) {
        if (frame_ == 1) {
            game_.progress.setCurrentLevel(level.tag);
            game_.show_game();
        }
        return currentBattle(game_).isLoaded();
    }

    bool timeEntering() {
        if (!enter(game_.content.maps.back())) return false;
        fmt::print("level to battle      {:.0f} ms\n", millisSince(since_));
        return true;
    }

    bool fight() {
        fillMelee(currentBattle(game_).field, 200);
        // Each entry is the time since the previous frame, and the first reaches back to the end
        // of the step before. The entries therefore add up to the whole step, which is why their
        // total also serves for the processor share.
        frames_.push_back(millisSince(std::exchange(since_, Clock::now())));
        if (frames_.size() < kFightFrames) return false;
        const double total = std::accumulate(frames_.begin(), frames_.end(), 0.0);
        std::ranges::sort(frames_);
        // Of 1200 sorted times, index 1188 is taken, which leaves 11 after it. A total of 20000 ms
        // would give 60 frames a second.
        fmt::print("200 units            {:.1f} frames a second, 99 % within {:.0f} ms, longest {:.0f} ms, {:.0f} % of "
                   "a core\n",
                   1000 * kFightFrames / total, frames_[kFightFrames * 99 / 100], frames_.back(),
                   (processorSeconds() - processorAtStart_) * 1e5 / total);
        fmt::print("resident             {:.0f} MB\n", residentMegabytes());
        return true;
    }

    // Lets go of the art, enters the next level and keeps 40 units on the field once it is loaded.
    // It ends by its frame count, whether or not the loading was done by then.
    bool skirmish(int battle) {
        const Levels& levels = game_.content.maps;
        if (frame_ == 1) game_.game_art.releaseArt();
        // Battles count from 1, so the second level comes first and the remainder wraps round:
        // with 8 levels, battle 8 plays index 0.
        if (enter(levels[static_cast<std::size_t>(battle) % levels.size()])) fillMelee(currentBattle(game_).field, 40);
        if (frame_ < kFramesOfEachBattle) return false;
        if (battle % 10 == 0) fmt::print("after battle {}      {:.0f} MB\n", battle, residentMegabytes());
        // Linux gives ru_maxrss in units of 1024 bytes, while the other figures are in millions of
        // bytes.
        if (battle == kBattles)
            fmt::print("most resident        {:.0f} MB\n", static_cast<double>(usage().ru_maxrss) * 1024 / 1e6);
        return true;
    }

    Game& game_;
    std::deque<std::function<bool()>> steps_;
    int frame_ = 0; // of the running step, from 1
    // Start of the running step, except in fight, which moves it on every frame.
    Clock::time_point since_;
    Clock::time_point minimisedAt_;
    double processorAtStart_ = 0;
    std::vector<double> frames_;
};

} // namespace
} // namespace dunmarrow

// The try covers the whole body, so a failure while the window or the game is being built is
// reported too.
int main(int argc, char** argv) try {
    using namespace dunmarrow;
    // Taken before anything else, so the launch time includes building the window and the game.
    const auto launch = Clock::now();
    // Declared first so that it outlives the app. The variable is set before Desktop and App
    // exist, so a data folder they look up through it is the temporary one.
    const TempFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // Doubled braces stand for single ones in the format: jp gives {"current_id":"jp"}.
    if (argc > 1) home.write("dunmarrow/lang.settings", fmt::format(R"({{"current_id":"{}"}})", argv[1]));
    Desktop desktop;
    App app(desktop.platform(), BuildSwitches());
    // Holds a reference to the game, so it comes after the app and is destroyed before it.
    Stopwatch stopwatch(app.game(), launch);
    desktop.run(app.stage());
    return 0;
} catch (const std::exception& error) {
    fmt::print("stopwatch: {}\n", error.what());
    return 1;
}
