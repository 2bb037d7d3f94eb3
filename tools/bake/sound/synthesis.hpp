#pragma once

#include "sound/signal.hpp"

#include <functional>
#include <random>

namespace bake::sound {

// Repeatable chance, the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed * 2654435761u + 1) {}

    double between(double low, double high) { return low + (high - low) * double(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

struct Layer {
    Signal signal;
    double level = 0; // how loud it is among the layers, in decibels, however loud it came
    double start = 0;
};

Signal layered(std::initializer_list<Layer> layers);

// Grains strewn over a span of time, thinning out and growing fainter. Each is made at its own pitch
// between the two given.
Signal scattered(int count, double seconds, double lowPitch, double highPitch,
                 const std::function<Signal(double pitch)>& grain);

Signal sine(double seconds, const Curve& pitch);
Signal noise(double seconds);

enum class Material { Wood, Bone, Steel, Coin, Glass };

// A struck object, ringing with the overtones of its material.
Signal ring(Material material, double pitch, double seconds);
Signal pluck(double pitch, double seconds);
// The dull body of a blow.
Signal thud(double pitch, double seconds);
// The sharp edge of a blow.
Signal snap(double pitch, double seconds);
Signal whoosh(double seconds, const Curve& pitch, double sharpness = 2);
Signal rumble(double seconds, const Curve& cutoff);
Signal bubble(double pitch);
Signal creak(double seconds, const Curve& rate);
Signal coins(int count, double seconds);
Signal rubble(int count, double seconds);
Signal sparkle(int count, double seconds);
Signal crackle(int count, double seconds);

// The two resonances of the mouth that tell one vowel from another.
struct Vowel {
    double first, second;
};
constexpr Vowel kAh{760, 1200}, kEh{560, 1800}, kEe{300, 2250}, kOh{480, 850}, kOo{320, 750}, kUh{620, 1150};

// A creature's cry.
struct Cry {
    double seconds;
    Curve pitch;
    Vowel from, to;
    double size = 1;     // of the throat, a man's being 1
    double growl = 0.2;  // from 0, clear, to 1, ragged
    double breath = 0.1; // the share of air in the voice
};

Signal voice(const Cry& cry);

} // namespace bake::sound
