/*
 * Keeps one running game in a Run and passes time and input to it. Time moves in frames(), which
 * advances the calendar and the host together; wait() and waitUntil() are built on it. Touches,
 * keys and system events go straight to the host, and the caller runs frames for time to pass
 * between them. Once the run has exited, frames and input are dropped until restart() builds a new
 * Run.
 */
#include "drive/driver.hpp"

#include "app/app.hpp"
#include "drive/monkey.hpp"
#include "drive/recording_audio.hpp"
#include "host/calendars.hpp"
#include "host/draw/offscreen.hpp"
#include "host/host.hpp"

#include <cmath>

namespace dunmarrow {

namespace {

constexpr int kDragSteps = 4;

// Adds what `describe` has something to say about, of all that is visible.
template <class Describe>
void collect(const Stage& stage, std::vector<Seen>& seen, Describe describe) {
    stage.forEachVisible([&](const Drawable& node, const Transform& toScreen, double) {
        std::optional<Seen> item = describe(node);
        if (!item) return;
        const Bounds box = toScreen.apply(node.bounds());
        item->at = box.centre();
        item->size = {box.width(), box.height()};
        seen.push_back(std::move(*item));
    });
}

std::optional<Seen> describeText(const Drawable& node) {
    if (node.kind() != NodeKind::text || static_cast<const Text&>(node).text().empty()) return std::nullopt;
    return Seen{static_cast<const Text&>(node).text()};
}

std::optional<Seen> describePicture(const Drawable& node) {
    if (node.kind() == NodeKind::image) {
        if (const auto& picture = static_cast<const Image&>(node).picture()) return Seen{picture->path};
    } else if (node.kind() == NodeKind::sprite) {
        const auto& sprite = static_cast<const Sprite&>(node);
        if (sprite.sheet()) return Seen{sprite.sheet()->picture->path, sprite.sequence().name};
    }
    return std::nullopt;
}

} // namespace

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up. The audio takes the resources, the host takes both and the calendar, and the app takes the
// host's platform, so each finds what it needs already built.
struct Driver::Run {
    explicit Run(const DriverSetup& setup)
        : resources(setup.resources.empty() ? findResources() : setup.resources), audio(resources),
          calendar(setup.date),
          host({.resources = resources,
                .audio = audio,
                .calendar = calendar,
                .documents = setup.documents,
                .screen = setup.size,
                .seed = setup.seed,
                .device = {.platformName = "Linux", .model = "driver", .density = setup.density}}),
          app(host.platform(), BuildSwitches(setup.target, setup.settings)) {
        host.start(app.stage());
    }

    template <class Describe>
    std::vector<Seen> look(Describe describe) {
        // The stage comes before the overlay, as in draw(), which keeps the list in drawing order.
        std::vector<Seen> seen;
        collect(app.stage(), seen, describe);
        collect(host.overlay(), seen, describe);
        return seen;
    }

    Resources resources;
    RecordingAudio audio;
    VirtualCalendar calendar;
    Host host;
    App app;
    std::optional<Offscreen> screen;
    bool exited = false;
};

// The seed is read from the member, which is declared first, since `given` has been moved from.
// Its complement gives the monkey another seed than the game's, and the generator stays outside
// Run so that restart() does not rewind it.
Driver::Driver(DriverSetup given) : setup(std::move(given)), monkeyRandom_(~setup.seed) {
    restart();
}

Driver::~Driver() = default;

void Driver::restart() {
    // The old run must be gone before the new one starts on the same documents; the assignment
    // alone would build the new one first.
    run_.reset();
    run_ = std::make_unique<Run>(setup);
}

void Driver::frames(int count) {
    for (; count > 0 && !exited(); --count) {
        run_->calendar.advance(kFrameTime);
        host().step(kFrameTime);
        if (host().exitRequested()) exit();
    }
}

void Driver::wait(Millis time) {
    // Rounds up to whole frames: if a frame were 20 ms, 50 ms would take three. The tolerance
    // comes off first, so that a tiny rounding error above a whole number of frames does not add
    // another.
    frames(static_cast<int>(std::ceil((time - kClockTolerance) / kFrameTime)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first frame and again after the last. The count grows
    // even when frames() does nothing after an exit, so the loop still ends.
    for (Millis waited = 0; !condition(); waited += kFrameTime) {
        if (waited >= limit) return false;
        frames(1);
    }
    return true;
}

void Driver::touch(TouchPhase phase, Point at, int finger) {
    if (!exited()) host().touch({phase, at.x, at.y, finger});
}

void Driver::down(Point at, int finger) {
    touch(TouchPhase::began, at, finger);
}

void Driver::move(Point to, int finger) {
    touch(TouchPhase::moved, to, finger);
}

void Driver::up(Point at, int finger) {
    touch(TouchPhase::ended, at, finger);
}

void Driver::cancel(Point at, int finger) {
    touch(TouchPhase::cancelled, at, finger);
}

void Driver::tap(Point at) {
    down(at);
    up(at);
}

void Driver::drag(Point from, Point to) {
    down(from);
    // The steps are equal and the last lands on `to`: from x = 0 to 100 they are 25, 50, 75 and
    // 100.
    for (int step = 1; step <= kDragSteps; ++step)
        move(from + (to - from) * step / kDragSteps);
    up(to);
}

void Driver::key(Key key, KeyPhase phase) {
    if (!exited()) host().key({key, phase});
}

void Driver::press(Key pressed) {
    key(pressed, KeyPhase::down);
    key(pressed, KeyPhase::up);
}

void Driver::axis(Axis axis, double value) {
    if (!exited()) host().axis({axis, value});
}

void Driver::resize(Size size) {
    if (!exited()) host().resize(size);
}

void Driver::send(SystemEvent event) {
    if (!exited()) host().send(event);
}

void Driver::suspend() {
    send(SystemEvent::suspend);
}

void Driver::resume() {
    send(SystemEvent::resume);
}

void Driver::exit() {
    // Sent before the flag is set, because send() drops events once it is. A second call therefore
    // sends nothing.
    send(SystemEvent::exit);
    run_->exited = true;
}

bool Driver::exited() const {
    return run_->exited;
}

void Driver::scene(std::string_view moduleName) {
    app().openScene(moduleName);
}

void Driver::battle(const std::string& tag, int difficulty) {
    app().startBattle(tag, difficulty);
}

void Driver::monkey(long events) {
    Monkey monkey(*this, monkeyRandom_);
    for (; events > 0; --events) {
        if (exited()) restart();
        monkey.act();
    }
    monkey.letGo();
}

const Offscreen& Driver::draw() {
    const Stage& stage = app().stage();
    if (!run_->screen || run_->screen->size() != stage.size()) run_->screen.emplace(stage.size(), host().typesetter());
    run_->screen->draw({&stage, &host().overlay()});
    return *run_->screen;
}

void Driver::shot(const std::filesystem::path& file) {
    draw().savePng(file);
}

std::string Driver::sceneName() const {
    return run_->app.sceneName();
}

std::vector<Seen> Driver::texts() const {
    return run_->look(describeText);
}

std::vector<Seen> Driver::images() const {
    return run_->look(describePicture);
}

std::vector<std::string> Driver::takeSounds() {
    return run_->audio.takePlayed();
}

const std::string& Driver::music() const {
    return run_->audio.music();
}

const std::set<std::string, std::less<>>& Driver::missing() const {
    return run_->resources.missing();
}

// This reference, like those from game() and host(), belongs to the current Run and must not be
// kept across restart(), which monkey() may also call.
App& Driver::app() {
    return run_->app;
}

Game& Driver::game() {
    return run_->app.game();
}

Host& Driver::host() {
    return run_->host;
}

} // namespace dunmarrow
