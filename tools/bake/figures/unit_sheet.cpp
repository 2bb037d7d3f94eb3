#include "figures/unit_sheet.hpp"

#include "core/parallel.hpp"
#include "figures/ambush.hpp"
#include "studio/tracer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake::figures {
namespace {

using dunmarrow::UnitData;

constexpr int kFrameMillis = 90;
constexpr int kSpeedMillis = 300; // the catalogue gives speeds in units for this long
constexpr int kUsualFrames = 8;
constexpr int kDeathFrames = 10;
constexpr int kFlightFrames = 18;

struct Side {
    const char* name;
    float turn;
    float tilt = Camera{}.tilt;
};

// Those that face across the screen are turned a little to the viewer, to show their faces and weapons. Heads are
// tipped back for the same reason, so backs are seen from lower down, or they would be all hat.
constexpr std::array<Side, 5> kDrawnSides{{{"se", 0}, {"s", -36}, {"sw", -68}, {"w", -121, 23}, {"nw", 180, 15}}};
constexpr Side kAnySide{"", -55};

// One act of one type: the moment that each of its frames shows. Frames of the same moment share one picture.
struct Clip {
    const char* name;
    Act act;
    std::vector<float> times;
    bool directed = true;
};

std::vector<float> cycle() {
    std::vector<float> times;
    for (int frame = 0; frame < kUsualFrames; ++frame)
        times.push_back(float(frame) / kUsualFrames);
    return times;
}

// From the top of a wave to its bottom, and back by the same pictures.
std::vector<float> swaying() {
    return {0.25f, 0.44f, 0.56f, 0.75f, 0.75f, 0.56f, 0.44f, 0.25f};
}

std::vector<float> once(int frames) {
    std::vector<float> times;
    for (int frame = 0; frame < frames; ++frame)
        times.push_back(float(frame) / float(frames - 1));
    return times;
}

// An attack that lands on frame `blow`, counted from 1. A long one trembles at the top of its wind-up, and a long
// follow-through dwells on its two pictures.
std::vector<float> stroke(int blow, int frames) {
    constexpr float kNearTop = 0.37f, kTop = 0.5f, kFollowing = 0.8f, kRecovering = 0.88f;
    std::vector<float> times{0, 0.2f, kNearTop, kTop, 0.6f, kBlow};
    if (blow < int(times.size())) {
        times = once(blow);
        for (float& t : times)
            t *= kBlow;
    }
    while (int(times.size()) < blow) {
        const bool trembles = times.size() % 2 == 1;
        times.insert(times.end() - 3, trembles ? kNearTop : kTop);
    }
    const int after = frames - blow;
    for (int frame = 0; frame < after; ++frame)
        times.push_back(frame < after / 2 ? kFollowing : kRecovering);
    return times;
}

std::vector<Clip> clipsOf(const UnitData& unit) {
    const bool fights = unit.align != dunmarrow::ALIGN_NEIT;
    std::vector<Clip> clips{{"go", Act::go, cycle()},
                            {"idle", Act::idle, fights ? swaying() : cycle()},
                            {"death", Act::death, once(kDeathFrames), false}};
    if (!fights) return clips;

    const std::vector<float> attack = unit.damage_frame
                                          ? stroke(*unit.damage_frame, std::max(kUsualFrames, *unit.damage_frame + 2))
                                          : stroke(kUsualFrames - 1, kUsualFrames);
    clips.push_back({"attack", Act::attack, attack});
    if (unit.dmg_crit_c > 0 || !unit.spells.empty()) clips.push_back({"super_attack", Act::super_attack, attack});
    if (unit.repair > 0) clips.push_back({"repairs", Act::repairs, stroke(kUsualFrames - 2, kUsualFrames)});
    if (unit.type == dunmarrow::UnitType::witch) clips.push_back({"fly", Act::fly, once(kFlightFrames), false});
    if (role(unit.id).disguise != Disguise::none) {
        std::vector<float> hiding = once(kUsualFrames);
        clips.push_back({"mutationout", Act::mutationout, hiding, false});
        std::ranges::reverse(hiding);
        clips.push_back({"mutationin", Act::mutationout, hiding, false});
    }
    return clips;
}

Model posed(const UnitData& unit, const Clip& clip, float t) {
    Model model;
    if (clip.act == Act::mutationout)
        hide(model, role(unit.id), float(unit.h), t);
    else
        role(unit.id).sculpt(model, mat4(1), {clip.act, t, float(unit.s * kUsualFrames * kFrameMillis) / kSpeedMillis});
    return model;
}

// The game draws a shadow only under the types whose catalogue entry names one; the others carry their own.
Image withShadow(const Image& figure, const UnitData& unit) {
    if (!unit.shadow.empty()) return figure;
    const Image shadow = footShadow(10 + 0.19f * float(unit.h) + float(std::max(unit.h - 50, 0)) * 0.26f);
    Image result = padded(figure, shadow.width() / 2);
    result.draw(shadow, result.origin, 1, Blend::under);
    return trimmed(result);
}

std::vector<Side> sidesOf(const Clip& clip) {
    return clip.directed ? std::vector(kDrawnSides.begin(), kDrawnSides.end()) : std::vector{kAnySide};
}

std::vector<Frame> clipFrames(const UnitData& unit, const Clip& clip) {
    const Look look{.outlineGap = 2.2f, .bloom = 1.5f};
    const std::vector<Side> sides = sidesOf(clip);
    std::vector<float> moments = clip.times;
    std::ranges::sort(moments);
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

    std::vector<std::vector<Image>> views(moments.size());
    parallelFor(int(moments.size()), [&](int moment) {
        const Model model = posed(unit, clip, moments[moment]);
        const Scene scene(model);
        for (const Side& side : sides)
            views[moment].push_back(withShadow(render(scene, {.tilt = side.tilt, .turn = side.turn}, look), unit));
    });

    std::vector<Frame> frames;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const std::string name =
            fmt::format("{}_{}{}{}", unit.id, clip.name, clip.directed ? "_" : "", sides[side].name);
        for (int frame = 0; const float t : clip.times)
            frames.push_back({frameName(name, frame++), views[std::ranges::find(moments, t) - moments.begin()][side]});
    }
    return frames;
}

} // namespace

std::vector<Frame> unitFrames(const UnitData& unit) {
    std::vector<Frame> frames;
    for (const Clip& clip : clipsOf(unit))
        std::ranges::move(clipFrames(unit, clip), std::back_inserter(frames));
    return frames;
}

// A sheet's cells are centred on the foot point, so every offset starts at nothing.
std::string spriteOffsets(const UnitData& unit) {
    std::string entries;
    for (const Clip& clip : clipsOf(unit))
        for (const Side& side : kDrawnSides)
            entries += fmt::format("units/{}_{}_{}:0,0;", unit.sprite_id, clip.name, side.name);
    return entries;
}

// The feet hide the middle of a shadow, so its dark core reaches out far enough to show around them.
Image footShadow(float radius) {
    constexpr float kDarkest = 0.56f, kCore = 0.42f;
    const ivec2 half = vec2(radius, radius / 2) * float(kPixelsPerUnit);
    Image shadow = Image::generate(2 * half.x, 2 * half.y, [&](vec2 pixel) {
        return rgb(0x0c1424, kDarkest * (1 - smoothstep(kCore, 1.f, glm::length(pixel / vec2(half) - 1.f))));
    });
    shadow.origin = half;
    return shadow;
}

} // namespace bake::figures
