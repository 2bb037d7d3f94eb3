// The kingdom's fighters at close quarters.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

// Shield outlines, mirrored about x = 0, with +y towards the top. The kite narrows to its point at
// y = -13 and is widest, 17 across, at y = 8; the tower stays 20 to 22 wide for most of its
// height.
const std::vector<vec2> kKite{{0, -13}, {6.5f, -4}, {8.5f, 8}, {0, 10.5f}, {-8.5f, 8}, {-6.5f, -4}};
const std::vector<vec2> kTower{{0, -17}, {10, -13}, {11, 12}, {0, 15}, {-11, 12}, {-10, -13}};

// Sixteen points, 22.5 degrees apart, alternate between the full radius and half of it, which
// makes eight rays. With radius 6 the tips lie at 6 and the notches at 3, and the first tip points
// along +y.
void sunburst(Model& m, const mat4& place, float radius) {
    std::vector<vec2> rays;
    for (int k = 0; k < 16; ++k)
        rays.push_back((k % 2 ? 0.5f : 1.f) * radius *
                       vec2(std::sin(kTau * float(k) / 16), std::cos(kTau * float(k) / 16)));
    m.blade(place, kGold, rays, {0, 0}, 1.4f);
}

// The figures in this file are built alike: the Biped comes first, because it fixes the pose and
// every part hangs on its joints, and the head's frame is returned at the end. The sword and its
// swoosh share the length 28, so change them together.
mat4 warrior(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::slash);
    torso(b, kBlue);
    skirt(b, {kBlue, kWhite});
    belt(b, kLeather, kGold);
    baldric(b, kLeather);
    arms(b, kMail, kSteel, kLeather);
    legs(b, kLinen, kLeather);
    pauldrons(b, kSteel, kSteel, 4.6f);
    face(b, {.eye = {.iris = matte(0x3a6ab8), .frown = 12}});
    rimmedCap(b, kSteel, kGold, {.brow = 60, .ears = 108, .nape = 122});
    m.blob(onHead(b.head, 0, 20, 10.8f), kGold, {1.1f, 0.8f, 3});
    plume(b, matte(0x3f86f5), {0, -1, 10.5f}, 5, 12, 3.4f);
    sword(m, b.mainHand(), kBlade, kGold, 28);
    roundShield(b, kBlue, kGold, 9);
    swoosh(b, 28);
    return b.head;
}

mat4 paladin(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kPlate = metallic(0xf4f2ea);
    const Biped b(m, place, motion, Style::smash, {.scale = 1.04f, .girth = 1.12f, .limb = 1.08f, .head = 0.96f});
    torso(b, kPlate);
    tabard(b, kWhite, kGold);
    belt(b, kGold, glossy(0x3fa0ff));
    arms(b, kPlate, kGold, kPlate);
    legs(b, kPlate, kGold);
    pauldrons(b, kGold, kPlate, 6.2f);
    cape(b, {kWhite, kBlue});
    face(b, {.eye = {.iris = matte(0x2f8fd8), .frown = 8, .brow = matte(0xc8922e)}});
    moustache(b, hairOf(0xe8b84a), 6);
    rimmedCap(b, kGold, kPlate, {.brow = 58, .ears = 122, .nape = 128});
    // Three feathers on each side of the helmet. `side` flips the offset, roll and yaw, so the
    // wings mirror each other. Along the fan the pitch goes -8, -35, -62 and the length 17, 14.5,
    // 12.
    for (const float side : kSides)
        for (const float fan : {0.f, 1.f, 2.f})
            feather(m, b.head * at(side * 10.5f, 0, 2) * roll(side * 24) * pitch(-8 - 27 * fan) * yaw(side * -20),
                    kWhite, 17 - 2.5f * fan);
    hammer(m, b.mainHand(), kPlate, kGold, 21, 4.6f);
    // shapedShield draws the shield and returns a frame on it, so this one line makes the shield
    // and then sets the emblem in that frame.
    sunburst(m, shapedShield(b, kWhite, kGold, kKite), 6);
    swoosh(b, 26, rgb(0xffeaa0));
    return b.head;
}

mat4 dwarrior(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kBlued = metallic(0x5672b4);
    const Biped b(m, place, motion, Style::sweep, {.scale = 1.03f, .girth = 1.08f, .limb = 1.05f});
    torso(b, kBlued);
    skirt(b, {kMail, kGold, 9});
    belt(b, kRed, kGold);
    arms(b, kMail, kBlued, kSteel);
    legs(b, kNavy, kBlued);
    pauldrons(b, kBlued, kGold, 6, 4);
    face(b, {.eye = {.frown = 22, .brow = kInk}, .mouth = Mouth::grim});
    rimmedCap(b, kBlued, kGold, {.brow = 64, .ears = 128, .nape = 132});
    // Nine tufts form a crest from front to back. The pitch runs from 32 down to 32 - 15 * 8 = -88
    // degrees, and the shift of 14 comes after it, so the tufts lie on an arc about the head's
    // centre. The two pale shades alternate.
    for (int k = 0; k < 9; ++k)
        m.blob(b.head * pitch(32 - 15.f * float(k)) * at(0, 0, 14), hairOf(k % 2 ? 0xf8f5ee : 0xf0e6d0),
               {1.9f, 2.8f, 4.8f}, 0.7f);
    // The haft passes through the hand and reaches 18 to either side of it.
    m.rod(b.mainHand(), kDarkWood, {0, 0, -18}, {0, 0, 18}, 1.2f, 1.2f);
    // Scaling only x and y makes the blade broader and leaves its length at 25. It starts 15 up
    // the haft, so its tip is at 15 + 25 = 40, the length given to the swoosh below.
    scimitar(m, b.mainHand() * at(0, 0, 15) * sized(1.35f, 1.35f, 1), kBlade, kGold, 25);
    swoosh(b, 40);
    return b.head;
}

mat4 defender(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::thrust, {.scale = 1.04f, .girth = 1.28f, .limb = 1.18f});
    torso(b, kSteel);
    tabard(b, kBlue, kGold);
    belt(b, kDarkLeather, kGold);
    arms(b, kSteel, kSteel, kIron);
    legs(b, kMail, kSteel);
    pauldrons(b, kSteel, kGold, 7);
    // All the helmet's parts use this tilted frame, so they nod together. No face is drawn for
    // this figure: the ink marks below stand for the eye slits and breathing holes.
    const mat4 helm = b.head * pitch(8);
    // The profile runs from the rim at -9 upwards and ends at radius 0, which closes the crown.
    m.lathe(helm, kSteel, {{10.8f, -9}, {10, -6}, {10.4f, 2}, {9.6f, 8}, {5, 10.5f}, {0, 11}}, 20);
    m.torus(helm * at(0, 0, 4.4f), kGold, 10.1f, 1);
    m.blob(helm * at(0, -10.2f, -1.5f), kGold, {1.2f, 1, 7}, 0.5f);
    for (const float side : kSides) {
        m.blob(helm * yaw(side * 27) * at(0, -10, 1), kInk, {3.8f, 0.9f, 1.3f}, 0.5f);
        for (const float round : {18.f, 30.f, 42.f})
            m.blob(helm * yaw(side * round) * at(0, -10, -4.2f), kInk, {0.5f, 0.5f, 1.4f});
    }
    // The middle feather is white and the outer two blue. Comparing a float with 0 is exact here
    // because the value comes straight from the list.
    for (const float fan : {-28.f, 0.f, 28.f})
        feather(m, helm * at(0, 0, 10) * roll(fan) * pitch(-12), fan == 0 ? kWhite : kBlue, 11);
    spear(m, b.mainHand(), kBlade, kBlue, 38);
    // A castle in one closed outline, laid on the frame shapedShield returns. The points go
    // counter-clockwise from the lower left; the three battlements reach y = 8 and the gaps
    // between them drop to 6. Keep the order, or the edges will cross.
    m.slab(shapedShield(b, kBlue, kSteel, kTower), kGold,
           {{-5, -8},
            {5, -8},
            {3.6f, 2},
            {6, 3},
            {6, 8},
            {3.4f, 8},
            {3.4f, 6},
            {1.3f, 6},
            {1.3f, 8},
            {-1.3f, 8},
            {-1.3f, 6},
            {-3.4f, 6},
            {-3.4f, 8},
            {-6, 8},
            {-6, 3},
            {-3.6f, 2}},
           0.7f);
    return b.head;
}

mat4 barbarian(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kChestnut = hairOf(0x70401f);
    const Biped b(m, place, motion, Style::chop,
                  {.scale = 1.03f, .girth = 1.2f, .limb = 1.22f, .head = 0.94f, .arm = 1.1f});
    brawn(b, kTan, kTan);
    skirt(b, {kFur, kLinen, 8, 2, 2.5f});
    belt(b, kBlue, kGold);
    baldric(b, kDarkLeather);
    arms(b, kTan, kLeather, kTan);
    legs(b, kTan, kFur);
    face(b, {.skin = kTan,
             .eye = {.iris = matte(0x2f8fd8), .frown = 24, .brow = kChestnut},
             .mouth = Mouth::grim,
             .nose = 1.3f});
    tresses(b, kChestnut, 13);
    beard(b, kChestnut, 6, 6);
    // With a radius of 11.6 the cap is a little wider than the one on the gnome, and its low ears
    // and nape values leave the long hair in view.
    rimmedCap(b, kSteel, kLeather, {.brow = 64, .ears = 76, .nape = 88, .radius = 11.6f});
    horns(m, b.head * sized(1.05f), kBone, {18, 0, 5}, {16, -2, 17}, 3);
    axe(m, b.mainHand(), kBlade, 25, 11, 2);
    swoosh(b, 29);
    return b.head;
}

mat4 bastard(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kScarf = matte(0xf08a22);
    const Biped b(m, place, motion, Style::greatsword,
                  {.scale = 1.04f, .girth = 1.08f, .limb = 1.12f, .head = 0.95f, .leg = 1.1f});
    brawn(b, kSkin, kSkin);
    skirt(b, {kNavy, kGold, 11, 4, 2});
    belt(b, kDarkLeather, kSteel);
    baldric(b, kDarkLeather);
    arms(b, kSkin, kLinen, kDarkLeather);
    legs(b, kSable, kDarkLeather);
    collar(b, kScarf, 3);
    // The scarf's loose end. The first knot is fixed at the neck, the middle one sways a little
    // and the last the most. The frame halves x, which flattens the strand and its sway too: a
    // shift of 4 at the tail shows as 2.
    m.strand(
        b.chest * sized(0.5f, 1, 1), kScarf,
        {{{0, 6, 8}, 2.5f}, {{motion.wave(), 14, 6}, 3}, {{4 * motion.wave(1, 0.2f), 22, 2 + 2 * motion.wave()}, 1}});
    face(b, {.eye = {.frown = 20, .brow = kInk}});
    // An eye patch, placed at -25 degrees to cover one of the eyes drawn by face(), with a thin
    // tilted ring as its strap.
    m.blob(onHead(b.head, -25, -3), kInk, {3, 1.5f, 3.1f});
    m.torus(b.head * roll(-24) * at(0, 0, 1.2f), kInk, 9.9f, 0.55f);
    spikyHair(b, hairOf(0x3a3448), 6);
    sword(m, b.mainHand(), kBlade, kIron, 41, 4.6f);
    swoosh(b, 41);
    return b.head;
}

mat4 highElf(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kTeal = matte(0x1fb0b4);
    const Biped b(m, place, motion, Style::twin,
                  {.girth = 0.86f, .limb = 0.85f, .head = 0.92f, .leg = 1.25f, .arm = 1.08f});
    torso(b, kGold);
    skirt(b, {kTeal, kWhite, 11, 3.5f, 4});
    belt(b, kWhite, kTeal);
    arms(b, kTeal, kGold, kSkin);
    legs(b, kWhite, kGold);
    pauldrons(b, kGold, kWhite, 4.4f);
    face(b, {.eye = {.iris = kTeal, .frown = 14, .brow = matte(0xb8b4c0)}, .nose = 0.8f, .ears = 9});
    longHair(b, hairOf(0xf2f0f6), 19);
    m.torus(b.head * at(0, 0, 5) * pitch(6), kGold, 10.4f, 0.9f);
    m.blade(b.head * at(0, -11, 5) * pitch(-12), kGold,
            {{0, -2.5f}, {3, 1}, {7, 7}, {2, 4}, {0, 12}, {-2, 4}, {-7, 7}, {-3, 1}}, {0, 2}, 1.4f);
    // This style fights with both hands, so the blades go on each arm's tip and not on mainHand().
    for (const Limb& arm : b.arms)
        scimitar(m, arm.tip, kBlade, kGold, 23);
    swoosh(b, 24, rgb(0xc8fbff));
    return b.head;
}

mat4 gnome(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kGinger = hairOf(0xe8702a);
    const Biped b(m, place, motion, Style::smash,
                  {.scale = 0.88f, .girth = 1.3f, .limb = 1.15f, .head = 1.05f, .leg = 0.72f});
    torso(b, kBlue);
    tabard(b, kLeather, kLeather);
    belt(b, kDarkLeather, kGold);
    arms(b, kBlue, kSkin, kLeather);
    legs(b, kNavy, kDarkLeather);
    face(b, {.eye = {.brow = kGinger}, .nose = 1.6f});
    beard(b, kGinger, 14, 8.5f);
    cap(b, kGinger, {.brow = 40, .nape = 135, .radius = 10.6f, .fringe = 16});
    // The helmet's radius of 11.4 clears the hair's 10.6, so the two surfaces do not cut through
    // each other. Its nape of 90 against the hair's 135 lets the hair show below the rim.
    rimmedCap(b, metallic(0xe0a040), kLeather, {.brow = 60, .ears = 78, .nape = 90, .radius = 11.4f});
    m.blob(onHead(b.head, 0, 46, 12), kIron, {3.4f, 2.4f, 3.4f}, 0.7f);
    // The lamp's glass sits 13.4 from the head's centre and its iron mount 12, so the ball stands
    // out in front.
    m.ball(onHead(b.head, 0, 46, 13.4f), kSulphur, 2.2f);
    hammer(m, b.mainHand(), kSteel, kIron, 19, 5.6f);
    swoosh(b, 25);
    return b.head;
}

} // namespace

// The strings are the names by which the rest of the program asks for a figure: the advisor's
// faces request "warrior" and "gnom". They need not match the function names, and changing one
// means changing its users.
std::vector<Role> soldiers() {
    return {{"warrior", warrior},     {"paladin", paladin}, {"dwarrior", dwarrior}, {"warrior_defender", defender},
            {"barbarian", barbarian}, {"bastard", bastard}, {"highelf", highElf},   {"gnom", gnome}};
}

} // namespace bake::figures
