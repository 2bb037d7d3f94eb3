/*
 * Models a figure that sinks into the ground while its disguise grows in its place. One number,
 * `hidden`, drives it all: 0 is the figure alone, 1 the disguise alone, and in between both are in
 * the model while earth flies up around them. The disguises are built at full size around the
 * spot, and hide scales them through the matrix it passes.
 */
#include "figures/ambush.hpp"

#include "core/noise.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

constexpr Material kEarth = patterned(0x7a5836, patterns::mottled, 0.5f);
constexpr Material kStone = patterned(0xa4a4b0, patterns::mottled, 1, rgb(0x748470));

void grave(Model& m, const mat4& place) {
    m.lump(place, kEarth, {11, 15, 4.5f}, 0.15f);
    const mat4 stone = place * at(0, 11, 8) * roll(7) * yaw(25);
    m.blob(stone, kStone, {8.5f, 2.6f, 15}, 0.55f);
    m.box(stone * at(0, -2.5f, 5), kSable, {0.9f, 0.4f, 5.5f});
    m.box(stone * at(0, -2.5f, 7), kSable, {3.8f, 0.4f, 0.9f});
    for (const float finger : {-22.f, 0.f, 22.f})
        m.tube(place * at(3, -6, 3) * roll(finger), kBone, {0, 0, 0}, {0, 1, 6}, {0, -2, 8}, 1, 0.6f);
}

void bush(Model& m, const mat4& place) {
    for (int k = 0; k < 16; ++k)
        m.lump(place * at(0, 0, 6) * sized(1.2f, 1, 1) * yaw(137.5f * float(k)) * pitch(25 * std::sqrt(float(k))) *
                   at(0, 0, 9.5f),
               patterned(k % 2 ? 0x3c8a3a : 0x58a038, patterns::mottled, 0.3f), vec3(6), 0.25f, k);
    for (const float side : kSides)
        m.blob(place * yaw(55) * at(side * 3, -16.5f, 13) * roll(-side * 20), kSulphur, {1.6f, 1, 0.9f});
}

void boulder(Model& m, const mat4& place) {
    // Both centres lie low enough that the stones' undersides are buried and no gap shows.
    m.lump(place * at(0, 0, 6), kStone, {17, 14, 15}, 0.16f, 3);
    m.lump(place * at(12, -11, 1), kStone, {6, 5, 5}, 0.2f, 5);
}

void stump(Model& m, const mat4& place) {
    m.lathe(place, kDarkWood, {{14, 0}, {10.5f, 5}, {10, 17}});
    m.blob(place * at(0, 0, 16.5f), matte(0xe0b878), {9.8f, 9.8f, 1});
    for (const float radius : {3.f, 6.5f})
        m.torus(place * at(0, 0, 17.2f), kWood, radius, 0.4f);
    for (int k = 0; k < 6; ++k)
        m.tube(place * yaw(62.f * float(k)), kDarkWood, {8, 0, 6}, {13, 2, 1}, {20, 0, 0}, 3.6f, 0.8f);
}

// Clods that are thrown up and fall again as the figure passes through the ground.
void clods(Model& m, const mat4& place, float hidden) {
    // Nothing flies when the figure is fully out or fully hidden, and most does halfway.
    const float burst = std::sin(hidden * kPi);
    if (burst < 0.1f) return;
    for (int k = 0; k < 12; ++k) {
        const mat4 clod =
            place * yaw(30.f * float(k)) * at(12 + 7 * hashed(k, 1), 0, 14 * burst * hashed(k, 2) * float(k % 2));
        m.lump(clod, kEarth, vec3(burst * (k % 2 ? 2.f : 4.5f)), 0.25f, k);
    }
}

} // namespace

void hide(Model& m, const Role& who, float height, float hidden) {
    constexpr float kUsualHeight = 50;
    // The two stretches overlap. At a `hidden` of 0.6 the figure is 0.79 sunk and the disguise
    // 0.18 grown.
    const float sunk = smoothstep(0.f, 0.85f, hidden), grown = smoothstep(0.45f, 1.f, hidden);
    // Figures taller than 50 get a larger disguise, 1.5 times for 75, but small ones never get a
    // smaller one.
    const mat4 ground = sized(std::max(height / kUsualHeight, 1.f));
    // The sway is 0 at both ends, so the figure starts upright. It sinks by more than its own
    // height to be wholly under.
    if (sunk < 1) who.sculpt(m, at(0, 0, -1.35f * height * sunk) * roll(5 * std::sin(sunk * 3 * kPi)), {});
    clods(m, ground, hidden);
    // Without this the disguise would be scaled to no height at all.
    if (grown <= 0) return;

    const mat4 place = ground * sized(0.5f + 0.5f * grown, 0.5f + 0.5f * grown, grown);
    switch (who.disguise) {
    case Disguise::grave: return grave(m, place);
    case Disguise::bush: return bush(m, place);
    case Disguise::boulder: return boulder(m, place);
    case Disguise::stump: return stump(m, place);
    case Disguise::none: return;
    }
}

} // namespace bake::figures
