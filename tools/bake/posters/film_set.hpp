#pragma once

#include "core/noise.hpp"
#include "figures/cast.hpp"
#include "posters/sky.hpp"
#include "studio/tracer.hpp"

namespace bake::posters {

using figures::Act;

// What the ground is like.
struct Land {
    unsigned light, dark;
    int tufts = 500;
    bool flowers = false;
};
constexpr Land kMeadow{0x8cc23c, 0x4c9434, 700, true}, kWoodland{0x5c9838, 0x2c6434}, kBog{0x6c8444, 0x384c34},
    kBlight{0x64707c, 0x444860, 250}, kBadlands{0xc89858, 0x96683c, 120}, kAsh{0x6c5c60, 0x40343e, 0},
    kSnowfield{0xf4f8ff, 0xb8c8e8, 0};

// How much the camera takes in at depth 0: so many units from bottom to top, centred on the height `aim`.
struct Framing {
    float tall = 110, aim = 40, tilt = 3;
};

// A place on the ground: `across` runs from -1 at the picture's left edge to 1 at its right, at any depth.
struct Mark {
    float across, depth;
    float facing = 0; // degrees from the camera, to the right
    float scale = 1;
    float lift = 0;
};

// A landscape in perspective, on which figures and scenery are arranged for one picture.
// Buildings level the ground around them, so place those first.
class FilmSet {
public:
    FilmSet(ivec2 size, const Hour& hour, const Land& land, const Framing& framing, int seed);

    mat4 placeOf(const Mark& mark) const;

    // Returns the figure's head.
    mat4 actor(std::string_view id, const Mark& mark, Act act = Act::idle, float t = 0);
    void prop(const Model& thing, const Mark& mark);
    // On a knoll as high as the mark's lift.
    void building(const Model& thing, const Mark& mark);
    // A rise in the ground as high as the mark's lift, level within `radius`.
    void knoll(const Mark& mark, float radius);
    // Strews copies over the area between two marks, with the scale of the first.
    void scatter(const std::vector<Model>& kinds, int count, const Mark& from, const Mark& to);
    void road(const std::vector<Mark>& course, float width);
    void pond(const Mark& mark, Colour water);
    // The dragon's mountain, about 1000 units tall.
    void volcano(const Mark& mark);
    // A light that falls on what is near it and shines in the air.
    void glow(vec3 point, Colour light, float radius);
    // A jet of fire.
    void blaze(vec3 from, vec3 to, float radius);

    Image shoot();

private:
    struct Knoll {
        vec2 centre;
        float radius, top;
    };
    struct Halo {
        vec3 point;
        Colour light;
        float radius;
    };

    vec2 groundPoint(float across, float depth) const;
    float heightAt(vec2 point) const;
    float nearestDepth() const;
    bool isBare(vec2 point) const;
    void layGround();
    void sowGrass();
    void shine(Image& picture, const std::vector<Halo>& halos) const;
    void finish(Image& picture);

    Hour hour_;
    Land land_;
    Camera camera_;
    Look look_;
    int seed_;
    Random random_;
    Model model_;
    std::vector<Knoll> knolls_;
    std::vector<vec3> clearings_;        // x, y and radius of ground where nothing grows
    std::vector<Halo> halos_, skyHalos_; // in front of the scene, and behind it
};

} // namespace bake::posters
