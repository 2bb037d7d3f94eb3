/*
 * Bakes pictures of castles, lairs and city buildings, the plates that mark levels on the map, and
 * the building icons of the city. Two tables pair the name of a picture with the function that
 * builds its model. Large pictures go through onField and then inYard, which lays ground under
 * them, while icons and plates are traced straight from the model by icon. The bake functions at
 * the end share these helpers, and none of them uses a result of another.
 */
#include "core/canvas.hpp"
#include "core/parallel.hpp"
#include "scenery/city.hpp"
#include "scenery/field_view.hpp"
#include "scenery/ground.hpp"
#include "scenery/lairs.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/pictures.hpp"
#include "scenery/plants.hpp"
#include "scenery/realm.hpp"
#include "studio/tracer.hpp"

#include <fmt/format.h>

namespace bake::scenery {
namespace {

struct Building {
    const char* type;
    Model (*build)();
};

// The type names both the building picture and the map marker, so it must differ from the fixed
// names that bakeBuildings and bakeMarkers write, such as monument or castle.
struct Lair {
    const char* type;
    Model (*build)();
    Soil yard;
    // Measured before scaling: bakeBuildings multiplies it by kLairScale, so that the yard keeps
    // its proportion to the lair.
    float yardWidth = 160;
};

constexpr Lair kLairs[] = {
    {"rat_burrow", ratBurrow, Soil::mud},
    {"rat_sewer", ratSewer, Soil::bog},
    {"spider_nest", spiderNest, Soil::blight, 180},
    {"barrow", barrow, Soil::mud, 180},
    {"crypt", crypt, Soil::cobbles, 180},
    {"vampire_manor", vampireManor, Soil::cobbles, 190},
    {"witch_hut", witchHut, Soil::mud},
    {"goblin_hut", goblinHut, Soil::dust},
    {"goblin_fort", goblinFort, Soil::dust, 200},
    {"orc_hall", orcHall, Soil::dust, 190},
    {"troll_cave", trollCave, Soil::mud, 190},
    {"harpy_roost", harpyRoost, Soil::dust},
    {"medusa_temple", medusaTemple, Soil::cobbles, 190},
    {"minotaur_gate", minotaurGate, Soil::dust, 200},
    {"dragon_lair", dragonLair, Soil::ash, 230},
    {"elf_tree", elfTree, Soil::leafMould},
    {"moon_gate", moonGate, Soil::leafMould},
    {"goblin_tower", goblinTower, Soil::dust, 100},
    {"bone_tower", boneTower, Soil::cobbles, 110},
    {"thorn_tower", thornTower, Soil::leafMould, 90},
};

// The table below takes functions without parameters, so the level is fixed at 2 here. Both the
// large picture and the icon come from this reduced model.
Model cityCastle() {
    Model m;
    m.add(sized(0.74f), castle(2));
    return m;
}

constexpr Building kCity[] = {
    {"castle", cityCastle},          {"market", market},
    {"blacksmith", blacksmith},      {"library", library},
    {"warrior_guild", warriorGuild}, {"ranger_guild", rangerGuild},
    {"wizard_guild", wizardGuild},
};

std::string buildingPath(const std::string& name) {
    return fmt::format("image/buildings/{}.png", name);
}

// On trodden ground. The yard lies mostly before the foot, or it would cover the feet of units that pass behind.
Image inYard(const Image& building, Soil soil, float width) {
    // A width of 260 gives a yard about 114 deep. The padding of half a yard's width makes room
    // for ground that reaches beyond the building, and the trim at the end takes off what stays
    // empty.
    const Image yard = patch(soil, {width, width * 0.44f});
    Image picture = padded(building, yard.width() / 2);
    picture.draw(yard, picture.origin + ivec2(0, yard.height() / 7), 1, Blend::under);
    return trimmed(picture);
}

Image icon(const Model& model, int side = 60, float turn = 14) {
    constexpr int kOversize = 3; // traced large, since only the finished picture shows where the ground cuts it off
    // With a side of 60 this traces at 3 * 60 / 100 = 1.8 pixels per unit, so 100 units of the
    // model span 180 pixels before fitted reduces them.
    const Image large = render(model, {.tilt = 20, .turn = turn, .pixelsPerUnit = float(kOversize * side) / 100},
                               {.skylight = kSkylight, .outline = 1.4f, .outlineGap = 6});
    return fitted(large, side * kPixelsPerUnit, side * kPixelsPerUnit, 1);
}

// On a bright plate, so that an open level stands out from the map's own landmarks.
Image markerPlate(const Model& model) {
    constexpr float kSide = 44;
    Canvas canvas(kSide, kSide);
    // The stroke is centred on the edge of the plate, so an inset of 0.6, half its width, lets it
    // reach the border of the canvas without being cut.
    canvas.rect({0.6f, 0.6f}, vec2(kSide - 1.2f), 4)
        .fill(Paint::radial(vec2(kSide / 2), kSide * 0.7f, {{0.3f, rgb(0xfffbe2)}, {1, rgb(0xf2c468)}}))
        .stroke(rgb(0x5a3818), 1.2f);
    return canvas.draw(icon(model, int(kSide) - 4, -16), vec2(kSide / 2)).image();
}

// The factors darken red most and blue least, which leaves a cool grey, and the last one lowers
// the opacity to 85 percent.
Image unbuilt(const Image& builtIcon) {
    return recoloured(greyed(builtIcon), [](Colour grey) { return grey * Colour(0.8f, 0.82f, 0.92f, 0.85f); });
}

} // namespace

void bakeBuildings(Output& out) {
    // The battle mirrors the castle, so its picture is mirrored beforehand to keep the sun on the left.
    for (const int level : {1, 2, 3})
        out.image(buildingPath(fmt::format("castle_{}", level)),
                  centredOnOrigin(mirrored(inYard(onField(castle(level), kFacingRight), Soil::cobbles, 260))));
    out.image(buildingPath("monument"),
              centredOnOrigin(inYard(onField(monument(), 12, kLairScale), Soil::cobbles, 190)));
    // Lairs are baked side by side, so the body shares nothing but `out`, and each index writes a
    // path of its own.
    parallelFor(int(std::size(kLairs)), [&](int index) {
        const Lair& lair = kLairs[index];
        out.image(buildingPath(lair.type), centredOnOrigin(inYard(onField(lair.build(), kFacingLeft, kLairScale),
                                                                  lair.yard, lair.yardWidth * kLairScale)));
    });
}

void bakeMarkers(Output& out) {
    const auto marker = [&](const char* name, const Model& model) {
        out.image(fmt::format("image/gui_map/level_{}.png", name), markerPlate(model));
    };
    for (const Lair& lair : kLairs)
        marker(lair.type, lair.build());
    marker("castle", castle(1));
    // The stages count from 0, so the last one shows the house and the first one doubles as a
    // ruin.
    marker("house", risingHouse(kBuildingStages - 1));
    marker("ruin", risingHouse(0));
    marker("windmill", windmill());
    marker("guard_tower", guardTower());
    marker("monument", monument());
    marker("forest", oak());
    marker("swamp", willow());
    marker("graves", crosses());
    marker("treasure", treasure());
}

void bakeCity(Output& out) {
    // Every city picture has the same size and foot, whatever the building measures. The foot
    // leaves 88 units to its left, 112 to its right and 48 below it for the yard.
    constexpr ivec2 kSize = ivec2(200, 200) * kPixelsPerUnit, kFoot = ivec2(88, 152) * kPixelsPerUnit;
    for (const Building& building : kCity) {
        const Model model = building.build();
        Image picture(kSize.x, kSize.y);
        picture.draw(inYard(onField(model, 20), Soil::cobbles, 176), kFoot);
        out.image(buildingPath(building.type), picture);
        // Traced once and used twice: the file with the underscore holds the greyed copy.
        const Image built = icon(model);
        out.image(fmt::format("image/buildingsIco/{}.png", building.type), built);
        out.image(fmt::format("image/buildingsIco/{}_.png", building.type), unbuilt(built));
    }
    out.image("image/buildingsIco/house.png", icon(risingHouse(kBuildingStages - 1)));
}

} // namespace bake::scenery
