#pragma once

#include "engine/group.hpp"
#include "rules/unit_type.hpp"

namespace dunmarrow {

class Shell;

// One decor or effect animation.
struct ArtLink {
    std::shared_ptr<const Sheet> image;
    std::shared_ptr<const Sequences> sequences; // of its whole sheet
    std::size_t index = 0;                      // its own, in that list
    std::string sprite_id;                      // the sheet's name
    std::string id;
    double xfix = 0;
    double yfix = 0;
};

// The animations of one unit type, named by act and side: "attack_se".
struct UnitArt {
    std::shared_ptr<const Sheet> image;
    std::shared_ptr<const Sequences> sequences;
    bool super_attack = false;
};

// The game's animated art: unit sheets, loaded when first drawn and dropped between battles, and the decors,
// effects, sprite offsets and perks, loaded once over a few frames.
class ostrelArt : private Owner {
public:
    explicit ostrelArt(Shell& shell) : shell_(shell) {}

    // The first call starts the loading, a stage a frame, and `onLoad` runs when that is done. A later call
    // with a callback completes what is left and runs it at once.
    void game_art_ini(std::function<void()> onLoad = {});
    // Loads all that is left now.
    void finishLoading();

    // Loads the type's sheet when it is absent. The sequences are built once and keep their places.
    const UnitArt& loadData(UnitType type);
    bool hasImage(UnitType type) const;
    void releaseArt();

    // Null for an unknown animation.
    const ArtLink* findLink(std::string_view id) const;
    const std::vector<ArtLink>& decors() const { return decors_; }

    // Sprite offsets, by sprite id, act and drawn side: "warrior_attack_se".
    std::map<std::string, Point, std::less<>> deltas;

    // Adds a playing animation, which the caller removes. Null, and recorded as missing, for an unknown one.
    Sprite* addGfxEx(Group& group, Point at, std::string_view linkId) const;
    static Sprite& addGfxEx(Group& group, Point at, const ArtLink& link);

private:
    void runStage();
    void loadSharedSheet(const std::string& name, int loopCount);
    void load_decor();
    void load_deltas();
    void load_gfx();
    void announceLoaded();

    Shell& shell_;
    std::map<UnitType, UnitArt> units_;
    std::vector<ArtLink> decors_;
    std::map<std::string, std::size_t, std::less<>> links_; // places in decors_
    std::optional<Millis> startedAt_;
    int stagesDone_ = 0;
    Subscription stepper_;
    std::function<void()> onLoad_;
};

} // namespace dunmarrow
