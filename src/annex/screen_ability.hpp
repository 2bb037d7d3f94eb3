#pragma once

#include "annex/skill_tree.hpp"
#include "annex/tabbed_scene.hpp"

namespace dunmarrow {

class ItemAbility;

// The ability tree: a grid of skills, one of them selected and described, and a button that spends a point on it.
// What is learnt is saved when the scene is left by its bar.
class screenAbility : public TabbedScene {
public:
    explicit screenAbility(Game& game);

private:
    void beforeSwitch() override;

    void addPointsCounter();
    void addLearnButton();
    void addTree(double height);
    void selectNear(Point touch);
    void select(const ItemAbility& icon);
    void learn();
    void refresh();

    SkillTree tree_;
    std::vector<ItemAbility*> icons_; // its own children, in the order of the data
    const SkillEntry* selected_ = nullptr;
    Ref<Image> selection_;
    Ref<MovieClip> learnButton_;
    Ref<Text> points_;
    Ref<Text> noPoints_;
};

} // namespace dunmarrow
