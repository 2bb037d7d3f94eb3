/*
 * Builds the parts that buildings are made of, from halls, roofs and turrets down to doors,
 * windows and flags, by adding simple solids to a Model. Every part is placed by a matrix whose z
 * points up and whose front looks along -y. The functions onWall and onRound turn such a frame to
 * a side of a box or a point on a tower, so a part is designed once, facing front, and larger
 * parts call smaller ones. Boxes are given by their centre and half their size, hence the many
 * halved heights.
 */
#include "scenery/architecture.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

constexpr Wall kWalls[] = {Wall::front, Wall::right, Wall::back, Wall::left};
constexpr float kPlinthHeight = 7;

// Half the length along a wall; with the two sizes swapped, as in onWall, it gives the distance
// from the centre out to that wall.
float halfLength(Wall wall, vec2 half) {
    return wall == Wall::front || wall == Wall::back ? half.x : half.y;
}

// The section of a roof, `thickness` deep, whose slopes sag a little.
std::vector<vec2> roofSection(float reach, float rise, float thickness) {
    // Runs along the top from left to right and back underneath, so the outline closes. The sag is
    // greatest halfway down: with a rise of 40 the straight line would be at 21 there, and the
    // roof at 18.
    constexpr int kSteps = 4;
    const auto top = [&](int k) {
        const float out = float(std::abs(k)) / kSteps;
        return vec2(reach * float(k) / kSteps, mix(rise + 4, -2.f, out) - 0.3f * rise * out * (1 - out));
    };
    std::vector<vec2> outline;
    for (int k = -kSteps; k <= kSteps; ++k)
        outline.push_back(top(k));
    for (int k = kSteps; k >= -kSteps; --k)
        outline.push_back(top(k) - vec2(0, thickness));
    return outline;
}

// A radius of 21 gives 10 merlons, 36 degrees apart. Their centres are about 11.9 apart and each
// is 7.6 wide, so some 4 stay open between them.
void merlonRing(Model& m, const mat4& place, const Material& walls, float radius) {
    const int count = int(radius / 2.1f);
    for (int k = 0; k < count; ++k)
        m.box(place * onRound(360.f * float(k) / float(count), radius - 2, 3), walls, {3.8f, 2, 3.5f});
}

} // namespace

// In the resulting frame x runs along the wall and -y points out of it. For a half size of {30,
// 20} the front lies 20 from the centre and the right wall 30.
mat4 onWall(Wall wall, vec2 half, float along, float height) {
    return yaw(90.f * float(wall)) * at(along, -halfLength(wall, {half.y, half.x}), height);
}

mat4 onRound(float degrees, float radius, float height) {
    return yaw(degrees) * at(0, -radius, height);
}

void hall(Model& m, const mat4& place, const Hall& plan) {
    hallWalls(m, place, plan);
    if (plan.timbered) hallTimbers(m, place, plan);
    gableRoof(m, place * at(0, 0, plan.eaves), plan.roof, plan.half, plan.rise);
}

void hallWalls(Model& m, const mat4& place, const Hall& plan) {
    const float x = plan.half.x;
    m.box(place * at(0, 0, kPlinthHeight / 2), kGreyStone, {plan.half + 1.5f, kPlinthHeight / 2});
    // The gable bends in at 0.46 of the rise to stay under the sagging roof. With a half width of
    // 30 and a rise of 40 the wall reaches 18.4 there, and the underside of the roof is at about
    // 19.
    m.slab(place, plan.walls,
           {{-x, 0},
            {x, 0},
            {x, plan.eaves},
            {x / 2, plan.eaves + 0.46f * plan.rise},
            {0, plan.eaves + plan.rise},
            {-x / 2, plan.eaves + 0.46f * plan.rise},
            {-x, plan.eaves}},
           plan.half.y);
}

void hallTimbers(Model& m, const mat4& place, const Hall& plan) {
    for (const Wall wall : kWalls) {
        const float reach = halfLength(wall, plan.half);
        const mat4 face = place * onWall(wall, plan.half, 0, 0);
        // Each wall sets a post only at its positive end, so four walls give four corner posts and
        // none is doubled.
        m.box(face * at(reach, 0, plan.eaves / 2), kTimber, {1.9f, 1.9f, plan.eaves / 2});
        m.box(face * at(0, 0, plan.eaves - 1.5f), kTimber, {reach, 1.3f, 1.6f});
        // The side walls have no gable, so they get a middle post and skip the king post and
        // braces.
        if (wall == Wall::left || wall == Wall::right) {
            m.box(face * at(0, 0, plan.eaves / 2), kTimber, {1.4f, 1, plan.eaves / 2});
            continue;
        }
        m.box(face * at(0, 0, plan.eaves + plan.rise / 2), kTimber, {1.4f, 1, plan.rise / 2});
        for (const float side : kSides)
            m.rod(face, kTimber, {0, 0, plan.eaves}, {side * reach * 0.48f, 0, plan.eaves + plan.rise * 0.44f}, 1.2f,
                  1.2f);
    }
}

void gableRoof(Model& m, const mat4& place, const Material& cover, vec2 half, float rise) {
    constexpr float kOverhang = 5;
    const float reach = half.x + kOverhang + 1, length = half.y + kOverhang;
    m.slab(place * at(0, 0, 1), cover, roofSection(reach, rise, 4), length);
    // The boards at both ends use the same section, but thicker and slightly raised, so they cover
    // the cut edge of the roof above and below.
    for (const float end : kSides)
        m.slab(place * at(0, end * length, 1.6f), kTimber, roofSection(reach + 0.5f, rise, 5), 1);
    m.rod(place, {.colour = cover.second()}, {0, -length, rise + 4.5f}, {0, length, rise + 4.5f}, 2, 2);
}

void spire(Model& m, const mat4& place, const Material& cover, float radius, float rise) {
    m.lathe(place, cover,
            {{0, 0}, {radius, -1}, {radius * 0.7f, rise * 0.17f}, {radius * 0.38f, rise * 0.48f}, {0.6f, rise}}, 24);
    m.ball(place * at(0, 0, rise), kGold, 2.2f);
}

void turret(Model& m, const mat4& place, const Turret& plan) {
    const float r = plan.radius, h = plan.height;
    // The profile turns inwards at the top and ends on the axis 2 below the rim, which closes the
    // tower with a sunken floor. The height has to exceed 27 for the windows to sit above the
    // ground.
    m.lathe(place, plan.walls,
            {{r + 3, 0}, {r, 12}, {r, h - 12}, {r + 3.5f, h - 8}, {r + 3.5f, h}, {r, h}, {r, h - 2}, {0, h - 2}}, 24);
    m.torus(place * at(0, 0, h - 8), {.colour = plan.walls.second()}, r + 3, 1.2f);
    for (const float degrees : {-40.f, 50.f})
        window(m, place * onRound(degrees, r - 0.4f, h - 27), plan.glass, 0.7f);
    // A rise of 0 or less means no spire, and the tower gets battlements on its widened rim.
    if (plan.rise > 0)
        spire(m, place * at(0, 0, h), plan.roof, r + 7.5f, plan.rise);
    else
        merlonRing(m, place * at(0, 0, h), plan.walls, r + 3.5f);
}

void rampart(Model& m, const mat4& place, const Material& walls, vec2 half, float height) {
    m.box(place * at(0, 0, height / 2), walls, {half, height / 2});
    m.box(place * at(0, 0, height + 0.2f), {.colour = walls.second()}, {half - 2.f, 0.2f});
    for (const Wall wall : kWalls) {
        const float reach = halfLength(wall, half);
        m.box(place * onWall(wall, half, 0, height - 1), walls, {reach + 2, 2, 3});
        const int gaps = int(reach / 6.5f);
        // The fraction never reaches 1, so the far corner is left to the next wall and no corner
        // gets two merlons. A reach of 65 gives 10 of them, from -63 to 50.4.
        for (int k = 0; k < gaps; ++k)
            m.box(place * onWall(wall, half, mix(2 - reach, reach - 2, float(k) / float(gaps)), height + 5), walls,
                  {3.7f, 2.1f, 3});
    }
}

void column(Model& m, const mat4& place, const Material& stone, float radius, float height) {
    // The shaft starts at 2, inside the foot slab that ends at 2.6, so no gap shows between them.
    m.lathe(place * yaw(22), stone,
            {{radius * 1.35f, 2}, {radius, 5}, {radius * 0.86f, height - 5}, {radius * 1.3f, height - 2}}, 8);
    for (const float z : {1.3f, height - 1.3f})
        m.box(place * at(0, 0, z), stone, {radius * 1.4f, radius * 1.4f, 1.3f});
}

void stairs(Model& m, const mat4& place, const Material& stone, float halfWidth, int steps) {
    // Every step is a full block through the middle, so the stairs descend both to the front and
    // to the back. Four steps have half depths of 20, 15, 10 and 5.
    for (int k = 0; k < steps; ++k)
        m.box(place * at(0, 0, 1.5f + 3.f * float(k)), stone, {halfWidth, 5.f * float(steps - k), 1.5f});
}

void chimney(Model& m, const mat4& place, float height) {
    m.box(place * at(0, 0, height / 2), kGreyStone, {5, 5, height / 2});
    m.box(place * at(0, 0, height), kTrim, {6.3f, 6.3f, 1.6f});
    m.box(place * at(0, 0, height + 1.5f), kGloom, {3.6f, 3.6f, 0.3f});
}

void scaffold(Model& m, const mat4& place, vec2 half, float height) {
    for (const Wall wall : kWalls) {
        const float reach = halfLength(wall, half);
        const mat4 face = place * onWall(wall, half, 0, 0);
        m.rod(face, kCutWood, {reach, 0, 0}, {reach, 0, height + 7}, 1.3f, 1.1f);
        m.box(face * at(0, 1, height), kWood, {reach + 3, 3, 0.7f});
        // The front has no brace, which keeps the view of the building open.
        if (wall != Wall::front) m.rod(face, kCutWood, {-reach, 0, 2}, {reach, 0, height - 2}, 0.9f, 0.9f);
    }
}

std::vector<vec2> archOutline(float halfWidth, float height) {
    std::vector<vec2> outline{{-halfWidth, 0}, {halfWidth, 0}};
    // A half circle closes the top, so the height must be at least the half width. For 3.9 and 13
    // the straight sides end at 9.1.
    for (int k = 0; k <= 8; ++k)
        outline.push_back(vec2(0, height - halfWidth) +
                          halfWidth * vec2(std::cos(float(k) * kPi / 8), std::sin(float(k) * kPi / 8)));
    return outline;
}

void archway(Model& m, const mat4& place, const Material& filling, const Material& frame, float halfWidth,
             float height) {
    const float stone = 1.2f + halfWidth * 0.13f, spring = height - halfWidth;
    m.slab(place, filling, archOutline(halfWidth, height), 1.9f);
    // Seven stones, 26 degrees apart, span 78 degrees to each side of the top; the middle one is
    // taller, as a keystone.
    for (int k = -3; k <= 3; ++k)
        m.blob(place * at(0, 0, spring) * roll(26.f * float(k)) * at(0, 0, halfWidth + stone * 0.8f), frame,
               {(halfWidth + stone) * 0.235f, 3.6f, stone * (k == 0 ? 1.4f : 1)}, 0.3f);
    for (const float side : kSides)
        m.box(place * at(side * (halfWidth + stone * 0.8f), 0, spring / 2), frame, {stone, 3.3f, spring / 2});
}

void door(Model& m, const mat4& place, float halfWidth, float height) {
    archway(m, place, kBoards, kTrim, halfWidth, height);
    for (const float level : {0.22f, 0.6f})
        m.box(place * at(0, -2, height * level), kIron, {halfWidth, 0.3f, 0.8f});
    m.ball(place * at(halfWidth * 0.5f, -2.4f, height * 0.42f), kGold, 1.2f);
}

void portcullis(Model& m, const mat4& place, float halfWidth, float height) {
    for (int k = -2; k <= 2; ++k) {
        const float x = halfWidth * 0.36f * float(k);
        // The bars shorten outwards to stay under the arch. With a half width of 10 the outermost
        // is at 7.2 and ends 3.6 below the top, where the arch has dropped 3.1.
        m.rod(place, kIron, {x, -2.4f, height * 0.36f}, {x, -2.4f, height - 0.7f * x * x / halfWidth}, 0.5f, 0.9f);
    }
    for (const float level : {0.5f, 0.7f})
        m.box(place * at(0, -2.6f, height * level), kIron, {halfWidth, 0.5f, 0.7f});
}

void window(Model& m, const mat4& place, const Material& glass, float size) {
    // Only width and height are scaled. The half depths stay at 1 for the frame, 1.2 for the glass
    // and 1.4 for the bars, so each layer stands out before the last at any size.
    const mat4 sill = place * sized(size, 1, size);
    m.slab(sill * at(0, 0, -1.4f), kTimber, archOutline(5.4f, 15.8f), 1);
    m.slab(sill, glass, archOutline(3.9f, 13), 1.2f);
    m.box(sill * at(0, 0, 6.5f), kTimber, {0.55f, 1.4f, 6.5f});
    m.box(sill * at(0, 0, 7), kTimber, {4, 1.4f, 0.55f});
}

void shutteredWindow(Model& m, const mat4& place, const Material& shutters) {
    window(m, place, kLamplight, 0.85f);
    for (const float side : kSides)
        m.box(place * at(side * 7, -0.8f, 5), shutters, {2.2f, 0.6f, 5.5f});
    m.box(place * at(0, -2.4f, -2.8f), kWood, {6.5f, 2, 1.6f});
    // The remainder is nonzero for -1 and 1, so those two are green and the other three are pink.
    for (int k = -2; k <= 2; ++k)
        m.ball(place * at(2.6f * float(k), -3, -0.6f), matte(k % 2 ? 0x58a83c : 0xf2557a), 1.7f);
}

void pennant(Model& m, const mat4& place, const Material& cloth, float phase) {
    m.rod(place, kGold, {0, 0, 0}, {0, 0, 19}, 0.8f, 0.7f);
    m.surface(place * yaw(-25), cloth, {12, 2}, [&](float u, float v) {
        // The square root of u is 0 at the pole, so the cloth stays fixed there and flaps more
        // towards its tip. Phases that differ by 1 give the same shape, so a wave can loop.
        const float wave = std::sin((1.3f * u - phase) * kTau) * std::sqrt(u);
        return vec3(23 * u, 3 * wave, 13 + 1.3f * wave + (v - 0.5f) * mix(10.f, 1.f, u));
    });
}

void banner(Model& m, const mat4& place, const Material& cloth, const Material& badge) {
    // The middle of the lower edge is 5 higher than its corners, which cuts the swallowtail.
    m.slab(place * at(0, -2.4f, 0), cloth, {{-6, 0}, {-6, -25}, {0, -20}, {6, -25}, {6, 0}}, 0.4f);
    m.rod(place, badge, {-7.5f, -2.6f, 0}, {7.5f, -2.6f, 0}, 0.9f, 0.9f);
    m.blade(place * at(0, -2.9f, -10), badge, {{0, 5}, {-3.4f, 0}, {0, -5}, {3.4f, 0}}, {0, 0}, 0.8f);
}

} // namespace bake::scenery
