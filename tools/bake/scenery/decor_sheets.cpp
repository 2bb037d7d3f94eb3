/*
 * Draws the decors, houses and ground pieces as animations and packs them into two sheets. The
 * list functions describe each animation by its name, a function from phase to picture, a frame
 * count and a seat. Nothing is rendered until bakeSheet hands them to framesOf, which calls the
 * function once per frame and brings all frames of the animation to one cell size. The seat
 * decides how that cell is built and where the origin lies in it, so it has to suit the way the
 * game places the piece.
 */
#include "core/parallel.hpp"
#include "scenery/field_view.hpp"
#include "scenery/ground.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/pictures.hpp"
#include "scenery/plants.hpp"
#include "scenery/realm.hpp"

#include <algorithm>

namespace bake::scenery {
namespace {

constexpr int kLoopFrames = 8;
// The game lifts a decor by 0.45 of its cell. Every flat decor gets this one cell height, so all are lifted by 150.
constexpr int kGroundCellHeight = 334 * kPixelsPerUnit;
// Turned by this much, a fence runs 57 units across the field and 28 up or down it.
constexpr float kSlant = 45;

// Where an animation's origin lies in its cell.
enum class Seat {
    standing, // the cell is as tall as the picture, so the lift sets its foot on the decor's point
    building, // in the middle
    flat,     // in the middle of a cell of kGroundCellHeight
};

// A draw function gets the phase k / frames, which starts at 0 and stays below 1, so a loop does
// not repeat its first frame at the end. It runs later and on other threads, so it must own what
// it captures and change nothing shared.
struct Animation {
    std::string name;
    std::function<Image(float phase)> draw;
    int frames = 1;
    Seat seat = Seat::standing;
};

// The model is built when the list is made, and the lambda keeps a copy, since the argument is
// gone by the time it is drawn.
Animation still(std::string name, const Model& model, float turn = 0) {
    return {std::move(name), [=](float) { return onField(model, turn); }};
}

// Keeps the builder instead of a model, because each of the kLoopFrames phases needs a model of
// its own.
Animation moving(std::string name, const std::function<Model(float)>& build) {
    return {std::move(name), [=](float phase) { return onField(build(phase)); }, kLoopFrames};
}

Animation flat(std::string name, const std::function<Image()>& draw) {
    return {std::move(name), [=](float) { return draw(); }, 1, Seat::flat};
}

// For buildings with several states: the caller chooses the frame count, and the picture function
// decides on view and scale.
Animation state(std::string name, int frames, std::function<Image(float)> draw) {
    return {std::move(name), std::move(draw), frames, Seat::building};
}

// Turns a phase back into the frame's index, which holds only for an animation with
// kBuildingStages frames. It rounds because k / n * n may come out just below k in floating point,
// and cutting that off would repeat the stage before.
int stageAt(float phase) {
    return int(std::lround(phase * kBuildingStages));
}

std::vector<Animation> buildingStates() {
    // The battle mirrors houses, so their pictures are mirrored beforehand to keep the sun on the left.
    const auto asHouse = [](const Model& model) { return mirrored(onField(model, kFacingRight, kHomeScale)); };
    // Not mirrored, unlike the houses.
    const auto asMill = [](const Model& model) { return onField(model, 18, kHomeScale); };
    // These lambdas copy asHouse and asMill, as they outlive this function. The building states
    // need exactly kBuildingStages frames, or stageAt would skip or repeat stages.
    return {
        state("house_idle", 6, [=](float phase) { return asHouse(house(phase)); }),
        state("house_on", 4, [=](float phase) { return asHouse(taxedHouse(phase)); }),
        state("house_building", kBuildingStages, [=](float phase) { return asHouse(risingHouse(stageAt(phase))); }),
        state("dwarf_windmill_idle", 1, [=](float) { return asMill(windmill()); }),
        state("dwarf_windmill_on", 6, [=](float phase) { return asMill(windmill(phase)); }),
        state("dwarf_windmill_building", kBuildingStages,
              [=](float phase) { return asMill(risingWindmill(stageAt(phase))); }),
        state("guard_tower_idle", 5, [](float phase) { return onField(guardTower(phase), kFacingRight, kHomeScale); }),
        state("mage_tower_idle", 4, [](float phase) { return onField(mageTower(phase), kFacingRight, kHomeScale); }),
    };
}

// The small pine is written out because `still` has no parameter for scale. `reeds` is passed as a
// function and not called, as `moving` builds it anew for every phase.
std::vector<Animation> trees() {
    return {
        still("oak", oak()),
        still("oak_dark", oak(kDeepLeaves, 2)),
        still("oak_autumn", oak(kAutumnLeaves, 3)),
        still("oak_dusk", oak(kDuskLeaves, 4)),
        still("birch", birch()),
        still("apple_tree", orchardTree(kSummerLeaves, 0xe8382c)),
        still("cherry_tree", orchardTree(kBlossom, 0xf590b8), 120),
        still("pine", pine()),
        {"pine_small",
         [](float) {
             return onField(pine({0x7cbc4c, 0x246440}, 2), 0, 0.68f);
         }},
        still("pine_snow", pine(kSnowyNeedles, 3)),
        still("willow", willow()),
        still("dead_tree", deadTree()),
        still("dead_tree_2", deadTree(4)),
        still("bush", bush(kSummerLeaves, 0xfff6e0)),
        still("bush_berries", bush(kDeepLeaves, 0xe03a4c), 20),
        still("brambles", brambles()),
        still("ferns", ferns()),
        moving("reeds", reeds),
    };
}

// The three fences are one model under three turns, so a change to it shows in all of them. The
// same holds for the palisades further down.
std::vector<Animation> farmland() {
    return {
        still("fence", fence()),
        still("fence_up", fence(), kSlant),
        still("fence_down", fence(), -kSlant),
        still("stone_wall", stoneWall()),
        still("haystack", haystack()),
        still("hay_cart", hayCart(), -20),
        still("scarecrow", scarecrow()),
        still("well", well(), 20),
        still("signpost", signpost()),
        still("stores", stores()),
        still("pumpkins", pumpkins()),
        still("sunflowers", sunflowers()),
        still("market_stall", marketStall(), -18),
        moving("royal_standard", royalStandard),
    };
}

// The rocks and crags share two builders and differ in material and numbers, so a change to a
// builder alters the whole family.
std::vector<Animation> wilds() {
    return {
        still("stump", stump()),
        still("fallen_log", fallenLog(), -24),
        still("toadstools", toadstools(kScarlet, 1.25f)),
        still("giant_toadstools", toadstools({.colour = rgb(0x8a5ae0), .gloss = 1, .glow = 0.15f}, 3.6f)),
        still("rune_stone", runeStone()),
        still("ruined_arch", ruinedArch(), -18),
        moving("wisps", wisps),
        moving("cauldron", witchCauldron),
        still("rocks", boulders(kRock, 0.8f)),
        still("rocks_mossy", boulders(kMossyRock, 1.5f)),
        still("rocks_red", boulders(kRedRock, 1.4f)),
        still("rocks_snow", boulders(kSnowyRock, 1.3f)),
        still("crag", crag(kRock, 1)),
        still("crag_red", crag(kRedRock, 6), 160),
        still("crag_snow", crag(kSnowyRock, 11)),
        still("crag_black", crag(kBasalt, 16), 170),
        still("crystals", crystalRock(0x62ccff)),
        still("ribcage", ribcage(), 12),
        still("treasure", treasure()),
        moving("fumarole", fumarole),
    };
}

// ghost_fire and brazier are the same builder with its flag set or cleared. They need lambdas
// because `moving` passes nothing but the phase.
std::vector<Animation> graveyardAndCamp() {
    return {
        still("grave", grave(), -12),
        still("crosses", crosses()),
        still("sarcophagus", sarcophagus(), -22),
        still("iron_fence", ironFence()),
        still("obelisk", obelisk(), -20),
        still("bones", bonePile()),
        still("cobweb", webbedStumps()),
        moving("ghost_fire", [](float phase) { return standingBrazier(phase, true); }),
        still("tent", campTent(kHide), -20),
        still("tent_red", campTent(kWarHide), 20),
        still("palisade", stakeWall()),
        still("palisade_up", stakeWall(), kSlant),
        still("palisade_down", stakeWall(), -kSlant),
        still("barricade", barricade(), -40),
        still("totem", totem(), -10),
        still("war_drum", warDrum()),
        still("cage", cage()),
        moving("campfire", campfire),
        moving("brazier", [](float phase) { return standingBrazier(phase, false); }),
    };
}

// Everything here is seated flat, so that the game lifts it all by the same amount whatever its
// size. The sizes are shared so that patches of one class stay interchangeable on the field. The
// ripples are spelled out because `flat` allows a single frame and they need kLoopFrames.
std::vector<Animation> grounds() {
    constexpr vec2 kWide{500, 280}, kMedium{380, 210}, kSmall{230, 124};
    const auto soil = [](const char* name, Soil kind, vec2 size) {
        return flat(name, [=] { return patch(kind, size); });
    };
    return {
        soil("ground_forest", Soil::leafMould, kWide),
        soil("ground_bog", Soil::bog, kWide),
        soil("ground_blight", Soil::blight, kWide),
        soil("ground_dust", Soil::dust, kWide),
        soil("ground_rock", Soil::rock, kWide),
        soil("ground_ash", Soil::ash, kWide),
        soil("ground_snow", Soil::snow, kMedium),
        soil("ground_mud", Soil::mud, kSmall),
        soil("ground_cobbles", Soil::cobbles, kSmall),
        flat("ground_flowers", [=] { return meadow(kSmall); }),
        flat("field_wheat",
             [] {
                 return cropField(Crop::wheat, {300, 130});
             }),
        flat("field_cabbage",
             [] {
                 return cropField(Crop::cabbage, {220, 100});
             }),
        flat("pond",
             [] {
                 return pool(Liquid::water, {300, 150});
             }),
        flat("pond_swamp",
             [] {
                 return pool(Liquid::slime, {300, 150});
             }),
        flat("pond_lava", [=] { return pool(Liquid::lava, kSmall); }),
        {"ripples", ripples, kLoopFrames, Seat::flat},
        flat("river", [] { return river(Liquid::water); }),
        flat("river_swamp", [] { return river(Liquid::slime); }),
        flat("river_lava", [] { return river(Liquid::lava); }),
    };
}

// Returns eight pieces for one surface, named by stem and slope, such as road_up_1. The run is the
// way across the picture with y pointing down, so {120, -30} climbs by 30 over 120. `way` may
// capture by reference because it is used up here, but the lambda inside it copies surface and
// run, as it is called after this function has returned.
std::vector<Animation> roads(const std::string& stem, Surface surface) {
    const auto way = [&](const char* slope, vec2 run) {
        return flat(stem + slope, [=] { return road(surface, run); });
    };
    return {
        way("", {120, 0}),         way("_up_1", {120, -30}),  way("_up_2", {120, -60}), way("_up_3", {80, -80}),
        way("_down_1", {120, 30}), way("_down_2", {120, 60}), way("_down_3", {80, 80}), way("_upright", {0, 80}),
    };
}

// The frames of one animation, each as large as the animation's cell.
std::vector<Frame> framesOf(const Animation& animation) {
    // Works in two passes, since the cell is known only after all frames are drawn. The first
    // collects the largest extent above and below the origin, the second sets every frame into the
    // common cell.
    std::vector<Frame> frames;
    int above = 0, below = 0;
    for (int k = 0; k < animation.frames; ++k) {
        const Image image = animation.draw(float(k) / float(animation.frames));
        above = std::max(above, image.origin.y);
        below = std::max(below, image.height() - image.origin.y);
        frames.push_back({frameName(animation.name, k), image});
    }
    Cell cell = centredCell(frames);
    // Takes the largest extents of all frames, not the tallest frame. Two pictures 50 high with
    // origins at 40 and 44 give above 44 and below 10, so the cell is 54 high with its anchor at
    // 44, and the foot stays put while the animation plays.
    if (animation.seat == Seat::standing) cell = {{cell.size.x, above + below}, {cell.anchor.x, above}};
    // The height is fixed and ignores the picture, while the width still comes from centredCell.
    if (animation.seat == Seat::flat) cell = {{cell.size.x, kGroundCellHeight}, {cell.anchor.x, kGroundCellHeight / 2}};
    for (Frame& frame : frames)
        frame.image = inCell(frame.image, cell);
    return frames;
}

// Groups are rendered one after another, and the animations within a group side by side.
void bakeSheet(Output& out, const std::string& stem, std::initializer_list<std::vector<Animation>> groups) {
    std::vector<Frame> frames;
    for (const std::vector<Animation>& group : groups) {
        // Sized beforehand, so that each task fills its own slot without a lock. Joining the slots
        // afterwards keeps the frames in the order of the lists, whichever task ends first.
        std::vector<std::vector<Frame>> runs(group.size());
        parallelFor(int(group.size()), [&](int index) { runs[index] = framesOf(group[index]); });
        for (std::vector<Frame>& run : runs)
            std::ranges::move(run, std::back_inserter(frames));
    }
    out.sheet(stem, frames);
}

} // namespace

void bakeStandingDecors(Output& out) {
    // The building states share this sheet with the decors although they are seated differently,
    // which works because each animation has its own cell.
    bakeSheet(out, "image/decor", {trees(), farmland(), wilds(), graveyardAndCamp(), buildingStates()});
}

void bakeGroundDecors(Output& out) {
    bakeSheet(out, "image/decor_2", {grounds(), roads("road", Surface::earth), roads("paving", Surface::stone)});
}

} // namespace bake::scenery
