/*
 * Builds everything on a figure's head: face, skull, hair, hats and horns. All parts share the
 * head's frame, with its origin in the middle of a ball of radius 10, negative y towards the face
 * and z up. Skin features are placed by angles through onHead(), while hair and headgear mostly
 * grow from onCap(), a shell cut off at different heights in front, at the sides and behind.
 * Nothing is kept between calls: each part reads the pose and motion of the body it is given and
 * adds its shapes to the model.
 */
#include "figures/head.hpp"

#include "figures/body.hpp"

namespace bake::figures {
namespace {

constexpr float kEyeRound = 25, kEyeUp = -3;
constexpr Material kEyeWhite{{1.25f, 1.25f, 1.2f, 1}}; // brighter than white, to stay clear under a brim

void tooth(Model& m, const mat4& place, float length, float width) {
    m.rod(place, kWhite, {0, -0.6f, 0}, {0, -0.9f, -length}, width, 0.2f);
}

void laugh(Model& m, const mat4& place) {
    m.slab(place, kMaw,
           {{-3.5f, 1.1f},
            {0, 0.6f},
            {3.5f, 1.1f},
            {2.9f, -0.7f},
            {1.6f, -1.9f},
            {0, -2.3f},
            {-1.6f, -1.9f},
            {-2.9f, -0.7f}},
           0.2f);
    m.tube(place, kEyeWhite, {-2.6f, -0.1f, 0.55f}, {0, -0.2f, 0}, {2.6f, -0.1f, 0.55f}, 0.42f, 0.42f);
    m.blob(place * at(0, -0.15f, -1.5f), kTongue, {1.5f, 0.25f, 0.65f});
}

// The order of the cases matters. A grin returns first and keeps its teeth in every act, then
// cheering turns most other mouths into a laugh, and only then does shouting choose between an
// open and a closed mouth.
void mouth(const Biped& b, Mouth kind) {
    if (kind == Mouth::none) return;
    Model& m = b.model;
    const mat4 place = onHead(b.head, 0, -33);
    const float open = b.pose.shout;
    if (kind == Mouth::grin) {
        m.blob(place * at(0, 0.7f, 0), kMaw, {5.4f, 1.5f, 1.6f + open});
        // The teeth sit at -27 degrees, above the maw's centre at -33, so they hang from its upper
        // edge.
        for (const float round : {-21.f, -7.f, 7.f, 21.f})
            tooth(m, onHead(b.head, round, -27), 1.8f, 0.85f);
        return;
    }
    // Fangs are kept out because this return would skip the teeth added at the end.
    if (b.motion.act == Act::cheer && kind != Mouth::fangs) return laugh(m, place);
    // A shout of 0.3 or less still counts as closed. At 1 the maw is 2.1 high from its middle and
    // the tongue sinks by 1.
    if (open > 0.3f) {
        m.blob(place, kMaw, {2.5f, 0.8f, 0.8f + 1.3f * open});
        m.blob(place * at(0, -0.4f, -open), kTongue, {1.5f, 0.5f, 0.7f});
    } else if (kind == Mouth::lips) {
        m.blob(place, matte(0xd8485a), {1.8f, 0.6f, 0.8f});
    } else {
        // The middle point makes the mood: lowered by 1.5 it smiles, raised by 0.9 it looks stern.
        const float curve = kind == Mouth::smile ? -1.5f : 0.9f;
        m.tube(place, kMaw, {-2.4f, 0.2f, 0}, {0, -0.5f, curve}, {2.4f, 0.2f, 0}, 0.42f, 0.42f);
    }
    if (kind == Mouth::fangs)
        for (const float side : kSides)
            tooth(m, place * at(side * 1.7f, 0, 0.3f), 2.4f, 0.65f);
}

void ears(const Biped& b, const Face& look) {
    for (const float side : kSides) {
        // Zero means a plain round ear; any other value is the length of a pointed one.
        if (look.ears == 0) {
            b.model.blob(b.head * at(side * 10, 0.5f, -1.5f), look.skin, {1.5f, 1.6f, 2.3f});
            continue;
        }
        const mat4 ear = b.head * at(side * 8.5f, 0.5f, -1.5f) * yaw(side * 22) *
                         roll(side * (62 + 4 * b.motion.wave(2))) * yaw(side * -25);
        // Longer ears are wider too: a length of 5 gives 2.3, and 15 gives 4.3.
        const float width = 1.3f + 0.2f * look.ears;
        b.model.strand(
            ear * sized(1, 0.45f, 1), look.skin,
            {{{0, 0, 0}, width * 0.7f}, {{0, 0, look.ears * 0.38f}, width}, {{-side, 0, look.ears + 1}, 0.2f}});
        // The inner ear lies towards the front, tinted from the skin so that it suits any hue.
        b.model.blob(ear * at(0, -width * 0.36f, look.ears * 0.42f), {mix(look.skin.colour, rgb(0xc04a50), 0.45f)},
                     {width * 0.5f, 0.5f, look.ears * 0.27f});
    }
}

// Maps u, once round the head, and v, from crown to edge, to a point on the shell. Here u = 0.5 is
// the front, while 0 and 1 both lie at the nape. At v = 0 all points meet at the crown.
vec3 onCap(const Cap& cut, float u, float v) {
    const float round = u * kTau, fromNose = std::abs(u - 0.5f) * 2;
    // The edge holds the brow's angle for the first quarter of the way from the nose, reaches the
    // ears' at 0.47 and the nape's at 0.8.
    const float edge =
        mix(mix(cut.brow, cut.ears, smoothstep(0.25f, 0.47f, fromNose)), cut.nape, smoothstep(0.48f, 0.8f, fromNose));
    // The fringe swings evenly about the edge: where zigzag runs from 0 to 1, a brow of 54 with a
    // fringe of 14 goes from 47 to 61 degrees.
    const float down = glm::radians(v * (edge + cut.fringe * (zigzag(u, 12) - 0.5f)));
    return cut.radius * vec3(std::sin(down) * -std::sin(round), std::sin(down) * std::cos(round), std::cos(down));
}

} // namespace

// Moves out from the centre first and turns afterwards, so the result's own negative y points away
// from the head. Whatever is built there faces outwards. A negative `up` goes below the middle.
mat4 onHead(const mat4& head, float round, float up, float radius) {
    return head * yaw(round) * pitch(-up) * at(0, -radius, 0);
}

void eye(Model& m, const mat4& place, float side, const Eye& look, const Motion& motion) {
    const mat4 socket = place * sized(look.size);
    // Shortly into death the eye becomes a cross of two rods, and the return leaves out the brow.
    if (motion.dies() && motion.t > 0.1f) {
        for (const float slant : kSides)
            m.rod(socket, kInk, {-1.6f, -0.3f, slant * 1.6f}, {1.6f, -0.3f, -slant * 1.6f}, 0.5f, 0.5f);
        return;
    }
    // A glowing iris gets a slanted dark socket and a slit pupil in place of the white and round
    // pupil.
    if (look.iris.glow > 0) {
        const mat4 slanted = socket * roll(-side * look.frown * 0.6f);
        m.blob(slanted, kInk, {2.9f, 0.7f, 2.3f});
        m.blob(slanted * at(0, -0.4f, 0), look.iris, {2.2f, 0.6f, 1.65f});
        m.blob(socket * at(-side * 0.3f, -0.85f, 0), kInk, {0.55f, 0.3f, 1.25f});
    } else {
        // Each layer reaches further forward than the one before, or it would be swallowed: the
        // fronts lie at about y -0.5, -0.75, -0.95, -1.07 and -1.33.
        m.blob(socket * at(0, 0.1f, 0.35f), kInk, {2.4f, 0.6f, 2.7f});
        m.blob(socket, kEyeWhite, {2.2f, 0.75f, 2.55f});
        m.blob(socket * at(-side * 0.35f, -0.4f, -0.05f), look.iris, {1.55f, 0.55f, 2.05f});
        m.blob(socket * at(-side * 0.35f, -0.65f, -0.05f), kInk, {0.95f, 0.42f, 1.35f});
        // The shift of 0.5 ignores the side, so both eyes catch the light from the same direction.
        m.ball(socket * at(-side * 0.35f - 0.5f, -0.85f, 0.8f), kEyeWhite, 0.48f);
    }
    // Winding up and striking add up to 12 degrees each to the frown. The brow also drops by 0.04
    // per degree, so a frown of 12 lowers it from 3.6 to 3.12.
    const float frown = look.frown + 12 * (motion.windup() + motion.blow());
    m.tube(socket * at(0, -0.3f, 3.6f - 0.04f * frown) * roll(-side * frown), look.brow, {-side * 2.2f, -0.3f, 0},
           {0, -0.4f, 0.7f}, {side * 2.6f, 0.6f, 0}, 0.85f, 0.5f);
}

void face(const Biped& b, const Face& look) {
    Model& m = b.model;
    // The radius that onHead() placements, caps and portraits count on.
    m.ball(b.head, look.skin, 10);
    for (const float side : kSides)
        eye(m, onHead(b.head, side * kEyeRound, kEyeUp), side, look.eye, b.motion);
    const Material nose{mix(look.skin.colour, look.skin.colour * rgb(0xffb8a8), 0.45f)};
    // Above 1.6 the nose is a drooping tube: a size of 2 puts its tip 5.8 out and 2.4 down.
    // Smaller sizes only scale a button.
    if (look.nose > 1.6f)
        m.tube(onHead(b.head, 0, -11), nose, {0, 0.5f, 0}, {0, -2.2f * look.nose, 0.6f}, {0, -2.9f * look.nose, -2.4f},
               2.2f, 0.7f);
    else
        m.blob(onHead(b.head, 0, -16), nose, vec3(1.5f, 1.6f, 1.35f) * look.nose);
    mouth(b, look.mouth);
    ears(b, look);
}

// Takes a place rather than a body, so it serves both as a living skull's head and as an ornament
// on staffs and shields.
void trophySkull(Model& m, const mat4& place, const Material& eyeLight) {
    m.blob(place * at(0, 0, 1), kBone, {10, 9.8f, 9}, 0.92f);
    m.blob(place * at(0, -4, -5.5f), kBone, {6, 5.2f, 3}, 0.65f);
    for (const float side : kSides) {
        const mat4 socket = onHead(place, side * 27, -2, 9.4f) * roll(-side * 22);
        m.blob(socket, kInk, {3.4f, 1.2f, 2.9f});
        m.ball(socket * at(0, -0.6f, 0), eyeLight, 1.25f);
    }
    m.blade(place * at(0, -9.3f, -4), kInk, {{-1.3f, -0.8f}, {1.3f, -0.8f}, {0, 1.8f}}, {0, 0}, 0.8f);
    for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f})
        m.rod(place, kInk, {x, -9.1f, -6}, {x, -8.5f, -8}, 0.28f, 0.28f);
}

void skull(const Biped& b, const Material& eyeLight) {
    // The light in the eyes goes out once the fall is more than half done.
    trophySkull(b.model, b.head, b.motion.fall() > 0.5f ? kInk : eyeLight);
    const float gape = 8 + 20 * b.pose.shout + 5 * b.motion.wave(2);
    // The pitch stands between two moves, so the jaw swings about a hinge at the back and not
    // about its own middle.
    b.model.blob(b.head * at(0, 1, -6.5f) * pitch(gape) * at(0, -4.6f, -2), kBone, {5.4f, 5, 1.6f}, 0.65f);
}

void tuskedJaw(const Biped& b, const Material& skin, float tusk) {
    const mat4 jaw = b.head * at(0, 0, -4) * pitch(16 * b.pose.shout) * at(0, -4, -3);
    // The maw hangs on the head, not on the jaw, so the dark gap opens as the jaw drops.
    b.model.blob(b.head * at(0, -5, -4.6f), kMaw, {7, 5.2f, 2});
    b.model.blob(jaw, skin, {9.4f, 7.6f, 3.8f}, 0.7f);
    for (const float side : kSides) {
        b.model.tube(jaw, kBone, {side * 5.6f, -5.8f, 2}, {side * 7, -8, 2 + tusk / 2}, {side * 7, -7.4f, 2 + tusk},
                     1.7f, 0.25f);
        b.model.blob(jaw * at(side * 1.8f, -6.4f, 3.6f), kBone, {1.1f, 0.7f, 1.2f}, 0.6f);
    }
}

void cap(const Biped& b, const Material& material, const Cap& cut) {
    b.model.surface(b.head, material, {24, 8}, [&](float u, float v) { return onCap(cut, u, v); });
}

void rimmedCap(const Biped& b, const Material& material, const Material& rim, const Cap& cut) {
    constexpr int kKnots = 24;
    cap(b, material, cut);
    std::vector<Knot> edge;
    // Runs to 24 inclusive, so the last knot falls on the first and closes the rim. The count
    // equals the cap's columns, and v = 1 keeps the knots on its edge.
    for (int k = 0; k <= kKnots; ++k)
        edge.push_back({onCap(cut, float(k) / kKnots, 1), 1.1f});
    b.model.strand(b.head, rim, edge);
}

void hair(const Biped& b, const Material& material) {
    cap(b, material, {.brow = 54, .ears = 92, .nape = 132, .radius = 10.9f, .fringe = 14});
    // The uneven angles keep the forelocks from looking mirrored.
    for (const float round : {-38.f, -12.f, 16.f, 40.f})
        b.model.tube(b.head * yaw(round), material, {0, -4, 9}, {1, -10.5f, 9.5f}, {2.2f, -9.8f, 4.4f}, 2.8f, 0.5f);
}

void tresses(const Biped& b, const Material& material, float length) {
    for (const float round : {-105.f, -70.f, -35.f, 0.f, 35.f, 70.f, 105.f}) {
        // The phase depends on the angle, so the locks sway one after another instead of as one
        // sheet.
        const float swing = (b.motion.walks() ? 1.6f : 0.6f) * b.motion.wave(1, round / 400);
        // Yaw 0 is the back of the head, so the locks at 105 degrees hang beside the face. They
        // are cut to 0.65, 11.05 for a length of 17, to leave it clear.
        const float drop = std::abs(round) > 100 ? 0.65f * length : length;
        b.model.strand(b.head * yaw(round), material,
                       {{{0, 6, 3.5f}, 3.6f},
                        {{0, 9, -3}, 3.2f},
                        {{swing / 2, 9.5f, -drop * 0.65f}, 2.9f},
                        {{swing, 12.5f, -drop}, 0.4f}});
    }
}

void longHair(const Biped& b, const Material& material, float length) {
    hair(b, material);
    tresses(b, material, length);
}

void spikyHair(const Biped& b, const Material& material, float length) {
    hair(b, material);
    for (int k = 0; k < 11; ++k) {
        // Turning by the golden angle while leaning out 5.5 degrees more each time spreads the
        // spikes in a spiral, from 14 to 69 degrees, without rows.
        const mat4 root = b.head * pitch(-24) * yaw(float(k) * 137.5f) * pitch(14 + 5.5f * float(k));
        b.model.rod(root, material, {0, 0, 8.5f}, {0, 1, 10 + length}, 3.3f, 0.3f);
    }
}

// The root stays put; the third knot takes half the swing and the tip all of it, and a blow throws
// the tip up to 3 further back.
void plume(const Biped& b, const Material& material, vec3 root, float rise, float drop, float thickness) {
    const float swing = (b.motion.walks() ? 2.4f : 0.9f) * b.motion.wave(1, 0.2f);
    b.model.strand(b.head * at(root), material,
                   {{{0, 0, 0}, thickness * 0.5f},
                    {{0, 3, rise}, thickness},
                    {{swing / 2, 9, rise - 0.25f * drop}, thickness * 0.95f},
                    {{swing, 13 + 3 * b.motion.blow(), rise - drop}, 0.4f}});
}

void beard(const Biped& b, const Material& material, float length, float width) {
    const float wag = 0.7f * b.motion.wave(1, 0.15f);
    b.model.strand(b.head * sized(1, 0.85f, 1), material,
                   {{{0, -6, -8}, width * 0.75f},
                    {{0, -9.5f, -8 - length * 0.4f}, width * 0.72f},
                    {{wag, -14, -8 - length}, 0.5f}});
    for (const float side : kSides)
        b.model.tube(b.head, material, {side * 9, -2, -1.5f}, {side * 8.4f, -5, -7.5f},
                     {side * 3, -8, -9 - length * 0.3f}, 1.8f, width * 0.45f);
    // Comes with every beard, its span set by the width, so callers need not add one.
    moustache(b, material, width);
}

void moustache(const Biped& b, const Material& material, float span) {
    for (const float side : kSides)
        b.model.strand(b.head, material,
                       {{{side * 0.7f, -9.8f, -4.3f}, 1},
                        {{side * span * 0.5f, -9.8f, -5.4f}, 1.5f},
                        {{side * span * 1.1f, -8.6f, -4.2f}, 0.3f}});
}

void hood(const Biped& b, const Material& cloth, const Material& rim, float peak) {
    rimmedCap(b, cloth, rim, {.brow = 56, .ears = 140, .nape = 150, .radius = 11.8f});
    b.model.tube(b.head, cloth, {0, 4, 4.5f}, {0, 8 + peak * 0.6f, 11},
                 {b.motion.wave(1, 0.2f), 10 + peak, 7 - peak * 0.6f}, 7, 0.5f);
    collar(b, cloth);
}

void pointedHat(const Biped& b, const Material& felt, const Material& band, float brim, float height) {
    const mat4 hat = b.head * pitch(-14) * at(0, 0, 5.6f);
    b.model.surface(hat, felt, {24, 3}, [&](float u, float v) {
        const float radius = mix(7.f, brim, v);
        // At the outer edge the cosine lifts the brim by 1.2 at the sides and dips it by 1.2 in
        // front and behind; at the inner edge it has no effect.
        return vec3(radius * std::cos(u * kTau), radius * std::sin(u * kTau),
                    1 - v + 1.2f * v * v * std::cos(2 * u * kTau));
    });
    b.model.lathe(hat, felt, {{9, 0}, {7.4f, 4.5f}, {5.2f, height * 0.5f}});
    // Its radius is a little larger than the felt's at the same height, so the band shows.
    b.model.lathe(hat, band, {{9.3f, 0.6f}, {8.1f, 3.8f}, {7, 3.8f}});
    const float nod = b.motion.wave(1, 0.25f);
    // Starts at 0.42 of the height, inside the cone that ends at 0.5, to hide the joint before the
    // tip bends back.
    b.model.strand(hat, felt,
                   {{{0, 0, height * 0.42f}, 5.5f},
                    {{0, 1.5f, height * 0.78f}, 3.4f},
                    {{1, 6, height}, 1.9f},
                    {{2 + nod, 11.5f, height * 0.82f}, 0.3f}});
}

void crown(const Biped& b, const Material& metal, const Material& jewel, float height) {
    const mat4 place = b.head * pitch(-8) * at(0, 0, 6.4f);
    b.model.surface(place, metal, {28, 2}, [&](float u, float v) {
        // The teeth rise from 0.42 of the height to all of it, and the wall leans out as it
        // climbs: at a rise of 10 the radius is 11.6.
        const float rise = v * height * (0.42f + 0.58f * zigzag(u, 7)), radius = 8.8f + 0.28f * rise;
        return vec3(radius * std::sin(u * kTau), -radius * std::cos(u * kTau), rise);
    });
    b.model.torus(place, metal, 8.9f, 1.1f);
    b.model.ball(place * at(0, -9.6f, 2.4f), jewel, 1.6f);
}

// `bend` and `tip` describe one horn and the mirror makes the other. The root lies about 9.2 from
// the centre, inside a head of radius 10.
void horns(Model& m, const mat4& head, const Material& horn, vec3 bend, vec3 tip, float thickness) {
    for (const float side : kSides)
        m.tube(head * sized(side, 1, 1), horn, {7, 0, 6}, bend, tip, thickness, 0.25f);
}

void feather(Model& m, const mat4& place, const Material& vane, float length) {
    // The flattening also scales the tip's bend, so 3 becomes 1.2.
    m.strand(place * sized(1, 0.4f, 1), vane,
             {{{0, 0, 0}, 0.5f}, {{0, 0, length * 0.55f}, length * 0.17f}, {{0, 3, length}, 0.3f}});
}

} // namespace bake::figures
