/*
 * Builds shapes as deferred Cairo drawings. A Shape wraps a function that covers its area on a
 * given context, and the combining methods copy their operands into a new function, so results
 * don't depend on the originals' lifetime. Outlines are parsed each time the shape is drawn, so a
 * bad outline throws then, not when the shape is made.
 */
#include "interface/shape.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace bake::interface {
namespace {

constexpr double kPi = std::numbers::pi;

// Feeds SVG path data to Cairo's current path.
class OutlineReader {
public:
    // Both views point into the caller's text, which must outlive the reader. The whole text is
    // kept for the error message.
    explicit OutlineReader(std::string_view outline) : whole_(outline), rest_(outline) {}

    void trace(cairo_t* cr) {
        char command = 0;
        while (skipBlanks()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                // Without a letter the previous command carries on, so "M0 0 10 10" moves and then
                // draws a line. Text that starts with a number, or has one straight after Z, meets
                // command 0 and fails.
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            command = follow(cr, command);
        }
    }

private:
    // Returns the command that further numbers continue with.
    char follow(cairo_t* cr, char command) {
        switch (command) {
        case 'M':
        case 'L': {
            const auto [x, y] = numbers<2>();
            (command == 'M' ? cairo_move_to : cairo_line_to)(cr, x, y);
            return 'L';
        }
        case 'Q': {
            const auto [cx, cy, x, y] = numbers<4>();
            double fromX = 0, fromY = 0;
            cairo_get_current_point(cr, &fromX, &fromY);
            // Cairo has only cubic curves, so each control point goes two thirds of the way to the
            // quadratic one. From 0 to 60 with control 30 they are 20 and 40.
            cairo_curve_to(cr, (fromX + 2 * cx) / 3, (fromY + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y);
            return command;
        }
        case 'C': {
            const auto [ax, ay, bx, by, x, y] = numbers<6>();
            cairo_curve_to(cr, ax, ay, bx, by, x, y);
            return command;
        }
        case 'Z': cairo_close_path(cr); return 0;
        default: fail();
        }
    }

    template <std::size_t Count>
    std::array<double, Count> numbers() {
        std::array<double, Count> values{};
        for (double& value : values) {
            skipBlanks();
            // The number ends at the first character that can't belong to it, so "4-5" reads as 4
            // and -5. A comma is not skipped and fails.
            const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
            if (error != std::errc()) fail();
            rest_.remove_prefix(end - rest_.data());
        }
        return values;
    }

    bool skipBlanks() {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        return !rest_.empty();
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("bad outline: " + std::string(whole_)); }

    std::string_view whole_, rest_;
};

} // namespace

Shape Shape::transformed(const cairo_matrix_t& matrix) const {
    return Shape([inner = *this, matrix](cairo_t* cr) {
        // Keeps the matrix from leaking into the shape drawn next, as in a sum.
        cairo_save(cr);
        cairo_transform(cr, &matrix);
        inner.cover(cr);
        cairo_restore(cr);
    });
}

Shape Shape::moved(double x, double y) const {
    return transformed({1, 0, 0, 1, x, y});
}

Shape Shape::turned(double degrees) const {
    cairo_matrix_t matrix;
    cairo_matrix_init_rotate(&matrix, degrees * kPi / 180);
    return transformed(matrix);
}

Shape Shape::scaled(double x, double y) const {
    return transformed({x, 0, 0, y, 0, 0});
}

// Mirrors across x = 0, so a half outline must reach that line to join its twin.
Shape Shape::twinned() const {
    return *this + scaled(-1, 1);
}

Shape Shape::around(int count) const {
    return Shape([inner = *this, count](cairo_t* cr) {
        for (int k = 0; k < count; ++k)
            inner.turned(360.0 * k / count).cover(cr);
    });
}

Shape Shape::combined(const Shape& other, cairo_operator_t how) const {
    return Shape([first = *this, other, how](cairo_t* cr) {
        // The first shape gets its own group so that the operator acts on it alone and not on what
        // the context already holds. The group also restores the operator when popped.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        first.cover(cr);
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        other.cover(cr);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, how);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        // Popping left the group as the source; without this reset, a shape added after it would
        // be painted with that group.
        cairo_set_source_rgb(cr, 1, 1, 1);
    });
}

Shape Shape::operator+(const Shape& other) const {
    return Shape([first = *this, other](cairo_t* cr) {
        first.cover(cr);
        other.cover(cr);
    });
}

Shape Shape::operator-(const Shape& other) const {
    return combined(other, CAIRO_OPERATOR_DEST_OUT);
}

Shape Shape::operator&(const Shape& other) const {
    return combined(other, CAIRO_OPERATOR_DEST_IN);
}

Shape area(std::string_view outline) {
    // Owns a copy of the text, because the view may be gone by the time the shape is drawn.
    return Shape([text = std::string(outline)](cairo_t* cr) {
        OutlineReader(text).trace(cr);
        cairo_fill(cr);
    });
}

Shape line(std::string_view outline, double width) {
    return Shape([text = std::string(outline), width](cairo_t* cr) {
        OutlineReader(text).trace(cr);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    });
}

Shape disc(double x, double y, double radius) {
    // With the corner at half the side, the four arcs share one centre and form a circle.
    return box(x, y, 2 * radius, 2 * radius, radius);
}

Shape oval(double x, double y, double radiusX, double radiusY) {
    // Scaled before it is moved, or the offset would be stretched too.
    return disc(0, 0, 1).scaled(radiusX, radiusY).moved(x, y);
}

Shape ring(double x, double y, double radius, double width) {
    return Shape([=](cairo_t* cr) {
        cairo_arc(cr, x, y, radius, 0, 2 * kPi);
        cairo_set_line_width(cr, width);
        // The stroke lies half on either side: radius 33 and width 7 cover 29.5 to 36.5.
        cairo_stroke(cr);
    });
}

Shape box(double x, double y, double width, double height, double corner) {
    return Shape([=](cairo_t* cr) {
        // Distance from the middle to the arcs' centres. The corner must not exceed half the
        // shorter side, or these turn negative and the outline crosses itself.
        const double dx = width / 2 - corner, dy = height / 2 - corner;
        cairo_arc(cr, x + dx, y + dy, corner, 0, kPi / 2);
        cairo_arc(cr, x - dx, y + dy, corner, kPi / 2, kPi);
        cairo_arc(cr, x - dx, y - dy, corner, kPi, 1.5 * kPi);
        cairo_arc(cr, x + dx, y - dy, corner, 1.5 * kPi, 2 * kPi);
        cairo_fill(cr);
    });
}

Shape star(int points, double outer, double inner) {
    return Shape([=](cairo_t* cr) {
        for (int k = 0; k < 2 * points; ++k) {
            // Even steps are tips and odd ones notches. Step 0 points straight up, and with 4
            // points each step turns 45 degrees.
            const double radius = k % 2 ? inner : outer, angle = k * kPi / points;
            cairo_line_to(cr, radius * std::sin(angle), -radius * std::cos(angle));
        }
        cairo_fill(cr);
    });
}

} // namespace bake::interface
