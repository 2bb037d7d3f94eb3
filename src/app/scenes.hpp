#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Game;

// Builds a scene by its id. This is the one place that knows them all.
std::unique_ptr<Scene> makeScene(Game& game, SceneId id, const SceneParams& params);

} // namespace dunmarrow
