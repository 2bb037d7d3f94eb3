/*
 * Draws shapes, text and pictures with Cairo on an in-memory surface and returns the pixels as an
 * Image. Callers work in their own units, which the constructor scales to pixels. Shape methods
 * extend the current path; fill, stroke and clip keep it, so one shape can be filled and then
 * stroked, but mark it as used, and the next shape call starts a new one through path(). Drawing
 * errors are not reported where they happen: they stay in the context until image() looks at its
 * status.
 */
#include "core/canvas.hpp"

#include <cairo-ft.h>

#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface makeSurface(ivec2 size) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy};
}

std::uint32_t* rowOf(cairo_surface_t* surface, int y) {
    // The stride is in bytes and may include padding, so the row is found before the cast to
    // 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
}

Surface toSurface(const Image& image) {
    Surface surface = makeSurface(image.size());
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = rowOf(surface.get(), y);
        for (int x = 0; x < image.width(); ++x) {
            // This format holds colour multiplied by alpha, so no channel may exceed alpha, which
            // is itself first held to 0..1. Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5
            // = 128.
            const glm::uvec4 bytes = clamp(image(x, y), 0.f, clamp(image(x, y).a, 0.f, 1.f)) * 255.f + 0.5f;
            row[x] = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
        }
    }
    // Cairo must be told that the pixels were changed directly, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Opened once and kept until the program ends.
cairo_font_face_t* boldFace() {
    // The initialiser runs once even if several threads arrive together. If it throws, the next
    // call tries again.
    static cairo_font_face_t* const face = [] {
        FT_Library library;
        FT_Face opened;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, DUNMARROW_BOLD_FONT, 0, &opened))
            throw std::runtime_error("cannot open the font " DUNMARROW_BOLD_FONT);
        return cairo_ft_font_face_create_for_ft_face(opened, FT_LOAD_NO_HINTING);
    }();
    return face;
}

} // namespace

// Takes over the caller's reference to the pattern. Stops matter for gradients; solid and tiled
// paints pass none.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, colour] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, colour.a);
}

Paint::Paint(Colour colour) : Paint(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}

Paint Paint::linear(vec2 from, vec2 to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(vec2 centre, float radius, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

Paint Paint::tiled(const Image& image, vec2 corner, float pixelsPerUnit) {
    // The pattern holds its own reference to the surface, so the temporary owner may go at the end
    // of this statement.
    Paint paint(cairo_pattern_create_for_surface(toSurface(image).get()), {});
    // A pattern matrix leads from drawing units to picture pixels, and the translation added last
    // is applied first. With corner (10, 10) and 2 pixels a unit, the point (13, 10) reads pixel
    // (6, 0).
    cairo_matrix_t toPixels;
    cairo_matrix_init_scale(&toPixels, pixelsPerUnit, pixelsPerUnit);
    cairo_matrix_translate(&toPixels, -corner.x, -corner.y);
    cairo_pattern_set_matrix(paint.pattern(), &toPixels);
    cairo_pattern_set_extend(paint.pattern(), CAIRO_EXTEND_REPEAT);
    return paint;
}

// The context keeps the surface alive after its temporary owner is gone. The surface is sized from
// size_, so size_ has to be initialised before cr_.
Canvas::Canvas(float width, float height, float pixelsPerUnit)
    : size_(width, height), pixelsPerUnit_(pixelsPerUnit),
      cr_(cairo_create(makeSurface(glm::round(size_ * pixelsPerUnit)).get()), cairo_destroy) {
    cairo_scale(cr(), pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
}

// Dividing by the scale gives the canvas the background's own size in pixels, so the centred
// picture covers it.
Canvas::Canvas(const Image& background, float pixelsPerUnit)
    : Canvas(float(background.width()) / pixelsPerUnit, float(background.height()) / pixelsPerUnit, pixelsPerUnit) {
    draw(background, size_ / 2.f);
}

Image Canvas::image() const {
    if (cairo_status(cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(cairo_status(cr())));
    cairo_surface_t* surface = cairo_get_target(cr());
    // Pending drawing has to reach the memory before the pixels are read.
    cairo_surface_flush(surface);
    Image result(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < result.height(); ++y) {
        const std::uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < result.width(); ++x)
            result(x, y) = rgb(row[x], float(row[x] >> 24) / 255);
    }
    return result;
}

cairo_t* Canvas::path() {
    // The exchange clears the flag as it reads it, so just the first step after a fill, stroke or
    // clip drops the old path.
    if (std::exchange(pathUsed_, false)) cairo_new_path(cr());
    return cr();
}

Canvas& Canvas::moveTo(vec2 point) {
    cairo_move_to(path(), point.x, point.y);
    return *this;
}

Canvas& Canvas::lineTo(vec2 point) {
    cairo_line_to(path(), point.x, point.y);
    return *this;
}

// Turns a curve with one bend into Cairo's two-bend form by going two thirds of the way from each
// end to the bend. From (0, 0) with bend (3, 3) to (6, 0), the bends are (2, 2) and (4, 2). It
// needs a current point; right after a fill there is none, and Cairo reports (0, 0).
Canvas& Canvas::curveTo(vec2 bend, vec2 end) {
    glm::dvec2 start;
    cairo_get_current_point(path(), &start.x, &start.y);
    return curveTo(mix(vec2(start), bend, 2.f / 3), mix(end, bend, 2.f / 3), end);
}

Canvas& Canvas::curveTo(vec2 firstBend, vec2 secondBend, vec2 end) {
    cairo_curve_to(path(), firstBend.x, firstBend.y, secondBend.x, secondBend.y, end.x, end.y);
    return *this;
}

Canvas& Canvas::arc(vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // A smaller end angle sweeps backwards. cairo_arc would add full turns to it instead, so 90 to
    // 0 would go on to 360.
    const auto sweep = toDegrees >= fromDegrees ? cairo_arc : cairo_arc_negative;
    sweep(path(), centre.x, centre.y, radius, glm::radians(fromDegrees), glm::radians(toDegrees));
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(path());
    return *this;
}

Canvas& Canvas::line(const std::vector<vec2>& points) {
    // Lifts the pen, so the first lineTo() acts as a move and no stroke joins this line to an
    // earlier shape.
    cairo_new_sub_path(path());
    for (const vec2 point : points)
        lineTo(point);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<vec2>& points) {
    return line(points).close();
}

// The curve passes through the points themselves; the direction at each comes from its two
// neighbours. For an open (0, 0), (6, 0), (12, 0), the first piece has bends at x = 1 and x = 4.
// At least one point is required.
Canvas& Canvas::spline(const std::vector<vec2>& points, bool closed) {
    const int count = int(points.size());
    // Neighbours past the ends wrap round in a closed curve and repeat the end point in an open
    // one. With four points, index -1 means point 3 or point 0.
    const auto at = [&](int k) { return points[closed ? (k + count) % count : clamp(k, 0, count - 1)]; };
    moveTo(at(0));
    for (int k = 0; k < (closed ? count : count - 1); ++k)
        curveTo(at(k) + (at(k + 1) - at(k - 1)) / 6.f, at(k + 1) - (at(k + 2) - at(k)) / 6.f, at(k + 1));
    return closed ? close() : *this;
}

Canvas& Canvas::rect(vec2 corner, vec2 size, float cornerRadius) {
    // Holds the radius to half the shorter side: a 10 by 4 box asked for 5 gets 2. At radius 0 the
    // arcs shrink to the corners.
    const float radius = std::min(cornerRadius, std::min(size.x, size.y) / 2);
    const vec2 low = corner + radius, high = corner + size - radius;
    cairo_new_sub_path(path());
    // Each arc starts where a straight side ends, and Cairo draws that side as the line joining it
    // to the previous arc.
    arc(low, radius, 180, 270).arc({high.x, low.y}, radius, 270, 360);
    return arc(high, radius, 0, 90).arc({low.x, high.y}, radius, 90, 180).close();
}

Canvas& Canvas::circle(vec2 centre, float radius) {
    cairo_new_sub_path(path());
    return arc(centre, radius, 0, 360).close();
}

Canvas& Canvas::ellipse(vec2 centre, vec2 radii) {
    // Cairo transforms points as they are added, so the ellipse stays in the path after the scope
    // ends, and a later stroke is not stretched with it.
    const Scope scope(*this);
    return translate(centre).scale(radii).circle({0, 0}, 1);
}

Canvas& Canvas::star(vec2 centre, int points, float outerRadius, float innerRadius) {
    std::vector<vec2> corners;
    for (int k = 0; k < 2 * points; ++k) {
        // Tips and notches alternate, starting with a tip straight up, as y grows downwards. Five
        // points give ten corners, 36 degrees apart.
        const float angle = kPi * float(k) / float(points);
        corners.push_back(centre + (k % 2 ? innerRadius : outerRadius) * vec2(std::sin(angle), -std::cos(angle)));
    }
    return polygon(corners);
}

Canvas& Canvas::text(const std::string& words, vec2 centre, float size) {
    static std::mutex faceInUse;
    // All canvases share one font face, so the lock is held through both measuring and outlining.
    const std::scoped_lock lock(faceInUse);
    cairo_set_font_face(cr(), boldFace());
    cairo_set_font_size(cr(), size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr(), words.c_str(), &ink);
    // Centres the visible ink, not the baseline. With a y bearing of -8 and a height of 8, the
    // baseline lands 4 below the centre.
    moveTo(centre - vec2(ink.x_bearing + ink.width / 2, ink.y_bearing + ink.height / 2));
    cairo_text_path(cr(), words.c_str());
    return *this;
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(cr(), paint.pattern());
    cairo_fill_preserve(cr());
    pathUsed_ = true;
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, float width) {
    cairo_set_source(cr(), paint.pattern());
    cairo_set_line_width(cr(), width);
    cairo_stroke_preserve(cr());
    pathUsed_ = true;
    return *this;
}

Canvas& Canvas::clip() {
    cairo_clip_preserve(cr());
    pathUsed_ = true;
    return *this;
}

// Covers the whole clipped area and neither uses the current path nor marks it as used.
Canvas& Canvas::paint(const Paint& paint, float opacity) {
    cairo_set_source(cr(), paint.pattern());
    cairo_paint_with_alpha(cr(), opacity);
    return *this;
}

Canvas& Canvas::draw(const Image& picture, vec2 centre, float scale, float opacity) {
    const Scope scope(*this);
    // At scale 1 a picture pixel covers one canvas pixel, unless the caller has scaled further: at
    // 4 pixels a unit, 40 pixels span 10 units.
    translate(centre).scale(vec2(scale / pixelsPerUnit_));
    cairo_set_source_surface(cr(), toSurface(picture).get(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_paint_with_alpha(cr(), opacity);
    return *this;
}

Canvas& Canvas::translate(vec2 offset) {
    cairo_translate(cr(), offset.x, offset.y);
    return *this;
}

Canvas& Canvas::rotate(float degrees) {
    cairo_rotate(cr(), glm::radians(degrees));
    return *this;
}

Canvas& Canvas::scale(vec2 factors) {
    // Cairo refuses a transform that it cannot invert, and animations do shrink things to nothing.
    constexpr float kSmallest = 1e-4f;
    // Zero and tiny negative factors both become +0.0001, while -1 passes through, so mirroring
    // works.
    const auto invertible = [&](float factor) { return std::abs(factor) < kSmallest ? kSmallest : factor; };
    cairo_scale(cr(), invertible(factors.x), invertible(factors.y));
    return *this;
}

} // namespace bake
