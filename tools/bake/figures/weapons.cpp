/*
 * Builds hand-held things, shields and magic from simple solids added to a Model. The plain
 * weapons need only a hand's matrix and lay their flat outlines through edgeOn, while those that
 * follow the action take a Biped and read its hands, pose and moment. The staff and the shields
 * return a matrix on which the caller can set a further piece, such as an orb or a device. Nothing
 * is remembered between calls, so a picture depends only on the arguments, and frames can be built
 * in any order.
 */
#include "figures/weapons.hpp"

#include "figures/head.hpp"

namespace bake::figures {
namespace {

// An outline's x becomes "ahead", turned a little so that its flat shows from the front as well as from the side.
mat4 edgeOn(const mat4& hand) {
    return hand * yaw(-62);
}

mat4 shieldPlace(const Biped& b) {
    return b.offHand() * yaw(-38) * at(-1, -3.8f, -1);
}

// The bow and the crossbow both ask this for the string and for the missile, so the two change
// together. The upper bound stops just short of kBlow, so at the blow itself the arrow has left
// and the string is straight.
bool isLoaded(const Biped& b) {
    return b.motion.strikes() && b.motion.t > 0.1f && b.motion.t < kBlow - 0.01f;
}

Material missileHead(const Biped& b) {
    return b.pose.power > 0.3f ? kSulphur : kSteel;
}

} // namespace

void sword(Model& m, const mat4& hand, const Material& blade, const Material& hilt, float length, float width) {
    const mat4 place = edgeOn(hand);
    // The point takes up 2.2 widths: with length 30 and width 2.6 the edges run to 24.28 and then
    // close in. A sword too short for its width would put the shoulder below the blade's base at 4
    // and fold the outline.
    const float shoulder = length - 2.2f * width;
    m.blade(place, blade, {{-width * 0.85f, 4}, {width * 0.85f, 4}, {width, shoulder}, {0, length}, {-width, shoulder}},
            {0, shoulder}, 1.2f);
    m.tube(place, hilt, {-width - 3, 0, 5}, {0, 0, 2.8f}, {width + 3, 0, 5}, 1.2f, 1.2f);
    m.rod(place, kDarkLeather, {0, 0, -4}, {0, 0, 3}, 1.1f, 1.1f);
    m.ball(place * at(0, 0, -4.8f), hilt, 1.7f);
}

void scimitar(Model& m, const mat4& hand, const Material& blade, const Material& hilt, float length) {
    const mat4 place = edgeOn(hand);
    // The outline is drawn for a length of 24 and scaled, so length 30 enlarges it by 1.25. The
    // guard and grip below use the unscaled place and keep their size in the hand.
    m.blade(place * sized(length / 24), blade,
            {{-1.2f, 3}, {1.6f, 3}, {3.6f, 11}, {3.4f, 18}, {-2.6f, 25}, {-1.2f, 17}, {-0.6f, 10}}, {1, 15}, 1);
    m.blob(place * at(0, 0, 3.4f), hilt, {3.6f, 1.6f, 1});
    m.rod(place, hilt, {0, 0, -4}, {0, 0, 3}, 1.2f, 1);
}

void cleaver(Model& m, const mat4& hand, const Material& blade, float length) {
    // Here the scale is part of the place, so the grip grows with the blade.
    const mat4 place = edgeOn(hand) * sized(length / 24);
    m.slab(place, blade, {{-1.6f, 4}, {4, 4}, {4.8f, 11}, {3, 12.5f}, {5.2f, 14}, {6.6f, 25}, {-1.6f, 21}}, 0.6f);
    m.rod(place, kDarkWood, {0, 0, -4}, {0, 0, 5}, 1.3f, 1.3f);
}

void axe(Model& m, const mat4& hand, const Material& blade, float length, float size, int bits) {
    m.rod(hand, kDarkWood, {0, 0, -8}, {0, 0, length + 2}, 1.3f, 1.3f);
    const mat4 head = edgeOn(hand) * at(0, 0, length - 4) * sized(size / 10);
    m.rod(head, kIron, {0, 0, -2.4f}, {0, 0, 2.4f}, 2, 2);
    // Each further bit is turned half round the haft, so two give a double axe and a third would
    // lie on the first.
    for (int bit = 0; bit < bits; ++bit)
        m.blade(
            head * yaw(180.f * float(bit)), blade,
            {{0, -2}, {4, -2.8f}, {6.6f, -7.5f}, {9.6f, -4}, {10.6f, 0}, {9.6f, 4}, {6.6f, 7.5f}, {4, 2.8f}, {0, 2}},
            {5.5f, 0}, 1.3f);
}

void hammer(Model& m, const mat4& hand, const Material& head, const Material& band, float length, float size) {
    // The haft passes through the head and ends level with the top of the band, which stands a
    // little proud of the head.
    m.rod(hand, kWood, {0, 0, -5}, {0, 0, length + size}, 1.3f, 1.3f);
    const mat4 place = edgeOn(hand) * at(0, 0, length);
    m.blob(place, head, {size * 1.6f, size * 0.9f, size * 0.9f}, 0.35f);
    m.blob(place, band, {size * 0.45f, size, size}, 0.35f);
}

void club(Model& m, const mat4& hand, const Material& wood, const Material& studs, float length, float thickness) {
    m.strand(
        hand, wood,
        {{{0, 0, -4}, 1.5f}, {{0, 0.5f, length * 0.4f}, thickness * 0.5f}, {{0, 0, length - thickness}, thickness}});
    // Even studs sit lower than odd ones and each is turned 45 degrees on, which makes two
    // staggered rings of four. With length 30 and thickness 5 the rings are at 20.5 and 25.5.
    for (int k = 0; k < 8; ++k) {
        const mat4 stud = hand * at(0, 0, length - thickness * (k % 2 ? 0.9f : 1.9f)) * yaw(45.f * float(k));
        m.rod(stud, studs, {thickness * 0.7f, 0, 0}, {thickness + 2.8f, 0, 0.8f}, 1.4f, 0.15f);
    }
}

void spear(Model& m, const mat4& hand, const Material& point, const Material& pennant, float length) {
    m.rod(hand, kWood, {0, 0, -13}, {0, 0, length - 8}, 1.1f, 1.1f);
    // The point begins at length - 11, below the end of the haft at length - 8, so the two overlap
    // and no gap shows.
    const mat4 head = edgeOn(hand) * at(0, 0, length - 10);
    m.blade(head, point, {{0, -1}, {3.2f, 3}, {0, 12}, {-3.2f, 3}}, {0, 3}, 1.3f);
    m.slab(head, pennant, {{0, -1.5f}, {-10, -3}, {-6.5f, -5}, {-10, -7.5f}, {0, -7.5f}}, 0.3f);
}

void scythe(Model& m, const mat4& hand, const Material& blade, const Material& edge) {
    m.tube(hand, kDarkWood, {0, 0, -15}, {0, 2.5f, 10}, {0, 0, 33}, 1.2f, 1.4f);
    const mat4 head = edgeOn(hand) * at(0, 0, 30);
    m.slab(head, blade, {{-3, -1}, {8, -1.5f}, {16, -4.5f}, {22, -11}, {19, -2}, {11, 3.4f}, {0, 4}}, 0.6f);
    // These points trace the lower edge of the slab above, so a change to that outline must be
    // made here too.
    m.strand(head, edge, {{{2, 0, -1.4f}, 0.5f}, {{9, 0, -1.9f}, 0.7f}, {{16, 0, -4.7f}, 0.7f}, {{22, 0, -11}, 0.2f}});
}

void broom(Model& m, const mat4& hand) {
    m.tube(hand, kDarkWood, {0, 0, -14}, {0, 1.5f, 4}, {0, 0, 21}, 1.2f, 1.2f);
    m.torus(hand * at(0, 0, 20), kCrimson, 2.3f, 1);
    for (int k = 0; k < 9; ++k)
        m.tube(hand * yaw(40.f * float(k)), hairOf(0xe2b650), {1, 0, 19}, {5, 0, 25}, {k % 2 ? 5.5f : 2.5f, 0, 34},
               1.7f, 0.5f);
}

mat4 staff(const Biped& b, const Material& wood, float length) {
    b.model.rod(b.mainHand(), wood, {0, 0, -21}, {0, 0, length}, 1, 1.4f);
    return b.mainHand() * at(0, 0, length) * yaw(-35);
}

void orb(const Biped& b, const mat4& place, const Material& light, float radius) {
    // Power swells the ball and a fall shrinks it: radius 5 at power 1 gives 7.25, and a completed
    // fall gives 0, which the next line leaves out.
    const float power = b.pose.power, size = radius * (1 + 0.45f * power) * (1 - b.motion.fall());
    if (size < 0.5f) return;
    b.model.ball(place, light, size);
    if (power < 0.4f) return;
    Material spark = light;
    spark.colour = lighter(light.colour, 0.6f);
    for (int k = 0; k < 7; ++k) {
        // The moment is part of the angle, so the sparks wheel about the ball from frame to frame.
        const mat4 ray = place * yaw(float(k) * 137) * pitch(float(k) * 51 + 200 * b.motion.t);
        b.model.rod(ray, spark, {0, 0, size + 1.5f}, {0, 0, size + 2 + 3 * power}, 0.8f, 0.15f);
    }
}

void flame(Model& m, const mat4& place, float size, float phase) {
    constexpr Material kBlaze{
        .colour = rgb(0xffa62e), .glow = 1, .pattern = patterns::tipped, .accent = rgb(0xe83810), .inked = false};
    // The first tongue stands in the middle at a steady height, and the other three are spread
    // around it and rise and sink. The phase is doubled inside the sine, so a phase running from 0
    // to 1 makes two whole waves and the loop closes without a jump.
    for (int k = 0; k < 4; ++k) {
        const float flicker = std::sin((phase * 2 + 0.31f * float(k)) * kTau),
                    height = k == 0 ? 2.7f : 1.7f + 0.3f * flicker;
        const float out = k == 0 ? 0 : 0.55f;
        m.strand(place * sized(size) * yaw(120.f * float(k)), kBlaze,
                 {{{out * 0.5f, 0, 0}, 0.75f},
                  {{out * 1.2f - 0.15f * flicker, 0, height * 0.45f}, 0.48f},
                  {{out + 0.3f * flicker, 0, height}, 0.03f}});
    }
}

void arrow(Model& m, const mat4& place, const Material& head, const Material& fletching, float length) {
    m.rod(place, kLinen, {0, 0, 0}, {0, 0, length - 4}, 0.55f, 0.55f);
    for (const float turn : {0.f, 90.f}) {
        m.blade(place * yaw(turn) * at(0, 0, length - 5), head, {{-2, 0}, {2, 0}, {0, 5}}, {0, 1}, 0.6f);
        m.slab(place * yaw(turn), fletching, {{-2, 0}, {0, 1}, {2, 0}, {2, 3.5f}, {0, 6}, {-2, 3.5f}}, 0.2f);
    }
}

void bow(const Biped& b, const Material& wood, const Material& tips, float height, float recurve) {
    Model& m = b.model;
    const mat4 place = b.offHand() * yaw(b.motion.strikes() ? 0.f : -25.f);
    // A draw of 0 puts the nock in line with the tips, so the string is straight. At 1 the nock
    // comes back to y 18, while the tips bend back by 2.5 and inward by 1.5.
    const float draw = isLoaded(b) ? b.pose.draw : 0;
    const vec3 nock{2 * draw, 5.5f + 12.5f * draw, 0};
    for (const float side : kSides) {
        const vec3 tip{0, 5.5f + 2.5f * draw, side * (height - 1.5f * draw)};
        m.strand(place, wood, {{{0, -0.5f, 0}, 1.5f}, {{0, -0.5f, side * height * 0.4f}, 1.6f}, {tip, 0.9f}});
        m.tube(place, tips, tip, tip + vec3(0, 1, side * 2), tip + vec3(0, -recurve, side * (2 + recurve * 0.6f)), 1.2f,
               0.5f);
        m.rod(place, {.colour = rgb(0xfff6dc), .inked = false}, tip, nock, 0.32f, 0.32f);
    }
    if (isLoaded(b)) arrow(m, place * aimed(nock, {1.5f, -10, 0.5f}), missileHead(b), kWhite, 27);
}

void crossbow(const Biped& b, const Material& stock, const Material& prod, float length) {
    Model& m = b.model;
    constexpr float kCant = 38; // level, the bow would be seen edge on
    const mat4 place = b.mainHand() * at(0, 2, 0) * yaw(kCant);
    m.blob(place * at(0, 0, length / 2 - 3), stock, {1.6f, 1.9f, length / 2 + 3}, 0.45f);
    for (const float side : kSides) {
        const vec3 tip{side * 12.5f, 1.5f, length - 8};
        m.tube(place, prod, {0, 1, length - 2}, {side * 7, 1.5f, length - 1.5f}, tip, 1.6f, 0.8f);
        // Loaded, the string is pulled back to z 3, where the bolt's nock is placed below;
        // otherwise it runs straight from tip to tip.
        m.rod(place, {.colour = rgb(0xfff6dc), .inked = false}, tip, {0, 2, isLoaded(b) ? 3 : tip.z}, 0.35f, 0.35f);
    }
    if (isLoaded(b)) arrow(m, place * at(0, 2.6f, 3), missileHead(b), kWhite, length + 2);
}

void quiver(const Biped& b, const Material& leather, const Material& fletching) {
    const mat4 place = b.chest * at(1, 6.5f * b.build.girth + 3, 0) * roll(32) * pitch(-14);
    b.model.rod(place, leather, {0, 0, -6}, {0, 0, 7}, 2.6f, 3.1f);
    b.model.torus(place * at(0, 0, 8), kDarkLeather, 2.9f, 0.9f);
    for (const float fan : {-14.f, 0.f, 14.f})
        feather(b.model, place * roll(fan) * at(0, fan * 0.08f, 9) * yaw(45), fletching, 9);
}

mat4 roundShield(const Biped& b, const Material& field, const Material& rim, float radius) {
    const mat4 place = shieldPlace(b);
    b.model.blob(place, field, {radius, 1.9f, radius});
    b.model.torus(place * pitch(90), rim, radius - 0.4f, 1.2f);
    b.model.blob(place * at(0, -1.6f, 0), rim, {2.6f, 1.8f, 2.6f});
    // This is the front of the field, but the boss reaches 1.5 further out, so a flat device in
    // the middle would be sunk in it.
    return place * at(0, -1.9f, 0);
}

mat4 shapedShield(const Biped& b, const Material& field, const Material& rim, const std::vector<vec2>& outline) {
    const mat4 place = shieldPlace(b);
    b.model.blade(place, field, outline, {0, 1}, 2);
    for (std::size_t k = 0; k < outline.size(); ++k) {
        // The remainder joins the last point to the first and so closes the rim.
        const vec2 from = outline[k], to = outline[(k + 1) % outline.size()];
        b.model.rod(place, rim, {from.x, 0, from.y}, {to.x, 0, to.y}, 1.1f, 1.1f);
    }
    return place * at(0, -1.7f, 1);
}

void swoosh(const Biped& b, float length, Colour colour) {
    constexpr float kStart = 0.575f;
    // The lower bound lets the swing get far enough from kStart for the streak to have a length; a
    // frame at 0.6 has none.
    if (!b.motion.strikes() || b.motion.act == Act::repairs || b.motion.t < kStart + 0.04f ||
        b.motion.t > kBlow + 0.01f)
        return;
    const Material streak{.colour = b.pose.power > 0.5f ? rgb(0xffd45a) : colour, .glow = 1, .inked = false};
    // Going along u, the figure is posed again at moments from kStart to just before now, so the
    // streak follows the true path of the hand. The points are already in the model's space, hence
    // the plain mat4(1). Across v it has no width at the old end and takes up the outer 26 percent
    // of the weapon at the new one, which is 7.8 for a length of 30.
    b.model.surface(mat4(1), streak, {12, 1}, [&](float u, float v) {
        const Motion earlier{b.motion.act, mix(kStart, b.motion.t - 0.015f, u)};
        const Biped then(b.model, b.place, earlier, b.style, b.build);
        return pointOf(then.mainHand(), {0, 0, length * (1 - 0.26f * u * u * v)});
    });
}

} // namespace bake::figures
