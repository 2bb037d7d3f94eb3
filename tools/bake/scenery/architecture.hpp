#pragma once

#include "scenery/palette.hpp"
#include "studio/model.hpp"

// The pieces that buildings are put together from. Each stands on the origin of its place and faces -y.
namespace bake::scenery {

enum class Wall { front, right, back, left };

// A spot on a wall of the block with the half measures `half`, facing outwards.
mat4 onWall(Wall wall, vec2 half, float along, float height);
// A spot on a round wall, `degrees` to the right of its front, facing outwards.
mat4 onRound(float degrees, float radius, float height);

// A house with its gable to the front.
struct Hall {
    vec2 half;
    float eaves, rise;
    Material walls = kPlaster, roof = kRedTile;
    bool timbered = true;
};
void hall(Model& m, const mat4& place, const Hall& plan);
void hallWalls(Model& m, const mat4& place, const Hall& plan);
void hallTimbers(Model& m, const mat4& place, const Hall& plan);
// A sagging roof over the block `half`, with its eaves at the height of its place.
void gableRoof(Model& m, const mat4& place, const Material& cover, vec2 half, float rise);

// A round tower, under a spire that is `rise` tall or, with no rise, behind battlements.
struct Turret {
    float radius, height, rise = 0;
    Material walls = kStone, roof = kBlueSlate, glass = kLamplight;
};
void turret(Model& m, const mat4& place, const Turret& plan);
void spire(Model& m, const mat4& place, const Material& cover, float radius, float rise);

// A block of masonry with battlements.
void rampart(Model& m, const mat4& place, const Material& walls, vec2 half, float height);
void column(Model& m, const mat4& place, const Material& stone, float radius, float height);
void stairs(Model& m, const mat4& place, const Material& stone, float halfWidth, int steps);
void chimney(Model& m, const mat4& place, float height);
void scaffold(Model& m, const mat4& place, vec2 half, float height);

// The (x, z) outline of a round-headed opening.
std::vector<vec2> archOutline(float halfWidth, float height);
// An opening filled with `filling`, in a frame of dressed stones.
void archway(Model& m, const mat4& place, const Material& filling, const Material& frame, float halfWidth,
             float height);
void door(Model& m, const mat4& place, float halfWidth, float height);
void portcullis(Model& m, const mat4& place, float halfWidth, float height);
void window(Model& m, const mat4& place, const Material& glass = kLamplight, float size = 1);
void shutteredWindow(Model& m, const mat4& place, const Material& shutters);

// A pole with a streamer that waves once as `phase` runs from 0 to 1.
void pennant(Model& m, const mat4& place, const Material& cloth, float phase = 0);
// A swallow-tailed cloth that hangs from its place, with a badge on it.
void banner(Model& m, const mat4& place, const Material& cloth, const Material& badge = kGold);

} // namespace bake::scenery
