/*
 * Lays out a comic page and writes it as a stack of full-page frames. The layout becomes a list of
 * slanted quads, each panel is painted at the size of its quad's bounding box and clipped to the
 * quad, and the paper goes beneath the first frame. Cells and panels are matched by index, so a
 * page needs at least as many panels as its layout has cells.
 */
#include "posters/comic_page.hpp"

#include "core/canvas.hpp"
#include "core/encode.hpp"
#include "core/noise.hpp"
#include "core/parallel.hpp"

#include <fmt/core.h>

namespace bake::posters {
namespace {

constexpr ivec2 kPageSize{1760, 960};
constexpr float kMargin = 20, kHalfGutter = 9;

// A panel's corners, clockwise from the top left.
using Quad = std::vector<vec2>;

// The part of the page between two heights and two leaning lines, all as fractions of it.
Quad cell(float top, float bottom, vec2 left, vec2 right) {
    // Fractions are measured inside the margin, then each corner moves 9 pixels inwards on both
    // axes, so neighbours that share a line end up 18 apart. The page's top left corner, (0, 0),
    // lands at 20 + 9 = 29.
    const auto corner = [](float x, float y, vec2 inwards) {
        return kMargin + vec2(x, y) * (vec2(kPageSize) - 2 * kMargin) + inwards * kHalfGutter;
    };
    return {corner(left[0], top, {1, 1}), corner(right[0], top, {-1, 1}), corner(right[1], bottom, {-1, -1}),
            corner(left[1], bottom, {1, -1})};
}

std::vector<Quad> cellsOf(Layout layout) {
    // Each pair is a line's x at the top and at the bottom of its cell; unequal values make it
    // lean.
    constexpr vec2 kLeft{0, 0}, kRight{1, 1}, kFirst{0.35f, 0.32f}, kSecond{0.65f, 0.68f}, kUpper{0.46f, 0.43f},
        kLower{0.5f, 0.53f};
    switch (layout) {
    case Layout::wideThenThree:
        return {cell(0, 0.52f, kLeft, kRight), cell(0.52f, 1, kLeft, kFirst), cell(0.52f, 1, kFirst, kSecond),
                cell(0.52f, 1, kSecond, kRight)};
    case Layout::threeThenWide:
        return {cell(0, 0.48f, kLeft, kFirst), cell(0, 0.48f, kFirst, kSecond), cell(0, 0.48f, kSecond, kRight),
                cell(0.48f, 1, kLeft, kRight)};
    case Layout::quarters:
        return {cell(0, 0.5f, kLeft, kUpper), cell(0, 0.5f, kUpper, kRight), cell(0.5f, 1, kLeft, kLower),
                cell(0.5f, 1, kLower, kRight)};
    // The leaning line runs on across both small panels: 0.44 to 0.42, then 0.42 to 0.4, which
    // matches the tall panel's single edge from 0.44 to 0.4.
    case Layout::twoThenTall:
        return {cell(0, 0.5f, kLeft, {0.44f, 0.42f}), cell(0.5f, 1, kLeft, {0.42f, 0.4f}),
                cell(0, 1, {0.44f, 0.4f}, kRight)};
    case Layout::tallThenTwo:
        return {cell(0, 1, kLeft, {0.56f, 0.52f}), cell(0, 0.5f, {0.56f, 0.54f}, kRight),
                cell(0.5f, 1, {0.54f, 0.52f}, kRight)};
    }
    return {};
}

// Parchment, with a faint place for each panel to come.
Image paper(const std::vector<Quad>& cells) {
    const Image grain = Image::generate(kPageSize.x / 4, kPageSize.y / 4, [](vec2 at) {
        return mix(rgb(0xf4e4bc), rgb(0xdcc08c), 0.4f + 0.4f * fractalNoise(at / 50.f, 5));
    });
    Canvas canvas(kPageSize.x, kPageSize.y, 1);
    canvas.rect({3, 3}, canvas.size() - 6.f, 18).fill(Paint::tiled(grain, {}, 0.25f)).stroke(rgb(0x6c4420), 6);
    for (const Quad& quad : cells)
        canvas.polygon(quad).fill(rgb(0x8c6430, 0.13f)).stroke(rgb(0x8c6430, 0.3f), 2);
    return canvas.image();
}

Image inkedPanel(const Quad& quad, Panel panel) {
    // The quad's bounding box, widened to whole pixels so that the picture reaches every slanted
    // edge.
    const vec2 low = glm::floor(glm::min(quad[0], quad[3])), high = glm::ceil(glm::max(quad[1], quad[2]));
    Canvas canvas(kPageSize.x, kPageSize.y, 1);
    canvas.polygon(quad).fill(Paint::tiled(panel(high - low), low, 1)).stroke(rgb(0x24141c), 6);
    return canvas.image();
}

} // namespace

void makePage(Output& out, int number, const Page& page) {
    const std::vector<Quad> cells = cellsOf(page.layout);
    std::vector<Image> frames(cells.size());
    // The vector already has its full size and each task writes only its own element, so no lock
    // is needed.
    parallelFor(int(cells.size()), [&](int k) { frames[k] = inkedPanel(cells[k], page.panels.at(k)); });
    // Drawn under the finished panel, so its ink stays on top; the later frames stay clear outside
    // their panels.
    frames.front().draw(paper(cells), {}, 1, Blend::under);

    Image whole(kPageSize.x, kPageSize.y);
    for (int frame = 0; const Image& picture : frames) {
        // Frames count from 1, so page 2 begins with comix1/2_1.png.
        out.file(fmt::format("comix1/{}_{}.png", number, ++frame), encodePng(picture));
        whole.draw(picture);
    }
    out.show(fmt::format("page {}", number), whole);
}

} // namespace bake::posters
