/*
 * Turns scene ids into their module names and back, both ways through one table.
 */
#include "kit/scene.hpp"

#include "rules/enum_names.hpp"

namespace dunmarrow {

namespace {

// Must keep the order of the `SceneId` enumerators and gain an entry with each new one.
constexpr std::array<std::string_view, 11> kModuleNames{
    "screenMenu",    "screenMap",      "screenCity",    "screenGame", "screenLevelOver", "ScreenMore",
    "screenOptions", "screenGameOver", "screenAbility", "screenShop", "screenArena"};

} // namespace

std::string_view nameOf(SceneId id) {
    return enumName(kModuleNames, id);
}

std::optional<SceneId> sceneNamed(std::string_view moduleName) {
    return enumByName<SceneId>(kModuleNames, moduleName);
}

} // namespace dunmarrow
