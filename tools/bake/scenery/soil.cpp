// How each soil looks, point by point.
#include "core/noise.hpp"
#include "scenery/ground.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

// A point among irregular plates one unit across.
struct Plate {
    float tone;     // from 0 to 1, the same all over a plate
    float toEdge;   // the distance to the nearest crack
    float lighting; // 1 where the nearest crack lies towards the sun, -1 where it lies away from it
};

Plate plateAt(vec2 point) {
    const ivec2 home = glm::floor(point);
    vec2 nearest{9}, second{9};
    float tone = 0;
    for (int k = 0; k < 9; ++k) {
        const ivec2 cell = home + ivec2(k % 3 - 1, k / 3 - 1);
        const vec2 offset =
            vec2(cell) + 0.1f + 0.8f * vec2(hashed(cell.x, cell.y, 1), hashed(cell.x, cell.y, 2)) - point;
        if (glm::dot(offset, offset) < glm::dot(nearest, nearest)) {
            second = nearest;
            nearest = offset;
            tone = hashed(cell.x, cell.y, 3);
        } else if (glm::dot(offset, offset) < glm::dot(second, second)) {
            second = offset;
        }
    }
    const vec2 across = glm::normalize(second - nearest);
    return {tone, glm::dot((nearest + second) / 2.f, across), glm::dot(across, {-0.5f, -0.86f})};
}

// Two colours in soft-edged blotches of about `size`, with a fine grain.
Colour blotched(unsigned first, unsigned second, vec2 ground, float size) {
    const float blotch = fractalNoise(ground / size, 4);
    const float steps = 0.5f * smoothstep(-0.3f, -0.15f, blotch) + 0.5f * smoothstep(0.2f, 0.35f, blotch);
    return darker(mix(rgb(first), rgb(second), mix(steps, 0.5f + 0.6f * blotch, 0.5f)), 0.035f * noise(ground * 0.45f));
}

// Cracks of the colour `crack`, `width` of a plate wide, between bevelled plates.
Colour cracked(Colour colour, Colour crack, Plate plate, float width, float strength) {
    Colour face = darker(colour, 0.13f * (plate.tone - 0.5f));
    face = darker(face, -0.17f * plate.lighting * (1 - smoothstep(width * 2, width * 3.2f, plate.toEdge)));
    return mix(colour, mix(crack, face, smoothstep(width * 0.5f, width * 1.2f, plate.toEdge)), strength);
}

// Puddles wherever the ground dips below `level`, under a dark bank.
Colour puddled(Colour colour, unsigned water, vec2 ground, float level) {
    const auto height = [&](vec2 point) { return fractalNoise(point / 62.f + 31.f, 2) - level; };
    const float here = height(ground);
    if (here > 0.16f) return colour;
    const Colour bank = darker(colour, 0.22f * (1 - smoothstep(0.f, 0.16f, here)));
    Colour surface = darker(rgb(water), 0.35f * smoothstep(-0.03f, 0.02f, height(ground - vec2(2, 7))));
    surface = lighter(surface, 0.22f * smoothstep(0.45f, 0.6f, noise(ground / vec2(20, 4))));
    return mix(surface, bank, smoothstep(-0.015f, 0.015f, here));
}

} // namespace

Colour soilColour(Soil soil, vec2 point) {
    const vec2 ground = point * vec2(1, 1.9f);
    const auto plates = [&](float size) { return plateAt(ground / size + 0.07f * noise(ground / 9.f)); };
    const auto inPlaces = [&](float from) { return smoothstep(from, from + 0.35f, noise(ground / 110.f + 5.f)); };
    switch (soil) {
    case Soil::mud: return puddled(blotched(0x7a5836, 0x97703f, ground, 60), 0x8fa3a0, ground, -0.62f);
    case Soil::bog: return puddled(blotched(0x4f6338, 0x6c783a, ground, 56), 0x4c8070, ground, -0.42f);
    case Soil::blight: // withered, so that grey graves and the violet undead both stand out on it
        return cracked(blotched(0x666a5c, 0x84846c, ground, 70), rgb(0x4a4650), plates(30), 0.035f,
                       0.8f * inPlaces(-0.1f));
    case Soil::leafMould: return blotched(0x396b30, 0x547e32, ground, 44);
    case Soil::dust:
        return cracked(blotched(0xb0764a, 0xc6925a, ground, 80), rgb(0x84502f), plates(26), 0.035f,
                       0.7f * inPlaces(0.05f));
    case Soil::rock:
        return cracked(blotched(0x84838a, 0xa39f9a, ground, 70), rgb(0x585866), plates(50), 0.028f,
                       0.9f * inPlaces(-0.45f));
    case Soil::ash:
        return cracked(blotched(0x5a5054, 0x746868, ground, 60), mix(rgb(0x3c3238), rgb(0xff7a26), inPlaces(0.12f)),
                       plates(44), 0.032f, inPlaces(-0.5f));
    case Soil::snow: return blotched(0xcfdcf0, 0xf8fbff, ground, 80);
    case Soil::cobbles: return cracked(blotched(0xaaa294, 0xc2b9a6, ground, 50), rgb(0x6f6c52), plates(15), 0.075f, 1);
    }
    return {};
}

} // namespace bake::scenery
