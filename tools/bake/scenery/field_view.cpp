/*
 * Renders a model under the field's light and centres finished pictures; the outline is divided by
 * the root of the scale and its gap by the scale, so 1.25 gives about 0.67 and 3.6.
 */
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
    return inCell(image, centredCell({{"", image}}));
}

} // namespace bake::scenery
