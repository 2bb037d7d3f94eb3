#include "scenery/field_view.hpp"

#include "core/sheet.hpp"
#include "studio/tracer.hpp"

namespace bake::scenery {

Image onField(const Model& model, float turn, float scale) {
    constexpr float kOutline = 0.75f, kShadow = 0.33f;
    return trimmed(render(model, {.turn = turn, .pixelsPerUnit = kPixelsPerUnit * scale},
                          {.skylight = kSkylight,
                           .outline = kOutline / std::sqrt(scale),
                           .outlineGap = 4.5f / scale,
                           .groundShadow = kShadow}));
}

Image centredOnOrigin(const Image& image) {
    const Cell cell = centredCell({{"", image}});
    return cropped(image, {image.origin.x - cell.anchor.x, image.origin.y - cell.anchor.y, cell.size.x, cell.size.y});
}

} // namespace bake::scenery
