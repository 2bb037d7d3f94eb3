#pragma once

#include "annex/covered_scene.hpp"

#include <array>

namespace dunmarrow {

// What the ability tree and its shop have in common: a bar of buttons that lead to each other and out, a pad on
// it with three lines of description, and a disc in the corner for the scene's one action.
class TabbedScene : public CoveredScene {
protected:
    enum class Tab { menu, achievments, shop, skills, map };

    // One line of the description: how far below the pad's centre, and how large, in points.
    struct PadLine {
        double drop;
        double size;
    };

    using CoveredScene::CoveredScene;

    void addBottomBar(Tab current, bool withShop);
    Image& addPad(std::string_view path, const std::array<PadLine, 3>& lines);
    void describe(const std::array<std::string, 3>& texts);
    // Gives its centre.
    Point addActionDisc();

    // The scale of the pictures, and the top edge of the bar.
    double artScale() const;
    double barTop() const;

private:
    void follow(Tab tab);

    std::array<Ref<Text>, 3> lines_;
};

} // namespace dunmarrow
