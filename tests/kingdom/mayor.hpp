#pragma once

#include "kingdom/screen_city.hpp"
#include "services/game.hpp"
#include "support/veteran.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {

inline constexpr BuildTarget kWithoutStore{.build = Build::android, .publisher = Publisher::lantry};
inline constexpr BuildTarget kConsole{.build = Build::gamestick};

// A player who starts in the city.
class Mayor : public Player {
public:
    explicit Mayor(const Scenario& scenario) : Player(scenario) {
        scene("screenCity");
        wait(700);
    }

    Progression& progress() { return game().progress; }
    double gold() { return progress().login_obj_get_money(); }
    int level(std::string_view id) { return progress().login_obj_get_item_lvl(id); }

    // The short way to a window, for the tests that are not about getting there.
    void open(const std::string& window) {
        dynamic_cast<screenCity&>(*game().director.getCurrHandler()).open_wnd(window);
        wait(3000);
    }

    void sayYes() {
        tapImage("button/ok.png");
        wait(500);
    }
    // The city's own button shows the same picture, above it.
    void sayNo() {
        const auto all = images();
        tap(std::ranges::find(all, "image/button/cancel.png", &Seen::name)->at);
        wait(700);
    }

    std::string hint() {
        for (const auto& node : game().hintGroup.children())
            if (const auto* text = dynamic_cast<const Text*>(node.get())) return text->text();
        return {};
    }
    // The hint while a finger rests there; the finger then slides away.
    std::string hintAt(Point at) {
        down(at);
        const std::string shown = hint();
        up({1, 1});
        return shown;
    }

    // Wanders with the direction keys until the hint bar starts with the key's text, then confirms.
    void choose(std::string_view hintKey) {
        const std::string wanted = game().get_txt(hintKey);
        const Key directions[] = {Key::up, Key::down, Key::left, Key::right};
        for (int presses = 0; !hint().starts_with(wanted); ++presses) {
            if (presses == 5000) throw std::runtime_error("the pointer never reaches " + wanted);
            press(wander_.pick(directions));
        }
        pressAll({Key::buttonA});
    }

private:
    Random wander_{1};
};

} // namespace dunmarrow
