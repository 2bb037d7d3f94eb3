// The story, told without words: the quiet kingdom is beset from the farmland to the mountain, where the dragon
// has woken. The last page is read long before the last battle, so it ends on the eve of that fight.

#include "posters/comic_page.hpp"
#include "posters/locations.hpp"
#include "scenery/lairs.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"
#include "scenery/realm.hpp"

namespace bake::posters {
namespace {

using namespace scenery;
using figures::kBlow;

constexpr Framing kClose{.tall = 78, .aim = 33}, kMiddle{.tall = 105, .aim = 42};
// Moments within an action, passed as the last argument of actor. Act::death held at kReeling
// shows only the first recoil, so figures that survive the scene use it too; kFalling is further
// into the same action.
constexpr float kWoundUp = 0.47f, kReeling = 0.09f, kFalling = 0.4f;
constexpr Colour kFirelight = rgb(0xff8a2c), kGraveLight = rgb(0x60ff90), kHolyLight = rgb(0xffe8a0);

// Figures in file from one mark to another, out of step with each other.
void column(FilmSet& set, const std::vector<std::string_view>& ids, const Mark& head, const Mark& tail,
            Act act = Act::go) {
    // The list needs at least two names, because the spacing divides by size - 1. The first name
    // stands on the head mark and the last on the tail mark, every second one is pushed 14 deeper,
    // and all take the facing of the head; the facing of the tail is ignored. The factor 0.39
    // starts the first four at 0, 0.39, 0.78 and 0.17.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const float along = float(k) / float(ids.size() - 1);
        set.actor(ids[k],
                  {mix(head.across, tail.across, along), mix(head.depth, tail.depth, along) + (k % 2 ? 14.f : 0.f),
                   head.facing},
                  act, fract(0.39f * float(k)));
    }
}

// Takes the matrix that actor returns for the breather, so the flame starts from the posed figure
// and follows it when its mark or moment changes. The target is an independent mark and has to be
// moved by hand with whatever it should hit.
void breatheFire(FilmSet& set, const mat4& head, const Mark& target, float radius) {
    set.blaze(pointOf(head, {0, -9, -6}), pointOf(set.placeOf(target)), radius);
}

// The flame rises 42 from the mark with a slight lean. Its radius follows the scale of the mark:
// 1.3 gives 22.1 and 0.6 gives 10.2.
void burn(FilmSet& set, const Mark& mark) {
    const mat4 place = set.placeOf(mark);
    set.blaze(pointOf(place), pointOf(place, {4, 0, 42}), 17 * mark.scale);
}

// ---- The kingdom at peace, and what wakes ----

Image quietKingdom(ivec2 size) {
    // The last argument runs from 1 to 29 through the scenes in reading order, so no two story
    // panels share a number. Across is negative on the left, and depth grows away from the viewer.
    FilmSet set(size, kMorning, kMeadow, {.tall = 125, .aim = 46, .tilt = 1}, 1);
    set.building(castle(2), {0.05f, 850, -20, 1, 22});
    set.building(windmill(0.1f), {-0.55f, 520, 25});
    set.building(house(), {0.48f, 380, -35});
    set.building(house(0.5f), {0.74f, 520, 30});
    set.road({{0.1f, -100}, {0.3f, 150}, {-0.2f, 400}, {0.03f, 780}}, 48);
    farmland(set);
    set.prop(orchardTree(kBlossom, 0xffffff), {0.9f, 70});
    set.prop(haystack(), {-0.86f, 110});
    set.prop(sunflowers(), {-0.68f, 60});
    set.actor("farmer", {-0.42f, 0, 25});
    // Only the first element has to be spelled Mark, which gives the list its type. The two sheep
    // with positive depth start at 0.5 and the other two at 0, so the flock is not in one pose.
    for (const Mark& mark : {Mark{-0.24f, -12, -50}, {-0.14f, 50, 60}, {0.45f, 10, -70}, {0.62f, -15, 40}})
        set.actor("sheep", mark, Act::idle, mark.depth > 0 ? 0.5f : 0);
    return set.shoot();
}

Image fullCoffers(ivec2 size) {
    FilmSet set(size, kMorning, kMeadow, kClose, 2);
    set.building(castle(2), {0.1f, 330, 12});
    set.prop(treasure(), {0.02f, -8, 0, 0.7f});
    set.actor("king", {-0.48f, 8, 22}, Act::cheer);
    set.actor("tax_collector", {0.54f, 6, -48});
    return set.shoot();
}

Image omen(ivec2 size) {
    FilmSet set(size, kDusk, kMeadow, {.tall = 105, .aim = 44, .tilt = -3}, 3);
    set.volcano({0.3f, 3400, 0, 0.78f});
    // The two marks are opposite ends of the area to fill, here a belt between depths 900 and
    // 1600, well before the volcano at 3400.
    set.scatter({pine(), pine(kNeedles, 2)}, 14, {-1.1f, 900}, {1.1f, 1600});
    // Facings above 90 turn a figure away from the viewer, so the farmer and the sheep are seen
    // from behind as they look to the volcano.
    set.actor("farmer", {-0.55f, 0, 135});
    set.actor("sheep", {-0.05f, -4, 140});
    return set.shoot();
}

Image awakening(ivec2 size) {
    FilmSet set(size, kInferno, kAsh, {.tall = 95, .aim = 94, .tilt = 4}, 4);
    set.volcano({-0.6f, 4000, 0, 0.6f});
    // The inner call places the dragon and returns its matrix, and the glow is set at an offset
    // within it. This keeps the light on the figure when its mark or pose is changed, which a
    // fixed mark would not do.
    set.glow(pointOf(set.actor("dragon", {0.38f, 30, -30}, Act::cheer, 0), {0, -16, -18}), kFirelight, 30);
    return set.shoot();
}

// ---- Rats in the farmland ----

Image ratPlague(ivec2 size) {
    FilmSet set(size, kMorning, kMeadow, kMiddle, 5);
    set.building(ratBurrow(), {0.68f, 190, -30});
    farmland(set);
    set.prop(scarecrow(), {-0.25f, 150, 15});
    set.prop(pumpkins(), {0.05f, 60});
    // With four names the spacing is a third of the way: the second rat stands at across 0.32 and
    // depth 6.7 + 14 = 20.7, and the last at 0.8 and 70 + 14 = 84.
    column(set, {"giant_rat", "giant_rat", "giant_rat", "giant_rat"}, {0.08f, -25, -62}, {0.8f, 70});
    set.actor("farmer", {-0.45f, -6, -35}, Act::death, kReeling);
    set.actor("sheep", {-0.82f, -14, -70}, Act::go);
    return set.shoot();
}

Image plea(ivec2 size) {
    FilmSet set(size, kMorning, kMeadow, kClose, 6);
    set.building(castle(2), {-0.3f, 300, 20});
    farmland(set);
    set.actor("warrior", {-0.72f, 30, 25});
    // Nobody fights here: the king borrows a moment of the attack as a gesture, and the farmer the
    // first recoil of a death as his plea.
    set.actor("king", {-0.25f, 0, 42}, Act::attack, kBlow);
    set.actor("farmer", {0.55f, 0, -60}, Act::death, kReeling);
    return set.shoot();
}

Image firstBlood(ivec2 size) {
    FilmSet set(size, kMorning, kMeadow, {.tall = 150, .aim = 48, .tilt = 8}, 7);
    set.building(windmill(0.3f), {0.5f, 620, -25});
    set.building(castle(2), {-0.55f, 1000, 25, 1, 15});
    farmland(set);
    set.prop(haystack(), {0.9f, 150});
    set.actor("ranger", {-0.74f, 110, 58}, Act::attack, kWoundUp);
    set.actor("warrior", {-0.08f, 150, 45}, Act::cheer);
    // The main fight is nearest to the viewer, at depths -30 and -44, while the second rat and the
    // other two heroes stand at 110 to 150 and so look smaller behind it.
    set.actor("warrior", {-0.46f, -30, 66}, Act::attack, kBlow);
    set.actor("giant_rat", {0.55f, -44, -70, 1, 4}, Act::death, 0.45f);
    set.actor("giant_rat", {0.5f, 150, -65}, Act::attack, kWoundUp);
    return set.shoot();
}

// ---- Beasts in the forest ----

Image intoTheForest(ivec2 size) {
    FilmSet set(size, kGloom, kWoodland, kMiddle, 8);
    set.road({{-0.5f, -90}, {0.1f, 60}, {0.5f, 400}}, 40);
    forest(set);
    // The ranger leads from the right end at across 0.42. The warrior, second of three, lands at
    // across -0.08 and depth 6 + 14 = 20.
    column(set, {"ranger", "warrior", "mag_red"}, {0.42f, 22, 48}, {-0.58f, -10});
    return set.shoot();
}

Image spiders(ivec2 size) {
    FilmSet set(size, kGloom, kWoodland, {.tall = 105, .aim = 36, .tilt = 8}, 9);
    set.building(spiderNest(), {0.25f, 150, -15});
    forest(set);
    set.actor("spider", {0.34f, -14, -42, 1.15f}, Act::attack, kWoundUp);
    set.actor("spider", {-0.2f, 80, -10});
    set.actor("warrior", {-0.62f, -14, 50}, Act::death, kReeling);
    return set.shoot();
}

Image treeWakes(ivec2 size) {
    FilmSet set(size, kGloom, kWoodland, {.tall = 125, .aim = 52, .tilt = -2}, 10);
    forest(set);
    // The alpha of 0.5 tones down the same light that the graveyard scenes use at full strength,
    // and the matrix returned for the ent keeps it on the figure.
    set.glow(pointOf(set.actor("ent", {0.2f, 20, -22, 1.2f}, Act::attack, kWoundUp), {0, -14, 0}),
             withAlpha(kGraveLight, 0.5f), 18);
    // Nearer than the ent and turned past 90, so the viewer looks over the ranger's shoulder at
    // what wakes.
    set.actor("ranger", {-0.62f, -36, 125, 0.9f});
    return set.shoot();
}

Image fireInTheForest(ivec2 size) {
    FilmSet set(size, kGloom, kWoodland, kMiddle, 11);
    forest(set);
    set.actor("elf", {-0.85f, 10, 62}, Act::attack, kWoundUp);
    set.actor("ranger", {-0.66f, 34, 62}, Act::attack, kWoundUp);
    // The flame leaves from a point beside the mage, in the matrix of her pose, but ends on a
    // fixed mark at across 0.24, a little before the ent at 0.42. Moving the ent means moving that
    // mark as well.
    set.blaze(pointOf(set.actor("mag_red", {-0.44f, -6, 60}, Act::attack, kBlow), {-17, -32, -3}),
              pointOf(set.placeOf({0.24f, 20, 0, 1, 40})), 14);
    set.actor("ent", {0.42f, 36, -55}, Act::death, 0.25f);
    set.actor("spider", {0.78f, 0, 65}, Act::go);
    return set.shoot();
}

// ---- The monsters of the swamp ----

Image swampQueen(ivec2 size) {
    FilmSet set(size, kGloom, kBog, {.tall = 155, .aim = 58, .tilt = 4}, 12);
    set.building(medusaTemple(), {0.05f, 260, -12, 1.3f});
    swamp(set);
    // The fifth value of a mark lifts the figure off the ground. The two differ in height, depth
    // and moment, so they do not hover as mirror images.
    set.actor("garpy", {-0.6f, 70, 25, 1, 55}, Act::idle, 0.25f);
    set.actor("garpy", {0.6f, 110, -35, 1, 82}, Act::idle, 0.1f);
    set.actor("minotaur", {0.62f, 40, -35});
    set.glow(pointOf(set.actor("medusa", {-0.2f, -34, -34, 1.15f}, Act::cheer), {0, -22, 0}),
             withAlpha(kGraveLight, 0.3f), 22);
    return set.shoot();
}

Image trollStrikes(ivec2 size) {
    FilmSet set(size, kGloom, kBog, {.tall = 125, .aim = 52}, 13);
    swamp(set);
    // The troll stands at across 0.42 here and in the next panel, and the defender stays on the
    // left in both, so the two pictures read as one fight.
    set.actor("trol", {0.42f, 24, -40}, Act::cheer);
    set.actor("warrior_defender", {-0.25f, -6, 55}, Act::attack, 0.3f);
    set.actor("mag_blue", {-0.68f, 14, 45}, Act::death, kReeling);
    return set.shoot();
}

Image trollFalls(ivec2 size) {
    FilmSet set(size, kGloom, kBog, {.tall = 115, .aim = 46}, 14);
    swamp(set);
    // Held at kFalling, in the middle of the action, so the troll is seen toppling under the blow
    // and not yet on the ground.
    set.actor("trol", {0.42f, 14, -62}, Act::death, kFalling);
    set.actor("barbarian", {-0.3f, -8, 58, 1, 16}, Act::super_attack, kBlow);
    set.actor("warrior_defender", {-0.72f, 30, 35}, Act::cheer);
    return set.shoot();
}

// ---- The dead rise ----

Image summoning(ivec2 size) {
    FilmSet set(size, kNight, kBlight, kMiddle, 15);
    set.building(crypt(), {-0.62f, 190, 25});
    graveyard(set);
    set.glow(pointOf(set.actor("mag_evil", {-0.2f, -10, 14}, Act::cheer), {0, -20, 0}), kGraveLight, 34);
    // Negative heights sink this figure and the next into the earth, so that they seem to climb
    // out of it.
    set.actor("skelet", {0.3f, -6, -25, 1, -15}, Act::cheer);
    set.actor("zombe", {0.7f, 10, -35, 1, -13}, Act::attack, kWoundUp);
    // Across 0.5 is halfway between the two risers at 0.3 and 0.7, so one light serves both. It is
    // a fixed mark and does not follow them.
    set.glow(pointOf(set.placeOf({0.5f, -10, 0, 1, 4})), kGraveLight, 34);
    return set.shoot();
}

Image deadMarch(ivec2 size) {
    FilmSet set(size, kNight, kBlight, {.tall = 115, .aim = 47, .tilt = 1}, 16);
    set.building(vampireManor(), {-0.3f, 620, -20, 1, 14});
    graveyard(set);
    set.actor("witch", {0.52f, 260, -75, 1, 76}, Act::fly, 0.2f);
    // Six names step by 0.308 across. The vampire has index 5, which is odd, so he ends at depth
    // 30 + 14 = 44 and not at the depth of the tail mark.
    column(set, {"skeletwarrior", "skelet", "zombe", "skeletarcher", "skeletmage", "vampire"}, {-0.7f, -18, -45},
           {0.84f, 30});
    set.glow(pointOf(set.placeOf({-0.2f, -45, 0, 1, 10})), withAlpha(kGraveLight, 0.3f), 45);
    return set.shoot();
}

Image lightInTheDark(ivec2 size) {
    FilmSet set(size, kNight, kBlight, kMiddle, 17);
    graveyard(set);
    // The widest glow of the story, with radius 62. The undead on both sides face the mage at the
    // centre, and the two next to him are held at the first recoil while the outer two are further
    // into their fall.
    set.glow(pointOf(set.actor("mag_blue", {0, -12, 6}, Act::cheer), {-18, -14, 24}), rgb(0xa8e0ff), 62);
    set.actor("zombe", {-0.55f, 6, 60}, Act::death, kReeling);
    set.actor("skelet", {-0.84f, 40, 55}, Act::death, 0.3f);
    set.actor("vampire", {0.5f, 4, -60}, Act::death, kReeling);
    set.actor("skeletarcher", {0.82f, 36, -55}, Act::death, 0.3f);
    return set.shoot();
}

Image smiting(ivec2 size) {
    FilmSet set(size, kDusk, kBlight, {.tall = 92, .aim = 37}, 18);
    graveyard(set);
    set.actor("paladin", {-0.34f, -4, 70}, Act::attack, kBlow);
    set.actor("mag_evil", {0.36f, 4, -58, 1, 5}, Act::death, 0.33f);
    // The moment 1 is the end of the action, so this one already lies defeated while mag_evil, at
    // 0.33, is still going down.
    set.actor("skelet", {0.78f, 24, -70}, Act::death, 1);
    // The light lies between the paladin and mag_evil but nearer to the one who is struck, where
    // the blow lands.
    set.glow(pointOf(set.placeOf({0.14f, -14, 0, 1, 22})), kHolyLight, 40);
    return set.shoot();
}

// ---- The goblin hills ----

Image warDance(ivec2 size) {
    FilmSet set(size, kDusk, kBadlands, kMiddle, 19);
    set.building(goblinHut(), {-0.7f, 220, 20});
    set.volcano({0.5f, 3800, 0, 0.62f});
    set.prop(totem(), {0.86f, 70, -20});
    set.prop(campfire(0.2f), {0.2f, -16});
    set.actor("goblin_shaman", {-0.1f, 26, -8, 1.15f}, Act::super_attack, kWoundUp);
    set.actor("goblin", {-0.62f, -8, 35}, Act::cheer);
    set.actor("goblin_warrior", {0.66f, -2, -50}, Act::cheer);
    // The glow is not tied to the campfire: it repeats its across of 0.2, with a depth 4 nearer
    // and a height of 16. Move both together.
    set.glow(pointOf(set.placeOf({0.2f, -20, 0, 1, 16})), kFirelight, 34);
    return set.shoot();
}

Image horde(ivec2 size) {
    FilmSet set(size, kDusk, kBadlands, {.tall = 110, .aim = 40, .tilt = 6}, 20);
    set.building(goblinFort(), {0.55f, 380, -25});
    badlands(set);
    // In both rows the head is the leftmost figure and faces left, so the horde advances in that
    // direction. The rear row walks at depths from 90, while the front row passes Act::cheer in
    // place of the default.
    column(set, {"goblin_archer", "orc", "goblin_sniper", "goblin_warrior", "orc"}, {-0.55f, 90, -42}, {0.9f, 140});
    column(set, {"goblin", "goblin_warrior", "orc"}, {-0.6f, -22, -42}, {0.55f, -4}, Act::cheer);
    return set.shoot();
}

Image hillBattle(ivec2 size) {
    FilmSet set(size, kGolden, kBadlands, {.tall = 165, .aim = 50, .tilt = 10}, 21);
    set.building(goblinFort(), {0.4f, 400, -25, 1.2f});
    badlands(set);
    // Set 20 nearer than the middle of the fort and 62 up, so that the flame stands before its
    // walls and not inside them.
    burn(set, {0.5f, 380, 0, 1, 62});
    set.actor("knightarcher", {-0.8f, 170, 55}, Act::attack, kWoundUp);
    set.actor("dwarrior", {-0.42f, 125, 55}, Act::attack, kBlow);
    set.actor("orc", {0.2f, 130, -55}, Act::death, 0.3f);
    set.actor("gnom", {-0.42f, -36, 50}, Act::attack, kBlow);
    set.actor("goblin", {0.42f, -44, -55, 1, 3}, Act::death, kFalling);
    return set.shoot();
}

// ---- The dragon comes ----

Image raid(ivec2 size) {
    FilmSet set(size, kInferno, kMeadow, {.tall = 200, .aim = 78, .tilt = 0}, 22);
    set.building(house(), {-0.22f, 50, 30});
    set.building(house(0.4f), {-0.72f, 200, -25});
    set.building(windmill(), {0.68f, 330, -25});
    // From this chapter on the castle is castle(3), where the earlier scenes show castle(2);
    // scenes added between them should keep to that order.
    set.building(castle(3), {-0.48f, 1100, 20, 1, 20});
    set.volcano({0.8f, 4000, 0, 0.75f});
    farmland(set);
    // The fire aims 58 up and 20 nearer than the middle of the first house, so it strikes the
    // house high on the side towards the viewer.
    breatheFire(set, set.actor("dragon", {0.3f, 70, -62, 1, 52}, Act::fly, 0.2f), {-0.18f, 30, 0, 1, 58}, 25);
    burn(set, {-0.72f, 175, 0, 1.3f, 45});
    set.actor("farmer", {-0.56f, -50, -70}, Act::go);
    set.actor("sheep", {-0.46f, -40, -70}, Act::go);
    return set.shoot();
}

Image ashes(ivec2 size) {
    FilmSet set(size, kDusk, kAsh, kMiddle, 23);
    set.building(risingHouse(0), {0.05f, 110, -25, 1.2f});
    // The same house fire as in the raid, burnt down: the scale of 0.6 leaves a radius of 10.2
    // where the raid has 22.1.
    burn(set, {0.1f, 110, 0, 0.6f, 14});
    set.actor("king", {-0.56f, -6, 40});
    set.actor("farmer", {0.56f, 0, -62}, Act::death, kReeling);
    return set.shoot();
}

Image oath(ivec2 size) {
    FilmSet set(size, kGolden, kMeadow, {.tall = 112, .aim = 46}, 24);
    set.building(castle(3), {0, 700, 10});

    set.actor("paladin", {-0.62f, 0, 15}, Act::cheer);
    set.actor("bastard", {0.72f, 0, -30}, Act::cheer);
    set.actor("warrior", {0.08f, -18, -8}, Act::cheer);
    return set.shoot();
}

Image longMarch(ivec2 size) {
    FilmSet set(size, kDusk, kBadlands, {.tall = 130, .aim = 48, .tilt = 0}, 25);
    set.volcano({0.3f, 3400, 0, 0.72f});
    // The bends swing out to across 1.2 and return to 0.3 at depth 1400, which is the across of
    // the volcano, so the road leads the eye to it.
    set.road({{-0.6f, -100}, {-0.4f, 40}, {1.2f, 300}, {0.3f, 1400}}, 60);
    badlands(set);
    // The head mark is the far one, at depth 260, and the facing of 115 points away from the
    // viewer, so the party walks into the picture.
    column(set, {"warrior", "paladin", "elf", "mag_red", "barbarian", "gnom"}, {0.55f, 260, 115}, {-0.66f, -10});
    return set.shoot();
}

// ---- The mountain ----

Image highPass(ivec2 size) {
    FilmSet set(size, kMorning, kSnowfield, {.tall = 118, .aim = 46, .tilt = 1}, 26);
    set.building(minotaurGate(), {0.5f, 260, -25, 1.3f, 22});
    set.scatter({crag(kSnowyRock, 1), pine(kSnowyNeedles, 3)}, 12, {-1.2f, 480, 0, 1.5f}, {1.2f, 1100});
    set.actor("minotaur", {0.52f, 130, -35}, Act::cheer);
    set.actor("ranger", {-0.12f, 0, 100}, Act::attack, kWoundUp);
    set.actor("gnom", {-0.62f, -14, 55}, Act::go, 0.1f);
    return set.shoot();
}

Image lastCamp(ivec2 size) {
    FilmSet set(size, kNight, kAsh, {.tall = 100, .aim = 38, .tilt = 4}, 27);
    set.volcano({-0.3f, 3600, 0, 0.6f});
    set.prop(royalStandard(0.2f), {-0.2f, 130, 0, 1.1f});
    set.prop(campfire(0.2f), {-0.06f, -22, 0, 0.68f});
    set.actor("mag_red", {0.2f, 48, -16});
    set.actor("warrior", {-0.56f, -4, 45});
    set.actor("mag_blue", {0.68f, -2, -48});
    // Set a little right of the campfire and nearer to the viewer, 16 up. The mark is independent
    // of the fire, so shifting the camp means changing both.
    set.glow(pointOf(set.placeOf({0, -26, 0, 1, 16})), kFirelight, 46);
    return set.shoot();
}

Image hoard(ivec2 size) {
    FilmSet set(size, kInferno, kAsh, {.tall = 165, .aim = 62, .tilt = 4}, 28);
    mountainside(set);
    set.actor("dragon", {0.2f, 70, -32});
    // All three heaps are nearer than the dragon at depth 70, so the gold lies in front of it, and
    // the glow at depth -50 is nearer still.
    for (const Mark& mark : {Mark{-0.6f, -10, 20}, {0.05f, -40, -10}, {0.7f, -14, -30}})
        set.prop(treasure(), mark);
    set.glow(pointOf(set.placeOf({0, -50, 0, 1, 14})), withAlpha(kHolyLight, 0.6f), 50);
    return set.shoot();
}

Image challenge(ivec2 size) {
    FilmSet set(size, kInferno, kAsh, {.tall = 135, .aim = 54, .tilt = -1}, 29);
    set.volcano({0.05f, 3600, 0, 0.75f});
    set.building(dragonLair(), {0.78f, 420, -28, 1.5f, 10});
    // The knoll and the dragon share across 0.44 and depth 250, which sets the dragon on top.
    // Change both marks together.
    set.knoll({0.44f, 250, 0, 1, 16}, 70);
    set.scatter({crag(kBasalt, 1), crag(kBasalt, 2)}, 8, {-1.2f, 800, 0, 1.5f}, {1.2f, 1400});
    set.glow(pointOf(set.actor("dragon", {0.44f, 250, -42, 1.15f}, Act::cheer, 0.2f), {0, -16, -10}), kFirelight, 40);
    set.prop(royalStandard(0.2f), {-0.9f, 50, 0, 1.35f});
    // The column holds five of the party; the warrior is placed on his own below, to the right of
    // its head and nearer to the viewer, so that he leads and can carry the glow.
    column(set, {"paladin", "elf", "mag_red", "barbarian", "gnom"}, {-0.28f, 4, 84}, {-0.86f, -8}, Act::cheer);
    set.glow(pointOf(set.actor("warrior", {-0.08f, -18, 78}, Act::cheer), {0, -24, 22}), withAlpha(kHolyLight, 0.5f),
             44);
    return set.shoot();
}

} // namespace

// Each layout goes with a fixed number of panels: three for twoThenTall and tallThenTwo, four for
// the others. The scenes are stored as functions, so nothing is drawn until a page calls them with
// a size. Pages are numbered by their place in this list, so inserting one renames the recipes
// after it.
std::vector<Page> storyPages() {
    return {{Layout::wideThenThree, {quietKingdom, fullCoffers, omen, awakening}},
            {Layout::twoThenTall, {ratPlague, plea, firstBlood}},
            {Layout::threeThenWide, {intoTheForest, spiders, treeWakes, fireInTheForest}},
            {Layout::tallThenTwo, {swampQueen, trollStrikes, trollFalls}},
            {Layout::quarters, {summoning, deadMarch, lightInTheDark, smiting}},
            {Layout::twoThenTall, {warDance, horde, hillBattle}},
            {Layout::wideThenThree, {raid, ashes, oath, longMarch}},
            {Layout::threeThenWide, {highPass, lastCamp, hoard, challenge}}};
}

} // namespace bake::posters
