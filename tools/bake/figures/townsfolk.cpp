// Those of the kingdom who do not fight.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

mat4 taxCollector(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kSack = patterned(0xd2b074, patterns::mottled), kMustard = matte(0xf0b030);
    const Biped b(m, place, motion, Style::carry,
                  {.scale = 0.96f, .girth = 1.22f, .limb = 0.9f, .leg = 0.92f, .hunch = 4});
    torso(b, kMustard);
    // The paunch: a ball set low and forward on the chest, in the coat's colour so that it blends
    // in.
    m.ball(b.chest * at(0, -2.5f, -2.5f), kMustard, 8);
    skirt(b, {kBlue, kGold, 7});
    arms(b, kBlue, kBlue, kSkin);
    legs(b, kWhite, kInk);
    collar(b, kWhite, 2.4f);
    face(b, {.eye = {.size = 0.9f, .frown = -8}, .nose = 1.55f});
    // The rings of his spectacles. pitch(90) stands each ring up to face outwards, and the
    // distance 10.9 holds it just off the face.
    for (const float side : kSides)
        m.torus(onHead(b.head, side * 25, -3, 10.9f) * pitch(90), kGold, 3.1f, 0.42f);
    cap(b, hairOf(0xb4aca4), {.brow = 30, .ears = 100, .radius = 10.8f, .fringe = 14});
    m.blob(b.head * roll(-12) * at(0, 0.5f, 9), kBlue, {12.5f, 12, 4});
    feather(m, b.head * at(8, 0, 10) * roll(25) * pitch(-30), kWhite, 14);
    // The sack hangs on the chest frame at y = 15, behind him, and bobs with the wave. Its neck
    // and coins are placed from this same matrix, so they follow it.
    const mat4 sack = b.chest * at(-4, 15, 5 + 0.8f * motion.wave(2));
    m.lump(sack, kSack, {10.5f, 9.5f, 11}, 0.07f);
    m.lathe(sack * pitch(12), kSack, {{4, 9}, {3.4f, 11}, {6, 14.5f}}, 12);
    // Five coins, 72 degrees apart, at height 14.5, which is where the sack's neck ends.
    for (int k = 0; k < 5; ++k)
        m.blob(sack * pitch(12) * yaw(72.f * float(k)) * at(2.4f, 0, 14.5f) * roll(35), kGold, {2.4f, 2.4f, 0.8f});
    m.blob(b.mainHand() * yaw(-40) * at(0, -1.5f, 4), kCrimson, {4.6f, 1.7f, 6}, 0.3f);
    // The ornament lies on the front of the crimson block: that block is centred at -1.5 and 1.7
    // deep to each side, so its face is at -3.2.
    m.blob(b.mainHand() * yaw(-40) * at(0, -3.2f, 4), kGold, {2.2f, 0.5f, 2.2f});
    return b.head;
}

mat4 king(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kErmine = patterned(0xf8f5ee, patterns::spotted, 0.45f, rgb(0xb8b0b4)),
                       kGrizzled = hairOf(0xdcd8d4);
    const Biped b(m, place, motion, Style::staff, {.scale = 1.05f, .girth = 1.22f});
    torso(b, kBlue);
    skirt(b, {kBlue, kGold, 14, 4});
    belt(b, kGold, kRed);
    // Sleeves here take the place of arms(), and the long skirt of 14 hides much of the legs.
    sleeves(b, kBlue, kErmine, kSkin);
    legs(b, kBlue, kDarkLeather);
    cape(b, {kRed, kErmine, 29, 8});
    collar(b, kErmine, 3.8f);
    face(b, {.eye = {.iris = matte(0x3a6ab8), .frown = -4, .brow = kWhite}, .nose = 1.45f});
    cap(b, kGrizzled, {.brow = 48, .ears = 105, .nape = 140, .radius = 10.9f, .fringe = 16});
    beard(b, kGrizzled, 7, 7.5f);
    crown(b, kGold, glossy(0xe82a48), 9);
    m.rod(b.mainHand(), kGold, {0, 0, -5}, {0, 0, 16}, 1, 1.3f);
    // The ball's lower edge is at 18 - 3.2 = 14.8, below the rod's end at 16, so no gap shows
    // between them.
    m.ball(b.mainHand() * at(0, 0, 18), glossy(0x3fa0ff), 3.2f);
    return b.head;
}

mat4 farmer(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kStraw = hairOf(0xecc868);
    const Biped b(m, place, motion, Style::thrust);
    torso(b, kLinen);
    tabard(b, kLeather, kLeather);
    arms(b, kLinen, kSkin, kSkin);
    legs(b, kBlue, kDarkLeather);
    face(b, {.eye = {.frown = -12}, .nose = 1.5f});
    cap(b, hairOf(0x9a5426), {.brow = 62, .radius = 10.6f, .fringe = 16});
    // The straw hat is one turned profile, from the brim at radius 17 up to radius 0 at 14.4,
    // which closes the top. It tips back with the pitch, leaving the fringe of the hair in sight.
    m.lathe(b.head * pitch(-16), kStraw, {{17, 5}, {10, 7.5f}, {8.4f, 12}, {4, 14}, {0, 14.4f}}, 20);
    m.rod(b.mainHand(), kWood, {0, 0, -16}, {0, 0, 22}, 1, 1);
    // Three tines start at 21, inside the haft that ends at 22. The outer ones swing out to 4.8
    // and come back to 4 at the tips, while the middle one stays straight.
    for (const float tine : {-4.f, 0.f, 4.f})
        m.tube(b.mainHand() * yaw(-30), kSteel, {0, 0, 21}, {tine * 1.2f, 0, 22}, {tine, 0, 33}, 0.9f, 0.3f);
    return b.head;
}

} // namespace

std::vector<Role> townsfolk() {
    // The advisor's faces ask for all three of these names, and the first of them serves two
    // speakers.
    return {{"tax_collector", taxCollector}, {"king", king}, {"farmer", farmer}};
}

} // namespace bake::figures
