/*
 * Shades flat pictures pixel by pixel and then scatters small painted things over most of them. A
 * shape function measures how deep a point lies inside an outline, frayed() turns that depth into
 * a ragged opacity, and flat() runs the shader over the picture. strew() comes afterwards because
 * it reads the finished opacity to decide where things may lie. Shaders take points from the
 * middle while canvases count from the corner, so half the size is added or subtracted between
 * them. Pools and rivers share one liquid shader and differ in their depth functions.
 */
#include "scenery/ground.hpp"

#include "core/canvas.hpp"
#include "core/noise.hpp"

#include <algorithm>
#include <cmath>

namespace bake::scenery {
namespace {

// A picture of `size` units whose shader is given points in units from its middle.
Image flat(vec2 size, const std::function<Colour(vec2)>& shader) {
    const ivec2 pixels = size * float(kPixelsPerUnit);
    Image image = Image::generate(pixels.x, pixels.y,
                                  [&](vec2 pixel) { return shader(pixel / float(kPixelsPerUnit) - size / 2.f); });
    image.origin = pixels / 2;
    return image;
}

// Paints `count` small things on the solid parts of a picture, from the back to the front.
void strew(Image& image, int count, const std::function<void(Canvas&, vec2, Random&)>& paint) {
    Canvas canvas(image);
    Random random(count);
    for (int k = 0; k < count; ++k) {
        // Heights rise evenly with k while x is random, so later things lie nearer and cover those
        // behind. With a count of 4 they sit at 1/8, 3/8, 5/8 and 7/8 of the height.
        const vec2 spot = canvas.size() * vec2(random.unit(), (float(k) + 0.5f) / float(count));
        if (image.sample(spot * float(kPixelsPerUnit)).a > 0.7f) paint(canvas, spot, random);
    }
    // The canvas's picture replaces this one, so the origin is kept aside and put back.
    const ivec2 origin = image.origin;
    image = canvas.image();
    image.origin = origin;
}

void pebble(Canvas& canvas, vec2 spot, float size, Colour colour) {
    canvas.ellipse(spot + size * vec2(0.25f, 0.3f), size * vec2(1.15f, 0.7f)).fill(rgb(0x1c1420, 0.35f));
    canvas.ellipse(spot, size * vec2(1, 0.68f)).fill(colour);
    canvas.ellipse(spot - size * vec2(0.2f, 0.22f), size * vec2(0.6f, 0.34f)).fill(lighter(colour, 0.25f));
}

void blades(Canvas& canvas, vec2 spot, float height, Colour colour) {
    for (const float lean : {-0.55f, 0.05f, 0.6f})
        canvas
            .polygon({spot + vec2(lean * 2 - 0.9f, 0), spot + height * vec2(lean, 0.5f * std::abs(lean) - 1),
                      spot + vec2(lean * 2 + 0.9f, 0)})
            .fill(colour);
}

// How far inside a wavering ellipse the point lies: 1 in the middle, 0 on the edge.
float inside(vec2 point, vec2 size, float waver, float seed) {
    const vec2 round = point / (size / 2.f);
    return 1 - glm::length(round) - waver * (0.75f + noise(round * 1.9f + seed));
}

// Opacity that rises with `depth` from 0 to 1, nibbled by blades of grass on the way.
float frayed(float depth, vec2 point) {
    if (depth <= 0 || depth >= 1) return depth <= 0 ? 0 : 1;
    const float nibble = 0.5f * noise(point / vec2(2.2f, 5)) + 0.6f * noise(point / vec2(15, 8));
    // The product depth * (1 - depth) is zero at both ends, so noise can shift the fringe but
    // leaves the outside clear and the inside solid. Halfway in, the nibble counts for 0.55 of its
    // value.
    return smoothstep(0.f, 1.f, depth + 2.2f * depth * (1 - depth) * nibble);
}

// What lies about on a soil: stones of one colour and tufts of another.
struct Litter {
    unsigned stones, tufts;
    float tuftShare;
};

Litter litterOf(Soil soil) {
    switch (soil) {
    case Soil::mud: return {0xa08a6c, 0x7fa23a, 0.3f};
    case Soil::bog: return {0x7fa548, 0x8a9c48, 0.8f};
    case Soil::blight: return {0x9590a0, 0xb0a478, 0.7f};
    case Soil::leafMould: return {0xc08a34, 0x62a03c, 0.6f};
    case Soil::dust: return {0xb0764c, 0xa39a44, 0.3f};
    case Soil::rock: return {0xa8a5a4, 0x7d9450, 0.2f};
    case Soil::ash: return {0x857a7c, 0x3c3238, 0.15f};
    case Soil::snow: return {0xdfe8f6, 0x9aa890, 0.3f};
    case Soil::cobbles: return {0xb8b0a0, 0x6f9c38, 0.8f};
    }
    return {};
}

struct Tints {
    unsigned shore, shallows, depths, glints;
};

Tints tintsOf(Liquid liquid) {
    if (liquid == Liquid::water) return {0xc9b27a, 0x6fd0d8, 0x2c7cc4, 0xe8fbff};
    if (liquid == Liquid::slime) return {0x4a4a2e, 0x6f9c4c, 0x27584e, 0xa8d078};
    return {0x352c34, 0xe8401a, 0xffb02e, 0xfff0a0};
}

constexpr float kWaterline = 0.2f; // how far inside its outline a pool's shore ends

// A liquid and its shore, where `depthAt` is 0 on the waterline.
Colour waterside(Liquid liquid, vec2 point, const std::function<float(vec2)>& depthAt) {
    const Tints tints = tintsOf(liquid);
    const float depth = depthAt(point);
    Colour shore = darker(rgb(tints.shore), 0.06f * noise(point * 0.3f) + 0.3f * smoothstep(-0.06f, 0.f, depth));
    // The fringe starts at depth -0.2 and is complete at -0.06, just where the wet darkening above
    // begins, so the bank is solid before the waterline.
    shore.a = frayed((depth + kWaterline) / 0.14f, point);
    Colour surface =
        mix(rgb(tints.shallows), rgb(tints.depths), smoothstep(0.f, 0.45f, depth + 0.06f * noise(point / vec2(24, 9))));
    surface = mix(surface, rgb(tints.glints), 0.5f * smoothstep(0.5f, 0.62f, noise(point / vec2(17, 2.4f))));
    surface = mix(surface, rgb(tints.glints), 0.55f * (1 - smoothstep(0.015f, 0.035f, depth)));
    // Looks at the depth 5 units up the picture and 1 to the left; where that is still land, the
    // liquid here lies in the far bank's shade.
    surface = darker(surface, 0.4f * (1 - smoothstep(-0.02f, 0.02f, depthAt(point - vec2(1, 5)))));
    return mix(shore, surface, smoothstep(-0.006f, 0.006f, depth));
}

void shoreStone(Canvas& canvas, vec2 spot, Liquid liquid, Random& random) {
    pebble(canvas, spot, random.range(1.5f, 5), rgb(liquid == Liquid::lava ? 0x5a4f58 : 0xa19d98));
}

void lilyPad(Canvas& canvas, vec2 spot, bool blooms) {
    canvas.ellipse(spot + vec2(0.5f, 1), {6.5f, 3.4f}).fill(rgb(0x123c48, 0.4f));
    const Canvas::Scope scope(canvas);
    // The arc spans 330 degrees and closes through the middle, which leaves a notch of 30. It is
    // drawn as a circle in a frame squashed to 0.52, and the blossom shares that frame.
    canvas.translate(spot).scale({1, 0.52f}).moveTo({}).arc({}, 6.5f, 50, 380).close().fill(rgb(0x74bd46));
    if (blooms) canvas.star({0, -3}, 7, 4.6f, 2).fill(rgb(0xffc4de)).circle({0, -3}, 1.4f).fill(rgb(0xffd640));
}

void wheatStalk(Canvas& canvas, vec2 spot, Random& random) {
    // Taken from the place, not at random, so neighbouring stalks lean and ripen together, like
    // wind passing over the field.
    const float gust = noise(spot / vec2(46, 22));
    const Colour ripe =
        mix(rgb(0xdca638), rgb(0xffe583), clamp(0.5f + 0.5f * gust + random.range(-0.25f, 0.25f), 0.f, 1.f));
    const vec2 ear = spot + vec2(2 * gust + random.range(-1.5f, 1.5f), -random.range(9, 12));
    canvas.line({spot, ear}).stroke(darker(ripe, 0.27f), 0.8f);
    canvas.line({ear, ear + (ear - spot) * 0.3f}).stroke(ripe, 2);
}

void cabbage(Canvas& canvas, vec2 spot, Random& random) {
    const float size = random.range(3.6f, 4.8f);
    for (const float side : {-1.f, 1.f})
        pebble(canvas, spot + vec2(side * size * 0.7f, 0), size * 0.85f, rgb(0x3f8f44));
    canvas.circle(spot - vec2(0, size * 0.45f), size * 0.72f).fill(rgb(0xa5d86a)).stroke(rgb(0x2f6f38), 0.6f);
}

} // namespace

Image patch(Soil soil, vec2 size) {
    constexpr float kFringe = 0.3f;
    Image image = flat(size, [&](vec2 point) {
        // Dividing by the fringe makes the soil solid from 0.3 inside the outline. The soil's
        // number shifts the noise, so each soil has its own outline.
        const float opacity = frayed(inside(point, size, 0.11f, float(soil) * 3.3f) / kFringe, point);
        return opacity > 0 ? withAlpha(soilColour(soil, point), opacity) : Colour(0);
    });
    const Litter litter = litterOf(soil);
    strew(image, int(size.x * size.y / 650), [&](Canvas& canvas, vec2 spot, Random& random) {
        const float bulk = random.unit();
        if (random.chance(litter.tuftShare))
            blades(canvas, spot, 4 + 5 * bulk, darker(rgb(litter.tufts), 0.2f * random.unit()));
        else
            pebble(canvas, spot, 1.2f + 2.6f * bulk * bulk, rgb(litter.stones));
    });
    return image;
}

Image meadow(vec2 size) {
    // Opacity tops out at 0.8 and strew() wants more than 0.7, so flowers keep to the nearly solid
    // part.
    Image image = flat(
        size, [&](vec2 point) { return rgb(0x88b23e, 0.8f * frayed(inside(point, size, 0.08f, 1) * 2.5f, point)); });
    strew(image, int(size.x * size.y / 90), [](Canvas& canvas, vec2 spot, Random& random) {
        constexpr unsigned kPetals[] = {0xffffff, 0xffdc46, 0xf2594e, 0xb89cff};
        blades(canvas, spot, 6, rgb(0x55922f));
        if (random.chance(0.4f)) return;
        // Slow noise picks the petals, so one kind grows in drifts; the clamp keeps the index
        // within the four colours.
        const int kind = int(clamp(2 + 3 * noise(spot / 34.f) + random.range(-0.6f, 0.6f), 0.f, 3.f));
        canvas.star(spot - vec2(0, 6), 5, 2.7f, 1.7f)
            .fill(rgb(kPetals[kind]))
            .circle(spot - vec2(0, 6), 0.8f)
            .fill(rgb(0xd98a1c));
    });
    return image;
}

Image pool(Liquid liquid, vec2 size) {
    const auto depthAt = [&](vec2 point) { return inside(point, size, 0.11f, 9 + 4 * float(liquid)) - kWaterline; };
    Image image = flat(size, [&](vec2 point) { return waterside(liquid, point, depthAt); });
    strew(image, 190, [&](Canvas& canvas, vec2 spot, Random& random) {
        const float depth = depthAt(spot - size / 2.f);
        // Stones lie on the shore. Pads need a depth over 0.1 and gather where the noise is high;
        // slime gets them without blossoms, lava gets none.
        if (depth < -0.01f)
            shoreStone(canvas, spot, liquid, random);
        else if (liquid != Liquid::lava && depth > 0.1f && noise(spot / 40.f) > 0.15f && random.chance(0.5f))
            lilyPad(canvas, spot, liquid == Liquid::water && random.chance(0.4f));
    });
    return image;
}

Image cropField(Crop crop, vec2 size) {
    constexpr float kSlant = 0.42f, kRowGap = 13, kMargin = 16;
    // Rows slide sideways by the slant, so the width gives up that shift as well as the margin: a
    // field of 200 by 100 keeps 63 by 34 on either side of its middle.
    const vec2 half = size / 2.f - vec2(kMargin + kSlant * size.y / 2, kMargin);
    const Image earth = flat(size, [&](vec2 point) {
        const vec2 toEdge = half + 12.f - glm::abs(vec2(point.x + kSlant * point.y, point.y));
        // The cosine peaks at -half.y and at each 13 units on, give or take the noise. Cabbage
        // rows stand there, on ridges where the earth is darkened least.
        const float furrow = std::cos((point.y + half.y + noise(point / 12.f)) * kTau / kRowGap);
        const Colour soil = darker(rgb(0x8a6038), 0.06f * noise(point * 0.4f) - 0.16f * furrow);
        return withAlpha(soil, frayed(std::min(toEdge.x, toEdge.y) / 10, point));
    });
    Canvas canvas(earth);
    Random random(5);
    const bool isWheat = crop == Crop::wheat;
    for (float y = -half.y; y <= half.y; y += isWheat ? kRowGap / 3 : kRowGap)
        for (float x = -half.x; x <= half.x; x += isWheat ? 2.6f : 17) {
            const vec2 spot = size / 2.f + vec2(x - kSlant * y, y) + random.inDisc() * 1.6f;
            (isWheat ? wheatStalk : cabbage)(canvas, spot, random);
        }
    Image image = canvas.image();
    image.origin = earth.origin;
    return image;
}

Image road(Surface surface, vec2 run) {
    constexpr float kHalfWidth = 58, kOverlap = 46, kDepthScale = 1.55f;
    // Depth is stretched by 1.55 so that the road is measured as it lies on the ground and keeps
    // its width in whichever direction it runs. The run must not be zero, or it has no direction.
    const vec2 ground = run * vec2(1, kDepthScale), along = glm::normalize(ground);
    Image image = flat(glm::abs(run) + 2 * (kHalfWidth + kOverlap) * vec2(0.8f, 0.8f / kDepthScale), [&](vec2 point) {
        const vec2 here = point * vec2(1, kDepthScale);
        const float beyond = std::max(std::abs(glm::dot(here, along)) - glm::length(ground) / 2, 0.f);
        const float aside = glm::dot(here, {-along.y, along.x}) + 4 * noise(here / 42.f + run);
        const float edge = (kHalfWidth - glm::length(vec2(aside, beyond))) / 24;
        // Two wheel ruts, 16 units to either side of the middle: full within 2 units of that line,
        // gone at 7.
        const float rut =
            (1 - smoothstep(2.f, 7.f, std::abs(std::abs(aside) - 16))) * (0.7f + 0.5f * noise(here / 30.f));
        Colour earth = mix(rgb(0xc9a468), rgb(0xd9b97e), 0.5f + 0.6f * fractalNoise(here / 34.f + run, 3));
        if (surface == Surface::stone) earth = darker(soilColour(Soil::cobbles, point), 0.12f);
        earth =
            darker(earth, 0.09f * rut + 0.03f * noise(here * 0.5f) + 0.16f * smoothstep(26.f, 50.f, std::abs(aside)));
        return withAlpha(earth, frayed(edge, point) * (1 - smoothstep(6.f, kOverlap, beyond)));
    });
    strew(image, 60 + int(run.y) / 10, [](Canvas& canvas, vec2 spot, Random& random) {
        pebble(canvas, spot, random.range(0.8f, 2.3f), rgb(0xbfae92));
    });
    return image;
}

Image river(Liquid liquid) {
    constexpr float kReach = 240, kOverlap = 40, kHalfWidth = 72;
    const auto depthAt = [](vec2 point) {
        // One full turn in 240 units, and the waves use whole multiples of it, so banks meet where
        // reaches join. Midstream the depth is 0.6; at the mean width the waterline lies 54 units
        // out, three quarters of the half width.
        const float turn = point.y * kTau / kReach;
        const float aside = point.x - 16 * std::sin(turn) - 5 * std::sin(3 * turn + 1);
        return 0.8f * (1 - std::abs(aside) / (kHalfWidth + 7 * std::sin(2 * turn))) - kWaterline;
    };
    Image image = flat({3 * kHalfWidth, kReach + 2 * kOverlap}, [&](vec2 point) {
        Colour colour = waterside(liquid, point, depthAt);
        // Fades from 10 to 40 units past the reach's end, over the start of the next one.
        colour.a *= 1 - smoothstep(kOverlap / 4, kOverlap, std::abs(point.y) - kReach / 2);
        return colour;
    });
    strew(image, 260, [&](Canvas& canvas, vec2 spot, Random& random) {
        if (depthAt(spot - canvas.size() / 2.f) < 0) shoreStone(canvas, spot, liquid, random);
    });
    return image;
}

Image ripples(float phase) {
    return flat({60, 32}, [&](vec2 point) {
        const float radius = glm::length(point / vec2(29, 15));
        // Crests lie where 3 * radius - phase is whole: at 0, 1/3 and 2/3 for phase 0, at 1/6, 1/2
        // and 5/6 for phase 0.5. Phase 1 matches phase 0, so the rings loop.
        const float ring = smoothstep(0.7f, 0.95f, std::cos((3 * radius - phase) * kTau));
        return rgb(0xf0fcff, 0.75f * ring * std::max(1 - radius, 0.f));
    });
}

} // namespace bake::scenery
