#pragma once

#include "sound/signal.hpp"

#include <string>

namespace bake::sound {

// The bytes of an mp3 file. Its header records the silence that the encoder adds at both ends, so
// that a decoder gives back exactly the samples that went in and a loop has no gap.
std::string encodeMp3(const Stereo& audio);

} // namespace bake::sound
