#include "drive/monkey.hpp"

#include "drive/driver.hpp"
#include "host/host.hpp"

namespace dunmarrow {

namespace {

constexpr std::array kSizes{Size{1280, 720}, Size{1920, 1080}, Size{854, 480},  Size{480, 320},
                            Size{1024, 768}, Size{600, 900},   Size{2560, 1080}};
constexpr std::array kCommonKeys{Key::up, Key::down, Key::left, Key::right, Key::buttonA, Key::buttonA};

// Of a thousand events; the rest are keys.
constexpr int kTaps = 400;
constexpr int kFingers = 330;
constexpr int kAxes = 10;
constexpr int kResizes = 4;
constexpr int kSuspends = 6;

constexpr double kAimedShare = 0.75;
constexpr double kLongPauseShare = 0.03;

} // namespace

void Monkey::act() {
    int roll = random_.between(0, 999);
    if ((roll -= kTaps) < 0) {
        driver_.tap(somewhere());
    } else if ((roll -= kFingers) < 0) {
        useFinger();
    } else if ((roll -= kAxes) < 0) {
        driver_.axis(Axis::z, random_.between(-2, 2) / 2.0);
    } else if ((roll -= kResizes) < 0) {
        driver_.resize(random_.pick(kSizes));
    } else if (roll < kSuspends) {
        driver_.suspend();
        driver_.resume();
    } else {
        useKey();
    }
    driver_.frames(random_.uniform() < kLongPauseShare ? random_.between(20, 120) : random_.between(0, 4));
}

void Monkey::letGo() {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (const auto at = std::exchange(fingers_[i], std::nullopt)) driver_.up(*at, static_cast<int>(i) + 1);
    if (const auto key = std::exchange(held_, std::nullopt)) driver_.key(*key, KeyPhase::up);
}

Point Monkey::somewhere() {
    const Size screen = driver_.host().overlay().size();
    const Bounds onScreen{0, 0, screen.w - 1, screen.h - 1};
    if (random_.uniform() < kAimedShare) {
        auto things = random_.uniform() < 0.5 ? driver_.texts() : driver_.images();
        std::erase_if(things, [&](const Seen& thing) { return !onScreen.contains(thing.at); });
        if (!things.empty()) return random_.pick(things).at;
    }
    return {random_.uniform() * onScreen.right, random_.uniform() * onScreen.bottom};
}

void Monkey::useFinger() {
    const int id = random_.between(1, static_cast<int>(fingers_.size()));
    std::optional<Point>& finger = fingers_[static_cast<std::size_t>(id - 1)];
    if (!finger) {
        driver_.down(finger.emplace(somewhere()), id);
    } else if (random_.uniform() < 0.5) {
        driver_.move(finger.emplace(somewhere()), id);
    } else {
        driver_.up(*std::exchange(finger, std::nullopt), id);
    }
}

void Monkey::useKey() {
    if (held_) return driver_.key(*std::exchange(held_, std::nullopt), KeyPhase::up);
    held_ = random_.uniform() < 0.7 ? random_.pick(kCommonKeys)
                                    : static_cast<Key>(random_.between(0, static_cast<int>(Key::y)));
    driver_.key(*held_, KeyPhase::down);
}

} // namespace dunmarrow
