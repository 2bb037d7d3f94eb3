#include "posters/title.hpp"

#include "posters/film_set.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"
#include "scenery/realm.hpp"

namespace bake::posters {
namespace {

using namespace scenery;

constexpr ivec2 kPosterSize{1920, 1080};

void dragonAloft(FilmSet& set, const Mark& mark, float bank) {
    Model dragon(1.5f);
    figures::pose(dragon, roll(bank) * pitch(-8), "dragon", Act::cheer, 0.2f);
    set.prop(dragon, mark);
}

} // namespace

Image heroesPoster() {
    FilmSet set(kPosterSize, kGolden, kMeadow, {.tall = 132, .aim = 47, .tilt = -1}, 3);
    set.building(castle(3), {0.08f, 900, -24, 1.15f, 38});
    set.building(windmill(0.1f), {0.86f, 760, -25, 0.9f, 6});
    set.building(house(), {0.5f, 800, -35});
    set.building(house(0.4f), {0.66f, 900, 25});
    set.volcano({0.72f, 4000, 0, 0.95f});
    set.road({{-0.05f, -110}, {0.1f, 40}, {0.75f, 260}, {-0.3f, 520}, {0.04f, 820}}, 46);
    set.scatter({oak(), oak(kDeepLeaves, 2), pine(), oak(kAutumnLeaves, 3)}, 16, {-1.1f, 700}, {-0.22f, 1300});
    set.scatter({oak(), pine(), pine(kNeedles, 2)}, 18, {0.3f, 1200}, {1.1f, 1900});
    set.prop(oak(kSummerLeaves, 4), {-1.04f, 170, 0, 1.4f});
    set.prop(fence(), {0.86f, 130, -18});
    set.prop(bush(kSummerLeaves, 0xffffff), {0.97f, -22, 0, 0.8f});
    set.prop(royalStandard(0.2f), {-0.47f, 110, 0, 1.45f});
    set.actor("sheep", {0.8f, 260, -60});
    set.actor("sheep", {0.62f, 400, 70}, Act::idle, 0.5f);
    dragonAloft(set, {0.6f, 520, -48, 0.95f, 122}, -10);

    set.prop(boulders(kMossyRock, 0.7f), {-0.98f, -20});
    set.actor("paladin", {-0.6f, 62, 10, 1.2f}, Act::cheer);
    set.actor("barbarian", {-0.2f, 95, 14, 1.1f}, Act::cheer);
    set.actor("mag_blue", {-0.84f, 70, 16, 1.1f});
    set.actor("elf", {-0.1f, 26, 42, 1}, Act::attack, 0.47f);
    set.glow(pointOf(set.actor("mag_red", {-0.72f, -4, 14}, Act::idle), {-17, -8, 12}), rgb(0xff9a30, 0.6f), 14);
    set.actor("warrior", {-0.38f, -26, 8}, Act::cheer);
    return set.shoot();
}

Image battlePoster() {
    FilmSet set(kPosterSize, kGolden, kMeadow, {.tall = 165, .aim = 66, .tilt = -3}, 5);
    set.building(castle(3), {0, 1250, 18, 1.15f, 20});
    set.building(windmill(0.1f), {-0.42f, 1150, 25});
    set.volcano({0.78f, 4000, 0, 1.05f});
    set.road({{0, -140}, {0.25f, 200}, {-0.3f, 600}, {0.02f, 1150}}, 56);
    set.scatter({oak(), oak(kDeepLeaves, 2), oak(kAutumnLeaves, 3)}, 14, {-1.1f, 700}, {-0.5f, 1500});
    set.scatter({pine(), pine(kNeedles, 2), oak(kDeepLeaves)}, 18, {0.25f, 900}, {1.1f, 1700});
    set.prop(royalStandard(0.2f), {-0.8f, 130, 0, 1.6f});
    dragonAloft(set, {0.72f, 420, -45, 1, 135}, -10);

    set.actor("paladin", {-0.5f, 80, 35, 1.15f}, Act::cheer);
    set.actor("mag_red", {-0.86f, 30, 30, 1.1f}, Act::cheer);
    set.actor("elf", {-0.64f, -4, 55}, Act::attack, 0.47f);
    set.actor("warrior", {-0.32f, -20, 40}, Act::cheer);
    set.actor("trol", {0.68f, 95, -42, 1.1f}, Act::cheer);
    set.actor("skeletwarrior", {0.58f, 4, -48}, Act::attack, 0.2f);
    set.actor("giant_rat", {0.84f, -24, -55}, Act::attack, 0.4f);
    set.actor("goblin", {0.33f, -18, -48}, Act::cheer);
    return set.shoot();
}

} // namespace bake::posters
