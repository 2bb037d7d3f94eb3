/*
 * Paints the two large title pictures. Each builds a FilmSet, fills it with buildings, ground,
 * trees and props from far to near in broad strokes, adds the figures, and lets shoot return the
 * finished image. Both share the size, the golden hour, the meadow and castle(3), with the heroes
 * on the left and the volcano on the right.
 */
#include "posters/title.hpp"

#include "posters/film_set.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"
#include "scenery/realm.hpp"

namespace bake::posters {
namespace {

using namespace scenery;

constexpr ivec2 kPosterSize{1920, 1080};

} // namespace

Image heroesPoster() {
    FilmSet set(kPosterSize, kGolden, kMeadow, {.tall = 150, .aim = 56, .tilt = 0}, 3);
    set.building(castle(3), {0.1f, 880, -24, 1.26f, 32});
    set.building(windmill(0.1f), {0.9f, 1000, -25, 0.9f});
    set.building(house(), {0.55f, 1000, -35});
    set.building(house(0.4f), {0.7f, 1100, 25});
    set.knoll({-0.56f, 85, 0, 1, 27}, 26);
    set.volcano({0.82f, 4000, 0, 0.85f});
    // The last point stops 110 before the middle of the castle, so the road ends at its front.
    set.road({{0, -120}, {0.1f, 40}, {0.7f, 260}, {-0.1f, 520}, {0.08f, 770}}, 46);
    set.scatter({oak(), oak(kDeepLeaves, 2), pine(), oak(kAutumnLeaves, 3)}, 14, {-1.1f, 900}, {-0.2f, 1500});
    // Trees on this side begin at depth 1400, against 900 on the left, which keeps the ground
    // right of the middle calm for the logo.
    set.scatter({oak(), pine(), pine(kNeedles, 2)}, 16, {0.36f, 1400}, {1.1f, 2100});
    set.prop(oak(kSummerLeaves, 4), {-1.12f, 190, 0, 1.6f});
    set.prop(bush(kSummerLeaves, 0xff5a5a), {0.97f, -30, 0, 0.7f});
    set.prop(royalStandard(0.2f), {-0.44f, 135, 0, 1.45f});
    set.actor("sheep", {0.9f, 230, -60});
    set.actor("dragon", {0.62f, 700, -56, 1, 128}, Act::fly, 0.2f);

    set.actor("paladin", {-0.57f, 74, -4, 1.12f}, Act::cheer);
    set.actor("mag_blue", {-0.78f, 78, 5, 1.05f});
    // The moment 0.47 is the one that story.cpp calls kWoundUp.
    set.actor("elf", {-0.3f, 66, 56, 1.05f}, Act::attack, 0.47f);
    set.glow(pointOf(set.actor("mag_red", {-0.7f, -22, 8, 0.92f}), {-17, -8, 12}), rgb(0xff9a30, 0.6f), 14);
    set.actor("warrior", {-0.36f, -40, 24, 0.92f}, Act::cheer);
    return set.shoot();
}

Image battlePoster() {
    FilmSet set(kPosterSize, kGolden, kMeadow, {.tall = 175, .aim = 68, .tilt = -1}, 5);
    set.building(castle(3), {0, 1250, 18, 1.0f, 0});
    set.building(windmill(0.1f), {-0.3f, 1400, 25});
    set.knoll({-0.68f, 100, 0, 1, 26}, 30);
    set.volcano({0.85f, 4000, 0, 0.9f});
    set.road({{0, -140}, {0.25f, 200}, {-0.3f, 600}, {0.02f, 1150}}, 56);
    set.scatter({oak(), oak(kDeepLeaves, 2), oak(kAutumnLeaves, 3)}, 12, {-1.1f, 900}, {-0.42f, 1600});
    set.scatter({pine(), pine(kNeedles, 2), oak(kDeepLeaves)}, 18, {0.25f, 1000}, {1.1f, 1800});
    set.prop(royalStandard(0.2f), {-0.92f, 150, 0, 1.6f});
    // Height 178, against 128 in the other poster, suits a camera that takes in more: tall is 175
    // here and 150 there.
    set.actor("dragon", {0.6f, 800, -56, 1, 178}, Act::fly, 0.2f);

    set.actor("paladin", {-0.58f, 85, 30, 1.1f}, Act::cheer);
    set.actor("elf", {-0.8f, 80, 58, 1.1f}, Act::attack, 0.47f);
    set.actor("mag_red", {-0.72f, -26, 34});
    set.actor("warrior", {-0.38f, -24, 36}, Act::cheer);
    // From here on the facings are negative and across is at least 0.35, while the heroes stay
    // left of -0.3 with positive facings, so the hosts face each other over an open middle.
    set.actor("trol", {0.76f, 110, -36, 1.15f});
    set.actor("skeletwarrior", {0.56f, 0, -42});
    set.actor("giant_rat", {0.84f, -34, -55}, Act::go);
    set.actor("goblin", {0.35f, -30, -42}, Act::cheer);
    return set.shoot();
}

} // namespace bake::posters
