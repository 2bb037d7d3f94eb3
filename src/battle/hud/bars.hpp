#pragma once

#include "battle/hud/bar_icon.hpp"

namespace dunmarrow {

class Field;

// The side of an icon's place in a bar.
double barIconSize(const Game& game);

// A row of icons along the bottom of the screen, in the order in which they were added. Its origin is the
// bottom left corner of its first place.
class IconBar : public Group {
public:
    explicit IconBar(Game& game);

    std::function<void(BarIcon&)> onAdded;

    const std::vector<BarIcon*>& icons() const { return icons_; }
    double length() const;
    // The right edge of its last place, in its parent's units; its origin when it is empty.
    double right() const;

    // Shades every icon for the rest of the battle.
    void block();
    bool blocked() const { return blocked_; }

    // Places and scales the icons for the screen as it is now.
    void rebuild();

protected:
    template <class Subject>
    BarIcon& addIcon(Subject&& subject) {
        return list(add<BarIcon>(game_, std::forward<Subject>(subject)));
    }
    void slideIn(BarIcon& icon, Point from);

    Game& game_;

private:
    BarIcon& list(BarIcon& icon);
    void place(std::size_t index);

    std::vector<BarIcon*> icons_;
    std::vector<Subscription> slides_;
    bool blocked_ = false;
};

// The types of the army roster.
class screenGameFaceUnits : public IconBar {
public:
    screenGameFaceUnits(Game& game, const Field& field) : IconBar(game), field_(field) {}

    void ini();
    // False for a type that the player has not unlocked.
    bool add_unit_to_list(UnitType type);
    void turn(Millis dt, double silver);

private:
    const Field& field_;
};

// The spells that the player owns.
class screenGameFaceSpells : public IconBar {
public:
    using IconBar::IconBar;

    void ini();
    void turn(Millis dt, double silver);
};

// The player's heroes, in front of the unit bar. A fallen one is shaded.
class HeroBar : public IconBar {
public:
    HeroBar(Game& game, Field& field);

private:
    BarIcon* iconOf(const objHero& hero) const;
};

} // namespace dunmarrow
