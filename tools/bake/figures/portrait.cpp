/*
 * Poses a figure, aims a camera at its head and traces the picture, which portrait() then lays on
 * a rounded, lit ground. Distances in the shot are measured in head radii, so large and small
 * figures are framed alike.
 */
#include "figures/portrait.hpp"

#include "core/canvas.hpp"
#include "figures/cast.hpp"
#include "studio/tracer.hpp"

namespace bake::figures {

Image bust(std::string_view id, ivec2 size, float span, float turn) {
    Model model(2);
    const mat4 head = pose(model, mat4(1), id);
    // The length of the first column is the frame's scale. With a radius of 10, a span of 3.5 and
    // 350 pixels across, a unit takes 10 pixels.
    const float radius = 10 * glm::length(vec3(head[0])), pixelsPerUnit = float(size.x) / (span * radius);
    // This is 0 for a square. At 1.5 times as tall as wide, the target drops by 0.3 of a radius,
    // towards the shoulders.
    const float tallness = float(size.y) / float(size.x) - 1;
    const Camera camera{.target = pointOf(head) - vec3(0, 0, radius * 0.6f * tallness),
                        .tilt = 13,
                        .turn = turn,
                        .pixelsPerUnit = pixelsPerUnit,
                        .size = size};
    const Look look{.skylight = {0.5f, 0.52f, 0.64f},
                    .rimlight = {0.9f, 0.9f, 1},
                    .outline = 0.045f * radius,
                    .outlineGap = 0.2f * radius,
                    .bloom = 1,
                    .samples = 3};
    Image picture = render(model, camera, look);
    picture.origin = {0, 0};
    return picture;
}

Image portrait(std::string_view id, ivec2 size, Colour ground, float span) {
    Canvas canvas(float(size.x), float(size.y), 1);
    const vec2 whole = canvas.size();
    const float corner = 0.09f * whole.x;
    canvas.rect({0, 0}, whole, corner).clip();
    canvas.paint(Paint::radial(whole * vec2(0.5f, 0.42f), 0.75f * whole.y,
                               {{0, lighter(ground, 0.5f)}, {0.55f, ground}, {1, darker(ground, 0.6f)}}));
    canvas.draw(shadowed(bust(id, size, span), {2, 3}, 3, rgb(0x000000, 0.4f)), whole / 2.f);
    // Stroked last, so the edge lies over the bust.
    canvas.rect({0, 0}, whole, corner).stroke(rgb(0x140c14, 0.55f), 3);
    return canvas.image();
}

} // namespace bake::figures
