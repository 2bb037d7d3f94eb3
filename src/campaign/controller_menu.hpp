#pragma once

#include "campaign/screen_menu.hpp"

namespace dunmarrow {

class Legend;

// The title menu's controller layout: a list of rows with a pointer, and the shoulder buttons for the language.
class ControllerMenu : public screenMenu::Layout {
public:
    ControllerMenu(Game& game, screenMenu& menu);

    void stop() override;

private:
    struct Entry {
        std::string label; // a text key
        std::function<std::string()> icon;
        std::function<void()> action;
        bool isOption = false;
        Ref<Group> row;
    };

    void keyPressed(Key key);
    void movePointer(int rows);
    void toggleOptions();
    void stepLanguage(const std::string& id);
    void refresh();
    void drawRow(const Entry& entry, bool first);
    Point rowPlace(std::size_t index) const;

    Game& game_;
    Rect& pointer_;
    Legend& previousLanguage_;
    Legend& nextLanguage_;
    std::vector<Entry> entries_;
    std::size_t index_ = 0;
    Subscription keys_;
};

} // namespace dunmarrow
