#pragma once

#include "studio/material.hpp"

// The materials that figures share. The kingdom wears blue, white and gold and has bright eyes; its foes wear
// crimson, violet and black iron, and their eyes burn.
namespace bake::figures {

constexpr Material kSkin = matte(0xf7c49b), kTan = matte(0xdd9c68), kPale = matte(0xeedcd6);
constexpr Material kInk = matte(0x241622), kWhite = matte(0xf8f5ee), kBone = matte(0xeee4c6);
constexpr Material kMaw = matte(0x6e1424), kTongue = matte(0xe8606e);

constexpr Material kSteel = metallic(0xa9b9d0), kGold = metallic(0xf7bf3a), kIron = metallic(0x646878);
// A flat blade mirrors little but the ground, so it is painted bright instead.
constexpr Material kBlade = {.colour = rgb(0xe6eefa), .metal = 0.25f, .gloss = 1};
constexpr Material kRust = {
    .colour = rgb(0xd4ccc8), .metal = 0.25f, .pattern = patterns::mottled, .accent = rgb(0xa05a30), .grain = 0.6f};
constexpr Material kMail = {.colour = rgb(0xaab6c8), .metal = 0.6f, .pattern = patterns::shingles, .grain = 0.3f};

constexpr Material kBlue = matte(0x2f68dc), kNavy = matte(0x27397e), kRed = matte(0xdc3a2c);
constexpr Material kCrimson = matte(0xa81f30), kViolet = matte(0x62338f), kSable = matte(0x342c44);
constexpr Material kLinen = matte(0xe4d3a8), kLeather = matte(0x8c5630), kDarkLeather = matte(0x54341f);
constexpr Material kWood = patterned(0xb07a40, patterns::streaks, 0.6f);
constexpr Material kDarkWood = patterned(0x6e4628, patterns::streaks, 0.6f);
constexpr Material kFur = patterned(0x9a7852, patterns::streaks, 0.6f);

constexpr Material kFire = glowing(0xff9a26), kEmber = glowing(0xff3a24), kSulphur = glowing(0xffd92e);
constexpr Material kFrost = glowing(0x5cc8ff), kVenom = glowing(0x74f04a), kHex = glowing(0xc458ff);

// Hair of any colour, with a sheen and a hint of strands.
constexpr Material hairOf(unsigned hex) {
    return {.colour = rgb(hex),
            .gloss = 0.15f,
            .pattern = patterns::streaks,
            .accent = rgb(hex) * vec4(0.84f, 0.8f, 0.8f, 1),
            .grain = 0.7f};
}

} // namespace bake::figures
