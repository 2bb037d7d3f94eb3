/*
 * Builds a landscape as one model and photographs it. Marks are turned into ground points, and the
 * placing methods add geometry to the model while recording knolls, clearings and halos. Those
 * records steer later calls: heights come from the knolls so far, and scattering avoids the
 * clearings so far, so the order of placing changes the picture. Shooting comes last, because it
 * lays the ground and grass from the complete records, then stacks sky, scene, halos and finishing
 * touches. One seeded random source feeds the scattering, fire, smoke, grass and motes, so an
 * extra draw shifts what follows.
 */
#include "posters/film_set.hpp"

#include "scenery/plants.hpp"

#include <algorithm>
#include <cmath>

namespace bake::posters {
namespace {

constexpr float kLens = 1.9f; // the camera's distance, in heights of its frame
constexpr float kFarthest = 4200;

Colour turf(const Material& material, const Spot& spot) {
    const vec2 point = spot.world;
    const float patches = fractalNoise(point * vec2(0.006f, 0.007f), 3) + 0.3f * noise(point * vec2(0.25f, 0.09f));
    return mix(material.second(), material.colour, smoothstep(-0.6f, 0.5f, patches));
}

Colour trodden(const Material& material, const Spot& spot) {
    // Distance from the nearer of two ruts, at 0.3 and 0.7 of the road's width. It is 0 in a rut,
    // where the second colour is strongest.
    const float ruts = std::abs(std::abs(spot.uv.x - 0.5f) - 0.2f);
    return mix(material.colour, material.second(),
               smoothstep(0.f, 0.9f, fractalNoise(vec2(spot.world) * 0.09f, 3) + 0.5f - 4 * ruts));
}

Colour rippled(const Material& material, const Spot& spot) {
    // The noise changes faster in depth than across, which draws the ripples out sideways.
    return lighter(material.colour, 0.3f * smoothstep(0.3f, 0.4f, noise(vec2(spot.world) * vec2(0.04f, 0.13f))));
}

// A point of the volcano's cone: `round` in turns, `up` from its foot (0) to its crater (1).
vec3 onVolcano(float round, float up) {
    // The noise is sampled by direction rather than by angle, so turns 0 and 1 give the same point
    // and the cone closes without a seam.
    const vec2 out{std::cos(round * kTau), std::sin(round * kTau)};
    const float ridges =
        std::abs(noise(vec3(out * 2.6f, up * 1.6f))) + 0.45f * std::abs(noise(vec3(out * 7.f, up * 6)));
    // Before the ridges, the radius shrinks from 1150 to 130. The exponent below 1 makes it shrink
    // fastest near the foot, so the slope spreads out there and steepens towards the crater.
    const float radius = mix(1150.f, 130.f, std::pow(up, 0.62f)) * (1.12f - 0.42f * ridges);
    return {out * radius, up * (1000 - 150 * ridges * up)};
}

} // namespace

FilmSet::FilmSet(ivec2 size, const Hour& hour, const Land& land, const Framing& framing, int seed)
    : hour_(hour), land_(land), camera_{.target = {0, 0, framing.aim},
                                        .tilt = framing.tilt,
                                        .pixelsPerUnit = float(size.y) / framing.tall,
                                        .distance = kLens * framing.tall,
                                        .size = size},
      look_{.sun = {-0.6f, -0.55f, 0.58f},
            .sunlight = hour.sunlight,
            .skylight = hour.skylight,
            .rimlight = hour.rimlight,
            .outline = std::min(0.55f, framing.tall / 200),
            .outlineGap = 2.2f,
            .bloom = framing.tall / 70,
            .buried = false,
            .haze = withAlpha(mix(hour.horizon, hour.ranges, 0.6f), 0.62f),
            .hazeRange = {500, 8000}},
      seed_(seed), random_(seed) {}

vec2 FilmSet::groundPoint(float across, float depth) const {
    const float halfWidth = float(camera_.size.x) / camera_.pixelsPerUnit / 2;
    // The view widens with distance, so `across` is stretched to match: at a depth equal to the
    // camera's distance the ground spans twice the width it has at depth 0.
    return {across * halfWidth * (1 + depth / camera_.distance), depth};
}

float FilmSet::heightAt(vec2 point) const {
    // The natural ground is flat up to a depth of 250 and rolls fully from 2200. Each knoll then
    // overrides it in turn, so a later one wins where two overlap. With radius 20 and top 4, the
    // ground is level to 20 and natural again from 38.
    float height = smoothstep(250.f, 2200.f, point.y) * (60 + 85 * noise(point / 620.f + float(seed_)));
    for (const Knoll& knoll : knolls_)
        height =
            mix(knoll.top, height,
                smoothstep(knoll.radius, 1.4f * knoll.radius + 2.5f * knoll.top, glm::distance(point, knoll.centre)));
    return height;
}

float FilmSet::nearestDepth() const {
    // Negative depths lie in front of the marks' zero line, towards the camera; this leaves 0.4 of
    // the camera's distance.
    return -0.6f * camera_.distance;
}

bool FilmSet::isBare(vec2 point) const {
    return std::ranges::any_of(clearings_,
                               [&](vec3 clearing) { return glm::distance(point, vec2(clearing)) < clearing.z; });
}

// The height is read at the moment of the call, so a knoll added later does not lift what already
// stands there.
mat4 FilmSet::placeOf(const Mark& mark) const {
    const vec2 point = groundPoint(mark.across, mark.depth);
    return at({point, heightAt(point) + mark.lift}) * yaw(mark.facing) * sized(mark.scale);
}

mat4 FilmSet::actor(std::string_view id, const Mark& mark, Act act, float t) {
    // The pose already includes the place on the ground, so the figure joins the model below with
    // an identity matrix.
    Model figure(mark.depth < 150 ? 2 : 1);
    // As on the field, one that faces right is the mirror image of one that faces left.
    const mat4 head = figures::pose(figure, placeOf(mark) * sized(mark.facing > 20 ? -1 : 1, 1, 1), id, act, t);
    model_.add(mat4(1), figure);
    return head;
}

void FilmSet::prop(const Model& thing, const Mark& mark) {
    model_.add(placeOf(mark), thing);
}

void FilmSet::building(const Model& thing, const Mark& mark) {
    // The farthest vertex from the model's upright axis decides how much ground has to be level,
    // whichever way the building faces.
    float radius = 0;
    for (const Model::Vertex& vertex : thing.vertices())
        radius = std::max(radius, mark.scale * glm::length(vec2(vertex.point)));
    // The place must be read, and the building set down, before its knoll exists. Afterwards the
    // ground there would already include the lift, and placeOf would add it again: a lift of 5 on
    // flat ground would become 10.
    const vec3 foot = pointOf(placeOf(mark));
    prop(thing, mark);
    knoll(mark, radius);
    clearings_.emplace_back(foot.x, foot.y, 1.25f * radius);
}

void FilmSet::knoll(const Mark& mark, float radius) {
    const vec3 top = pointOf(placeOf(mark));
    knolls_.push_back({top, radius, top.z});
}

void FilmSet::scatter(const std::vector<Model>& kinds, int count, const Mark& from, const Mark& to) {
    for (int k = 0; k < count; ++k) {
        // Each copy gets its own slot across, jittered within it, which avoids large gaps and
        // clumps; depth is free. The lift of -1 sinks the base a little, so that it does not hover
        // on a slope.
        const Mark mark{mix(from.across, to.across, (float(k) + random_.unit()) / float(count)),
                        random_.range(from.depth, to.depth), random_.range(-50, 50),
                        from.scale * random_.range(0.8f, 1.2f), -1};
        // A copy that falls on bare ground is dropped, not moved, so `count` is an upper limit.
        if (!isBare(groundPoint(mark.across, mark.depth))) prop(kinds[random_.below(int(kinds.size()))], mark);
    }
}

void FilmSet::road(const std::vector<Mark>& course, float width) {
    // Repeatedly blends neighbouring points until one is left, which gives a Bézier curve. The
    // road touches the first and last marks and is only drawn towards those between. The course
    // must not be empty.
    const auto middle = [&](float along) {
        std::vector<vec2> points;
        for (const Mark& mark : course)
            points.push_back(groundPoint(mark.across, mark.depth));
        for (; points.size() > 1; points.pop_back())
            for (std::size_t k = 0; k + 1 < points.size(); ++k)
                points[k] = mix(points[k], points[k + 1], along);
        return points.front();
    };
    Material dust = patterned(0xe4c48c, trodden, 1, rgb(0xc49c64));
    dust.inked = false;
    // Squaring v packs the rows closer together near the start of the course.
    model_.surface(mat4(1), dust, {8, 240}, [&](float u, float v) {
        const vec2 centre = middle(v * v),
                   point = centre +
                           vec2((u - 0.5f) * width * (1 + 0.2f * fractalNoise(vec2(centre.y * 0.04f, u * 3), 2)), 0);
        // Keeps the road just above the ground mesh, with more clearance farther away.
        return vec3(point, heightAt(point) + 0.2f + std::max(point.y, 0.f) / 600);
    });
    // Overlapping circles along the curve keep later plants off the road.
    for (float along = 0; along < 1; along += 0.01f)
        clearings_.emplace_back(middle(along), 0.45f * width);
}

void FilmSet::pond(const Mark& mark, Colour water) {
    constexpr float kRadius = 60;
    const mat4 place = placeOf(mark);
    // u goes round the shore and v outwards from the middle. Noise taken by direction makes the
    // outline uneven yet closed.
    model_.surface(place, {.colour = water, .glow = 0.45f, .pattern = rippled, .inked = false}, {48, 1},
                   [](float u, float v) {
                       const vec2 out{std::cos(u * kTau), std::sin(u * kTau)};
                       return vec3(out * v * kRadius * (1 + 0.25f * noise(out * 1.7f)), 0.3f);
                   });
    clearings_.emplace_back(vec2(pointOf(place)), kRadius * mark.scale);
}

void FilmSet::volcano(const Mark& mark) {
    // Sunk by 90 units, so that the uneven foot is buried in the ground.
    const mat4 place = placeOf(mark) * at(0, 0, -90);
    model_.surface(place, patterned(0x4c3c54, patterns::mottled, 22, rgb(0x2c2238)), {120, 50}, onVolcano);
    // Turn 0.75 points towards the camera, so with an unturned mark all three flows run down the
    // visible side. Each starts at the crater, 14 wide, and narrows on its way down.
    for (const float source : {0.66f, 0.75f, 0.83f}) {
        std::vector<Knot> flow;
        for (float up = 1; up > 0.25f + hashed(int(source * 100)) * 0.3f; up -= 0.04f)
            flow.push_back({onVolcano(source + 0.03f * noise(vec2(up * 5, source * 40)), up), 3 + 11 * up});
        model_.strand(place, glowing(0xff5a14), flow);
    }
    // The plume swells from 60 to 190 as it rises and drifts to one side. Its first puffs are
    // fiery; both glow and fire colour are gone before a third of the way up.
    for (int k = 0; k < 22; ++k) {
        const float up = float(k) / 21, size = 60 + 130 * up;
        const vec3 drift = vec3(420 * up * up, 60, 960 + 560 * up) + 0.6f * size * random_.onSphere();
        model_.lump(place * at(drift),
                    {.colour = mix(rgb(0xff6a20), rgb(0x4c3c58), std::min(3.5f * up, 1.f)),
                     .glow = std::max(0.8f - 3 * up, 0.f),
                     .inked = false},
                    vec3(size), 0.2f, k);
    }
    // Kept apart from the other halos because it is painted before the scene, so the mountain
    // hides its lower part.
    skyHalos_.push_back({pointOf(place, {0, 0, 970}), rgb(0xff5a1c, 0.8f), 620 * mark.scale});
}

void FilmSet::glow(vec3 point, Colour light, float radius) {
    // The lamp lights surfaces when the model is rendered; the halo is painted over the picture
    // afterwards. A light needs both.
    look_.lamps.push_back({point, vec3(light) * vec3(light) * 2.6f, 2.4f * radius});
    halos_.push_back({point, withAlpha(light, 0.55f * light.a), radius});
}

void FilmSet::blaze(vec3 from, vec3 to, float radius) {
    constexpr int kTongues = 70;
    // The two ends must differ, or there is no direction to normalise.
    const vec3 along = glm::normalize(to - from);
    for (int k = 0; k < kTongues; ++k) {
        const float out = float(k) / kTongues, size = radius * mix(0.2f, 1.f, out);
        const vec3 stray = random_.onSphere(), root = mix(from, to, out * 0.85f) + stray * size * 0.6f;
        // Hottest at the start and along the axis as seen from the front. A tongue at the start
        // with no sideways stray is clamped to 1; one at the far end, fully astray, falls to about
        // 0.
        const float heat = clamp(1.15f - 0.6f * out - 0.55f * std::hypot(stray.x, stray.z), 0.f, 1.f);
        const Material fire{.colour = mix(rgb(0xe8480c), rgb(0xffd040), heat),
                            .glow = 1,
                            .pattern = patterns::tipped,
                            .accent = mix(rgb(0xb41c0c), rgb(0xf07814), heat),
                            .inked = false};
        model_.tube(mat4(1), fire, root, root + along * size * 1.4f,
                    root + (along * 2.4f + stray * 0.8f + vec3(0, 0, 0.5f)) * size, size * 0.55f, 0.1f);
    }
    glow(mix(from, to, 0.7f), rgb(0xff8424, 0.7f), 3.2f * radius);
}

void FilmSet::layGround() {
    Material ground = patterned(land_.light, turf, 1, rgb(land_.dark));
    ground.inked = false;
    const float nearest = camera_.distance + nearestDepth();
    model_.surface(mat4(1), ground, {110, 170}, [&](float u, float v) {
        // Rows are spaced by a constant ratio of distance from the camera, from the nearest depth
        // at v = 0 to the farthest at v = 1. Near ground thus gets fine rows and far ground coarse
        // ones.
        const float depth = nearest * std::pow((kFarthest + camera_.distance) / nearest, v) - camera_.distance;
        const vec2 point = groundPoint(mix(-1.5f, 1.5f, u), depth);
        return vec3(point, heightAt(point));
    });
}

void FilmSet::sowGrass() {
    constexpr unsigned kPetals[] = {0xffffff, 0xffd83c, 0xff6a6a, 0x9c8cff};
    Model growth;
    for (int k = 0; k < land_.tufts; ++k) {
        const float across = random_.range(-1.1f, 1.1f), far = random_.unit();
        // Squaring `far` crowds the growth into the foreground, where single tufts can be seen.
        const vec2 point = groundPoint(across, mix(nearestDepth() / 2, 420.f, far * far));
        if (isBare(point)) continue;
        const mat4 place = at({point, heightAt(point)}) * sized(0.5f + 0.4f * far);
        if (land_.flowers && k % 5 == 0)
            scenery::flower(growth, place, kPetals[random_.below(4)], 8);
        else
            scenery::grassTuft(growth, place, {land_.light, land_.dark}, random_.range(7, 12), k);
    }
    for (Material& material : growth.materials())
        material.inked = false;
    model_.add(mat4(1), growth);
}

void FilmSet::shine(Image& picture, const std::vector<Halo>& halos) const {
    for (const Halo& halo : halos) {
        // A second point, one radius to the side, is projected to find the halo's size in pixels.
        // Projections are relative to the picture's middle, hence the added half size.
        const vec2 centre = camera_.project(halo.point), edge = camera_.project(halo.point + vec3(halo.radius, 0, 0));
        addGlow(picture, centre + vec2(picture.size()) / 2.f, glm::distance(centre, edge), halo.light);
    }
}

// Drifting motes, and corners that fall into shade.
void FilmSet::finish(Image& picture) {
    const vec2 size = picture.size();
    for (int k = 0; k < 40 && hour_.motes.a > 0; ++k) {
        const vec2 mote = size * vec2{random_.unit(), random_.range(0.15f, 0.9f)};
        const float radius = random_.range(4, 11);
        addGlow(picture, mote, radius, withAlpha(hour_.motes, 0.5f));
        addGlow(picture, mote, radius / 2.5f, hour_.motes);
    }
    picture.draw(Image::generate(picture.width(), picture.height(), [&](vec2 at) {
        // The distance from the middle is 0.5 halfway along an edge and 0.71 in a corner, which
        // gives a shade of about 0.04 and 0.31.
        return withAlpha(darker(hour_.zenith, 0.6f), 0.42f * smoothstep(0.42f, 0.85f, glm::length(at / size - 0.5f)));
    }));
}

// Call this once, when everything is in place: it adds ground and grass to the model itself, so a
// second call would add them again.
Image FilmSet::shoot() {
    layGround();
    sowGrass();
    const float horizon = float(camera_.size.y) / 2 + camera_.project({0, kFarthest, 40}).y;
    Image picture = paintSky(camera_.size, horizon, hour_, seed_);
    shine(picture, skyHalos_);
    picture.draw(render(model_, camera_, look_), camera_.size / 2);
    shine(picture, halos_);
    finish(picture);
    return picture;
}

} // namespace bake::posters
