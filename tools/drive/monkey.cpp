/*
 * Plays at random through a Driver. Events come in spells, in which the hands use fingers, keys or
 * anything; act() now and then picks a new spell, then plays one event and runs a few frames or a
 * long pause. What stays down between events is kept in fingers_ and held_, and letGo() releases
 * it.
 */
#include "drive/monkey.hpp"

#include "drive/driver.hpp"
#include "host/host.hpp"

namespace dunmarrow {

namespace {

constexpr std::array kSizes{Size{1280, 720}, Size{1920, 1080}, Size{854, 480},  Size{480, 320},
                            Size{1024, 768}, Size{600, 900},   Size{2560, 1080}};
constexpr std::array kCommonKeys{Key::up, Key::down, Key::left, Key::right, Key::buttonA, Key::buttonA};

constexpr std::array kSpells{Monkey::Hands::fingers, Monkey::Hands::keys, Monkey::Hands::anything,
                             Monkey::Hands::anything};
constexpr std::array kAxes{Axis::x, Axis::y, Axis::z, Axis::rotationZ};

// Shares of the events that they could be.
constexpr double kNewSpellShare = 0.02;
constexpr double kDisturbanceShare = 0.02;
// Applies to what the disturbances leave: in a spell of `anything`, 0.98 of the events get this
// far and 0.75 of those, 0.735 in all, are touches.
constexpr double kTouchShare = 0.75;
constexpr double kTapShare = 0.55;
constexpr double kDragShare = 0.2;
constexpr double kAxisShare = 0.04;
constexpr double kAimedShare = 0.75;
constexpr double kLongPauseShare = 0.03;

} // namespace

void Monkey::act() {
    if (random_.uniform() < kNewSpellShare) {
        // Must come before the new spell: under `keys`, no event would lift a finger that is still
        // down.
        letGo();
        spell_ = random_.pick(kSpells);
    }
    act(spell_);
}

void Monkey::act(Hands hands) {
    if (hands == Hands::anything && random_.uniform() < kDisturbanceShare)
        disturb();
    else if (hands == Hands::fingers || (hands == Hands::anything && random_.uniform() < kTouchShare))
        touch();
    else
        useController();
    driver_.frames(random_.uniform() < kLongPauseShare ? random_.between(20, 120) : random_.between(0, 4));
}

void Monkey::touch() {
    const double roll = random_.uniform();
    // One roll decides among three: below 0.55 a tap, from there to 0.75 a drag, and above that a
    // finger that may stay down.
    if (roll >= kTapShare + kDragShare) return useFinger();
    const Point at = somewhere();
    if (roll < kTapShare)
        driver_.tap(at);
    else
        driver_.drag(at, somewhere());
}

void Monkey::useController() {
    if (random_.uniform() >= kAxisShare) return useKey();
    const Axis axis = random_.pick(kAxes);
    driver_.axis(axis, random_.between(-2, 2) / 2.0);
}

void Monkey::disturb() {
    if (random_.uniform() < 0.4) return driver_.resize(random_.pick(kSizes));
    driver_.suspend();
    driver_.resume();
}

void Monkey::letGo() {
    // Ids are one more than the index, so they start at 1. Finger 0 is left to tap() and drag(),
    // which use it by default and so do not disturb a held finger.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (const auto at = std::exchange(fingers_[i], std::nullopt)) driver_.up(*at, static_cast<int>(i) + 1);
    if (const auto key = std::exchange(held_, std::nullopt)) driver_.key(*key, KeyPhase::up);
}

Point Monkey::somewhere() {
    const Size screen = driver_.host().overlay().size();
    const Bounds onScreen{0, 0, screen.w - 1, screen.h - 1};
    if (random_.uniform() < kAimedShare) {
        auto things = random_.uniform() < 0.5 ? driver_.texts() : driver_.images();
        // Things centred off the screen cannot be touched. When none remains, the point is a
        // random one.
        std::erase_if(things, [&](const Seen& thing) { return !onScreen.contains(thing.at); });
        if (!things.empty()) return random_.pick(things).at;
    }
    return {random_.uniform() * onScreen.right, random_.uniform() * onScreen.bottom};
}

void Monkey::useFinger() {
    const int id = random_.between(1, static_cast<int>(fingers_.size()));
    std::optional<Point>& finger = fingers_[static_cast<std::size_t>(id - 1)];
    // A finger that is down moves half of the time. A tenth of the other half is cancelled, so of
    // 100 such events about 50 move it, 5 cancel it and 45 lift it.
    if (!finger) {
        driver_.down(finger.emplace(somewhere()), id);
    } else if (random_.uniform() < 0.5) {
        driver_.move(finger.emplace(somewhere()), id);
    } else if (random_.uniform() < 0.1) {
        driver_.cancel(*std::exchange(finger, std::nullopt), id);
    } else {
        driver_.up(*std::exchange(finger, std::nullopt), id);
    }
}

void Monkey::useKey() {
    // A held key is released before another can be pressed, so at most one is down.
    if (held_) return driver_.key(*std::exchange(held_, std::nullopt), KeyPhase::up);
    held_ = random_.uniform() < 0.7 ? random_.pick(kCommonKeys)
                                    : static_cast<Key>(random_.between(0, static_cast<int>(Key::y)));
    driver_.key(*held_, KeyPhase::down);
}

} // namespace dunmarrow
