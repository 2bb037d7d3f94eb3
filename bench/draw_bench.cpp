/*
 * Times the drawing of a crowded fight and sets it against a baseline that makes one SDL call for
 * each quad. Two renderers are given the same stage: one paints the target under the clock, the
 * other passes its quads to a recording canvas, whose list is then replayed under the same clock.
 * Stepping the game and recording the quads happen between the timed parts, so neither figure
 * contains them.
 */
#include "bench/melee.hpp"
#include "host/draw/renderer.hpp"
#include "host/draw/texture.hpp"
#include "host/host.hpp"
#include "support/player.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numbers>

namespace dunmarrow {
namespace {

// Keeps one frame's quads as the plainest SDL program would draw them: a texture for each bitmap, a call for each quad.
class BareLoop final : public Canvas {
public:
    explicit BareLoop(SDL_Renderer* target) : target_(target) {}

    // Drops only the calls; the textures stay, so a bitmap seen in an earlier frame is not
    // uploaded again.
    void beginFrame(int, int) override { calls_.clear(); }

    void draw(const Quad& quad) override {
        // The texture is made when its source id first turns up. Later quads of that id reuse it
        // without looking at their bitmap.
        SDL_Texture* texture =
            textures_.try_emplace(quad.source.id, target_, quad.source.bitmap).first->second.handle.get();
        const Transform& map = quad.toScreen;
        // A negative determinant means the map turns the picture over. With a = -1, d = 1 and b =
        // c = 0 it is -1, so the quad is flipped and its angle stays 0.
        const bool mirrored = map.a * map.d < map.b * map.c;
        // The length of each mapped axis is its scale, whatever the rotation: a = 0, b = 2 makes a
        // part 10 wide 20 wide.
        const auto w = static_cast<float>(std::hypot(map.a, map.b) * quad.part.w);
        const auto h = static_cast<float>(std::hypot(map.c, map.d) * quad.part.h);
        const Point centre = map.apply(Point{quad.part.w / 2.0, quad.part.h / 2.0});
        // SDL turns a copy about the middle of its target box when given no pivot, so the box is
        // laid around the mapped centre. The angle comes from c and d, the axis that a horizontal
        // flip leaves alone.
        calls_.push_back({texture,
                          {quad.part.x, quad.part.y, quad.part.w, quad.part.h},
                          {static_cast<float>(centre.x) - w / 2, static_cast<float>(centre.y) - h / 2, w, h},
                          std::atan2(-map.c, map.d) * 180 / std::numbers::pi,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                          quad.tint,
                          quad.blend});
    }

    void fill(const Bounds& box, Color color, Blend blend) override {
        const SDL_FRect area{static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width()),
                             static_cast<float>(box.height())};
        // The null texture is what tells replay that this call is a fill.
        calls_.push_back({nullptr, {}, area, 0, SDL_FLIP_NONE, color, blend});
    }

    void endFrame() override {}
    std::size_t textureBytes() const override { return 0; }
    std::size_t quads() const { return calls_.size(); }

    void replay() const {
        SDL_RenderClear(target_);
        for (const Call& call : calls_) {
            const Uint8 r = channelByte(call.tint.r), g = channelByte(call.tint.g), b = channelByte(call.tint.b);
            const SDL_BlendMode mode = call.blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            if (call.texture) {
                // Blend and tint stick to a texture, and many quads may share one, so they are set
                // again for each call.
                SDL_SetTextureBlendMode(call.texture, mode);
                SDL_SetTextureColorMod(call.texture, r, g, b);
                SDL_SetTextureAlphaMod(call.texture, channelByte(call.tint.a));
                SDL_RenderCopyExF(target_, call.texture, &call.from, &call.to, call.degrees, nullptr, call.flip);
            } else {
                SDL_SetRenderDrawBlendMode(target_, call.tint.a < 1 ? mode : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(target_, r, g, b, channelByte(call.tint.a));
                SDL_RenderFillRectF(target_, &call.to);
            }
        }
    }

private:
    // The texture is borrowed from textures_, which drops no entry, so the pointer holds as long
    // as the canvas does.
    struct Call {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_FRect to;
        double degrees;
        SDL_RendererFlip flip;
        Color tint;
        Blend blend;
    };

    SDL_Renderer* target_;
    std::map<int, Texture> textures_;
    std::vector<Call> calls_;
};

// A running fight of 200 units at 1280x720: each frame is drawn by the real renderer and by the bare loop.
void drawBattleFrame(benchmark::State& state) {
    Player player;
    player.wait(1000);
    player.battle(player.game().content.maps.back().tag);
    player.wait(2000);
    Stage& stage = player.game().stage;

    const SdlSurface screen(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888));
    const SdlRenderer target(SDL_CreateSoftwareRenderer(screen.get()));
    Renderer real(target.get(), player.host().typesetter());
    auto canvas = std::make_unique<BareLoop>(target.get());
    // Taken before the move: the recorder then owns the canvas, and the object itself stays where
    // it is.
    const BareLoop& bare = *canvas;
    Renderer recorder(target.get(), player.host().typesetter(), std::move(canvas));

    // Also uploads the baseline's new textures, outside the clock. The flush keeps leftover work
    // out of the next timing.
    const auto advance = [&] {
        fillMelee(currentBattle(player.game()).field, 200);
        player.frames(1);
        recorder.draw({&stage});
        SDL_RenderFlush(target.get());
    };
    // SDL may queue its commands, so the flush belongs inside the measured span; without it the
    // painting could escape the clock.
    const auto secondsOf = [&](const auto& draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        SDL_RenderFlush(target.get());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    advance();
    real.draw({&stage}); // decodes the sheets
    double realSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto frame : state) {
        advance();
        const double seconds = secondsOf([&] { real.draw({&stage}); });
        state.SetIterationTime(seconds);
        realSeconds += seconds;
        bareSeconds += secondsOf([&] { bare.replay(); });
    }
    // The quads are those of the last frame, the other two cover the whole run. With 1.8 s for the
    // renderer and 1.2 s for the bare loop over 600 frames, bare_ms is 2 and ratio 1.5.
    state.counters["quads"] = static_cast<double>(bare.quads());
    state.counters["bare_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = realSeconds / bareSeconds;
}
// Manual time makes the reported figure the renderer's alone; otherwise stepping, recording and
// replaying would count too.
BENCHMARK(drawBattleFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dunmarrow
