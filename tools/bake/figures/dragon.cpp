// The dragon of the mountain.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/quadruped.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

constexpr Material kScales{
    .colour = rgb(0xd42e2a), .gloss = 0.3f, .pattern = patterns::shingles, .accent = rgb(0xa01c28), .grain = 0.42f};
constexpr Material kHide{.colour = rgb(0xcc2a2a), .gloss = 0.3f};
constexpr Material kPlates = patterned(0xf6c864, patterns::banded, 0.55f, rgb(0xcc8c3c));
constexpr Material kHorn = patterned(0xf4e6c4, patterns::tipped, 1, rgb(0x6a4c48)), kSpine = matte(0x4a1c34);

// A row of spines along the top of a neck, a back or a tail.
void spines(Model& m, const mat4& place, const std::vector<Knot>& path, vec3 outwards) {
    // Each stretch between two knots carries a spine at its start and one halfway, so three knots
    // give four spines and the last knot gets none. Adding to k, rather than subtracting from the
    // size, keeps an empty path from wrapping round.
    for (std::size_t k = 0; k + 1 < path.size(); ++k)
        for (const float along : {0.f, 0.5f}) {
            const float radius = mix(path[k].radius, path[k + 1].radius, along);
            // Rooted at 0.8 of the radius, inside the body, so that no gap shows at the foot.
            const vec3 base = mix(path[k].point, path[k + 1].point, along) + outwards * radius * 0.8f;
            m.rod(place, kSpine, base, base + outwards * (2.6f + 0.35f * radius) + vec3(0, 1.5f, 0),
                  0.9f + 0.14f * radius, 0.15f);
        }
}

void dragonHead(Model& m, const mat4& head, const Motion& motion, float roar) {
    m.blob(head, kHide, {7.2f, 7.6f, 6.2f}, 0.9f);
    m.blob(head * at(0, -8.5f, -1.2f), kHide, {4.9f, 7.4f, 3.1f}, 0.7f);
    m.tube(head, kHorn, {0, -13, 1}, {0, -14, 4}, {0, -12.6f, 6}, 1.4f, 0.15f);
    // Positive pitch drops the snout end, so the jaw opens from 5 degrees at roar 0 to 39 at roar
    // 1. Whatever hangs on this matrix opens with it.
    const mat4 jaw = head * at(0, -1, -3.8f) * pitch(5 + 34 * roar);
    m.blob(jaw * at(0, -6.4f, -1), kPlates, {4.4f, 7.6f, 1.7f}, 0.7f);
    m.blob(jaw * at(0, -6, 0.2f), kMaw, {3.6f, 6.6f, 1});
    // The open mouth decides whether there is fire, but the blow decides its size: 2.4 without
    // one, 8.4 at full strength.
    if (roar > 0.4f && !motion.dies()) flame(m, jaw * at(0, -7, 2) * pitch(70), 2.4f + 6 * motion.blow(), motion.t);
    for (const float side : kSides) {
        const mat4 half = head * sized(side, 1, 1);
        m.strand(half, kHorn, {{{4, 2, 4}, 2.3f}, {{7, 7, 8}, 1.9f}, {{8, 12, 10}, 1.2f}, {{7, 15, 15}, 0.15f}});
        for (const float tilt : {0.f, 1.f, 2.f})
            m.rod(half, kSpine, {6, 2, 1 - 2 * tilt}, {11 - tilt, 8, 2 - 3.6f * tilt}, 1.5f, 0.15f);
        m.blob(half * at(2.4f, -14.6f, 0.8f), kInk, {0.9f, 0.9f, 0.7f});
        // The foremost tooth sits closer to the middle, and the second is the long one, 3.8
        // against 2.4.
        for (const float y : {-14.f, -11.4f, -8.8f, -6.2f}) {
            const float x = y < -13 ? 2.6f : 4;
            m.rod(half, kWhite, {x, y, -3.2f}, {x, y, y == -11.4f ? -7.f : -5.6f}, 0.85f, 0.1f);
            // Set back by 2.2, so with the jaw nearly shut the first lower tooth stands near y
            // -12.8, between the uppers at -14 and -11.4.
            m.rod(jaw, kWhite, {side * (x - 0.6f), y + 2.2f, 0}, {side * (x - 0.6f), y + 2.2f, 2}, 0.65f, 0.1f);
        }
        // Uses the plain head, not the mirrored half, because eye() applies the side itself.
        eye(m, head * at(side * 4.7f, -5.2f, 2.6f) * yaw(side * 44) * pitch(-16), side, {kSulphur, 0.9f, 28, kSpine},
            motion);
    }
}

mat4 dragon(Model& m, const mat4& place, const Motion& motion) {
    const bool flies = motion.act == Act::fly, spreads = flies || motion.act == Act::cheer;
    // Read from the real motion, since a dying dragon's body is built with a default one; the
    // neck, tail and wings act out the fall through these values.
    const float fall = motion.fall(), windup = motion.windup(), blow = motion.blow();
    // Too broad to roll over as other beasts do, it sinks where it stands.
    const Quadruped q(m, place * at(0, 0, -17 * fall) * pitch(flies ? 14.f : 0.f), motion.dies() ? Motion{} : motion,
                      {.scale = 2.15f, .halfLength = 8.5f, .halfWidth = 7.5f, .height = 15, .lunge = 4});
    const std::vector<Knot> back{{{0, -7, 4}, 10}, {{0, 1, 2}, 10.4f}, {{0, 9, 0.5f}, 8.6f}};
    m.strand(q.body, kScales, back);
    // The belly reuses the back's path, shrunk and lowered, so it shows only underneath: at the
    // first knot the scales reach down to -6 and the plates to -7.24.
    m.strand(q.body * at(0, -2.4f, -2.2f) * sized(0.84f), kPlates, back);
    spines(m, q.body, back, {0, 0, 1});
    q.dressLegs(kScales, kHide, 5.6f, 2.9f);
    for (const Limb& leg : q.legs)
        for (const float toe : {-30.f, 0.f, 30.f})
            m.tube(leg.tip * yaw(toe), kBone, {0, -4.4f, 0.4f}, {0, -7, 0.6f}, {0, -8, -1.6f}, 1.2f, 0.15f);

    const float sway = 3 * motion.wave();
    // The first knot stays fixed in the body while the others take the sway. In the fall the last
    // two both sink to height -4.
    const std::vector<Knot> tail{{{0, 12, 0}, 6.6f},
                                 {{sway * 0.3f, 21, -4}, 4.6f},
                                 {{sway + 2, 29, -3}, 3},
                                 {{sway + 6, 33, 4 - 8 * fall}, 1.8f},
                                 {{sway + 7, 31, 11 - 15 * fall}, 1}};
    m.strand(q.body, kScales, tail);
    // Leaves out the last knot, which belongs to the blade.
    spines(m, q.body, {tail.begin(), tail.end() - 1}, {0, 0, 1});
    m.blade(q.body * at(tail.back().point) * yaw(50), kSpine, {{0, 0}, {4, -1.5f}, {0, 8}, {-4, -1.5f}}, {0, 1.5f},
            1.2f);

    const float lift = windup + motion.flinch(), stretch = flies ? 1 : blow;
    // At rest the skull is near (0, -17, 29). A full lift draws it back and up to (0, -10, 32), a
    // full stretch sends it out and down to (0, -23, 20), and the fall lays it aside at (7, -27,
    // 0).
    const vec3 skull =
        mix(vec3(0, -17 + 7 * lift - 6 * stretch, 29 + 3 * lift - 9 * stretch + 0.8f * motion.wave(1, 0.15f)),
            vec3(7, -27, 0), fall);
    // The ends are tied to the body and the skull, so the neck stays joined in every act.
    const std::vector<Knot> neck{{{0, -8, 6}, 8},
                                 {mix(vec3(0, -13, 15), vec3(1, -16, 4), fall), 5.8f},
                                 {mix(vec3(0, -12, 22), skull, 0.3f + 0.4f * fall), 4.8f},
                                 {skull + vec3(0, 2, -1), 4.6f}};
    m.strand(q.body, kScales, neck);
    m.strand(q.body * at(0, -2, -0.6f) * sized(0.74f, 1, 0.96f), kPlates, {neck.begin(), neck.end() - 1});
    spines(m, q.body, neck, {0, 0.95f, 0.3f});
    const mat4 head =
        q.body * at(skull) * yaw(25 * fall) * pitch(4 - 30 * lift + 6 * blow - (flies ? 8.f : 0.f)) * sized(1.12f);
    // Flying and cheering hold the mouth wide open; otherwise the strongest of the three motions
    // sets it.
    dragonHead(m, head, motion, spreads ? 1 : std::max({0.5f * windup, blow, motion.flinch()}));

    const float flap = 0.4f * motion.wave() + 0.5f * lift - 0.5f * blow - 0.9f * fall;
    for (const float side : kSides)
        batWing(m,
                q.body * sized(side, 1, 1) * at(6, -3, 11) * yaw(spreads ? 10.f : 36.f) *
                    roll(spreads ? -18.f : -22 + 16 * fall) * pitch(spreads ? 8.f : -6 + 84 * fall) *
                    sized(spreads ? 1.7f : 1.15f),
                matte(0xf08a3c), kHide, flap);
    // The portrait frame moves towards the snout, which reaches far in front of the skull's
    // centre.
    return head * at(0, -4, 1.5f) * sized(1.05f);
}

} // namespace

std::vector<Role> dragons() {
    return {{"dragon", dragon}};
}

} // namespace bake::figures
