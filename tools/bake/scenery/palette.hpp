/*
 * Defines the shared materials as compile-time constants and declares the pattern functions that
 * some of them name. Those declarations must come before the constants that use them. patterned()
 * takes a base colour, a pattern, a grain and an accent, and a pattern reads them back from the
 * Material when a spot is coloured. Retuning a constant therefore changes each ornament that uses
 * it.
 */
#pragma once

#include "studio/material.hpp"

// What the kingdom and its wilds are made of.
namespace bake::scenery {

// The accent lies on whatever faces the sky: moss, snow, turf.
Colour capped(const Material& material, const Spot& spot);
// Beds of rock.
Colour layered(const Material& material, const Spot& spot);
// Bundles of straw in overlapping courses.
Colour thatched(const Material& material, const Spot& spot);
// Hides sewn together from patches.
Colour stitched(const Material& material, const Spot& spot);

// The masonry stones share a layout of base, grain and darker accent; a larger grain, as in
// kSandstone, differs from the 0.9 of the rest.
constexpr Material kStone = patterned(0xd9d0bf, patterns::masonry, 0.9f, rgb(0x9a9088));
constexpr Material kGreyStone = patterned(0x9b9aa3, patterns::masonry, 0.9f, rgb(0x5f5d6b));
constexpr Material kDarkStone = patterned(0x66617a, patterns::masonry, 0.9f, rgb(0x393449));
constexpr Material kSandstone = patterned(0xd8b27a, patterns::masonry, 1.1f, rgb(0x96703f));
constexpr Material kTrim = patterned(0xb4ab9f, patterns::mottled, 1, rgb(0x9a9088));
constexpr Material kTombstone = patterned(0xa9aab6, patterns::mottled, 0.8f, rgb(0x6f7d78));
constexpr Material kMarble = patterned(0xf1ecdf, patterns::mottled, 1, rgb(0xc9cbbd));
constexpr Material kPlaster = patterned(0xf8e9c6, patterns::mottled, 1.5f, rgb(0xe9d1a2));

// `layered` reads the base colour but no accent, so none is given here. It divides the position by
// the grain, so 1.5 makes beds half as thick again as a grain of 1.
constexpr Material kRock = patterned(0xa19d9a, layered, 1.5f);
// For `capped` the accent is the covering, moss here and snow below, so leaving it out would lose
// the chosen cap colour.
constexpr Material kMossyRock = patterned(0x94938f, capped, 1, rgb(0x74a23a));
constexpr Material kSnowyRock = patterned(0x868a9c, capped, 1, rgb(0xf4f8ff));
constexpr Material kRedRock = patterned(0xc47c50, layered);
constexpr Material kBasalt = patterned(0x62555f, layered, 1.5f);
constexpr Material kEarth = patterned(0x96693f, patterns::mottled, 0.9f, rgb(0x6f4a2c));

constexpr Material kBlueSlate = patterned(0x3f7be0, patterns::shingles, 0.9f, rgb(0x234596));
constexpr Material kRedTile = patterned(0xe0653a, patterns::shingles, 0.9f, rgb(0x9a3524));
constexpr Material kGreenTile = patterned(0x4aa552, patterns::shingles, 0.9f, rgb(0x246338));
constexpr Material kVioletTile = patterned(0x8d5ad8, patterns::shingles, 0.9f, rgb(0x4f2d8e));
constexpr Material kBlackTile = patterned(0x55506a, patterns::shingles, 0.9f, rgb(0x2b2738));
constexpr Material kBloodTile = patterned(0xa02a3c, patterns::shingles, 0.9f, rgb(0x54142a));
// `thatched` never reads the grain; the 1 is there to reach the accent, towards which each course
// shades.
constexpr Material kThatch = patterned(0xe8bd5c, thatched, 1, rgb(0xa8742e));
constexpr Material kRottenThatch = patterned(0x7f8446, thatched, 1, rgb(0x454a2c));

constexpr Material kTimber = patterned(0x6b4226, patterns::streaks);
constexpr Material kWood = patterned(0xac7842, patterns::streaks);
// Plain, without a pattern; sawn ends in the forest use the same base colour under bands.
constexpr Material kCutWood = matte(0xe6c288);
constexpr Material kBoards = patterned(0xa8703a, patterns::planks, 0.9f, rgb(0x5c3820));
constexpr Material kOldBoards = patterned(0x77654f, patterns::planks, 0.9f, rgb(0x3d3229));
constexpr Material kBark = patterned(0x85593a, patterns::streaks, 1, rgb(0x523423));
constexpr Material kDeadBark = patterned(0x6a5c60, patterns::streaks, 1, rgb(0x3b323c));
// In `stitched` the accent colours about half the patches and, darkened, the seams. The grain is
// not read, so patch size is set in the function itself.
constexpr Material kHide = patterned(0xc79556, stitched, 1, rgb(0x8f5a34));
constexpr Material kWarHide = patterned(0xbe4630, stitched, 1, rgb(0x86302a));
constexpr Material kRope = matte(0xd3b678);

constexpr Material kGold = metallic(0xf9c543);
constexpr Material kSteel = metallic(0xbcc8d8);
constexpr Material kIron = {.colour = rgb(0x4c4c5a), .gloss = 0.5f};
constexpr Material kBone = matte(0xf0e8cf);
// Used for eyes and mouths, with `inked` switched off as for loose straws.
constexpr Material kGloom = {.colour = rgb(0x1a111c), .inked = false};
constexpr Material kRoyalBlue = matte(0x2f62d4);
constexpr Material kScarlet = matte(0xd93a2e);
constexpr Material kLinen = matte(0xf8f2e2);
constexpr Material kWater = glossy(0x4fb4e6);

// The glowing colours stand for things that give light, such as flames, embers and runes, and take
// no pattern.
constexpr Material kLamplight = glowing(0xffcb5a);
constexpr Material kEmber = glowing(0xff5a24);
constexpr Material kGhostlight = glowing(0x4fdc6a);
constexpr Material kWitchlight = glowing(0x9c4ae8);
constexpr Material kStarlight = glowing(0x7fdcff);

} // namespace bake::scenery
