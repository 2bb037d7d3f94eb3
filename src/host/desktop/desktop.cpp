/*
 * Runs a game in a real window. In each frame the pending SDL events become input and window
 * changes, the host steps the game by the time that has passed, the renderer draws the game
 * together with the host's overlay, and the thread sleeps until the next frame is due. A minimised
 * window gets neither steps nor drawing. A quit event or the host's own request ends the loop,
 * after which the exit event is sent.
 */
#include "host/desktop/desktop.hpp"

#include "engine/error.hpp"
#include "host/calendars.hpp"
#include "host/desktop/input.hpp"
#include "host/desktop/mixer.hpp"
#include "host/desktop/window.hpp"
#include "host/draw/renderer.hpp"
#include "host/host.hpp"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace dunmarrow {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Millis, std::milli>;

constexpr auto kFramePeriod = std::chrono::duration_cast<Clock::duration>(Duration(kFrameTime));
constexpr auto kResizeSettles = std::chrono::milliseconds(250);
constexpr Millis kLongestFrame = 250; // after a longer gap the machine was asleep, and the game is not to leap
constexpr int kMinimisedPoll = 200;   // ms; a signal is noticed no later than this
constexpr std::string_view kWindowIcon = "image/icon.png";

fs::path checkedResources() {
    fs::path root = findResources();
    for (const char* folder : {"data", "fonts", "image"})
        if (std::error_code error; !fs::is_directory(root / folder, error))
            throw DataError("the game's resources are missing from " + root.string() + "; ./play builds them");
    return root;
}

fs::path documentsFolder() {
    const auto folderIn = [](const char* variable) -> fs::path {
        const char* value = SDL_getenv(variable);
        return value ? value : "";
    };
    const fs::path data = folderIn("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is passed over: with HOME=/home/player the result is
    // /home/player/.local/share/dunmarrow.
    return (data.is_absolute() ? data : folderIn("HOME") / ".local" / "share") / "dunmarrow";
}

} // namespace

class Desktop::Loop {
public:
    Loop() {
        // Set in the constructor's body, when renderer_ already exists.
        platform().pictures.onLoad = [this](const auto& picture) { renderer_.prefetch(picture); };
        SDL_EnableScreenSaver();
    }

    Platform& platform() { return host_.platform(); }

    void run(Stage& game) {
        host_.start(game);
        auto lastFrame = Clock::now();
        auto nextFrame = lastFrame;
        while (handleEvents()) {
            const auto now = Clock::now();
            // lastFrame moves on even when the frame is skipped below, so the time spent minimised
            // does not pile up into one long step.
            const Millis dt = Duration(now - std::exchange(lastFrame, now)).count();
            if (minimised_) {
                // With a null event SDL only waits and leaves the event in the queue, where
                // handleEvents() finds it.
                SDL_WaitEventTimeout(nullptr, kMinimisedPoll);
                continue;
            }
            settleResize(now);
            host_.step(std::min(dt, kLongestFrame));
            renderer_.draw({&game, &host_.overlay()}, window_.pixelsPerUnit());
            SDL_RenderPresent(window_.renderer());

            // A late frame is caught up by half a period at most. With a period of 16 ms, a frame
            // due at 100 that finishes at 140 sets the deadline to max(116, 132) = 132: there is
            // no sleep now, and the next deadline is 148 or later. Without the second term a long
            // stall would be followed by a burst of frames without any sleep.
            nextFrame = std::max(nextFrame + kFramePeriod, Clock::now() - kFramePeriod / 2);
            std::this_thread::sleep_until(nextFrame);
        }
        host_.send(SystemEvent::exit);
    }

private:
    // False when the game is to end. SDL turns SIGINT and SIGTERM into its quit event.
    bool handleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT)
                handleWindow(event.window);
            else
                input_.handle(event);
        }
        return !host_.exitRequested();
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        // Each new size pushes the moment back, so dragging the window's edge leads to one resize,
        // 250 ms after the last change.
        case SDL_WINDOWEVENT_SIZE_CHANGED: resizeDue_ = Clock::now() + kResizeSettles; return;
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
        default: return;
        }
    }

    void setMinimised(bool minimised) {
        // Suspend and resume strictly alternate: maximising a window that was not minimised sends
        // nothing.
        if (std::exchange(minimised_, minimised) != minimised)
            host_.send(minimised ? SystemEvent::suspend : SystemEvent::resume);
    }

    void settleResize(Clock::time_point now) {
        if (!resizeDue_ || now < *resizeDue_) return;
        resizeDue_.reset();
        if (window_.size() != host_.overlay().size()) host_.resize(window_.size());
    }

    // Members are built from top to bottom and destroyed in reverse, and later ones hold on to
    // earlier ones, so the order matters. Missing resources throw here, before a window opens.
    Resources resources_{checkedResources()};
    Window window_{resources_.locate(kWindowIcon)};
    Mixer mixer_{resources_};
    LocalCalendar calendar_;
    Host host_{{.resources = resources_,
                .audio = mixer_,
                .calendar = calendar_,
                .documents = documentsFolder(),
                .screen = window_.size(),
                .seed = std::random_device{}(),
                .openURL = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
                .keepAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
                .textureBytes = [this] { return renderer_.textureBytes(); }}};
    Renderer renderer_{window_.renderer(), host_.typesetter()};
    Input input_{host_};
    bool minimised_ = false;
    std::optional<Clock::time_point> resizeDue_;
};

Desktop::Desktop() {
    std::signal(SIGINT, SIG_DFL); // a script's background job starts with it ignored, and SDL would leave it so
    loop_ = std::make_unique<Loop>();
}

Desktop::~Desktop() {
    // The window, renderer and mixer must be gone before SDL itself shuts down.
    loop_.reset();
    SDL_Quit();
}

Platform& Desktop::platform() {
    return loop_->platform();
}

void Desktop::run(Stage& game) {
    loop_->run(game);
}

} // namespace dunmarrow
