#pragma once

#include "kingdom/city_window.hpp"

namespace dunmarrow {

struct HeroObj;
struct Perk;

// The panel in which a hero's next perk is chosen and paid for. It is the city's modal window while it is open.
// The hero must have at least one perk on offer.
class PerkPanel : public ListModal {
public:
    PerkPanel(screenCity& city, HeroObj& hero, std::function<void()> onLearnt);

    void act_a() override;
    void act_b() override;

private:
    void addChoices(Group& content);
    void addButtons(Group& content);
    void choose(std::size_t choice);
    bool isOpen() const;

    screenCity& city_;
    Game& game_;
    HeroObj& hero_;
    std::function<void()> onLearnt_;
    std::vector<const Perk*> offered_;
    TouchList icons_;
    Ref<Image> marker_;
    Ref<Text> name_;
    Ref<Text> effect_;
};

} // namespace dunmarrow
