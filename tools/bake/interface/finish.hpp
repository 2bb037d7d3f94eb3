#pragma once

namespace bake::interface {

// How a shape rises from its edge to its full height.
enum class Edge { flat, round, chisel, sunk };

// What a painted shape is made of. Colours are 0xRRGGBB and run from the shape's top to its bottom.
struct Finish {
    unsigned top, bottom;
    Edge edge = Edge::round;
    float bevel = 100; // width of the slope; anything wider than the shape makes a dome or a ridge
    float shine = 0;   // 0 is cloth, 1 is polished metal
    float grain = 0;
    float opacity = 1;
    bool inked = true; // outlined, and casting a shadow on what lies beneath

    constexpr Finish shaped(Edge newEdge, float width) const {
        Finish result = *this;
        result.edge = newEdge;
        result.bevel = width;
        return result;
    }
    constexpr Finish plate(float width = 4) const { return shaped(Edge::round, width); }
    constexpr Finish cut(float width = 100) const { return shaped(Edge::chisel, width); }
    constexpr Finish sunk(float width = 5) const { return shaped(Edge::sunk, width); }
    constexpr Finish bare() const {
        Finish result = *this;
        result.inked = false;
        return result;
    }
};

constexpr Finish matte(unsigned top, unsigned bottom) {
    return {.top = top, .bottom = bottom};
}
constexpr Finish glossy(unsigned top, unsigned bottom) {
    return {.top = top, .bottom = bottom, .shine = 0.55f};
}
constexpr Finish metal(unsigned top, unsigned bottom) {
    return {.top = top, .bottom = bottom, .shine = 1};
}
constexpr Finish timber(unsigned top, unsigned bottom) {
    return {.top = top, .bottom = bottom, .shine = 0.1f, .grain = 1};
}
// Unlit colour without an outline: light, flame cores, markings.
constexpr Finish wash(unsigned top, unsigned bottom, float opacity = 1) {
    return {.top = top, .bottom = bottom, .edge = Edge::flat, .opacity = opacity, .inked = false};
}
constexpr Finish wash(unsigned colour) {
    return wash(colour, colour);
}

inline constexpr Finish kGold = metal(0xffd95a, 0xe0951c), kSilver = metal(0xf2f6fb, 0xa3b1c4),
                        kSteel = metal(0xd0dbe8, 0x8696ad), kIron = metal(0x8a909e, 0x555a69),
                        kDarkIron = metal(0x575966, 0x2e2f3a), kBronze = metal(0xe39c5c, 0xa35a28),
                        kRust = matte(0x9a8674, 0x6d5848), kMithril = metal(0xc9f4ff, 0x58a8e8),
                        kSunsteel = metal(0xfff3b8, 0xffab30);
inline constexpr Finish kWood = timber(0xb57c42, 0x80502a), kOak = timber(0x93602f, 0x5c371c),
                        kDarkWood = timber(0x744a2a, 0x4a2c18), kLeather = matte(0xab6e3c, 0x71421f),
                        kParchment = matte(0xfbeec8, 0xe0c48c), kBone = matte(0xfffaea, 0xd9cba6),
                        kStone = matte(0xcdc7ba, 0x8f897f), kSkin = matte(0xfbcba0, 0xe39f70),
                        kWhite = matte(0xffffff, 0xd5deee);
inline constexpr Finish kRed = matte(0xe64a38, 0xa3201f), kBlue = matte(0x4480e6, 0x214497),
                        kGreen = matte(0x63bd48, 0x27763a), kPurple = matte(0x9a5ad6, 0x532a8c),
                        kBlack = matte(0x4d4459, 0x221c2c);
inline constexpr Finish kRuby = glossy(0xff5a50, 0xb5122a), kSapphire = glossy(0x5db4ff, 0x1b4bcb),
                        kEmerald = glossy(0x7ce85c, 0x17903e), kAmethyst = glossy(0xd084ff, 0x6d27ba),
                        kAmber = glossy(0xffe460, 0xf28f16), kIce = glossy(0xeaffff, 0x6cc8f2);
inline constexpr Finish kInk = wash(0x21131a), kWell = matte(0x1d1722, 0x392c38).sunk(), kGleam = wash(0xffffff);

} // namespace bake::interface
