#include "figures/unit_sheet.hpp"

#include "core/parallel.hpp"
#include "figures/ambush.hpp"
#include "studio/tracer.hpp"

#include <fmt/core.h>

#include <array>

namespace bake::figures {
namespace {

using dunmarrow::UnitData;

constexpr int kFrameMillis = 90;
constexpr int kSpeedMillis = 300; // the catalogue gives speeds in units for this long
constexpr int kUsualFrames = 8;
constexpr int kFlightFrames = 18;

struct Side {
    const char* name;
    float turn;
};

// Those that face across the screen are turned a little to the viewer, to show their faces.
constexpr std::array<Side, 5> kDrawnSides{{{"se", 0}, {"s", -38}, {"sw", -72}, {"w", -132}, {"nw", 180}}};
constexpr Side kAnySide{"", -55};

// One act of one type.
struct Clip {
    const char* name;
    Act act;
    int frames = kUsualFrames;
    int blow = 0; // the frame, from 1, on which an attack lands
    bool directed = true;
};

std::vector<Clip> clipsOf(const UnitData& unit) {
    std::vector<Clip> clips{
        {"go", Act::go}, {"idle", Act::idle}, {.name = "death", .act = Act::death, .frames = 10, .directed = false}};
    if (unit.align == dunmarrow::ALIGN_NEIT) return clips;

    const int blow = unit.damage_frame.value_or(kUsualFrames - 1);
    const int frames = unit.damage_frame ? std::max(kUsualFrames, blow + 2) : kUsualFrames;
    clips.push_back({"attack", Act::attack, frames, blow});
    if (unit.dmg_crit_c > 0 || !unit.spells.empty()) clips.push_back({"super_attack", Act::super_attack, frames, blow});
    if (unit.repair > 0) clips.push_back({"repairs", Act::repairs, kUsualFrames, kUsualFrames - 2});
    if (unit.type == dunmarrow::UnitType::witch) clips.push_back({"fly", Act::fly, kFlightFrames, 0, false});
    if (role(unit.id).disguise != Disguise::none) {
        clips.push_back({.name = "mutationin", .act = Act::mutationin, .directed = false});
        clips.push_back({.name = "mutationout", .act = Act::mutationout, .directed = false});
    }
    return clips;
}

float timeOf(const Clip& clip, int frame) {
    if (clip.blow > 0) {
        const int blow = clip.blow - 1;
        return frame <= blow ? kBlow * (float(frame) / float(blow))
                             : mix(kBlow, 1.f, float(frame - blow) / float(clip.frames - blow));
    }
    const bool loops = clip.act == Act::go || clip.act == Act::idle;
    return float(frame) / float(loops ? clip.frames : clip.frames - 1);
}

Model posed(const UnitData& unit, const Clip& clip, float t) {
    Model model;
    if (clip.act == Act::mutationin || clip.act == Act::mutationout)
        hide(model, role(unit.id), float(unit.h), clip.act == Act::mutationout ? t : 1 - t);
    else
        role(unit.id).sculpt(model, mat4(1), {clip.act, t, float(unit.s * clip.frames * kFrameMillis) / kSpeedMillis});
    return model;
}

// The game draws a shadow only under the types whose catalogue entry names one; the others carry their own.
Image withShadow(const Image& figure, const UnitData& unit) {
    if (!unit.shadow.empty()) return figure;
    const Image shadow = footShadow(8 + 0.16f * float(unit.h) + float(std::max(unit.h - 50, 0)) * 0.22f);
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
    std::vector<Frame> frames(sides.size() * clip.frames);
    parallelFor(clip.frames, [&](int frame) {
        const Model model = posed(unit, clip, timeOf(clip, frame));
        const Scene scene(model);
        for (std::size_t k = 0; k < sides.size(); ++k)
            frames[k * clip.frames + frame] = {
                frameName(fmt::format("{}_{}{}{}", unit.id, clip.name, clip.directed ? "_" : "", sides[k].name), frame),
                withShadow(render(scene, {.turn = sides[k].turn}, look), unit)};
    });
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

Image footShadow(float radius) {
    const ivec2 half = vec2(radius, radius / 2) * float(kPixelsPerUnit);
    Image shadow = Image::generate(2 * half.x, 2 * half.y, [&](vec2 pixel) {
        return rgb(0x0c1424, 0.36f * (1 - smoothstep(0.55f, 1.f, glm::length(pixel / vec2(half) - 1.f))));
    });
    shadow.origin = half;
    return shadow;
}

} // namespace bake::figures
