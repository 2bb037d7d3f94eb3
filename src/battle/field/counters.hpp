#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Field;

// The figures at the top of the battle screen: the silver, a tower defence's wave, and in debug builds the enemy
// AI's timers. They follow the field by themselves.
class Counters : public Group {
public:
    explicit Counters(Field& field);

    // Sizes and places them for the screen as it is now.
    void layOut();
    // Where they end on the screen, with the room for a wave counter that is yet to come.
    double lowerEdge() const;

private:
    // An icon and a number on a dark plate that fits around them.
    class Box : public Group {
    public:
        Box(Stage& stage, std::string_view iconPath);
        void show(const std::string& text);

    private:
        Rect& plate_;
        Image& icon_;
        Text& text_;
    };

    void money_refresh();
    void td_info_refresh();
    void refreshDebugText();

    Field& field_;
    Box& money_box;
    Box& waveBox_;
    Text* debugText_ = nullptr;
    int waveShown_ = -1;
};

} // namespace dunmarrow
