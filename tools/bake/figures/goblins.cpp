// The tribes of the hills. Their skins are yellower or bluer than any grass, so that they stand out on it.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

constexpr Material kGoblinSkin = matte(0xb4cc38), kGoblinBelly = matte(0xd6e070);
// Shared by the goblin, the archer, the sniper and the shaman; the warrior and the orc bring
// builds of their own.
constexpr Build kScrawny{
    .scale = 0.95f, .girth = 0.9f, .limb = 0.76f, .head = 1.1f, .leg = 0.9f, .arm = 1.1f, .hunch = 14};

// The brow is a darker shade of the given skin, so it suits each tribe's hue. A nose of 2 is above
// the 1.6 at which face() changes from a button to a long hooked nose.
void goblinFace(const Biped& b, const Material& skin) {
    face(b, {.skin = skin,
             .eye = {kEmber, 1.05f, 22, {darker(skin.colour, 0.55f)}},
             .mouth = Mouth::grin,
             .nose = 2,
             .ears = 15});
}

// Includes the face, so callers add only headgear, gear and weapon. The warrior calls goblinFace()
// by itself, since its torso and forearms are not bare skin.
void goblinBody(const Biped& b, const Material& skin, const Material& loincloth) {
    torso(b, skin);
    skirt(b, {loincloth, loincloth, 8, 2, 3.5f});
    belt(b, kDarkLeather, kBone);
    arms(b, skin, skin, skin);
    legs(b, skin, skin);
    goblinFace(b, skin);
}

mat4 goblin(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::smash, kScrawny);
    goblinBody(b, kGoblinSkin, kCrimson);
    m.blob(b.chest * at(0, -3, -0.5f), kGoblinBelly, {5.2f, 4, 6});
    // A crest of five spikes in steps of 22 degrees, from 22 forward of the crown to 66 behind it.
    for (int k = 0; k < 5; ++k)
        m.rod(b.head * pitch(22 - 22.f * float(k)), kRed, {0, 0, 9}, {0, 1.5f, 17}, 2.3f, 0.3f);
    club(m, b.mainHand(), kWood, kBone, 23, 4.2f);
    swoosh(b, 24);
    return b.head;
}

mat4 goblinArcher(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::bow, kScrawny);
    goblinBody(b, kGoblinSkin, kLeather);
    baldric(b, kDarkLeather);
    collar(b, kCrimson, 2.2f);
    rimmedCap(b, kCrimson, kDarkLeather, {.brow = 56, .ears = 74, .nape = 110, .radius = 10.6f});
    // Only the last knot takes the wave, so the cap's tip flops while its base stays on the head.
    m.strand(b.head, kCrimson,
             {{{0, 1, 6}, 7}, {{0, 4, 14}, 4}, {{0, 11, 16}, 2.2f}, {{2 * motion.wave(), 16, 10}, 0.8f}});
    quiver(b, kFur, kRed);
    bow(b, kDarkWood, kBone, 15, 2);
    return b.head;
}

mat4 goblinSniper(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kSallow = matte(0xd0c444);
    const Biped b(m, place, motion, Style::crossbow, kScrawny);
    goblinBody(b, kSallow, kSable);
    cape(b, {kSable, kCrimson, 20, 5, 5});
    collar(b, kSable);
    // Nearly the spot where face() puts one of the eyes (25, -3), so the lens covers it. The pitch
    // turns the lathe's axis from up to straight out of the face.
    const mat4 lens = onHead(b.head, 25, -2) * pitch(90);
    m.lathe(lens, metallic(0xc8842c), {{3.8f, -1}, {3.6f, 4}, {2.6f, 4}}, 12);
    m.blob(lens * at(0, 0, 3.6f), kEmber, {2.7f, 2.7f, 0.8f});
    // The crown, band and feather all hang on this tilted frame and move together.
    const mat4 hat = b.head * pitch(-14);
    m.lathe(hat, kSable, {{14, 7}, {8, 6.5f}, {7, 11}, {8.4f, 17}, {0, 17.4f}});
    m.torus(hat * at(0, 0, 8.6f), kCrimson, 7.5f, 1.3f);
    feather(m, hat * at(7, 2, 9) * pitch(-35), kRed, 15);
    crossbow(b, kWood, kBone, 28);
    return b.head;
}

mat4 goblinShaman(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kMossy = matte(0x7cc49a);
    const Biped b(m, place, motion, Style::staff, kScrawny);
    goblinBody(b, kMossy, kViolet);
    // A second skirt over the loincloth of goblinBody(), with all three numbers larger than the 8,
    // 2 and 3.5 used there.
    skirt(b, {hairOf(0xd8a848), hairOf(0xd8a848), 12, 5, 4});
    // Seven feathers fan from -63 to 63 degrees, 16 long in the middle and 13 at the ends. Odd
    // ones lean back in yellow and even ones forward in red; a negative odd k leaves -1, which
    // still counts as true.
    for (int k = -3; k <= 3; ++k) {
        const mat4 quill = b.head * at(0, 1, 1) * pitch(k % 2 ? -22.f : 10.f) *
                           roll(21.f * float(k) + 2 * motion.wave()) * at(0, 0, 8);
        feather(m, quill, k % 2 ? matte(0xffc02e) : kRed, 16 - std::abs(float(k)));
        // The same loop strings seven bone teeth round the chest, 20 degrees apart.
        m.rod(b.chest * yaw(20.f * float(k)), kBone, {0, -6, 6}, {0, -8, 2}, 1.1f, 0.2f);
    }
    m.torus(b.head * at(0, 0, 6), kViolet, 8, 1.5f);
    const mat4 top = staff(b, kDarkWood, 22) * at(0, 0, 3);
    // Skull and horns must share the scale of 0.45, because the horns' points are given for a head
    // of full size.
    trophySkull(m, top * sized(0.45f), kVenom);
    horns(m, top * sized(0.45f), kBone, {20, 0, 4}, {16, 0, 20}, 3.4f);
    orb(b, top * at(0, 0, 8), kVenom, 2);
    return b.head;
}

mat4 goblinWarrior(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::thrust,
                  {.scale = 0.98f, .girth = 1.1f, .limb = 0.92f, .head = 1.06f, .leg = 0.9f, .hunch = 9});
    torso(b, kIron);
    skirt(b, {kCrimson, kDarkLeather, 8, 2, 3});
    belt(b, kDarkLeather, kRust);
    arms(b, kGoblinSkin, kDarkLeather, kGoblinSkin);
    legs(b, kGoblinSkin, kIron);
    pauldrons(b, kIron, kRust, 5, 4);
    goblinFace(b, kGoblinSkin);
    rimmedCap(b, kIron, kRust, {.brow = 66, .ears = 76, .nape = 115});
    m.rod(b.head, kRust, {0, 0, 10}, {0, 0, 19}, 2.6f, 0.2f);
    spear(m, b.mainHand(), kRust, kCrimson, 33);
    const mat4 boss = shapedShield(b, patterned(0xb02a30, patterns::planks), kIron,
                                   {{-5, -11}, {5, -11}, {9, 0}, {7, 10}, {0, 7}, {-7, 10}, {-9, 0}});
    // Squeezed to 0.25 in depth against 0.4 across, so the skull lies on the shield like a relief.
    trophySkull(m, boss * sized(0.4f, 0.25f, 0.4f), kInk);
    return b.head;
}

mat4 orc(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kHide = matte(0x4f9468);
    const Biped b(m, place, motion, Style::chop,
                  {.scale = 1.1f, .girth = 1.35f, .limb = 1.35f, .head = 0.84f, .arm = 1.2f, .hunch = 10});
    brawn(b, kHide, matte(0x6cae7c));
    skirt(b, {kCrimson, kSable, 9, 2, 3});
    belt(b, kIron, kBone);
    baldric(b, kDarkLeather);
    arms(b, kHide, kIron, kHide);
    legs(b, kSable, kIron);
    pauldrons(b, kIron, kBone, 7, 7);
    // The mouth is none because tuskedJaw() brings its own maw and teeth; any other kind would
    // show a second mouth.
    face(b, {.skin = kHide, .eye = {kEmber, 0.95f, 26, kInk}, .mouth = Mouth::none, .nose = 1.5f, .ears = 7});
    tuskedJaw(b, kHide, 6);
    // A ring round the root of the topknot, which the plume below starts at z 10.
    m.torus(b.head * at(0, 1, 10.5f), kCrimson, 2.4f, 1.2f);
    plume(b, hairOf(0x2c2838), {0, 1, 10}, 6, 12, 3.4f);
    cleaver(m, b.mainHand(), kRust, 30);
    swoosh(b, 30);
    return b.head;
}

} // namespace

// The shaman and the orc name no disguise and so keep the default; the other four hide as bushes.
std::vector<Role> goblins() {
    return {{"goblin", goblin, Disguise::bush},
            {"goblin_archer", goblinArcher, Disguise::bush},
            {"goblin_sniper", goblinSniper, Disguise::bush},
            {"goblin_shaman", goblinShaman},
            {"goblin_warrior", goblinWarrior, Disguise::bush},
            {"orc", orc}};
}

} // namespace bake::figures
