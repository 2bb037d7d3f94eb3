/*
 * Models and renders the uplands, bridge, ship, lighthouse and compass rose of the campaign map.
 * An upland is built at a fixed foot radius of 100 units, then rendered at the scale that gives
 * the wanted radius in pixels, and its foot is faded out. Mountains and the volcano share onPeak,
 * a height function over turn and distance from the centre, which peak samples into triangles and
 * volcano samples again to lay lava on the same slope. Shapes vary only by seed, so equal
 * arguments give equal models.
 */
#include "scenery/map_landmarks.hpp"

#include "core/canvas.hpp"
#include "core/noise.hpp"
#include "scenery/architecture.hpp"
#include "scenery/props.hpp"
#include "studio/tracer.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

constexpr float kFoot = 100; // an upland's radius, as it is modelled

// Banded rock, with the accent above a ragged line `grain` units up.
Colour crowned(const Material& material, const Spot& spot) {
    // The noise pushes the line up and down, and the accent sets in within one unit of it. Here
    // the material's grain is a height, not a texture size.
    const float ragged = spot.local.z + 15 * fractalNoise(spot.local * vec3(0.07f, 0.07f, 0.02f), 3);
    const Colour stone = darker(material.colour, 0.07f * noise(spot.local * vec3(0.03f, 0.03f, 0.22f)));
    return mix(stone, material.accent, smoothstep(-1.f, 1.f, ragged - material.grain));
}

// A cone with spurs and gullies, hollowed into a crater within `crater` of its radius.
vec3 onPeak(float turns, float out, float height, float crater, int seed) {
    const vec2 way{std::cos(turns * kTau), std::sin(turns * kTau)};
    const vec2 probe = way * (1.2f + 1.3f * out) + 7.7f * float(seed);
    const float spurs = 0.75f - 1.3f * std::abs(noise(probe)) - 0.45f * std::abs(noise(probe * 2.7f));
    // Within the crater the slope is held at its rim value, and the last line sinks the floor by
    // 0.8 * (rim - out). The spur term vanishes at rim 0 and 1, so without a crater the summit is
    // exactly `height`, and the foot lies at 0.
    const float rim = std::max(out, crater),
                slope = std::pow(1 - rim, 1.25f) +
                        0.4f * std::sqrt(rim) * std::sqrt(1 - rim) * (spurs - 0.2f) * std::min(3 * rim, 1.f);
    return {way * out * kFoot, height * (slope - 0.8f * (rim - out))};
}

void peak(Model& m, const mat4& place, const Material& stone, float height, float crater, int seed) {
    constexpr int kAround = 34, kDown = 11;
    const auto corner = [&](int k, int ring) {
        // The first and last rings get no jitter. The centre stays one point in plan, and `out`
        // never passes 1, where the roots in onPeak would turn to NaN. Elsewhere a ring moves by
        // at most a quarter step, so rings cannot cross. Wrapping k gives the last corner the
        // jitter of the first and closes the seam.
        const float jitter = ring % kDown ? 0.5f * hashed(k % kAround, ring, seed) - 0.25f : 0;
        return onPeak((float(k) + 0.5f * float(ring)) / kAround, (float(ring) + jitter) / kDown, height, crater, seed);
    };
    for (int ring = 0; ring < kDown; ++ring)
        for (int k = 0; k < kAround; ++k) {
            m.triangle(place, stone, corner(k, ring), corner(k + 1, ring), corner(k, ring + 1));
            m.triangle(place, stone, corner(k + 1, ring), corner(k + 1, ring + 1), corner(k, ring + 1));
        }
}

// A peak with a lesser one on each shoulder.
void massif(Model& m, const Material& stone, float height, int seed) {
    peak(m, at(0, 6, 0) * sized(0.9f, 0.9f, 1), stone, height, 0, seed);
    for (const float side : kSides) {
        // The share runs from 0.48 to 0.78. Even the lowest shoulder of a snow peak, 140 * 0.9 *
        // 0.48 = 60, rises above its snow line of 52, while a grey one may stay below 82.
        const float share = 0.48f + 0.3f * hashed(seed, int(side));
        peak(m, at(side * 40, 22 * hashed(int(side), seed) - 20, 0) * sized(0.56f, 0.6f, 1), stone, height * share, 0,
             seed + 40 + int(side));
    }
}

// Flat-topped red rocks on a slope of scree.
void mesa(Model& m, int seed) {
    m.lathe(mat4(1), patterned(0xcc9658, patterns::mottled, 3, rgb(0xbb8048)), {{100, 0}, {60, 18}, {0, 26}}, 32);
    const mat4 place = yaw(seed % 2 ? 10 : 170);
    for (const vec4 butte : {vec4(8, 8, 46, 84), vec4(-44, -8, 24, 52), vec4(56, -16, 13, 44)}) {
        const float r = butte.z, h = butte.w * (0.85f + 0.3f * hashed(seed, int(r)));
        // Walls and cap share this placement and the count of seven sides, so the cap's corners
        // meet the walls. The foot starts at 0 and is buried in the scree.
        const mat4 foot = place * at(butte.x, butte.y, 0) * yaw(17.f * float(seed));
        m.lathe(foot, patterned(0xc4744a, layered, 2),
                {{r * 1.2f, 0}, {r, h * 0.5f}, {r * 0.88f, h * 0.54f}, {r * 0.82f, h}}, 7);
        m.lathe(foot, patterned(0xe0b068, patterns::mottled, 2, rgb(0xb4b04c)), {{r * 0.82f, h}, {0, h + 2}}, 7);
    }
}

void knolls(Model& m, int seed) {
    constexpr Material kTurf = patterned(0xc4985a, capped, 2.2f, rgb(0xa3ad48));
    const mat4 place = sized(seed % 2 ? 1 : -1, 1, 1);
    m.lump(place * at(-14, 14, -22), kTurf, {74, 64, 84}, 0.12f, seed);
    m.lump(place * at(42, -18, -16), kTurf, {50, 44, 54}, 0.12f, seed + 1);
    rubble(m, at(0, -10, 0), kRedRock, {52, 62}, 12, 7);
}

void volcano(Model& m, int seed) {
    constexpr float kHeight = 135, kCrater = 0.19f;
    constexpr Material kLava{
        .colour = rgb(0xff9428), .glow = 1, .pattern = patterns::tipped, .accent = rgb(0xf0481c), .inked = false};
    peak(m, mat4(1), patterned(0x6a5a62, crowned, 72, rgb(0x7c5a5c)), kHeight, kCrater, seed);
    // The lava lake fills the crater to height 100. The wall is about that high at out = 0.16,
    // before spurs: 135 * (0.768 - 0.8 * 0.03) = 100, which matches the lake's radius of 16.
    m.blob(at(0, 0, 100), glowing(0xff8a24), {16, 16, 3});
    flame(m, at(0, 0, 99) * sized(1.3f, 1.3f, 0.9f), 0.2f);
    for (const vec2 flow : {vec2(0.6f, 0.62f), vec2(0.71f, 0.86f), vec2(0.8f, 0.45f), vec2(0.92f, 0.7f)}) {
        std::vector<Knot> knots;
        // Each flow starts inside the crater and ends at flow.y, thinning on the way. The height,
        // crater and seed must equal those given to peak, or the strand would leave the slope.
        for (float out = 0.13f; out < flow.y; out += 0.035f)
            knots.push_back({onPeak(flow.x + 0.022f * noise(vec2(out * 8, flow.x * 30)), out, kHeight, kCrater, seed),
                             mix(2.3f, 0.9f, out / flow.y)});
        m.strand(mat4(1), kLava, knots);
    }
}

Model uplandModel(Upland kind, int seed) {
    Model m;
    const float tall = 0.9f + 0.25f * hashed(seed);
    switch (kind) {
    case Upland::volcano: volcano(m, seed); break;
    case Upland::snowPeak: massif(m, patterned(0x8f93a8, crowned, 52, rgb(0xf6f9ff)), 140 * tall, seed); break;
    case Upland::greyPeak: massif(m, patterned(0x95909a, crowned, 82, rgb(0xf6f9ff)), 118 * tall, seed); break;
    case Upland::mesa: mesa(m, seed); break;
    case Upland::hill: knolls(m, seed); break;
    }
    return m;
}

} // namespace

Image upland(Upland kind, float radius, int seed) {
    const float scale = radius / kFoot;
    // Dividing the outline by the scale keeps it at 1.2 pixels for any radius: at radius 50 it is
    // 2.4 units of half a pixel each.
    Image image = render(uplandModel(kind, seed), {.pixelsPerUnit = scale},
                         {.sun = {-0.85f, -0.15f, 0.6f}, .outline = 1.2f / scale, .outlineGap = 9, .bloom = 4});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Below the origin the distance counts double, so the foot is gone at 0.48 of the
            // radius there and at 0.96 to the sides. Above the origin only x counts, so a tall
            // summit does not fade.
            const vec2 out = vec2(ivec2(x, y) - image.origin) / radius;
            image(x, y) *= 1 - smoothstep(0.7f, 0.96f, glm::length(vec2(out.x, 2 * std::max(out.y, 0.f))));
        }
    return image;
}

Model bridge() {
    Model m;
    // Deck and parapets share one outline and so the same arch; only the top edge differs, 9 units
    // higher for the parapets.
    const auto side = [](float top) {
        return std::vector<vec2>{{-62, 0},       {-30, 0},        {-24, 12},       {-10, 20}, {10, 20},
                                 {24, 12},       {30, 0},         {62, 0},         {62, top}, {34, top + 18},
                                 {12, top + 25}, {-12, top + 25}, {-34, top + 18}, {-62, top}};
    };
    m.slab(mat4(1), matte(0xdfc088), side(1), 16);
    for (const float y : {-18.f, 18.f})
        m.slab(at(0, y, 0), kStone, side(10), 3);
    return m;
}

Model ship() {
    Model m;
    m.slab(mat4(1), kBoards, {{-44, 0}, {40, 0}, {64, 30}, {40, 22}, {-30, 22}, {-32, 36}, {-58, 38}}, 15);
    for (const auto& [x, size] : {std::pair{10.f, 1.f}, {-28.f, 0.72f}}) {
        const mat4 mast = at(x, 0, 22) * sized(size);
        m.rod(mast, kTimber, {}, {0, 0, 84}, 2.2f, 1.6f);
        // The sail narrows from 64 units at its foot to 50 at the top and bulges most halfway up,
        // by 13.
        m.surface(mast * yaw(48), kLinen, {6, 6}, [](float u, float v) {
            return vec3((u - 0.5f) * (64 - 14 * v), -3 - 13 * std::sin(v * kPi), 18 + 58 * v);
        });
        pennant(m, mast * at(0, 0, 76) * sized(1.3f), kScarlet);
    }
    return m;
}

Model lighthouse() {
    Model m;
    rock(m, mat4(1), kMossyRock, {52, 42, 30}, 2);
    // Each band ends at the radius where the next begins: 21 to 19, then 19 to 17. The fourth ends
    // at 24 + 4 * 21 = 108, where the gallery ring sits.
    for (int band = 0; band < 4; ++band)
        m.lathe(at(0, 0, 24 + 21.f * float(band)), band % 2 ? kScarlet : kLinen,
                {{21 - 2.f * float(band), 0}, {19 - 2.f * float(band), 21}, {0, 21}});
    m.torus(at(0, 0, 108), kIron, 17, 2.5f);
    m.ball(at(0, 0, 118), kLamplight, 11);
    spire(m, at(0, 0, 129), kRedTile, 18, 20);
    return m;
}

Image compassRose() {
    constexpr Colour kPale = rgb(0xfff4d0), kBrass = rgb(0xe0a838);
    Canvas canvas(80, 80);
    canvas.translate({40, 40})
        .circle({}, 25)
        .stroke(withAlpha(kPale, 0.8f), 1.4f)
        .circle({}, 21)
        .stroke(withAlpha(kPale, 0.5f), 0.7f);
    for (const float length : {24.f, 38.f}) {
        // Four quarter turns come back to the start, so the extra 45 degrees put the short points
        // on the diagonals and the long ones, painted over them, upright and level.
        canvas.rotate(45);
        for (int k = 0; k < 4; ++k)
            canvas.rotate(90)
                .polygon({{}, {-5, -5}, {0, -length}})
                .fill(kPale)
                .polygon({{}, {5, -5}, {0, -length}})
                .fill(kBrass);
    }
    return canvas.image();
}

} // namespace bake::scenery
