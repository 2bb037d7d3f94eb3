#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;
class korviLighting;

// Where a rising text starts, from the feet of what it speaks of, and its usual colours.
inline constexpr Point kOverhead{0, -30};
inline constexpr Color kHurtColor{0.8, 0, 0};
inline constexpr Color kHealColor{0.2, 0.8, 0.2};

// A playing animation of the art catalogue; one that shows nothing when the art lacks it.
Sprite& addAnimation(Shell& game, Group& parent, Point at, std::string_view linkId);

// The short-lived sights of a battle: effect animations, rising texts and pictures, lines and bolts. They
// stand in the field's two effect layers, count their lives in frames, and every one ends by itself.
class Effects {
public:
    Effects(Shell& game, Group& back_gfx_mc, Group& gfx_mc);

    // An animation that plays once, over the units or under them.
    Sprite& addGfx(Point at, std::string_view linkId);
    Sprite& addBackGfx(Point at, std::string_view linkId);
    void addGfxImage(std::string_view path, Point at);
    // Shows only with high graphics.
    void addMiniTxt(Point at, std::string text, Color color = kWhite);
    void addTimedLine(Point from, Point to, double width, int ttl, Color color);
    void addLightning(Point from, Point to, double width, int ttl);
    void addDoubleLightning(Point from, Point to);

    void step();
    bool empty() const { return animations_.empty() && fading_.empty() && lines_.empty(); }

private:
    struct Animation {
        Ref<Sprite> sprite;
        Millis end;
    };
    // Stays for its frames, and then fades away.
    struct Fading {
        Node* node;
        int ttl;
        double tty = 0; // its rise in a frame
        korviLighting* bolt = nullptr;
    };
    struct TimedLine {
        Line* line;
        int ttl;
    };

    Sprite& play(Group& layer, Point at, std::string_view linkId);
    static bool age(Fading& effect);

    Shell& game_;
    Group& back_;
    Group& front_;
    std::vector<Animation> animations_;
    std::vector<Fading> fading_;
    std::vector<TimedLine> lines_;
    Group& lineLayer_;
    std::vector<Line*> spareLines_; // every bullet draws two new lines a frame, so they are used again
};

// The dark flare in which the dead are raised or summoned.
void showWitherCast(Effects& effects, Point at);

} // namespace dunmarrow
