#pragma once

#include "kit/face_item.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

class Game;

// The credits, the version line and a banner for another of the maker's games. It keeps the touches that land on
// it, and a release that opens no link fades it out.
class windowCredits : public Modal {
public:
    windowCredits(Game& game, std::function<void()> onDismissed);

    // Stops taking touches and tells the menu; the caller takes it off the screen.
    void dismiss();

private:
    FaceItem& addLink(double y, const std::string& url, const std::string& hint);
    void addLine(double y, const std::string& text, const std::string& url, const std::string& hint);
    void addBanner();
    std::string versionLine() const;
    void touchHandler(const TouchEvent& event);

    Game& game_;
    std::function<void()> onDismissed_;
    TouchList links_;
    Subscription touches_;
};

} // namespace dunmarrow
