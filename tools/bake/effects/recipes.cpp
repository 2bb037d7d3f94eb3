/*
 * Bakes the listed effects into the frames of one sheet. Each effect is drawn frame by frame,
 * trimmed, and fitted into a cell that all its frames share, before its frames join the list in
 * order.
 */
#include "core/parallel.hpp"
#include "core/recipe.hpp"
#include "effects/effect.hpp"

#include <algorithm>
#include <iterator>

namespace bake::effects {
namespace {

float timeOf(const Effect& effect, int frame) {
    switch (effect.run) {
    // Five frames that pass get 1/6 to 5/6, leaving out both ends; five that stay get 0.2 to 1;
    // five that loop get 0 to 0.8, since 1 would repeat 0.
    case Run::passes: return float(frame + 1) / float(effect.frames + 1);
    case Run::stays: return float(frame + 1) / float(effect.frames);
    case Run::loops: break;
    }
    return float(frame) / float(effect.frames);
}

// Each effect has a cell of its own size, centred on the point where the game shows it.
std::vector<Frame> animate(const Effect& effect) {
    std::vector<Frame> frames(effect.frames);
    // Each task writes only its own slot, so the vector must have its full size beforehand.
    parallelFor(effect.frames, [&](int k) {
        Sketch sketch;
        effect.draw(sketch, timeOf(effect, k));
        frames[k] = {frameName(effect.name, k), trimmed(sketch.image())};
        frames[k].image.origin += ivec2(effect.shownAt) * kPixelsPerUnit;
    });
    // The cell is measured over all frames, so their origins must be shifted first.
    const Cell cell = centredCell(frames);
    for (Frame& frame : frames)
        frame.image = inCell(frame.image, cell);
    return frames;
}

void bakeSheet(Output& out) {
    std::vector<Frame> frames;
    for (const auto& effects : {brightMagic(), darkMagic(), elements(), marks()})
        for (const Effect& effect : effects)
            std::ranges::move(animate(effect), std::back_inserter(frames));
    out.sheet("image/gfx_all", frames);
}

} // namespace

void addRecipes(Cookbook& book) {
    book.add("gfx_all", bakeSheet);
}

} // namespace bake::effects
