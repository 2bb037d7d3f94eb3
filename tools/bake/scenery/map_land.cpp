/*
 * Paints the bare ground of the campaign map and records which ground is in use. The constructor
 * draws sea, rivers and lakes into one mask, blurs it twice for shorelines and depth, and adds
 * roads and markers to a third mask of taken ground. Callers reserve more ground with take, and
 * layFields ploughs plots on what is left. At the end picture colours each pixel by region and
 * water, then lays fields and roads on top, so fields show only if layFields ran before it.
 */
#include "scenery/map_land.hpp"

#include "core/canvas.hpp"
#include "core/noise.hpp"
#include "scenery/ground.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::scenery {
namespace {

constexpr Colour kSolid{1};
constexpr float kFieldSlant = 0.5f;

// Each point of the map belongs to the region of the nearest heartland.
struct Heartland {
    vec2 point;
    Region region;
};

constexpr Heartland kHeartlands[] = {
    {{100, 800}, Region::farmland},  {{320, 810}, Region::farmland},  {{280, 980}, Region::farmland},
    {{560, 850}, Region::forest},    {{760, 850}, Region::forest},    {{540, 1000}, Region::forest},
    {{540, 650}, Region::swamp},     {{750, 670}, Region::swamp},     {{740, 540}, Region::swamp},
    {{320, 610}, Region::graveyard}, {{100, 620}, Region::graveyard}, {{120, 490}, Region::graveyard},
    {{240, 380}, Region::hills},     {{400, 430}, Region::hills},     {{570, 420}, Region::hills},
    {{60, 270}, Region::highland},   {{670, 230}, Region::highland},  {{800, 340}, Region::highland},
    {{620, 60}, Region::highland},   {{90, 80}, Region::highland},    {{330, 190}, Region::ashland},
    {{450, 170}, Region::ashland},
};

// How far the point is from each region, along borders that wander.
std::array<float, kRegions> distancesToRegions(vec2 point) {
    // Noise shifts the point before measuring, which bends the borders. The shift depends on the
    // point alone, so regionAt, groundAt and watered agree on where a border runs.
    const vec2 astray =
        point + 20.f * vec2(fractalNoise(point / 70.f, 3), fractalNoise(point / vec2(70, 45) + 40.f, 4));
    std::array<float, kRegions> distances;
    distances.fill(kMapSize.y);
    for (const Heartland& land : kHeartlands)
        distances[int(land.region)] = std::min(distances[int(land.region)], glm::distance(astray, land.point));
    return distances;
}

Colour regionColour(Region region, vec2 point) {
    const vec2 close = point * 2.6f;
    const auto drift = [&] { return fractalNoise(point / vec2(70, 38), 4); };
    switch (region) {
    case Region::farmland: return mix(rgb(0x78ad3a), rgb(0xa2c84c), 0.5f + 0.6f * drift());
    case Region::forest: return mix(soilColour(Soil::leafMould, close), rgb(0x62a03c), 0.45f + 0.4f * drift());
    case Region::swamp: return mix(soilColour(Soil::bog, close), rgb(0x8fa858), 0.28f);
    case Region::graveyard:
        return mix(darker(soilColour(Soil::blight, close), 0.1f), rgb(0x4f7468),
                   0.7f * smoothstep(-0.05f, 0.2f, drift()));
    case Region::hills: return mix(soilColour(Soil::dust, close), rgb(0xa8ab48), 0.7f * smoothstep(0.f, 0.3f, drift()));
    // Snow gains on rock towards the top of the map. At y = 105 the height term is (235 - 105) /
    // 130 = 1, so rock needs a drift below -0.95 to show in full; at y = 365 the term is -1 and
    // the balance is reversed.
    case Region::highland:
        return mix(soilColour(Soil::rock, close), soilColour(Soil::snow, close),
                   smoothstep(-0.05f, 0.05f, drift() + (235 - point.y) / 130));
    case Region::ashland: return soilColour(Soil::ash, close);
    }
    return {};
}

Image waterMask() {
    Canvas canvas(kMapSize.x, kMapSize.y, 1);
    // The sea closes through corners 50 units beyond the map, which keeps its lower edge out of
    // the mask.
    canvas.spline(coast()).lineTo(kMapSize + 50.f).lineTo({-50, kMapSize.y + 50}).close().fill(kSolid);
    // The order of the rivers sets their widths: 19, then 13.3, then 9.3.
    float width = 19;
    for (const std::vector<vec2>& river : rivers()) {
        canvas.spline(river).stroke(kSolid, width);
        width *= 0.7f;
    }
    // Each lake is a union of four overlapping ellipses, the outer ones reaching 0.55 + 0.45 = 1
    // radius sideways. The fixed seed repeats the same lakes in every bake.
    Random random(3);
    for (const Lake& lake : kLakes)
        for (const float along : {-0.55f, -0.2f, 0.2f, 0.55f})
            canvas
                .ellipse(lake.centre + lake.radii * vec2(along, random.range(-0.55f, 0.55f)),
                         lake.radii * vec2(0.45f, 0.62f))
                .fill(kSolid);
    return canvas.image();
}

// Adds every road to the canvas's path. They waver only a little, since the game draws straight lines over them.
Canvas& roads(Canvas& canvas) {
    for (const Waypoint& to : kWaypoints) {
        // A waypoint names its predecessor by a one-based index, and 0 stands for the castle gate.
        // The two points must differ, because normalizing a zero vector gives NaN.
        const vec2 from = to.from > 0 ? kWaypoints[to.from - 1].point : kCastleGate;
        const vec2 along = glm::normalize(to.point - from), aside = 3.f * vec2(-along.y, along.x);
        canvas.spline({from, mix(from, to.point, 0.25f) + aside, mix(from, to.point, 0.75f) - aside, to.point});
    }
    return canvas;
}

void paintRoads(Image& picture) {
    Canvas canvas(kMapSize.x, kMapSize.y, kMapPixels);
    roads(canvas).stroke(rgb(0x4a3420, 0.3f), 11.5f).stroke(rgb(0xbf9a5e), 9).stroke(rgb(0xdfc088), 5.5f);
    for (const Waypoint& waypoint : kWaypoints)
        canvas.ellipse(waypoint.point, {20, 13}).fill(rgb(0xd6b47a));
    const Image paint = canvas.image();
    picture.draw(Image::generate(paint.width(), paint.height(), [&](vec2 pixel) {
        // The test uses the pixel's own place and the colour a displaced one, so the noise
        // roughens the bands within a road without spreading paint beyond its outline.
        if (paint.sample(pixel).a == 0) return Colour(0);
        const Colour colour = straight(paint.sample(pixel + 2.f * vec2(noise(pixel / 7.f), noise(pixel / 7.f + 9.f))));
        return darker(colour, 0.05f * noise(pixel / 3.f));
    }));
}

void paintField(Canvas& canvas, vec2 centre, vec2 half, int crop) {
    constexpr unsigned kCrops[][2] = {
        {0xf0cd5c, 0xd4a238}, {0x9a6c40, 0x74b044}, {0xf6dc78, 0xdfb548}, {0xa9d252, 0x7fb23c}, {0xa67a48, 0x82582f}};
    // Maps -1..1 in both directions onto the slanted plot. Its sides lean by the same kFieldSlant
    // that shifts the rows in layFields, so plots stacked in a column line up.
    const auto at = [&](float x, float y) { return centre + vec2(x * half.x - kFieldSlant * y * half.y, y * half.y); };
    canvas.polygon({at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)})
        .stroke(rgb(0x4f8430, 0.8f), 2.6f)
        .fill(rgb(kCrops[crop][0]));
    const int rows = crop % 2 ? 6 : 10;
    for (int row = 0; row < rows; ++row) {
        const float t = (2 * float(row) + 1) / float(rows) - 1;
        canvas.line(crop % 2 ? std::vector{at(-0.92f, t), at(0.92f, t)} : std::vector{at(t, -0.88f), at(t, 0.88f)})
            .stroke(rgb(kCrops[crop][1]), 1.3f);
    }
}

} // namespace

MapLand::MapLand() {
    const Image water = waterMask();
    // The light blur leaves a narrow ramp at the shore, which wetness reads. The wide one rises
    // slowly away from the banks and so serves as depth.
    water_ = blurred(water, 3);
    depths_ = blurred(water, 16);
    Canvas taken(water, 1);
    roads(taken).stroke(kSolid, 12);
    for (const Waypoint& waypoint : kWaypoints)
        taken.ellipse(waypoint.point + vec2(0, 10), {30, 36}).fill(kSolid);
    taken_ = taken.image();
}

void MapLand::layFields() {
    constexpr vec2 kPlot{40, 23};
    for (int row = 32; row < 46; ++row)
        for (int column = 0; column < 24; ++column) {
            const vec2 centre = kPlot * vec2(column, row) - vec2(kFieldSlant * kPlot.y * float(row - 32), 0);
            const bool fits = isFree(centre - vec2(10, 0), 13) && isFree(centre + vec2(10, 0), 13);
            if (fits && regionAt(centre + vec2(25, -20)) == Region::farmland && hashed(column, row) < 0.7f)
                fields_.push_back({centre, kPlot / 2.f - 1.6f, int(5 * hashed(row, column, 1))});
        }
    // Plots are taken only once all are chosen. A plot's ellipse reaches 18.4 * 1.1 = 20.2 units
    // sideways, while the probes of its neighbour 40 units away come within 40 - 10 - 13 = 17, so
    // taking at once would rule out every direct neighbour.
    for (const Field& field : fields_)
        take(field.centre, field.half * 1.1f);
}

Region MapLand::regionAt(vec2 point) const {
    const auto distances = distancesToRegions(point);
    return Region(std::ranges::min_element(distances) - distances.begin());
}

bool MapLand::isFree(vec2 point, float radius) const {
    // Tests the centre and four points around it, nearer above and below than at the sides. Points
    // off the map are clamped, so they get the answer of the nearest edge.
    const vec2 probes[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 0.7f}, {0, -0.7f}};
    return std::ranges::all_of(probes, [&](vec2 probe) {
        return taken_.sample(clamp(point + probe * radius, vec2(1), kMapSize - 1.f)).a < 0.1f;
    });
}

void MapLand::take(vec2 centre, vec2 radii) {
    Canvas spot(2 * radii.x, 2 * radii.y, 1);
    taken_.drawCentred(spot.ellipse(radii, radii).fill(kSolid).image(), centre);
}

Colour MapLand::groundAt(vec2 point) const {
    constexpr float kBorder = 26;
    const auto distances = distancesToRegions(point);
    const float nearest = std::ranges::min(distances);
    // The nearest region has weight 1, and others fade out over kBorder. One lying 13 units
    // further weighs 0.5 and so gives a third of the mix. Alpha adds up along with the colours, so
    // for opaque ones dividing by it divides by the total weight.
    Colour sum{0};
    for (int region = 0; region < kRegions; ++region)
        if (const float weight = 1 - smoothstep(0.f, kBorder, distances[region] - nearest); weight > 0)
            sum += weight * regionColour(Region(region), point);
    // Where the ground to the upper left is higher than here, the difference is positive and
    // darkens the slope, as if light came from that side.
    const auto height = [](vec2 at) { return fractalNoise(at / vec2(90, 55) + 13.f, 2); };
    return darker(sum / sum.a,
                  0.55f * (height(point - vec2(4, 3)) - height(point)) + 0.03f * noise(point * vec2(0.9f, 0.6f)));
}

float MapLand::wetness(const Image& mask, vec2 point) const {
    const vec2 astray =
        point + vec2(4.5f, 3) * vec2(fractalNoise(point / 24.f, 2), fractalNoise(point / 20.f + 8.f, 2));
    return mask.sample(clamp(astray, vec2(1), kMapSize - 1.f)).a;
}

Colour MapLand::watered(Colour ground, vec2 point) const {
    const float depth = depths_.sample(clamp(point, vec2(1), kMapSize - 1.f)).a;
    if (depth < 0.01f) return ground;
    // The left edge counts as sea from further up: at x = 50 the term adds 100, so the ramp starts
    // at y = 830 instead of 930.
    const float wet = wetness(water_, point), sea = smoothstep(930.f, 1040.f, point.y + std::max(150 - point.x, 0.f));
    const auto distances = distancesToRegions(point);
    const float murk = 1 - smoothstep(0.f, 60.f, distances[int(Region::swamp)] - std::ranges::min(distances));

    Colour water = mix(mix(rgb(0x62cbe0), rgb(0x2468b4), smoothstep(0.3f, 1.05f, depth)),
                       mix(rgb(0x5f9c78), rgb(0x2a6258), depth), murk);
    water = lighter(water, 0.2f * smoothstep(0.48f, 0.58f, noise(point / vec2(11, 1.7f))));
    // Looks for dry land a little way above this point. Where the point is wet but that place is
    // dry, the front of the upper bank is painted as a cliff, 2.4 units high along rivers and up
    // to 9 along the deep sea.
    const float bank = mix(2.4f, 9.f, sea * smoothstep(0.3f, 0.5f, depth)),
                wetAtBank = wetness(water_, point - vec2(0, bank));
    water = lighter(water, 0.6f * (1 - 0.7f * murk) * (1 - smoothstep(0.6f, 0.85f, std::min(wet, wetAtBank))));
    const Colour cliff = darker(mix(rgb(0x8f6c48), ground, 0.3f), 0.18f + 0.25f * noise(point / vec2(2.4f, 14)));
    water = mix(cliff, water, smoothstep(0.47f, 0.53f, wetAtBank));
    // The sand lies on the dry side, where wet is 0.1 to 0.45, and fades out in the swamp. Water
    // takes over around 0.5 in a narrow ramp that softens the edge.
    return mix(mix(ground, rgb(0xd8cc88), 0.45f * (1 - murk) * smoothstep(0.1f, 0.45f, wet)), water,
               smoothstep(0.47f, 0.53f, wet));
}

Image MapLand::picture() const {
    const ivec2 size = glm::round(kMapSize * kMapPixels);
    Canvas farmed(Image::generate(size.x, size.y,
                                  [&](vec2 pixel) {
                                      const vec2 point = pixel / kMapPixels;
                                      return watered(groundAt(point), point);
                                  }),
                  kMapPixels);
    for (const Field& field : fields_)
        paintField(farmed, field.centre, field.half, field.crop);
    Image picture = farmed.image();
    paintRoads(picture);
    return picture;
}

} // namespace bake::scenery
