#include "host/draw/blit.hpp"

#include <cstring>

namespace dunmarrow {

namespace {

// Four pixels, and the same bits as eight numbers. The compiler maps these to the processor's vector registers.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));
using SignedHalves = std::int16_t __attribute__((vector_size(16)));

constexpr std::uint32_t kWhole = 256;
constexpr int kAtOnce = 4;

std::uint32_t factor(double share) {
    const std::uint32_t byte = channelByte(share);
    return byte + (byte >> 7);
}

Halves halves(Pixels pixels) {
    return reinterpret_cast<Halves>(pixels);
}

Halves saturated(Halves sums) {
    const auto values = reinterpret_cast<SignedHalves>(sums);
    const SignedHalves most = SignedHalves{} + 255;
    return reinterpret_cast<Halves>(values < most ? values : most);
}

// A pixel's blue and red are the low bytes of its two halves, its green and alpha the high ones.
[[gnu::always_inline]] inline Pixels over(Pixels source, Pixels under, Halves lowTint, Halves highTint) {
    const Halves low = (halves(source) & 255) * lowTint >> 8;
    const Halves high = (halves(source) >> 8) * highTint >> 8;
    const Pixels alpha = reinterpret_cast<Pixels>(high) >> 16;
    const Pixels rest = kWhole - alpha - (alpha >> 7);
    const Halves showing = halves(rest | rest << 16);
    return reinterpret_cast<Pixels>(saturated(low + ((halves(under) & 255) * showing >> 8)) |
                                    saturated(high + ((halves(under) >> 8) * showing >> 8)) << 8);
}

} // namespace

// Colours are already multiplied by alpha, so a pixel that hides nothing of what is under it adds to it.
Blitter::Blitter(Color tint, Blend blend)
    : redAndBlue_(factor(tint.r * tint.a) << 16 | factor(tint.b * tint.a)),
      alphaAndGreen_((blend == Blend::add ? 0 : factor(tint.a)) << 16 | factor(tint.g * tint.a)),
      plain_(redAndBlue_ == (kWhole << 16 | kWhole) && alphaAndGreen_ == redAndBlue_) {}

void Blitter::row(const std::uint32_t* from, std::uint32_t* onto, int count) const {
    const Halves lowTint = halves(Pixels{} + redAndBlue_);
    const Halves highTint = halves(Pixels{} + alphaAndGreen_);
    int done = 0;
    for (; done + kAtOnce <= count; done += kAtOnce) {
        Pixels source;
        Pixels under;
        std::memcpy(&source, from + done, sizeof source);
        std::memcpy(&under, onto + done, sizeof under);
        under = over(source, under, lowTint, highTint);
        std::memcpy(onto + done, &under, sizeof under);
    }
    for (; done < count; ++done)
        onto[done] = over(Pixels{from[done]}, Pixels{onto[done]}, lowTint, highTint)[0];
}

} // namespace dunmarrow
