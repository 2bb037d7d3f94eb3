// Things of air. They have no body to leave, so they dwindle when they die.

#include "figures/cast.hpp"
#include "figures/head.hpp"

namespace bake::figures {
namespace {

// At full fall the figure keeps 1 - 0.85 = 0.15 of its size, so the scale never reaches zero.
// Scaling happens at `place`, so it shrinks towards its foot point.
mat4 dwindling(const mat4& place, const Motion& motion) {
    return place * sized(1 - 0.85f * motion.fall());
}

mat4 whirlwind(Model& m, const mat4& place, const Motion& motion) {
    constexpr int kGusts = 9;
    const mat4 root = dwindling(place, motion);
    for (int k = 0; k < kGusts; ++k) {
        // `up` goes from 0 at the ground to 1 at the top, and the funnel flares faster the higher
        // it gets: radius 2.5 at the bottom, about 7.4 halfway and 16.5 at the top.
        const float up = float(k) / (kGusts - 1), radius = 2.5f + 14 * up * std::sqrt(up);
        // Adding 1 to motion.t turns every level by exactly 360 degrees, so the picture meets
        // itself again. The 140 degrees per level keep the gusts from lining up.
        const mat4 level = root * at(3 * motion.wave(1, up), 2 * motion.wave(1, up + 0.25f), 3 + 44 * up) *
                           yaw(360 * motion.t + 140.f * float(k));
        m.blob(level, matte(0xa4b8cc), {radius * 0.85f, radius * 0.85f, 4});
        std::vector<Knot> gust;
        for (int step = 0; step <= 8; ++step) {
            // The gust covers 5.4 radians, short of the full 6.28, so it stays an open curl. The
            // sine is 0 at both ends, which thins them to 0.3.
            const float along = float(step) / 8, angle = along * 5.4f;
            gust.push_back({{radius * std::cos(angle), radius * std::sin(angle), 3 * along - 1},
                            0.3f + (1.2f + 1.3f * up) * std::sin(along * kPi)});
        }
        m.strand(level, matte(k % 2 ? 0xf4f8fc : 0xd4e2ee), gust);
        if (k % 2)
            m.blade(level * at(radius + 6, 0, 0) * pitch(60), matte(0xd88a2c),
                    {{0, -2.4f}, {1.5f, 0}, {0, 2.4f}, {-1.5f, 0}}, {0, 0}, 0.5f);
    }
    // There is no head to return, so a point 33 up the funnel, enlarged 1.7 times, takes its
    // place.
    return root * at(0, 0, 33) * sized(1.7f);
}

// What a fallen hero leaves behind.
mat4 soul(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kMist{.colour = rgb(0x8ccdf4), .glow = 0.45f, .inked = false};
    const mat4 head = dwindling(place, motion) * at(0, 0, 23 + 1.5f * motion.wave()) *
                      pitch(motion.walks() ? 0.f : -10.f) * sized(0.7f);
    // One value drives the tail and the arms. The last two tail knots take it with opposite signs,
    // which bends the tail into an S.
    const float curl = 3 * motion.wave(1, 0.2f);
    m.strand(head, kMist, {{{0, 0, 0}, 10}, {{0, 1, -9}, 8.4f}, {{curl, 5, -18}, 4.6f}, {{-curl, 13, -21}, 0.5f}});
    m.torus(head * at(0, 1, 14), kSulphur, 6, 0.9f);
    for (const float side : kSides) {
        m.blob(onHead(head, side * 24, 2), kNavy, {1.7f, 0.9f, 2.6f});
        m.rod(head, kMist, {side * 7, -2, -9}, {side * 13, -4, -10 + curl}, 2.8f, 1.6f);
    }
    m.blob(onHead(head, 0, -24), kNavy, {1.2f, 0.7f, 1.3f});
    return head * at(0, 0, -1) * sized(1.2f);
}

} // namespace

std::vector<Role> spirits() {
    return {{"tornado", whirlwind}, {"magic_camouflage", soul}};
}

} // namespace bake::figures
