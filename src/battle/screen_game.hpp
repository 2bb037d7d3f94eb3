#pragma once

#include "battle/field/battle_save.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

class Counters;
class Field;
class Game;
class Hud;

// The battle screen: the field under the HUD layer. It builds the current level, loads the rest over a few frames
// behind a cover, runs the field's loop, and when the battle is over opens the results.
class screenGame : public Scene {
public:
    // With a save among the parameters it resumes that battle; one that does not read starts the level anew.
    screenGame(Game& game, const SceneParams& params);
    ~screenGame() override;

    Rect& backdrop; // under everything, so that a touch anywhere reaches the scene
    Field& field;
    ModalHost& face_mc; // its _msg_mc is the advisor's latest message

    bool isLoaded() const { return loaded_; }
    Hud& hud() const { return *hud_; }

    void removeAll() override;
    void beforeExit() override;

private:
    void showCover();
    void turnHandler(Millis dt);
    void loadNext();
    bool loadNextArt();
    void addHeroes();
    void finishLoading();
    void fitScreen();
    void leave();

    Game& game_;
    Counters& counters_;
    std::unique_ptr<Hud> hud_;
    std::optional<BattleSave> tsave_;
    std::string tsaveText_;           // its file is gone, so an exit while loading has to put it back
    std::vector<UnitType> artToLoad_; // the enemy pool's, then the roster's
    Ref<Group> cover_;
    Millis loadingSince_;
    bool loaded_ = false;
    Subscription loop_;
};

} // namespace dunmarrow
