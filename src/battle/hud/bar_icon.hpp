#pragma once

#include "battle/field/spell_kind.hpp"
#include "kit/face_item.hpp"
#include "rules/unit_type.hpp"

namespace dunmarrow {

class Game;
class objHero;

// One square of the bottom bars: a unit type to hire, a spell to cast or a hero to look at. Its bar owns it.
class BarIcon : public FaceItem {
public:
    enum class Mtype { unit, spell, hero };

    // The width that the artwork is drawn for; the bar scales it.
    static constexpr double kArtSize = 80;

    BarIcon(Game& game, UnitType hireable);
    BarIcon(Game& game, Spell castable);
    BarIcon(Game& game, objHero& fielded);

    const Mtype mtype;
    UnitType type{};
    std::optional<Spell> spell;
    Ref<objHero> hero;

    int lvl = 0; // the player's level of the type or spell
    int cost = 0;
    int limit = 0;
    double range = 0;
    Millis reload = 0;
    Millis reload_max = 0;

    void startReload();
    // Colours the price by whether the silver covers it, and counts the reload down.
    void turn(Millis dt, double silver);
    void showLimitReached();

    // The shade covers this share of the icon, from its bottom edge.
    void shade(double share);
    void fadeShadeIn();

private:
    BarIcon(Stage& stage, Mtype kind, std::string_view picture, double pictureScale);

    void addPrice(double plateOpacity);

    Rect* _dis_mc = nullptr;
    Text* cost_dtxt = nullptr;
    std::string price_;
};

} // namespace dunmarrow
