/*
 * Assembles the realm's buildings from the shared architecture, plants and props: the castle by
 * level, the house and windmill by phase or by building stage, the towers and the monument. Each
 * public function returns a new Model and keeps no state. The finished and the rising forms use
 * the same helpers and the same measures, kCottage, kChimneyTop and kMillHeight, so that walls,
 * roof and sails stay in place from stage to stage. A change to one of these moves the finished
 * building and its stages together, but many offsets beside them are plain numbers fitted to the
 * present sizes.
 */
#include "scenery/realm.hpp"

#include "core/noise.hpp"
#include "figures/cast.hpp"
#include "scenery/architecture.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

constexpr Hall kCottage{.half = {25, 31}, .eaves = 35, .rise = 28};
// Where smoke and coins leave the chimney, 11 above the roof's ridge at 35 + 28 = 63.
constexpr vec3 kChimneyTop{-11, 15, 74};
constexpr Material kCharred = patterned(0x40363a, patterns::streaks);
constexpr float kMillHeight = 76;

void flaggedTurret(Model& m, const mat4& place, const Turret& plan, const Material& cloth) {
    turret(m, place, plan);
    // Column 3 of the matrix is the position, so flags at different x wave out of step. The pole
    // starts 2 below the spire's tip, to be rooted in it.
    pennant(m, place * at(0, 0, plan.height + plan.rise - 2), cloth, place[3].x / 70);
}

void gatehouse(Model& m, const mat4& place, float height) {
    rampart(m, place, kStone, {21, 9}, height);
    const mat4 gate = place * at(0, -9, 0);
    archway(m, gate, kGloom, kTrim, 12.5f, 33);
    portcullis(m, gate, 12.5f, 33);
    shield(m, gate * at(0, -3, height - 7) * sized(0.85f), kRoyalBlue);
    m.box(gate * at(0, -11, 1), kBoards, {13, 12, 1.2f});
    for (const float side : kSides)
        m.rod(gate, kIron, {side * 12, -21, 2}, {side * 17, 0, 34}, 0.55f, 0.55f);
}

// The walls, their four towers and the gate.
void bailey(Model& m, int level) {
    // Everything grows with the level, which starts at 1. Level 1 has a reach of 48 and walls of
    // 36, a gatehouse of 48, front towers of 58 and back towers of 70; the back ones are taller so
    // that they show over the front. Towers have no spires at level 1, and flags come at level 3.
    const float reach = 44.f + 4.f * float(level), height = 30.f + 6.f * float(level);
    const vec2 half{reach, reach - 4};
    rampart(m, mat4(1), kStone, half, height);
    gatehouse(m, at(0, -half.y, 0), height + 12);
    for (const float x : kSides)
        for (const float y : kSides) {
            const mat4 corner = at(x * half.x, y * half.y, 0);
            const Turret plan{.radius = 13.f + float(level), .height = height + (y > 0 ? 34 : 22), .rise = 33};
            if (level == 3)
                flaggedTurret(m, corner, plan, kScarlet);
            else
                turret(m, corner, {.radius = plan.radius, .height = plan.height, .rise = level == 1 ? 0 : plan.rise});
        }
    for (const Wall wall : {Wall::left, Wall::right})
        for (const float along : kSides)
            banner(m, onWall(wall, half, along * 13, height - 6), kRoyalBlue);
    foliage(m, at(-half.x - 7, 2, 4), kSummerLeaves, 9, 1);
    foliage(m, at(-half.x - 8, -12, 3), kSummerLeaves, 6, 2);
    foliage(m, at(half.x - 21, -half.y - 8, 3), kSummerLeaves, 7, 3);
}

void keep(Model& m, int level) {
    const mat4 yard = at(0, 6, 0);
    const Hall plan{.half = {24, 25},
                    .eaves = 58.f + 14.f * float(level),
                    .rise = 28,
                    .walls = kStone,
                    .roof = kBlueSlate,
                    .timbered = false};
    // Level 3 trades the roofed hall for a rampart 4 wider on each side. The windows below add the
    // same 4, or they would be sunk in the wall.
    if (level < 3)
        hall(m, yard, plan);
    else
        rampart(m, yard, kStone, plan.half + 4.f, plan.eaves);
    for (const Wall wall : {Wall::front, Wall::left, Wall::right})
        for (const float along : kSides)
            window(m, yard * onWall(wall, plan.half + (level < 3 ? 0.f : 4.f), along * 11, plan.eaves - 22));

    if (level == 1) pennant(m, yard * at(0, -24, 104) * sized(1.7f), kScarlet);
    if (level < 3) shield(m, yard * onWall(Wall::front, plan.half, 0, plan.eaves + 6) * sized(0.9f), kRoyalBlue);
    if (level == 2) flaggedTurret(m, yard * at(8, 16, 0), {.radius = 15, .height = 148, .rise = 42}, kScarlet);
    // What follows belongs to level 3 alone. Its side turrets start at 92, below the keep's top at
    // 58 + 42 = 100, so that they grow out of the walls.
    if (level < 3) return;
    constexpr Material kGiltTile{
        .colour = rgb(0xffd24e), .metal = 0.6f, .pattern = patterns::shingles, .accent = rgb(0xc2841e)};
    flaggedTurret(m, yard * at(0, 2, 0), {.radius = 18, .height = 166, .rise = 52, .roof = kGiltTile}, kRoyalBlue);
    for (const float side : kSides)
        turret(m, yard * at(side * 24, side * -12, 92), {.radius = 8, .height = 44 + side * 6, .rise = 30});
}

Model cottage() {
    Model m;
    hall(m, mat4(1), kCottage);
    // Starts at 40, under the roof, whose slope is at about 51 here, so no gap shows where the
    // chimney comes through.
    chimney(m, at(kChimneyTop.x, kChimneyTop.y, 40), kChimneyTop.z - 42);
    door(m, onWall(Wall::front, kCottage.half, -7, 0), 7.5f, 26);
    window(m, onWall(Wall::front, kCottage.half, 14, 15), kLamplight, 0.85f);
    for (const Wall wall : {Wall::left, Wall::right})
        for (const float along : kSides)
            shutteredWindow(m, onWall(wall, kCottage.half, along * 15, 16), matte(0x3d7fc4));
    barrel(m, at(20, -40, 0) * sized(0.85f));
    foliage(m, at(-28, -33, 4), kSummerLeaves, 6.5f, 1);
    return m;
}

void fallenBeams(Model& m) {
    m.box(at(-4, 2, 15) * yaw(20) * roll(66), kCharred, {2, 2, 26});
    m.box(at(8, -8, 13) * yaw(100) * roll(72), kCharred, {2, 2, 22});
    rubble(m, at(0, 0, 6), kTrim, {2, 18}, 6, 8);
    rubble(m, mat4(1), kTrim, {33, 44}, 4.5f, 11);
}

// The cottage's four walls, `height` tall at their corners and broken by `decay` in between.
void wallStumps(Model& m, const Material& walls, float height, float decay) {
    m.box(at(0, 0, 3.5f), kGreyStone, {kCottage.half + 1.5f, 3.5f});
    for (int side = 0; side < 4; ++side) {
        // Even sides take the half width and odd ones the half depth, so this relies on Wall
        // numbering its sides in turn around the house.
        const float reach = kCottage.half[side % 2];
        std::vector<vec2> outline{{reach, 0}, {-reach, 0}};
        // Seven points along the top, each 8 + height * (1 - decay * hash) high. The 8 clears the
        // plinth, which is 7 tall. With height 27 and decay 0 the top is level at 35, the
        // cottage's eaves. The hash depends on point and side alone, so the wall breaks in the
        // same places at each stage.
        for (int k = 0; k <= 6; ++k)
            outline.emplace_back(reach * float(k - 3) / 3,
                                 8 + height * (1 - decay * (side == 0 ? 0.95f : hashed(k, side))));
        m.slab(onWall(Wall(side), kCottage.half - 1.5f, 0, 0), walls, outline, 1.5f);
    }
}

void rafters(Model& m) {
    for (int k = -2; k <= 2; ++k)
        for (const float side : kSides)
            m.rod(at(0, 15.f * float(k), kCottage.eaves), kCutWood, {side * 27, 0, -3}, {0, 0, kCottage.rise - 1}, 1.3f,
                  1.3f);
    m.rod(at(0, 0, kCottage.eaves + kCottage.rise), kCutWood, {0, -33, 0}, {0, 33, 0}, 1.6f, 1.6f);
}

// The mill's tapering tower, built up to `height`.
void millTower(Model& m, float height) {
    // The radius that the finished taper has at this height, so a half-built tower already has the
    // right slope. The profile then turns inwards and down, leaving a hollow tower with walls 4
    // thick at the top.
    const float top = mix(30.f, 21.f, height / kMillHeight);
    m.lathe(mat4(1), kStone, {{33, 0}, {29.5f, 7}, {top, height}, {top - 4, height}, {top - 4, 4}, {0, 4}}, 24);
    if (height > 30) door(m, onRound(0, 29.5f, 0), 8, 26);
    if (height > 55) window(m, onRound(-55, 24.6f, 40) * pitch(-7));
}

void millSail(Model& m, const mat4& place) {
    m.box(place * at(0, 0, 29), kTimber, {1.4f, 1.4f, 29});
    m.box(place * at(8, 0.6f, 36), kLinen, {7.5f, 0.3f, 21});
    m.box(place * at(8, 0.5f, 51), kScarlet, {7.5f, 0.4f, 3});
    // The five bars run from 15 to 57, the two ends of the cloth.
    for (int k = 0; k < 5; ++k)
        m.box(place * at(7, -0.2f, 15 + 10.5f * float(k)), kWood, {9, 0.6f, 0.6f});
    m.box(place * at(15.5f, -0.2f, 36), kWood, {0.6f, 0.6f, 21});
}

Model millWithoutSails() {
    Model m;
    millTower(m, kMillHeight);
    m.lathe(at(0, 0, kMillHeight - 12), kBoards, {{22, 0}, {26, 4}, {26, 16}}, 20);
    spire(m, at(0, 0, kMillHeight + 4), patterned(0x3fae9c, patterns::shingles, 0.9f, rgb(0x216a68)), 31, 34);
    m.rod(at(0, 0, kMillHeight), kTimber, {0, -20, 0}, {0, -37, 0}, 3, 3);
    sack(m, at(-22, -30, 0));
    sack(m, at(-32, -21, 0) * roll(-12));
    barrel(m, at(24, -29, 0));
    return m;
}

void guardianStatue(Model& m, const mat4& place) {
    // The knight is posed in a model of his own, so that repainting its materials leaves those of
    // the monument alone. Each material is replaced whole, which drops its pattern, and the old
    // green share picks the shade: 1 keeps the full gold, 0 darkens it by 0.3.
    Model knight;
    figures::pose(knight, place, "paladin", figures::Act::cheer, 0.5f);
    for (Material& material : knight.materials())
        material = {.colour = darker(kGold.colour, 0.3f * (1 - material.colour.g)), .metal = 0.7f};
    m.add(mat4(1), knight);
}

} // namespace

Model castle(int level) {
    Model m;
    bailey(m, level);
    keep(m, level);
    return m;
}

Model house(float phase) {
    Model m = cottage();
    smoke(m, at(kChimneyTop), phase);
    return m;
}

Model taxedHouse(float phase) {
    Model m = cottage();
    for (int k = 0; k < 3; ++k) {
        // Three coins follow each other like the puffs of smoke, each ending the loop where the
        // next began. The 0.01 under the root keeps the scale at 0.1 or more, so a coin shrinks at
        // both ends without its matrix collapsing to zero.
        const float age = (float(k) + phase) / 3;
        m.blob(at(kChimneyTop + vec3(5 * std::sin(age * 7), 0, 30 * age)) * yaw(360 * age) *
                   sized(std::sqrt(std::sin(age * kPi) + 0.01f)),
               {.colour = rgb(0xffd23e), .metal = 1, .glow = 0.4f}, {5.5f, 1.5f, 5.5f});
    }
    return m;
}

Model risingHouse(int stage) {
    if (stage == kBuildingStages - 1) return cottage();
    Model m;
    if (stage == 0) {
        wallStumps(m, patterned(0xd8c7a4, patterns::mottled, 1.4f, rgb(0x5a4e4a)), 22, 0.9f);
        chimney(m, at(kChimneyTop.x, kChimneyTop.y, 0), 40);
        fallenBeams(m);
        return m;
    }
    // Stages 1 to 3 raise the walls by 9 each, the third whole and up to the eaves. Timbers come
    // at 2 and rafters at 3, and both stay for stage 4, when the full walls replace the stumps.
    if (stage < 4) wallStumps(m, kPlaster, 9.f * float(stage), stage < 3 ? 0.35f : 0);
    if (stage >= 2) hallTimbers(m, mat4(1), kCottage);
    if (stage >= 3) rafters(m);
    if (stage == 4) {
        hallWalls(m, mat4(1), {.half = kCottage.half, .eaves = kCottage.eaves, .rise = 1});
        // Covers the back half only, y from 1 to 31, so the rafters still show in front.
        gableRoof(m, at(0, 16, kCottage.eaves), kCottage.roof, {kCottage.half.x, 15}, kCottage.rise);
        door(m, onWall(Wall::front, kCottage.half, -7, 0), 7.5f, 26);
    }
    scaffold(m, mat4(1), kCottage.half + 8.f, std::min(12.f * float(stage), 30.f));
    crate(m, at(20, -48, 0) * yaw(20) * sized(0.8f));
    return m;
}

Model windmill(float phase) {
    Model m = millWithoutSails();
    const mat4 hub = at(0, -36, kMillHeight) * pitch(-6);
    // One loop turns the sails by just a quarter. As all four are alike, sail 0 at phase 1 stands
    // at 120 degrees, where sail 1 stood at phase 0, and the loop closes.
    for (int k = 0; k < 4; ++k)
        millSail(m, hub * roll(90 * (float(k) + phase) + 30));
    m.ball(hub * at(0, -2, 0), kGold, 4.2f);
    return m;
}

Model risingWindmill(int stage) {
    if (stage == kBuildingStages - 1) return windmill();
    Model m = stage == 4 ? millWithoutSails() : Model();
    // Gives 22, 38, 54 and 70 for stages 0 to 3, so millTower adds the door from stage 1 and the
    // window at stage 3. At stage 4 it only sets the scaffold, which is capped at 56.
    const float height = 22 + 16.f * float(stage);
    if (stage < 4) millTower(m, height);
    if (stage > 0) {
        scaffold(m, mat4(1), {33, 33}, std::min(height - 12, 56.f));
        return m;
    }
    // Stage 0 is the ruin: jagged stones stand on the broken rim around the back, from 95 to 247
    // degrees, half sunk into the wall.
    for (int k = 0; k < 9; ++k)
        m.box(onRound(95 + 19.f * float(k), 25, height), kStone, {4.8f, 2.2f, 4 + 18 * hashed(k, 3)});
    millSail(m, at(44, -36, 1) * yaw(50) * pitch(-58));
    fallenBeams(m);
    return m;
}

Model guardTower(float phase) {
    Model m;
    turret(m, mat4(1), {.radius = 20, .height = 78});
    door(m, onRound(0, 21, 0), 7, 24);
    banner(m, onRound(-75, 19, 48), kRoyalBlue);
    for (int k = 0; k < 4; ++k)
        m.rod(onRound(90.f * float(k) + 20, 17, 76), kTimber, {}, {0, 0, 26}, 1.7f, 1.7f);
    // Rests on the four posts, which run from 76 to 102, and ends at 130, just above the foot of
    // the pennant.
    spire(m, at(0, 0, 102), kBlueSlate, 27, 28);
    pennant(m, at(0, 0, 129), kScarlet, phase);
    return m;
}

Model mageTower(float phase) {
    Model m;
    m.lathe(mat4(1), kStone, {{23, 0}, {18, 12}, {13, 66}, {20, 76}, {20, 82}, {0, 82}}, 24);
    for (const vec2 band : {vec2(16, 36), vec2(20, 78)})
        m.torus(at(0, 0, band.y), kGold, band.x, 1.5f);
    door(m, onRound(0, 19.5f, 0), 6.5f, 23);
    window(m, onRound(-35, 14.5f, 46), kStarlight);
    for (int k = 0; k < 4; ++k)
        m.tube(yaw(90.f * float(k) + 15), kGold, {0, -16, 82}, {0, -26, 98}, {0, -13, 112}, 2.8f, 0.6f);
    // The crystal has six sides, so a turn of 60 degrees looks like none and the loop closes. The
    // bobbing runs through one full sine in the same time.
    m.lathe(at(0, 0, 108 + 1.2f * std::sin(phase * kTau)) * yaw(60 * phase),
            {.colour = rgb(0x62ccff), .gloss = 1, .glow = 0.6f}, {{0, -18}, {9.5f, -3}, {9.5f, 5}, {0, 21}}, 6);
    return m;
}

Model monument() {
    Model m;
    m.lathe(yaw(22.5f), kTrim, {{46, 0}, {46, 5}, {39, 5}, {39, 10}, {0, 10}}, 8);
    m.box(at(0, 0, 27), kMarble, {17, 17, 18});
    for (const float z : {13.f, 45.f})
        m.box(at(0, 0, z), kMarble, {21, 21, 3});
    m.blob(at(0, -17, 29), kGold, {8, 1.5f, 8});
    guardianStatue(m, at(0, 0, 48) * yaw(-15) * sized(1.15f));
    // The monument is a still picture; the two phases only keep its fires from looking alike.
    for (const float side : kSides)
        brazier(m, at(side * 27, -22, 10) * sized(0.8f), side / 4);
    coinHeap(m, at(0, -29, 10), 10);
    return m;
}

} // namespace bake::scenery
