#pragma once

#include "engine/group.hpp"
#include "kit/info_subject.hpp"

namespace dunmarrow {

class Shell;
struct UnitData;

// The small panel of figures in the bottom-right corner. It fades in when filled and closes by itself, counting
// frames. The shell owns the only one.
class InfoPanel : public Group {
public:
    explicit InfoPanel(Shell& shell);

    // Its top left corner on the screen as it is now.
    static Point corner(const Shell& shell);

    void show(const InfoSubject& subject);
    void close();
    void hide();

    // Start and stop its animation.
    void start();
    void stop() { stepper_.cancel(); }

private:
    struct Item {
        Image& ico;
        Rect& dark_mc;
    };

    void turnInfoHandler();
    void rebuild();
    Item add_info_item(const std::string& image, const std::string& value);
    void addAttack(const UnitData& unit, double damage, const std::string& taxes, double hp);
    void addLimit(UnitType type, std::optional<int> count);
    void addHeroArts(const UnitData& unit);
    void addDefences(const UnitData& unit, double armor, double resist, double dodge);

    // Each gives the title.
    std::string fill(const LevelInfo& level);
    std::string fill(const SpellInfo& spell);
    std::string fill(const UnitInfo& unit);
    std::string fill(const HeroInfo& hero);
    std::string fill(const RealUnitInfo& unit);

    Shell& shell_;
    Ref<Group> list_;
    Subscription stepper_;
    bool opening_ = false;
    bool closing_ = false;
    int ttl_ = 0;  // frames to hold before fading out
    int tts_ = -1; // frames until it closes by itself, or -1
};

} // namespace dunmarrow
