#pragma once

#include "kit/pointer.hpp"
#include "kit/scene.hpp"

#include <array>

namespace dunmarrow {

class Game;
struct PromotedGame;

// The more-games screen: a row of the maker's other games along the bottom, and above it the texts of the
// selected one. A tap between the two bands, or the A button, opens that game's store page.
class ScreenMore : public Scene {
public:
    explicit ScreenMore(Game& game);

private:
    void addBands();
    void addTexts();
    void addRow();
    void addCell(const PromotedGame& promoted, Point at, bool isNew);
    void addIcon(Group& place, const std::string& address);
    void addTouchButtons();
    void addControllerLegend();

    void selectGame(const PromotedGame& promoted, double cellX);
    void showExtraLines(const std::vector<std::string>& lines);
    void touched(const TouchEvent& event);
    void pressed(const KeyEvent& event);
    void removeAllListeners();
    void exitHandler();

    Game& game_;
    const double unit_;
    const Size border_;
    Bounds topBand_;
    Bounds bottomBand_;
    Ref<Image> selection_;
    Ref<Text> name_;
    Ref<Text> descShort_;
    std::array<Ref<Text>, 5> extraLines_;
    TouchList cells_;
    Pointer pointer_;
    std::string link_;
    std::vector<Subscription> listeners_;
};

} // namespace dunmarrow
