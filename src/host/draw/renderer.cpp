/*
 * Turns the visible nodes of some stages into quads on a canvas, once a frame. draw scales each
 * node's transform to pixels, and drawNode sends it to the routine for its kind, which ends in a
 * plain fill, a part of a picture, or a bitmap made here for a row of text or a shape. Such
 * bitmaps are white or neutral and kept from frame to frame under keys that describe their pixels;
 * colour and opacity come in later, as a tint. The screen size is read at the start of draw, and
 * the routines test against it before they make anything.
 */
#include "host/draw/renderer.hpp"

#include "engine/stage.hpp"
#include "host/draw/typesetter.hpp"
#include "host/sdl.hpp"

#include <cmath>
#include <numbers>

namespace dunmarrow {

namespace {

constexpr double kFarthestPixel = 1e6;
constexpr double kLargestTextSize = 256;
constexpr double kLargestMaskSide = 2048;
constexpr double kDarkestEdgedText = 0.35; // a dark text gets no dark edge
constexpr double kSteps = 4;               // sizes are kept to a quarter of a pixel

// The info starts as zeros, so if SDL cannot describe the renderer, the GPU canvas is taken.
std::unique_ptr<Canvas> canvasFor(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    return info.flags & SDL_RENDERER_SOFTWARE ? makeSoftwareCanvas(target) : makeGpuCanvas(target);
}

// The new part is applied before the map, so `by` is in the map's own units and is not itself
// scaled: with `by` (10, 0) and a scale of 0.5, the point (4, 0) lands where the map puts (12, 0).
Transform moved(const Transform& map, Point by, double scale = 1) {
    return map * Transform{scale, 0, 0, scale, by.x, by.y};
}

// The larger of the two axis scales, so a node stretched 2 by 3 gets bitmaps fine enough for the
// 3.
double magnification(const Transform& map) {
    return std::max(std::hypot(map.a, map.b), std::hypot(map.c, map.d));
}

bool isUpright(const Transform& map) {
    return map.b == 0 && map.c == 0;
}

// Rounding lets nearly equal sizes share one cached bitmap: 10 and 10.1 pixels both give 40 steps.
int steps(double pixels) {
    return static_cast<int>(std::lround(pixels * kSteps));
}

Bounds around(Size size, double margin) {
    return {-size.w / 2 - margin, -size.h / 2 - margin, size.w / 2 + margin, size.h / 2 + margin};
}

} // namespace

Renderer::Renderer(SDL_Renderer* target, Typesetter& typesetter) : Renderer(target, typesetter, canvasFor(target)) {}

Renderer::Renderer(SDL_Renderer* target, Typesetter& typesetter, std::unique_ptr<Canvas> canvas)
    : target_(target), typesetter_(typesetter), canvas_(std::move(canvas)) {}

void Renderer::draw(std::initializer_list<const Stage*> stages, double pixelsPerUnit) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    screen_ = {static_cast<double>(w), static_cast<double>(h)};
    canvas_->beginFrame(w, h);

    // It multiplies from the left, so a node is first placed in stage units and then scaled to
    // pixels.
    const Transform toPixels{pixelsPerUnit, 0, 0, pixelsPerUnit};
    for (const Stage* stage : stages)
        stage->forEachVisible([&](const Drawable& node, const Transform& place, double alpha) {
            drawNode(node, toPixels * place, alpha);
        });

    canvas_->endFrame();
    pictures_.endFrame();
    texts_.endFrame();
    masks_.endFrame();
    filtered_.endFrame();
}

std::size_t Renderer::textureBytes() const {
    return canvas_->textureBytes() + pictures_.bytes() + texts_.bytes() + masks_.bytes() + filtered_.bytes();
}

// The casts are unchecked: kind() must name the node's real class.
void Renderer::drawNode(const Drawable& node, const Transform& toScreen, double alpha) {
    switch (node.kind()) {
    case NodeKind::image: return drawImage({static_cast<const Image&>(node), toScreen, alpha});
    case NodeKind::sprite: return drawSprite({static_cast<const Sprite&>(node), toScreen, alpha});
    case NodeKind::text: return drawText({static_cast<const Text&>(node), toScreen, alpha});
    case NodeKind::line: return drawLine({static_cast<const Line&>(node), toScreen, alpha});
    case NodeKind::rect: {
        const auto& rect = static_cast<const Rect&>(node);
        return drawShape({rect, toScreen, alpha}, rect.cornerRadius);
    }
    // A circle is a rounded rectangle whose corners have the circle's own radius.
    case NodeKind::circle: {
        const auto& circle = static_cast<const Circle&>(node);
        return drawShape({circle, toScreen, alpha}, circle.radius);
    }
    case NodeKind::group: return;
    }
}

void Renderer::drawImage(Placed<Image> image) {
    const auto& picture = image.node.picture();
    if (!picture) return;
    const Bounds box = image.node.bounds();
    drawPicture(picture, {0, 0, picture->pixelsWide, picture->pixelsHigh}, image.node.filter,
                moved(image.toScreen, {box.left, box.top}, 1 / picture->pixelsPerUnit), image.faded(image.node.fill),
                image.node.blend);
}

void Renderer::drawSprite(Placed<Sprite> sprite) {
    const SheetFrame* frame = sprite.node.sheetFrame();
    if (!frame) return;
    const auto& picture = sprite.node.sheet()->picture;
    if (pictures_.isDecoding(*picture)) return;
    // In sheet pixels. The anchor is a fraction of the full cell, while the frame begins at an
    // offset within it: a cell 100 wide, anchored at 0.5, with a frame at 20, starts 30 pixels
    // left of the node's origin.
    const Point corner{frame->left - sprite.node.anchorX * frame->cellW,
                       frame->top - sprite.node.anchorY * frame->cellH};
    drawPicture(picture, {frame->x, frame->y, frame->w, frame->h}, sprite.node.filter,
                moved(sprite.toScreen, corner / kPixelsPerUnit, 1 / kPixelsPerUnit), sprite.faded(sprite.node.fill),
                sprite.node.blend);
}

void Renderer::drawPicture(const std::shared_ptr<const Picture>& picture, PixelRect part, Filter filter,
                           const Transform& toScreen, Color tint, Blend blend) {
    const Bounds box{0, 0, static_cast<double>(part.w), static_cast<double>(part.h)};
    // Tested before the store is asked, so a picture that is off the screen is not fetched for
    // this draw.
    if (part.w == 0 || part.h == 0 || !onScreen(toScreen.apply(box))) return;
    const Source& source = pictures_.get(picture);
    if (source.bitmap.whole().w == 0) return;
    if (filter == Filter::none) return canvas_->draw({source, part, toScreen, tint, blend});

    // The filtered part becomes a source of its own, so it is drawn whole below and no longer by
    // `part`.
    const Source& changed = filtered_.get({{source.id, part.x, part.y, part.w, part.h, static_cast<int>(filter)}},
                                          [&] { return newSource(filtered(source.bitmap.unpack(part), filter)); });
    canvas_->draw({changed, changed.bitmap.whole(), toScreen, tint, blend});
}

void Renderer::drawText(Placed<Text> text) {
    const Text& node = text.node;
    const Bounds box = node.bounds();
    if (!onScreen(text.toScreen.apply(box))) return;
    // Bitmap pixels per unit. Beyond the largest text size the bitmap stops growing and is
    // stretched instead.
    const double density = std::min(magnification(text.toScreen), kLargestTextSize / node.drawnSize());
    const int size = steps(node.drawnSize() * density);
    if (size < kSteps) return;
    const bool edge =
        std::max({node.fill.r, node.fill.g, node.fill.b}) > kDarkestEdgedText && node.blend == Blend::normal;

    // The middle of the first row, as drawCentred places a bitmap by its centre; x below is a
    // middle too.
    double y = box.top + node.drawnSize() * kLineHeight / 2;
    for (const Text::Row& row : node.rows()) {
        const double x = node.align == TextAlign::left    ? box.left + row.width / 2
                         : node.align == TextAlign::right ? box.right - row.width / 2
                                                          : box.centre().x;
        // Everything that changes the pixels goes in front of the text, in five bytes. The size
        // needs two of them: it can reach 256 * 4 = 1024 steps, which one byte cannot hold.
        textKey_.assign({static_cast<char>(typesetter_.script()), static_cast<char>(node.font()), edge,
                         static_cast<char>(size), static_cast<char>(size >> 8)});
        textKey_ += row.text;
        const Source& source = texts_.get(
            textKey_, [&] { return newSource(typesetter_.render(node.font(), size / kSteps, row.text, edge)); });
        drawCentred(source, moved(text.toScreen, {x, y}), density, text.faded(node.fill), node.blend);
        y += node.drawnSize() * kLineHeight;
    }
}

void Renderer::drawShape(Placed<Shape> shape, double cornerRadius) {
    const Shape& node = shape.node;
    const Size size{std::abs(node.size().w), std::abs(node.size().h)};
    const Transform centre = moved(shape.toScreen, node.bounds().centre());
    // An upright fill with square corners needs no bitmap. The stroke comes after either kind of
    // fill, so it lies on top.
    if (node.fill.a > 0 && cornerRadius <= 0 && isUpright(centre)) {
        if (const Bounds box = centre.apply(around(size, 0)); onScreen(box))
            canvas_->fill(box, shape.faded(node.fill), node.blend);
    } else if (node.fill.a > 0) {
        drawMask(centre, size, cornerRadius, 0, shape.faded(node.fill), node.blend);
    }
    if (node.strokeWidth > 0)
        drawMask(centre, size, cornerRadius, node.strokeWidth, shape.faded(node.stroke), node.blend);
}

void Renderer::drawLine(Placed<Line> line) {
    const auto& points = line.node.points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Each segment is a filled rectangle, centred between its ends and turned: from (0, 0) to
        // (3, 4) it is 5 long, stands at (1.5, 2) and is turned by about 53 degrees. One without
        // length is dropped by drawMask.
        const Point along = points[i] - points[i - 1];
        const double degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
        drawMask(line.toScreen * Transform::place(points[i - 1] + along / 2, 1, 1, degrees),
                 {std::hypot(along.x, along.y), line.node.strokeWidth}, 0, 0, line.faded(line.node.stroke),
                 line.node.blend);
    }
}

void Renderer::drawMask(const Transform& centre, Size size, double radius, double stroke, Color color, Blend blend) {
    // Written as a negated test so that a size that is not a number is turned away as well.
    if (!(size.w > 0 && size.h > 0) || !onScreen(centre.apply(around(size, stroke)))) return;
    const double density = std::min(magnification(centre), kLargestMaskSide / (std::max(size.w, size.h) + stroke));
    // drawCentred divides by the density, so a map that shrinks everything to nothing must stop
    // here.
    if (density <= 0) return;
    // A stroke of 0 stands for a filled shape, so a thin stroke is kept at one step or more, or it
    // would round to 0 and fill the shape.
    const Numbers<4> key{{steps(size.w * density), steps(size.h * density), steps(std::min(radius, size.w) * density),
                          stroke > 0 ? std::max(steps(stroke * density), 1) : 0}};
    const Source& mask = masks_.get(key, [&] {
        // Made from the rounded numbers in the key, not from the exact size, so the mask does not
        // depend on which shape asked first.
        const auto [w, h, r, s] = key.values;
        return newSource(roundedRectMask(w / kSteps, h / kSteps, r / kSteps, s / kSteps));
    });
    drawCentred(mask, centre, density, color, blend);
}

// For bitmaps made at screen size: on whole pixels, where they stay crisp.
void Renderer::drawCentred(const Source& source, const Transform& centre, double pixelsPerUnit, Color tint,
                           Blend blend) {
    const PixelRect whole = source.bitmap.whole();
    // Half the bitmap, taken from pixels back into the map's units.
    const Point corner = Point{-whole.w / 2.0, -whole.h / 2.0} / pixelsPerUnit;
    Transform toScreen = moved(centre, corner, 1 / pixelsPerUnit);
    if (isUpright(toScreen)) {
        toScreen.tx = std::round(toScreen.tx);
        toScreen.ty = std::round(toScreen.ty);
    }
    canvas_->draw({source, whole, toScreen, tint, blend});
}

// False too for a box that is not a number, or so vast that its pixels could not be counted.
bool Renderer::onScreen(const Bounds& box) const {
    return box.right > 0 && box.left < screen_.w && box.bottom > 0 && box.top < screen_.h &&
           box.width() < kFarthestPixel && box.height() < kFarthestPixel;
}

Source Renderer::newSource(const Bitmap& bitmap) {
    // The ids are odd, 1, 3, 5 and so on, with a new one for each bitmap. The software canvas
    // keeps its stamps by source id, so a repeated id could bring back another bitmap's pixels.
    return {2 * madeSources_++ + 1, PackedBitmap(bitmap)};
}

} // namespace dunmarrow
