// The lairs of animals, monsters and dark elves.
#include "scenery/architecture.hpp"
#include "scenery/lairs.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

#include "core/noise.hpp"

namespace bake::scenery {
namespace {

// Shared by the three dark elf lairs, so a change here recolours tree, gate and tower alike.
constexpr Material kElfBark = patterned(0x6c5f86, patterns::streaks, 1.3f, rgb(0x3b3254));
constexpr Material kSlime{.colour = rgb(0x8fd436), .gloss = 1, .glow = 0.2f, .inked = false};

// A dark mouth ringed with boulders.
void caveMouth(Model& m, const mat4& place, const Material& stone, float halfWidth, float height) {
    // Set back and made 2 larger than the opening, so that the boulders overlap its edge.
    m.slab(place * at(0, 8, 0), kGloom, archOutline(halfWidth + 2, height + 2), 9);
    for (int k = -4; k <= 4; ++k) {
        // The stretch is applied last, turning a circle of halfWidth into an arch that peaks at
        // height: 15 by 24 stretches by 1.6. Boulders step by 21 degrees from -84 to 84 and are
        // stretched along with it.
        const mat4 seat = place * sized(1, 1, height / halfWidth) * roll(21.f * float(k)) * at(0, 2, halfWidth);
        rock(m, seat, stone, vec3(0.36f, 0.6f, 0.34f + 0.2f * hashed(k)) * halfWidth, k + 9);
    }
}

void eggs(Model& m, const mat4& place, const Material& shell, int count) {
    // A turn of 137 degrees from egg to egg with a growing radius keeps them from lining up in
    // spokes; five eggs reach from 3 to 9.4 units out.
    for (int k = 0; k < count; ++k)
        m.blob(place * onRound(137.f * float(k), 3 + 1.6f * float(k), 5) * pitch(12), shell, {4.8f, 4.8f, 6.2f});
}

void serpent(Model& m, const mat4& place) {
    constexpr Material kScales{.colour = rgb(0x3fb57a), .gloss = 1, .pattern = patterns::shingles, .grain = 0.5f};
    std::vector<Knot> coils;
    // Eleven knots, 80 degrees apart, wind a little over two turns while the radius shrinks from
    // 17 to 10 and the height grows from 4 to 22. Thickness starts at 2 for the tail and is capped
    // at 6 from the fifth knot on.
    for (int k = 0; k < 11; ++k)
        coils.push_back({pointOf(onRound(80.f * float(k) + 100, 17 - 0.7f * float(k), 4 + 1.8f * float(k))),
                         std::min(2.f + float(k), 6.f)});
    // The neck follows in the same strand, so it grows out of the coils without a joint; its end
    // at 58 is the height of the head below.
    coils.insert(coils.end(), {{{0, 6, 36}, 6}, {{0, 4, 52}, 5.5f}, {{0, -5, 58}, 5}});
    m.strand(place, kScales, coils);
    m.blob(place * at(0, 5, 49), kScales, {14, 3.5f, 15});
    m.blob(place * at(0, -9, 58), kScales, {7, 9, 4.6f});
    glaringEyes(m, place * at(0, -16, 60.5f) * sized(1.2f), kLamplight);
    for (const float side : kSides)
        m.rod(place, kBone, {side * 3, -15, 56}, {side * 3, -15, 49}, 1.1f, 0.1f);
}

void crescent(Model& m, const mat4& place, float radius) {
    std::vector<Knot> knots;
    // Knots span 270 degrees around the lowest point, leaving the ring open at the top. Thickness
    // falls with the square of k: for radius 35 it is about 9.5 at the bottom and 0.6 at the
    // horns.
    for (int k = -3; k <= 3; ++k)
        knots.push_back(
            {pointOf(roll(180 + 45.f * float(k)), {0, 0, radius}), radius * (0.27f - 0.028f * float(k * k))});
    m.strand(place, kSteel, knots);
}

} // namespace

Model ratBurrow() {
    constexpr Material kMound = patterned(0x9a6c40, capped, 1, rgb(0x86a43c));
    Model m;
    m.lump(at(0, 8, 0), kMound, {46, 38, 46}, 0.13f, 2);
    m.lump(at(36, -4, 0), kMound, {25, 24, 24}, 0.15f, 3);
    m.lump(at(-38, 0, 0), kEarth, {20, 20, 17}, 0.2f, 4);
    caveMouth(m, at(-3, -34, 0), kEarth, 15, 24);
    caveMouth(m, at(42, -27, 0) * yaw(30), kEarth, 8, 12);
    glaringEyes(m, at(-6, -36, 13));
    glaringEyes(m, at(3, -36, 6) * sized(0.7f));
    barrel(m, at(-34, -22, 6) * yaw(-30) * pitch(85));
    wheel(m, at(16, 8, 46) * yaw(20) * pitch(-20), 13);
    m.add(at(-16, 18, 36) * roll(-14) * sized(0.42f), deadTree(3));
    m.slab(at(20, -46, 4) * pitch(90), patterned(0xffd04a, patterns::spotted, 0.5f), {{-9, -4}, {8, -7}, {8, 6}}, 4);
    bone(m, at(-18, -52, 0) * yaw(25));
    return m;
}

Model ratSewer() {
    constexpr Material kBrick = patterned(0xa8745a, patterns::masonry, 0.75f, rgb(0x59523c));
    Model m;
    m.slab(at(0, 4, 0), kBrick, archOutline(36, 58), 28);
    m.lump(at(0, 22, 0), kMossyRock, {54, 34, 44}, 0.15f, 5);
    // Stands on the front of the brick vault, 28 units before its middle at y 4, and shares its 21
    // by 42 opening with the portcullis.
    archway(m, at(0, -24, 0), kGloom, kTombstone, 21, 42);
    portcullis(m, at(0, -24, 0), 21, 42);
    glaringEyes(m, at(-7, -27, 9));
    glaringEyes(m, at(9, -27, 12) * sized(0.8f));
    m.lump(at(0, -38, 0), kSlime, {21, 19, 1.2f}, 0.3f, 1);
    m.strand(mat4(1), metallic(0xa8703c),
             {{{30, 0, 30}, 5}, {{46, -4, 36}, 5}, {{50, -14, 30}, 5}, {{50, -16, 22}, 5.5f}});
    m.rod(mat4(1), kSlime, {50, -16, 20}, {50, -17, 0}, 2.6f, 3.4f);
    m.lump(at(50, -18, 0), kSlime, {12, 11, 1}, 0.3f, 2);
    chimney(m, at(-12, 10, 50), 20);
    smoke(m, at(-12, 10, 70), 0.4f, 0xb9dc7a);
    barrel(m, at(-43, -24, 0) * roll(-10));
    return m;
}

Model spiderNest() {
    constexpr Material kCocoon = patterned(0xf0eef4, patterns::banded, 0.4f, rgb(0xbdb8cc));
    Model m;
    m.add(at(-42, 8, 0) * roll(-6), deadTree(2));
    m.add(at(42, 22, 0) * roll(8) * sized(0.9f), deadTree(5));
    cobweb(m, at(0, 12, 66) * yaw(14), 44);
    m.lump(at(0, 0, 0) * roll(70), kCocoon, {38, 32, 38}, 0.14f, 1);
    caveMouth(m, at(0, -32, 0), kCocoon, 14, 24);
    glaringEyes(m, at(0, -34, 11) * sized(1.3f));
    glaringEyes(m, at(0, -34, 16) * sized(0.7f));
    eggs(m, at(40, -22, 0), glossy(0xcfe8a0), 5);
    eggs(m, at(-38, -28, 0) * sized(0.8f), glossy(0xcfe8a0), 3);
    // The thread ends at 48, inside the cocoon, whose top is at 38 + 12 = 50, so no gap shows.
    m.rod(mat4(1), kLinen, {-62, 0, 70}, {-62, 0, 48}, 0.3f, 0.3f);
    m.blob(at(-62, 0, 38), kCocoon, {6, 6, 12});
    return m;
}

Model trollCave() {
    Model m;
    rock(m, at(0, 18, 0), kMossyRock, {58, 44, 92}, 1);
    rock(m, at(-46, 0, 0), kMossyRock, {30, 30, 52}, 2);
    rock(m, at(48, 4, 0), kMossyRock, {30, 32, 62}, 3);
    caveMouth(m, at(0, -32, 0), kRock, 23, 46);
    glaringEyes(m, at(0, -34, 26) * sized(1.7f), kLamplight);
    // Fangs start lower towards the sides to follow the arch: 46 - 169 / 28 is about 40 at x 13.
    for (const float x : {-12.f, -4.f, 5.f, 13.f})
        m.rod(at(x, -36, 46 - x * x / 28), kBone, {}, {0, 0, -9}, 2.6f, 0.2f);
    m.add(at(14, 26, 82) * sized(0.36f), pine());
    m.rod(mat4(1), kWood, {44, -28, 38}, {52, -42, 6}, 2.2f, 7);
    skull(m, at(-36, -42, 5) * yaw(25));
    bone(m, at(-20, -54, 0) * yaw(-30));
    rubble(m, mat4(1), kRock, {58, 70}, 6, 9);
    return m;
}

Model harpyRoost() {
    Model m;
    rock(m, at(0, 6, 0), kRedRock, {40, 34, 56}, 4);
    rock(m, at(4, 8, 30), kRedRock, {25, 23, 72}, 5);
    rock(m, at(-38, -4, 0), kRedRock, {18, 18, 50}, 6);
    rock(m, at(38, -10, 0), kRedRock, {17, 17, 26}, 7);
    // One generator serves both nests in turn, so a change to the first nest's twigs reshuffles
    // the second.
    Random random(3);
    for (const auto& [nest, twigs] : {std::pair{at(4, 8, 98), 80}, {at(-38, -4, 48) * sized(0.55f), 45}}) {
        m.lathe(nest, kTimber, {{10, -5}, {26, 6}, {18, 6}, {0, 3}});
        for (int k = 0; k < twigs; ++k) {
            const float height = random.range(-2, 11);
            // Higher twigs sit farther out, from 17.6 at height -2 to 26.7 at height 11, which
            // gives the nest its flare.
            const mat4 twig = nest * onRound(137.f * float(k), 19 + height * 0.7f, height);
            m.rod(twig * roll(random.range(-22, 22)), k % 3 ? kWood : kRope, {-15, 0, 0}, {15, 0, 0}, 1.2f, 0.6f);
        }
        eggs(m, nest * at(0, 0, 6) * sized(1.4f), patterned(0xa8e0ee, patterns::spotted, 0.4f, rgb(0x5a86b8)), 3);
    }
    // Five feathers from 110 to 254 degrees fan out round the far rim, leaving the front of the
    // nest open.
    for (int k = 0; k < 5; ++k)
        m.blob(at(4, 8, 104) * onRound(110 + 36.f * float(k), 27, 0) * pitch(28),
               patterned(0x7a4ab0, patterns::tipped, 1, rgb(0xf0d0ff)), {3.6f, 1, 21});
    caveMouth(m, at(0, -27, 0), kRedRock, 11, 22);
    skull(m, at(22, -36, 5));
    return m;
}

Model medusaTemple() {
    Model m;
    m.box(at(0, 0, 4.5f), kTombstone, {50, 38, 4.5f});
    stairs(m, at(0, -38, 0), kTombstone, 22, 3);
    // The floor's top is at 9 and a whole column is 60 tall, so gable and beam rest at 69. Two
    // columns on the right break off at 32 and 16, and one lies fallen.
    for (const float x : {-41.f, -14.f, 14.f, 41.f})
        column(m, at(x, 29, 9), kMarble, 5.5f, 60);
    m.slab(at(0, 29, 69), kMarble, {{-51, 0}, {51, 0}, {51, 7}, {30, 16}, {22, 11}, {12, 22}, {0, 28}, {-51, 7}}, 8);
    column(m, at(-41, 0, 9), kMarble, 5.5f, 60);
    column(m, at(-41, -29, 9), kMarble, 5.5f, 60);
    m.box(at(-41, -4, 72.5f), kMarble, {8, 33, 3.5f});
    column(m, at(41, 0, 9), kMarble, 5.5f, 32);
    column(m, at(41, -29, 9), kMarble, 5.5f, 16);
    column(m, at(62, -12, 6) * yaw(-12) * pitch(90), kMarble, 5.5f, 30);
    serpent(m, at(2, -4, 9) * yaw(15) * sized(1.15f));
    for (const vec3 spot : {vec3(-46, -34, 10), vec3(-42, -30, 74), vec3(-44, 26, 78), vec3(46, 28, 12)})
        foliage(m, at(spot), kDeepLeaves, 8, int(spot.z));
    return m;
}

Model minotaurGate() {
    constexpr Material kBronze = metallic(0xc8803c);
    Model m;
    for (const float side : kSides) {
        m.box(at(side * 55, 12, 15), kSandstone, {4, 36, 15});
        // Walls that run across stand 0.1 higher than those they meet, so that their top faces
        // don't share a plane where they overlap.
        m.box(at(side * 38, -20, 15), kSandstone, {20, 4, 15.1f});
        m.box(at(side * 36, 18, 15), kSandstone, {4, 14, 15});
        m.box(at(side * 24, 30, 15), kSandstone, {14, 4, 15.1f});
        column(m, at(side * 25, -32, 0), matte(0xb8402e), 5, 56);
        brazier(m, at(side * 46, -38, 0), side / 4);
        m.tube(at(0, -32, 76), kBone, {side * 9, 0, 6}, {side * 38, -2, 2}, {side * 30, -8, 34}, 5.5f, 0.4f);
    }
    m.box(at(0, 46, 15), kSandstone, {58, 4, 15.1f});
    m.box(at(0, -16, 30), kSandstone, {26, 12, 30});
    m.box(at(0, -21, 61), kSandstone, {35, 19, 5});
    archway(m, at(0, -28, 0), kGloom, kTrim, 13, 42);
    m.blob(at(0, -34, 77), kBronze, {13, 11, 13}, 0.8f);
    m.blob(at(0, -44, 69), kBronze, {8.5f, 7, 6.5f}, 0.7f);
    m.torus(at(0, -50, 63) * pitch(90), kGold, 4.2f, 1);
    glaringEyes(m, at(0, -45, 80) * sized(1.8f));
    return m;
}

Model dragonLair() {
    Model m;
    rock(m, at(0, 26, 0), kBasalt, {72, 54, 112}, 11);
    for (const float side : kSides) {
        rock(m, at(side * 62, 4, 0), kBasalt, {30, 32, 70 + side * 10}, 12 + int(side));
        m.lathe(at(side * 34, 22, 76) * roll(side * 14), kBasalt, {{20, 0}, {11, 44}, {0, 74 + side * 8}}, 5);
        // Ember runs from the peak down the front as one strand; its last knot lies at -1, so its
        // end is hidden in the pool added next.
        m.strand(mat4(1), kEmber,
                 {{{side * 10, 6, 104}, 3},
                  {{side * 18, -6, 90}, 2.4f},
                  {{side * 34, -12, 78}, 3.2f},
                  {{side * 35, -20, 58}, 2},
                  {{side * 48, -23, 42}, 3},
                  {{side * 45, -31, 16}, 2.4f},
                  {{side * 56, -44, -1}, 4}});
        m.lump(at(side * 58, -46, 0), kEmber, {15, 11, 1}, 0.3f, 3);
        m.tube(mat4(1), kBone, {side * 30, -44, 0}, {side * 40, -52, 26}, {side * 22, -52, 46}, 4.6f, 0.4f);
    }
    flame(m, at(0, 20, 104) * sized(1.8f), 0.3f);
    caveMouth(m, at(0, -34, 0), kBasalt, 28, 54);
    glaringEyes(m, at(0, -36, 34) * sized(2.6f), kLamplight);
    coinHeap(m, at(0, -46, 0), 23);
    sword(m, at(10, -50, 28) * roll(195));
    return m;
}

Model elfTree() {
    Model m;
    trunk(m, mat4(1), kElfBark, 24, 100);
    archway(m, at(0, -27, 0), kWitchlight, kElfBark, 9, 30);
    m.lathe(at(5, 0, 56), kOldBoards, {{18, -9}, {35, 0}, {35, 2}, {0, 2}}, 20);
    m.torus(at(5, 0, 67), kSteel, 34, 0.9f);
    // Posts stand on the deck's top at 56 + 2 = 58 and reach 9 up to the rail at 67; sixteen steps
    // of 22.5 degrees close the circle.
    for (int k = 0; k < 16; ++k)
        m.rod(at(5, 0, 58) * onRound(22.5f * float(k), 34, 0), kSteel, {}, {0, 0, 9}, 0.7f, 0.7f);
    for (const float degrees : {-10.f, 55.f})
        window(m, at(7, 0, 0) * onRound(degrees, 19, 64), kStarlight);
    for (int k = 0; k < 15; ++k) {
        // The crown narrows from 54 to 5 units as it climbs from 116 to about 157.
        const float radius = 54 - 3.5f * float(k);
        const mat4 clump = onRound(137.f * float(k), radius, 116 + 2.9f * float(k));
        foliage(m, clump, kDuskLeaves, 19, k);
        // The six lowest and widest clumps go on to get a branch from the trunk and a hanging
        // lantern; the rest are leaves alone.
        if (k > 5) continue;
        m.tube(mat4(1), kElfBark, {0, 0, 82}, pointOf(clump, {0, 14, -22}), pointOf(clump), 7, 3);
        m.rod(clump, kSteel, {0, -9, -10}, {0, -9, -30}, 0.4f, 0.4f);
        m.blob(clump * at(0, -9, -33), kStarlight, {3, 3, 4.4f});
    }
    return m;
}

Model moonGate() {
    constexpr Pattern kWhirl = [](const Material& light, const Spot& spot) {
        const vec2 point{spot.local.x, spot.local.z};
        // Three arms wind outwards with the distance. The angle needs a whole factor, or the
        // pattern would jump where atan2 passes from pi to -pi.
        const float arm = std::sin(3 * std::atan2(point.y, point.x) + 0.42f * glm::length(point));
        // Distance alone takes the colour from light to accent over the disc's 30 units; the arms
        // shift it by a quarter either way, and the clamp holds the ends.
        return mix(light.colour, light.accent, clamp(glm::length(point) / 30 + 0.25f * arm, 0.f, 1.f));
    };
    Model m;
    m.lathe(yaw(22.5f), kDarkStone, {{54, 0}, {54, 5}, {45, 5}, {45, 10}, {0, 10}}, 8);
    const mat4 ring = at(0, 4, 52) * yaw(12);
    crescent(m, ring, 35);
    m.blob(ring, {.colour = rgb(0xf6dcff), .glow = 1, .pattern = kWhirl, .accent = rgb(0x5a26b4), .inked = false},
           {30, 1.5f, 30});
    m.lathe(ring * at(0, 0, 42), kStarlight, {{0, -9}, {5, 0}, {0, 11}}, 4);
    for (const float side : kSides) {
        m.add(at(side * 46, 22, 0) * roll(side * 10) * sized(0.72f), deadTree(6 + int(side), kElfBark));
        foliage(m, at(side * 56, 22, 70), kDuskLeaves, 15, 1);
        foliage(m, at(side * 42, 26, 86), kDuskLeaves, 12, 2);
        crystals(m, at(side * 36, -26, 5) * sized(0.65f), 0xc27aff);
    }
    return m;
}

Model thornTower() {
    Model m;
    trunk(m, mat4(1), kElfBark, 11, 30);
    for (int stem = 0; stem < 4; ++stem) {
        std::vector<Knot> knots;
        // Each joint is a radius, a height and a thickness.
        for (const vec3 joint : {vec3(13, 0, 7), vec3(8, 24, 7), vec3(7, 48, 6), vec3(9, 72, 5), vec3(19, 92, 3.6f),
                                 vec3(12, 120, 0.3f)}) {
            // Stems twist 2.6 degrees for each unit of height, about 239 in all; the cap at 92
            // stops the twist there, so the tips bend straight in over the orb.
            const mat4 spot = onRound(90.f * float(stem) + std::min(joint.y, 92.f) * 2.6f, joint.x, joint.y);
            knots.push_back({pointOf(spot), joint.z});
            // Thorns clear the stem by 8 units, whatever its thickness; the tip, at 0.3, is too
            // thin to carry one.
            if (joint.z > 1) m.rod(spot, kBone, {}, {0, -joint.z - 8, 6}, 2.4f, 0.1f);
        }
        m.strand(mat4(1), kElfBark, knots);
        foliage(m, onRound(90.f * float(stem) + 20, 13, 74), kDuskLeaves, 8, stem);
    }
    // Fits between the stems, which at height 92 leave about 15 units free around the middle.
    m.ball(at(0, 0, 101), kWitchlight, 10);
    return m;
}

} // namespace bake::scenery
