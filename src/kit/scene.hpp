#pragma once

#include "engine/group.hpp"
#include "rules/battle_records.hpp"

namespace dunmarrow {

enum class SceneId {
    screenMenu,
    screenMap,
    screenCity,
    screenGame,
    screenLevelOver,
    ScreenMore,
    screenOptions,
    screenGameOver,
    screenAbility,
    screenShop,
    screenArena,
};

// Where the side scenes go back to.
inline constexpr SceneId prevScreen = SceneId::screenMenu;

std::string_view nameOf(SceneId id);
std::optional<SceneId> sceneNamed(std::string_view moduleName);

// What a scene is opened with; each reads its own fields.
struct SceneParams {
    std::string bld_type; // the city: a window to open at once, or empty
    std::string tsave;    // the battle: the text of a save to resume, or empty
    LevelObj level_obj;   // the results
    StatsObj stats_obj;
};

// A window that lies over a screen and asks for attention. Its origin is its top-left corner.
class Modal : public Group {
public:
    using Group::Group;

    double w = 0;
    double h = 0;

    // The controller's confirm and cancel keys.
    virtual void act_a() {}
    virtual void act_b() {}
    virtual bool isQuestion() const { return false; }
};

// A group that a modal window can be shown on.
class ModalHost : public Group {
public:
    using Group::Group;

    Ref<Modal> _msg_mc;
    bool _msg_bol() const { return _msg_mc && _msg_mc->isQuestion(); }
};

// One whole screen. The director owns the current one; its listeners, tweens and timers end when it is replaced.
class Scene : public ModalHost {
public:
    using ModalHost::ModalHost;

    // The story overlay, until its viewer closes.
    Ref<Group> comix_mc;

    // The director calls this once, just before it removes the scene.
    virtual void removeAll() {}
    // The application is ending: the last chance to change the profile before it is saved.
    virtual void beforeExit() {}
};

} // namespace dunmarrow
