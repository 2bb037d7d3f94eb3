#include "host/draw/cache.hpp"
#include "host/draw/canvas.hpp"
#include "host/draw/texture.hpp"

#include <cmath>

namespace dunmarrow {

namespace {

constexpr std::size_t kStampBudget = 80 * kMegabyte;
constexpr double kLargestStampArea = 16e6; // of anything larger, only what is on the screen is made
constexpr double kHair = 0.02;

int rounded(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// A quad as whole pixels: where its two sides lead from its first corner, and the box it covers on the screen.
struct Footprint {
    SDL_Point corner;
    SDL_Point across;
    SDL_Point down;

    bool upright() const { return (across.y == 0 && down.x == 0) || (across.x == 0 && down.y == 0); }
    bool flat() const { return long{across.x} * down.y == long{across.y} * down.x; }
    SDL_Rect box() const {
        return {corner.x + std::min(across.x, 0) + std::min(down.x, 0),
                corner.y + std::min(across.y, 0) + std::min(down.y, 0), std::abs(across.x) + std::abs(down.x),
                std::abs(across.y) + std::abs(down.y)};
    }
};

// A stretched piece ends on the pixel where its neighbour begins. Anything else keeps one size wherever it
// stands, or it would shimmer as it moves.
Footprint footprintOf(const Quad& quad) {
    const Transform& map = quad.toScreen;
    const bool stretched = std::abs(std::hypot(map.a, map.b) - std::hypot(map.c, map.d)) > 1e-6;
    const auto side = [&](double from, double length) {
        if (stretched) return rounded(from + length) - rounded(from);
        return static_cast<int>(std::copysign(std::ceil(std::abs(length) - kHair), length));
    };
    return {{rounded(map.tx), rounded(map.ty)},
            {side(map.tx, map.a * quad.part.w), side(map.ty, map.b * quad.part.w)},
            {side(map.tx, map.c * quad.part.h), side(map.ty, map.d * quad.part.h)}};
}

// SDL's own blitters want colours that are not multiplied by alpha. True when every pixel is opaque.
bool straighten(Bitmap& bitmap) {
    bool opaque = true;
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) continue;
        opaque = false;
        if (alpha == 0) continue;
        const std::uint32_t gain = (255 << 16) / alpha;
        const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * gain >> 16, 255u) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return opaque;
}

class SoftwareCanvas final : public Canvas {
public:
    explicit SoftwareCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    void draw(const Quad& quad) override {
        const Footprint footprint = footprintOf(quad);
        if (footprint.flat()) return;
        SDL_Rect box = footprint.box();
        if (static_cast<double>(box.w) * box.h > kLargestStampArea && !clipToScreen(box)) return;

        const auto& [corner, across, down] = footprint;
        const auto& [x, y, w, h] = quad.part;
        const Stamp& stamp = stamps_.get({{quad.source.id, x, y, w, h, across.x, across.y, down.x, down.y,
                                           corner.x - box.x, corner.y - box.y, box.w, box.h}},
                                         [&] { return makeStamp(quad, footprint, box); });

        SDL_Texture* texture = stamp.texture.handle.get();
        const Uint8 alpha = channelByte(quad.tint.a);
        const bool hidesAll = stamp.opaque && alpha == 255 && quad.blend == Blend::normal;
        SDL_SetTextureBlendMode(texture, hidesAll ? SDL_BLENDMODE_NONE : modeOf(quad.blend));
        SDL_SetTextureColorMod(texture, channelByte(quad.tint.r), channelByte(quad.tint.g), channelByte(quad.tint.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_RenderCopy(renderer_, texture, nullptr, &box);
    }

    void fill(const Bounds& box, Color color, Blend blend) override {
        const int left = rounded(box.left);
        const int top = rounded(box.top);
        const SDL_Rect area{left, top, rounded(box.right) - left, rounded(box.bottom) - top};
        if (SDL_RectEmpty(&area)) return;
        const Uint8 alpha = channelByte(color.a);
        SDL_SetRenderDrawBlendMode(renderer_,
                                   alpha == 255 && blend == Blend::normal ? SDL_BLENDMODE_NONE : modeOf(blend));
        SDL_SetRenderDrawColor(renderer_, channelByte(color.r), channelByte(color.g), channelByte(color.b), alpha);
        SDL_RenderFillRect(renderer_, &area);
    }

    void endFrame() override { stamps_.endFrame(); }
    std::size_t textureBytes() const override { return stamps_.bytes(); }

private:
    struct Stamp {
        Texture texture;
        bool opaque;

        std::size_t bytes() const { return texture.bytes(); }
    };

    static SDL_BlendMode modeOf(Blend blend) { return blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

    bool clipToScreen(SDL_Rect& box) const {
        SDL_Rect screen{};
        SDL_GetRendererOutputSize(renderer_, &screen.w, &screen.h);
        const SDL_Rect whole = box;
        return SDL_IntersectRect(&whole, &screen, &box);
    }

    Stamp makeStamp(const Quad& quad, const Footprint& footprint, const SDL_Rect& box) const {
        const auto& [corner, across, down] = footprint;
        const double w = quad.part.w;
        const double h = quad.part.h;
        const Transform map{across.x / w,
                            across.y / w,
                            down.x / h,
                            down.y / h,
                            static_cast<double>(corner.x - box.x),
                            static_cast<double>(corner.y - box.y)};
        Bitmap bitmap = resampled(quad.source.bitmap, quad.part, map, box.w, box.h, !footprint.upright());
        const bool opaque = straighten(bitmap);
        return {Texture(renderer_, bitmap, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888), opaque};
    }

    SDL_Renderer* renderer_;
    DrawCache<Numbers<13>, Stamp> stamps_{kStampBudget};
};

} // namespace

std::unique_ptr<Canvas> makeSoftwareCanvas(SDL_Renderer* renderer) {
    return std::make_unique<SoftwareCanvas>(renderer);
}

} // namespace dunmarrow
