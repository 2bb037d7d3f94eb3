#pragma once

#include "host/draw/cache.hpp"
#include "host/draw/picture_store.hpp"

#include <initializer_list>

namespace dunmarrow {

class Line;
class Shape;
class Sprite;
class Stage;
class Text;
class Typesetter;

// Turns stages into quads on a canvas, skipping what is off the screen. Texts and curved shapes are drawn
// into bitmaps at the size they have in screen pixels, so they are sharp at any scale.
class Renderer {
public:
    Renderer(SDL_Renderer* target, Typesetter& typesetter);
    Renderer(SDL_Renderer* target, Typesetter& typesetter, std::unique_ptr<Canvas> canvas);

    // Starts decoding a picture. Until that is done, its sprites are left out rather than hold a frame up.
    void prefetch(const std::shared_ptr<const Picture>& picture) { pictures_.prefetch(picture); }

    // One frame: the stages in order, over black. The caller presents it.
    void draw(std::initializer_list<const Stage*> stages, double pixelsPerUnit = 1);

    std::size_t textureBytes() const;

private:
    // A node with its place and opacity on the screen.
    template <class T>
    struct Placed {
        const T& node;
        const Transform& toScreen;
        double alpha;

        Color faded(Color color) const { return color.withAlpha(color.a * alpha); }
    };

    void drawNode(const Drawable& node, const Transform& toScreen, double alpha);
    void drawImage(Placed<Image> image);
    void drawSprite(Placed<Sprite> sprite);
    void drawText(Placed<Text> text);
    void drawShape(Placed<Shape> shape, double cornerRadius);
    void drawLine(Placed<Line> line);

    void drawPicture(const std::shared_ptr<const Picture>& picture, PixelRect part, Filter filter,
                     const Transform& toScreen, Color tint, Blend blend);
    void drawMask(const Transform& centre, Size size, double radius, double stroke, Color color, Blend blend);
    void drawCentred(const Source& source, const Transform& centre, double pixelsPerUnit, Color tint, Blend blend);
    bool onScreen(const Bounds& box) const;
    Source newSource(const Bitmap& bitmap);

    SDL_Renderer* target_;
    Typesetter& typesetter_;
    std::unique_ptr<Canvas> canvas_;
    Size screen_;
    PictureStore pictures_;
    DrawCache<std::string, Source, std::hash<std::string>> texts_{8 * kMegabyte};
    DrawCache<Numbers<4>, Source> masks_{16 * kMegabyte};
    DrawCache<Numbers<6>, Source> filtered_{16 * kMegabyte};
    std::string textKey_;
    int madeSources_ = 0;
};

} // namespace dunmarrow
