#pragma once

#include "sound/cue.hpp"
#include "sound/score.hpp"

// The last step before encoding: everything is brought to its level, with headroom left for the mixer.
namespace bake::sound {

Stereo master(const Cue& cue);
Stereo master(const Score& score);

} // namespace bake::sound
