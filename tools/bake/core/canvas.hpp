#pragma once

#include "core/image.hpp"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace bake {

struct Stop {
    float at;
    Colour colour;
};

// What a shape is filled or stroked with: a colour, a gradient or a picture. Copies share one Cairo pattern.
class Paint {
public:
    Paint(Colour colour);
    static Paint linear(vec2 from, vec2 to, const std::vector<Stop>& stops);
    static Paint radial(vec2 centre, float radius, const std::vector<Stop>& stops);
    // The picture repeated without end, with its top left corner at `corner`.
    static Paint tiled(const Image& image, vec2 corner = {}, float pixelsPerUnit = kPixelsPerUnit);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

// A Cairo drawing measured in units, y down, angles in degrees clockwise. Shapes add to the current path; fill,
// stroke and clip use it, and the next shape after those starts a new one. So `circle(...).fill(a).stroke(b, 2)`
// fills and strokes one circle. For anything else, hand `cr()` to Cairo itself.
class Canvas {
public:
    // Undoes every transform, clip and operator set during its life.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : cr_(canvas.cr()) { cairo_save(cr_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { cairo_restore(cr_); }

    private:
        cairo_t* cr_;
    };

    Canvas(float width, float height, float pixelsPerUnit = kPixelsPerUnit);
    explicit Canvas(const Image& background, float pixelsPerUnit = kPixelsPerUnit);

    cairo_t* cr() const { return cr_.get(); }
    vec2 size() const { return size_; }
    Image image() const;

    Canvas& moveTo(vec2 point);
    Canvas& lineTo(vec2 point);
    Canvas& curveTo(vec2 bend, vec2 end);
    Canvas& curveTo(vec2 firstBend, vec2 secondBend, vec2 end);
    Canvas& arc(vec2 centre, float radius, float fromDegrees, float toDegrees);
    Canvas& close();
    Canvas& line(const std::vector<vec2>& points);
    Canvas& polygon(const std::vector<vec2>& points);
    // A smooth curve through the points.
    Canvas& spline(const std::vector<vec2>& points, bool closed = false);
    Canvas& rect(vec2 corner, vec2 size, float cornerRadius = 0);
    Canvas& circle(vec2 centre, float radius);
    Canvas& ellipse(vec2 centre, vec2 radii);
    Canvas& star(vec2 centre, int points, float outerRadius, float innerRadius);
    // The outline of `words` in the game's bold face, with its ink centred on `centre`.
    Canvas& text(const std::string& words, vec2 centre, float size);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, float width);
    Canvas& clip();
    // Covers everything inside the clip.
    Canvas& paint(const Paint& paint, float opacity = 1);
    // Paints a picture with its middle at `centre`; at scale 1 it holds this canvas's pixels per unit.
    Canvas& draw(const Image& picture, vec2 centre, float scale = 1, float opacity = 1);

    Canvas& translate(vec2 offset);
    Canvas& rotate(float degrees);
    Canvas& scale(vec2 factors);

private:
    // The context, with a path that has been used cleared away.
    cairo_t* path();

    vec2 size_;
    float pixelsPerUnit_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
    bool pathUsed_ = false;
};

} // namespace bake
