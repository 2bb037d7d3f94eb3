#pragma once

#include "interface/relief.hpp"

// The hardware that buttons and badges are mounted on, and the plain signs they carry, in the square from -50 to 50.
namespace bake::interface {

inline constexpr Finish kSign = metal(0xfff6d0, 0xf5c455).plate(5);
inline constexpr unsigned kHighlight = 0xffe27a;

// A round face in a metal rim.
void roundel(Brush b, const Finish& face, const Finish& rim = kGold);
// A square face in a metal rim, lit from its middle.
void tile(Brush b, const Finish& face, const Finish& rim = kGold);
// The light laid over a control while it is touched.
void highlight(Brush b, const Shape& rim);

Shape playSign();
Shape pauseSign();
Shape plusSign();
Shape minusSign();
Shape crossSign();
Shape tickSign();
Shape backSign();
Shape downloadSign();
Shape gearSign();
Shape speakerSign();
Shape noteSign();
Shape gamepadSign();
Shape listSign();

} // namespace bake::interface
