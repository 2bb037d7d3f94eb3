#include "host/draw/blit.hpp"
#include "host/draw/cache.hpp"
#include "host/sdl.hpp"

#include <cmath>
#include <cstring>

namespace dunmarrow {

namespace {

constexpr std::size_t kStampBudget = 56 * kMegabyte;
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

// A quad at the size and angle that it has on the screen.
using Stamp = PackedBitmap;

Stamp makeStamp(const Quad& quad, const Footprint& footprint, const SDL_Rect& box) {
    const auto& [corner, across, down] = footprint;
    const double w = quad.part.w;
    const double h = quad.part.h;
    const Point start{static_cast<double>(corner.x - box.x), static_cast<double>(corner.y - box.y)};
    const Transform map{across.x / w, across.y / w, down.x / h, down.y / h, start.x, start.y};
    return Stamp(resampled(quad.source.bitmap.unpack(quad.part), map, box.w, box.h, !footprint.upright()));
}

// Paints the frame into a texture's memory and hands SDL that one texture. SDL's own software blitters go a
// pixel at a time, and are several times too slow for a large battle.
class SoftwareCanvas final : public Canvas {
public:
    explicit SoftwareCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    void beginFrame(int w, int h) override {
        if (w != screen_.w || h != screen_.h) {
            screen_ = {0, 0, w, h};
            frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h));
            whiteRow_.assign(static_cast<std::size_t>(w), greyPixel(255, 255));
        }
        if (SDL_LockTexture(frame_.get(), nullptr, &memory_, &pitch_) != 0) throw SdlError("cannot draw a frame");
        std::memset(memory_, 0, static_cast<std::size_t>(pitch_) * h);
    }

    void draw(const Quad& quad) override {
        const Footprint footprint = footprintOf(quad);
        SDL_Rect box = footprint.box();
        SDL_Rect shown{};
        if (footprint.flat() || !SDL_IntersectRect(&box, &screen_, &shown)) return;
        if (static_cast<double>(box.w) * box.h > kLargestStampArea) box = shown;

        const auto& [corner, across, down] = footprint;
        const auto& [x, y, w, h] = quad.part;
        const Stamp& stamp = stamps_.get({{quad.source.id, x, y, w, h, across.x, across.y, down.x, down.y,
                                           corner.x - box.x, corner.y - box.y, box.w, box.h}},
                                         [&] { return makeStamp(quad, footprint, box); });
        press(stamp, box, shown, Blitter(quad.tint, quad.blend));
    }

    void fill(const Bounds& box, Color color, Blend blend) override {
        const int left = rounded(box.left);
        const int top = rounded(box.top);
        const SDL_Rect area{left, top, rounded(box.right) - left, rounded(box.bottom) - top};
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&area, &screen_, &shown)) return;
        const Blitter blitter(color, blend);
        for (int y = shown.y; y < shown.y + shown.h; ++y)
            blitter.row(whiteRow_.data(), pixelAt(shown.x, y), shown.w);
    }

    void endFrame() override {
        SDL_UnlockTexture(frame_.get());
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
        stamps_.endFrame();
    }

    std::size_t textureBytes() const override { return stamps_.bytes(); }

private:
    std::uint32_t* pixelAt(int x, int y) const { return static_cast<std::uint32_t*>(memory_) + y * (pitch_ / 4) + x; }

    void press(const Stamp& stamp, const SDL_Rect& box, const SDL_Rect& shown, const Blitter& blitter) const {
        for (int y = shown.y; y < shown.y + shown.h; ++y)
            stamp.forEachRun(y - box.y, -box.x, screen_.w - box.x, [&](int x, auto pixels, bool opaque) {
                std::uint32_t* onto = pixelAt(box.x + x, y);
                if (opaque && blitter.isPlain())
                    std::ranges::copy(pixels, onto);
                else
                    blitter.row(pixels.data(), onto, static_cast<int>(pixels.size()));
            });
    }

    SDL_Renderer* renderer_;
    SDL_Rect screen_{};
    SdlTexture frame_;
    void* memory_ = nullptr;
    int pitch_ = 0;
    std::vector<std::uint32_t> whiteRow_;
    DrawCache<Numbers<13>, Stamp> stamps_{kStampBudget};
};

} // namespace

std::unique_ptr<Canvas> makeSoftwareCanvas(SDL_Renderer* renderer) {
    return std::make_unique<SoftwareCanvas>(renderer);
}

} // namespace dunmarrow
