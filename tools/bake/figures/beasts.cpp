// Vermin and harmless animals.

#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/quadruped.hpp"

namespace bake::figures {
namespace {

mat4 rat(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kPelt = patterned(0x7c7084, patterns::mottled, 0.5f, rgb(0x5c5064)), kPink = matte(0xf0a0a4);
    const Quadruped q(m, place, motion, {.scale = 1.1f, .halfLength = 7, .halfWidth = 5, .height = 10});
    m.strand(q.body, kPelt, {{{0, 7, 2.5f}, 8.6f}, {{0, 0, 3.5f}, 8.4f}, {{0, -7, 2}, 6.4f}});
    // Six spines run from y = -6 to 10 and lean backwards. Their tips are highest in the middle,
    // 12.2 for the third and fourth against 11 for the first and last, and their feet are sunk in
    // the back.
    for (int k = 0; k < 6; ++k)
        m.rod(q.body * at(0, -6 + 3.2f * float(k), 3) * pitch(-22), kSable, {0, 0, 6},
              {0, 0, 12.5f - std::abs(float(k) - 2.5f) * 0.6f}, 2, 0.2f);
    q.dressLegs(kPelt, kPink, 3.6f, 1.5f);
    // The swing is 0 at the root, y = 13, and grows to 3.6 at y = 31, so the tail never parts from
    // the body. The offset of y / 40 makes the bend run along the tail instead of swinging it
    // stiffly.
    const auto tail = [&](float y, float z, float radius) {
        return Knot{{(y - 13) * 0.2f * motion.wave(1, y / 40), y, z}, radius};
    };
    m.strand(q.body, patterned(0xf0a0a4, patterns::banded, 0.5f, rgb(0xd07c88)),
             {tail(13, 0, 2), tail(21, -3, 1.6f), tail(28, 2, 1.2f), tail(27, 11, 0.8f), tail(31, 16, 0.3f)});

    // A negative pitch lifts the snout, so the head rears during the windup.
    const mat4 head = q.body * at(0, -14, 4.5f) * pitch(-4 + 4 * motion.wave(2) - 14 * motion.windup());
    m.strand(head, kPelt, {{{0, 0, 0}, 6.6f}, {{0, -5, -1}, 4.6f}, {{0, -10, -1.4f}, 2}});
    m.ball(head * at(0, -11.8f, -0.8f), kPink, 1.7f);
    // The jaw turns about its hinge at the back of the head. It hangs open by 10 degrees at rest,
    // by 40 at a full windup and by 28 at a full blow.
    const mat4 jaw = head * at(0, -1, -3.5f) * pitch(10 + 30 * (motion.windup() + 0.6f * motion.blow()));
    m.rod(jaw, kPelt, {0, 0, 0}, {0, -6.5f, 0}, 3, 1.4f);
    m.rod(jaw, kMaw, {0, -1, 1}, {0, -6, 0.7f}, 2.4f, 1);
    for (const float side : kSides) {
        const mat4 ear = head * at(side * 5.6f, 1.5f, 6.4f) * yaw(side * 30) * roll(side * 25);
        m.blob(ear, kPelt, {4, 1.1f, 4.6f});
        m.blob(ear * at(0, -0.7f, 0), kPink, {2.8f, 0.7f, 3.4f});
        m.blob(head * at(side * 0.9f, -9.8f, -4.4f), matte(0xffeeb0), {0.85f, 0.5f, 2.2f}, 0.5f);
        eye(m, head * at(side * 3.5f, -4.8f, 2.4f) * yaw(side * 48) * pitch(-20), side, {kEmber, 0.8f, 26, kSable},
            motion);
        for (const float droop : {-1.5f, 1.5f})
            m.rod(head, {.colour = rgb(0xf0e8e0), .inked = false}, {side * 2, -9, -1}, {side * 9, -9, droop}, 0.25f,
                  0.15f);
    }
    // The scale makes a radius of 10 in the returned frame cover 8.5 of the rat's own units,
    // closer to its small skull.
    return head * at(0, -3, 1) * sized(0.85f);
}

// Builds one leg in the space of `root`. Only the hip follows `trunk`; the foot is set without it,
// so the feet stay planted while the body bobs, rears or lunges over them.
void spiderLeg(Model& m, const mat4& root, const mat4& trunk, float side, int pair, const Motion& motion) {
    constexpr Material kLeg = patterned(0x3c2c48, patterns::banded, 2, rgb(0xe07028));
    // Pairs 0 to 3 point at -52, -16, 20 and 56 degrees, from the front (-y) to the back.
    const float angle = glm::radians(-52.f + 36.f * float(pair));
    const vec3 out{side * std::cos(angle), std::sin(angle), 0};
    const vec3 hip = pointOf(trunk, out * 5.f + vec3(0, -4, 0));
    // Even pairs on the +x side step together with odd pairs on the other side, and the remaining
    // four legs half a cycle later, so that neighbouring legs alternate.
    vec3 foot = out * 27.f + vec3(0, -3, 0.5f) + motion.footstep((pair % 2 == 0) == (side > 0) ? 0 : 0.5f, 5, 1);
    // The front pair rears up with the windup and then strikes forwards and inwards.
    if (pair == 0) foot += motion.windup() * vec3(-3 * side, 4, 30) + motion.blow() * vec3(-9 * side, -9, 2);
    // In death the foot is drawn in to a point near the hip and 15 below it. As the root rolls
    // over, that point ends up above the body, which gives the curled legs of a dead spider.
    foot = mix(foot, hip + out * 9.f + vec3(0, 0, -15), motion.fall());
    // The 38 is the length of both halves together. A foot about 25 from its hip gives a bend of
    // sqrt(38 * 38 - 25 * 25) / 2, about 14, and the pole sends it mostly upwards.
    const vec3 knee = jointBetween(hip, foot, 38, out * 0.4f + vec3(0, 0, 1));
    m.rod(root, kSable, hip, knee, 1.9f, 1.7f);
    m.tube(root, kLeg, knee, mix(knee, foot, 0.4f) + out * 3.f, foot, 2.1f, 0.5f);
}

mat4 spider(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kChitin = glossy(0x46325a);
    const float fall = motion.fall();
    // The roll turns about a point 13 above the ground, the height of the body, and not about the
    // feet. The extra -3 is applied before the roll, so once the spider is on its back it lifts
    // the body by about 3.
    const mat4 root = place * at(0, 0, 13 + 9 * motion.flinch()) * roll(175 * fall) * at(0, 0, -13 - 3 * fall);
    // Kept apart from `root` because spiderLeg needs the hips in the root's space.
    const mat4 trunk = at(0, 3 * motion.windup() - 8 * motion.blow(), 13 + 0.7f * motion.wave(2)) *
                       pitch(-20 * motion.windup() + 8 * motion.blow());
    const mat4 body = root * trunk, abdomen = body * at(0, 12, 9 - 9 * fall) * pitch(22 + 3 * motion.wave());
    m.blob(body * at(0, -3, 0), kChitin, {7.5f, 8, 6});
    m.blob(abdomen, kChitin, {12, 14, 11.5f});
    for (int k = 0; k < 4; ++k) {
        // Scaling by the abdomen's own radii turns it into a unit ball, so a height of 0.93 lies
        // just under its skin wherever the pitch points. The four marks sit at 50, 17, -16 and -49
        // degrees, each made of two mirrored strokes.
        const mat4 mark = abdomen * sized(12, 14, 11.5f) * pitch(50 - 33.f * float(k)) * at(0, 0, 0.93f);
        for (const float side : kSides)
            m.blob(mark * yaw(side * 32) * at(side * 0.17f, 0, 0), matte(0xf03a30), {0.27f, 0.1f, 0.09f});
    }
    const mat4 head = body * at(0, -11, 2) * pitch(-12);
    m.ball(head, kChitin, 6.4f);
    // The glow leaves the eyes early in the fall, once it is 0.3 done.
    const Material& glare = fall > 0.3f ? kInk : kEmber;
    for (const float side : kSides) {
        for (int pair = 0; pair < 4; ++pair)
            spiderLeg(m, root, trunk, side, pair, motion);
        m.ball(onHead(head, side * 21, 6, 5.6f), glare, 1.75f);
        m.ball(onHead(head, side * 52, 16, 5.9f), glare, 1.1f);
        m.ball(onHead(head, side * 16, 38, 6), glare, 0.95f);
        // At a full windup this moves each fang's tip from 1.2 to 4.2 off the middle.
        const float gape = 3 * motion.windup();
        m.tube(head, kBone, {side * 2.8f, -4.6f, -3}, {side * (5 + gape), -9, -4}, {side * (1.2f + gape), -9, -9}, 1.7f,
               0.2f);
    }
    return head * at(0, 2, 1.5f) * sized(0.95f);
}

mat4 sheep(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kWool = matte(0xfbf6ea), kFace = matte(0x544854);
    const Quadruped q(m, place, motion, {.scale = 1.05f, .halfLength = 5, .halfWidth = 3.6f, .height = 10});
    const mat4 fleece = q.body * at(0, 0, 3);
    m.blob(fleece, kWool, {6.5f, 9, 6});
    // Turning by the golden angle, 137.5 degrees, with a tilt that grows as the square root of k
    // spreads the tufts evenly. The last, k = 29, tilts about 124 degrees, so the wool passes the
    // flanks and leaves the underside to the plain blob.
    for (int k = 0; k < 30; ++k)
        m.ball(fleece * sized(1, 1.3f, 0.95f) * yaw(137.5f * float(k)) * pitch(23 * std::sqrt(float(k))) *
                   at(0, 0, 5.2f) * sized(1, 0.9f, 1),
               kWool, 2.9f);
    m.ball(fleece * at(motion.wave(2), 11, 2), kWool, 2.2f);
    q.dressLegs(kFace, kInk, 1.5f, 1.1f);
    // An idle sheep grazes only while the sine is positive: between t = 0 and 1 the head goes
    // down, stays fully down from about 0.2 to 0.8 and comes up again, then it stays up until t =
    // 2.
    const float graze = motion.act == Act::idle ? smoothstep(0.f, 0.6f, std::sin(motion.t * kPi)) : 0;
    // The pitch stands between two offsets, so the head swings on a neck that starts at the front
    // of the body instead of turning in place.
    const mat4 head = q.body * at(0, -6, 3) * pitch(62 * graze + 3 * motion.wave(2)) * at(0, -6, 3.5f);
    m.blob(head * pitch(25), kFace, {3.9f, 5.2f, 4});
    m.lump(head * at(0, 0.6f, 3.4f), kWool, {3.8f, 3.6f, 2.4f}, 0.2f);
    for (const float side : kSides) {
        m.blob(head * at(side * 5.2f, 1, 0.8f) * roll(side * 22), kFace, {2.8f, 1, 1.3f});
        eye(m, head * at(side * 2.3f, -3.3f, 0.7f) * yaw(side * 36) * pitch(-14), side, {.size = 0.5f, .brow = kFace},
            motion);
    }
    return head * sized(0.65f);
}

mat4 fox(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kCoat = patterned(0xf07a24, patterns::bellied, 1, rgb(0xfff2e0));
    const Quadruped q(m, place, motion, {.scale = 0.92f, .halfLength = 6, .halfWidth = 2.6f, .height = 10});
    m.blob(q.body * at(0, 0, 1), kCoat, {4.2f, 9.5f, 4.4f});
    m.blob(q.body * at(0, -7.5f, 1.5f), kWhite, {3.4f, 3, 4});
    q.dressLegs(patterned(0xf07a24, patterns::tipped, 1, rgb(0x342030)), kInk, 2.1f, 1);
    const float wag = 3 * motion.wave();
    // The tail is listed from its tip to its root. The wag fades from 1 through 0.6 and 0.2 to 0,
    // which bends it and keeps the root fixed.
    m.strand(q.body, patterned(0xf07a24, patterns::banded, 6.2f, rgb(0xfff2e0)),
             {{{wag, 23, 9}, 0.3f}, {{wag * 0.6f, 19, 5}, 3.8f}, {{wag * 0.2f, 13.5f, 2.5f}, 3.4f}, {{0, 8, 2}, 1.4f}});
    // The fox looks from side to side only when idle; in other acts its head points straight
    // ahead.
    const mat4 head = q.body * at(0, -10, 7) * yaw(motion.act == Act::idle ? 18 * motion.wave() : 0);
    m.blob(head, kCoat, {5.2f, 4.6f, 4.3f});
    m.rod(head, kCoat, {0, -2.5f, -1}, {0, -7.4f, -1.4f}, 2.7f, 1);
    m.ball(head * at(0, -8.3f, -1), kInk, 0.95f);
    for (const float side : kSides) {
        m.rod(head * sized(1, 0.6f, 1), patterned(0xf07a24, patterns::tipped, 1, rgb(0x342030)), {side * 3, 1, 3},
              {side * 4.4f, 1.5f, 9}, 2.3f, 0.2f);
        m.rod(head, kWhite, {side * 3.4f, -1, -1.6f}, {side * 7, 0.5f, -2.4f}, 1.9f, 0.2f);
        eye(m, head * at(side * 2.4f, -3.8f, 1.1f) * yaw(side * 28) * pitch(-14), side, {.size = 0.48f, .brow = kCoat},
            motion);
    }
    return head * at(0, -1, 1.5f) * sized(0.68f);
}

} // namespace

std::vector<Role> beasts() {
    return {{"giant_rat", rat}, {"spider", spider, Disguise::bush}, {"sheep", sheep}, {"fox", fox}};
}

} // namespace bake::figures
