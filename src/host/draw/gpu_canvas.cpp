/*
 * Draws quads through SDL's geometry call, gathering neighbours that share a texture into one
 * batch. A quad finds or uploads its texture by source number, adds two triangles to the batch,
 * and first sends off the old batch if the texture differs. Fills take the same path with a white
 * pixel, so everything keeps its drawing order.
 */
#include "host/draw/cache.hpp"
#include "host/draw/canvas.hpp"
#include "host/draw/texture.hpp"

namespace dunmarrow {

namespace {

constexpr std::size_t kTextureBudget = 192 * kMegabyte;

PackedBitmap whitePixel() {
    Bitmap bitmap(1, 1);
    bitmap.at(0, 0) = greyPixel(255, 255);
    return PackedBitmap(bitmap);
}

class GpuCanvas final : public Canvas {
public:
    explicit GpuCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    void beginFrame(int, int) override {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    void draw(const Quad& quad) override {
        const Texture& texture = textures_.get({{quad.source.id}}, [&] { return upload(quad.source.bitmap); });
        // The old batch must go out before batchTexture_ changes, because flush() draws with that
        // pointer.
        if (texture.handle.get() != batchTexture_) flush();
        batchTexture_ = texture.handle.get();

        // With colours already multiplied by alpha, a quad that hides nothing of what is behind it adds to it.
        const Color tint = quad.tint;
        // Half-transparent red becomes red 128 and alpha 128. For an adding quad alpha is 0, so
        // the blend mode set in upload() keeps all of what is behind.
        const SDL_Color color{channelByte(tint.r * tint.a), channelByte(tint.g * tint.a), channelByte(tint.b * tint.a),
                              channelByte(quad.blend == Blend::add ? 0 : tint.a)};
        const auto corner = [&](double u, double v) {
            const Point at = quad.toScreen.apply(Point{u, v});
            return SDL_Vertex{
                {static_cast<float>(at.x), static_cast<float>(at.y)},
                color,
                {static_cast<float>((quad.part.x + u) / texture.w), static_cast<float>((quad.part.y + v) / texture.h)}};
        };
        const SDL_Vertex topRight = corner(quad.part.w, 0);
        const SDL_Vertex bottomLeft = corner(0, quad.part.h);
        batch_.insert(batch_.end(),
                      {corner(0, 0), topRight, bottomLeft, bottomLeft, topRight, corner(quad.part.w, quad.part.h)});
    }

    void fill(const Bounds& box, Color color, Blend blend) override {
        // The one-pixel picture is stretched to the box, and white times the tint is the colour
        // itself.
        draw({white_, white_.bitmap.whole(), {box.width(), 0, 0, box.height(), box.left, box.top}, color, blend});
    }

    void endFrame() override {
        // Flushing comes first, since the cache may then drop textures that the batch still points
        // to.
        flush();
        textures_.endFrame();
    }

    std::size_t textureBytes() const override { return textures_.bytes(); }

private:
    Texture upload(const PackedBitmap& bitmap) const {
        Texture texture(renderer_, bitmap);
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        // SDL's ordinary blending would multiply the colours by alpha a second time. One mode
        // serves both kinds of quad, so they can share a batch.
        SDL_SetTextureBlendMode(texture.handle.get(),
                                SDL_ComposeCustomBlendMode(
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        return texture;
    }

    void flush() {
        // Between frames the pointer may outlast its texture; with an empty batch it is compared
        // but not drawn with.
        if (batchTexture_ && !batch_.empty())
            SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        batch_.clear();
    }

    SDL_Renderer* renderer_;
    DrawCache<Numbers<1>, Texture> textures_{kTextureBudget};
    Source white_{-1, whitePixel()};
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batch_;
};

} // namespace

std::unique_ptr<Canvas> makeGpuCanvas(SDL_Renderer* renderer) {
    return std::make_unique<GpuCanvas>(renderer);
}

} // namespace dunmarrow
