/*
 * Runs a small lobby: touches are matched to the nearest button, the lobby buttons ask the network
 * for a view, and the answers come back later through callbacks. All of them end in report, which
 * prints one toast for each value. Room events are listened for from the start, without a button
 * press.
 */
#include "annex/screen_arena.hpp"

#include "kit/border_button.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kBackdropAlpha = 0.3;
constexpr double kBackButtonSize = 60;
constexpr double kBackButtonRise = 6; // in screen units
constexpr double kLobbyButtonOffset = 40;
constexpr int kLeastPlayers = 1;
constexpr int kMostPlayers = 2;

// Keeps an empty value visible, so the lines of a report can still be told apart by their place.
std::string orNone(const std::string& value) {
    return value.empty() ? "none" : value;
}

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

// The touch radius is half the back button's size, scaled: 60 units at a scale of 2. The lobby
// buttons share it.
screenArena::screenArena(Game& game)
    : Scene(game.stage), game_(game), items_(withinRadius(kBackButtonSize / 2 * game.scaleGraphics)) {
    addCover(game, *this, "image/gui/splash_6.png", kBackdropAlpha);
    addScreenFrame(game, *this);
    addBackButton();
    addLobbyButton(-1, "invitations", [this] { showInvitations(); });
    addLobbyButton(1, "selectPlayers", [this] { showPlayerSelection(); });
    // The subscription is kept so that removeAll can end it while the scene is still on show.
    touches_ = onTouch([this](const TouchEvent& event) {
        touched(event);
        return false;
    });

    listenToRooms();
    game.show_msg("__my_uid: " + game.social_obj.my_uid.value_or("none"));
}

void screenArena::addBackButton() {
    const double size = kBackButtonSize * game_.scaleGraphics;
    auto& button =
        add<BorderButton>(Point{size / 2, game_.H - size / 2 - kBackButtonRise}, size, "image/buildingsIco/house.png");
    button._def.xScale = -1;
    button.utype = "back";
    button.act = [this] {
        game_.sound_play("pack_click");
        // Cuts off touches before the fade starts, so the button cannot be pressed again during
        // it.
        removeAll();
        // Captures the game and not the scene, so the switch does not depend on the scene still
        // being there.
        game_.director.show_fade_gfx([&game = game_] { game.director.changeScene(SceneId::screenCity); });
    };
    items_.add(button);
}

// side is -1 for left of the centre and 1 for right: at a scale of 2 the buttons stand 80 units to
// either side.
void screenArena::addLobbyButton(double side, const std::string& key, std::function<void()> openView) {
    const double sg = game_.scaleGraphics;
    auto& button = add<FaceItem>(game_.centre() + Point{side * kLobbyButtonOffset * sg, 0});
    button.addGlowing("image/gui_map/lvl_bg.png", sg / 2);
    button.addImage("image/gui_map/scores.png", {}, sg / 2);
    button.hint_txt = key;
    button.act = [this, key, openView = std::move(openView)] {
        // A heading for the answers, which arrive later and do not say which button asked for
        // them.
        game_.show_msg(key + ":");
        openView();
    };
    items_.add(button);
}

void screenArena::listenToRooms() {
    // The listener is held by the network and may be called after the scene has gone, hence
    // whileAlive.
    game_.network.setRoomListener(whileAlive(*this, [this](const RoomEvent& room) {
        report({orNone(room.roomID), flagText(room.isError), orNone(room.type)});
    }));
}

void screenArena::showInvitations() {
    game_.network.showInvitations(whileAlive(*this, [this](const InvitationAnswer& answer) {
        report({orNone(answer.roomID), orNone(answer.phase), flagText(answer.isError)});
    }));
}

void screenArena::showPlayerSelection() {
    game_.network.showSelectPlayers(kLeastPlayers, kMostPlayers,
                                    whileAlive(*this, [this](const PlayerSelection& answer) {
                                        report({std::to_string(answer.minAutoMatchPlayers),
                                                std::to_string(answer.maxAutoMatchPlayers), orNone(answer.phase)});
                                    }));
}

void screenArena::report(std::initializer_list<std::string> values) {
    game_.show_msg("------");
    for (const std::string& value : values)
        game_.show_msg(value);
}

// Nothing is picked until a touch has begun near a button. The flag lives in the game's shared
// state and is not cleared here.
void screenArena::touched(const TouchEvent& event) {
    bool& armed = game_.sideScenes.touchAct;
    if (event.phase == TouchPhase::began && items_.nearest(event.position())) armed = true;
    // Stands before the check of the flag, so lifting a finger anywhere closes the info.
    if (event.phase == TouchPhase::ended) game_.info_global_close();
    if (!armed) return;

    if (event.isDown()) {
        const FaceItem* item = items_.pick(event.position());
        // The back button sets no hint text, so it is picked without showing one.
        if (item && !item->hint_txt.empty()) item->showHint(game_);
    } else if (const FaceItem* item = items_.follow(game_, event)) {
        item->run();
    }
}

} // namespace dunmarrow
