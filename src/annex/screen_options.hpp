#pragma once

#include "annex/covered_scene.hpp"

namespace dunmarrow {

// The older options scene: a row of "on" and "off" for the sounds, one for the music, and a way back. A row shows
// what was last chosen here, which is "off" until something is.
class screenOptions : public CoveredScene {
public:
    explicit screenOptions(Game& game);

private:
    void addSwitchRow(std::string_view labelKey, double y, bool& flag, const std::function<void(bool)>& apply);
    void setSound(bool on);
    void setMusic(bool on);

    const double unit_;
};

} // namespace dunmarrow
