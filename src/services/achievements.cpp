/*
 * Keeps a numbered registry of achievements and unlocks them in three places: the flags in the
 * profile, the game network and a queue of pop-ups. createAchievement is the way in. It reports
 * the network id first, and only for a flag that is not yet set goes on to log, record and queue
 * the pop-up. Numbers start at 1, while the list and the flags are indexed from 0, so lookups
 * subtract one. On iOS and Android the constructor waits for the stage's start event before the
 * network is initialised. The Android path can then go on to log in and ask for the player, and
 * _google_status records each stage.
 */
#include "services/achievements.hpp"

#include "engine/log.hpp"
#include "services/game.hpp"

namespace dunmarrow {
namespace {

// The position is the achievement's number less one, and the Android ids are read at the same
// position. Moving an entry would tie its id to another flag and picture.
constexpr std::array<const char*, kAchievementCount> kIosIds{
    "qelv.healer",       "qelv.firstblood",   "qelv.archimage",   "qelv.legolas",     "qelv.mayor",
    "qelv.ostrel",       "qelv.captain",      "qelv.general",     "qelv.legend",      "qelv.butcher",
    "qelv.sparta",       "qelv.holyknight",   "qelv.darkknigth",  "qelv.giantslayer", "qelv.warlord",
    "qelv.rich",         "qelv.handyman",     "qelv.whiteknight", "qelv.blacksmith",  "qelv.oneheroarmy",
    "qelv.deadlypoison", "qelv.alwayssecond", "qelv.myprecious",  "qelv.devilinside"};

// Sizes in points.
constexpr double kTileSide = 40;
constexpr double kTileIconScale = 0.75;
constexpr double kPopupSide = 46;
constexpr double kPopupMargin = 10;
constexpr double kCornerRadius = 10;
constexpr double kBorderWidth = 3;

constexpr Color kTileFill = Color::fromBytes(0, 0, 0, 200);
constexpr Color kUnlockedBorder = Color::fromBytes(0, 250, 0, 120);
constexpr Color kLockedBorder = Color::fromBytes(250, 0, 0, 120);

// A pop-up is fully visible from 500 ms to 2000 ms, then fades until 2500 ms, when the next one in
// the queue is asked for.
constexpr Millis kPopupFade = 500;
constexpr Millis kPopupStay = 2000; // from the start of its fade in

} // namespace

korviAchievements::korviAchievements(Game& game) : game_(game) {
    logLine("korviAchievement  1.8");
    for (int i = 0; i < kAchievementCount; ++i)
        addItemGCID(i + 1, kIosIds.at(i), androidNetworkIds(game.options).achievements.at(i));

    // Other builds never subscribe, and since iniGoogle makes the same test, this class leaves
    // _google_status at none there.
    if (!hasNetwork()) return;
    waitForStart_ = game.stage.system.connect(*this, [this](SystemEvent event) {
        if (event != SystemEvent::start) return;
        // Cancelled before the network starts, so that a later start event cannot initialise it a
        // second time.
        waitForStart_.cancel();
        startNetwork();
    });
}

void korviAchievements::addItemGCID(int number, std::string iosId, std::string googleId) {
    // The picture's path follows from the number: 3 gives "image/mini/3.png". Entries must be
    // added in ascending order from 1, because networkId and showNextPopup find them by position.
    _list.push_back({number, "image/mini/" + std::to_string(number) + ".png", std::move(iosId), std::move(googleId)});
}

// A number outside the list makes at() throw std::out_of_range, so check it first, as
// createAchievement does. Every build except iOS gets the Google id, including those without a
// network.
const std::string& korviAchievements::networkId(int number) const {
    const AchievementObj& achievement = _list.at(number - 1);
    return game_.options.optionsBuild == Build::ios ? achievement.ios_id : achievement.google_id;
}

const std::vector<int>& korviAchievements::getAchievments() const {
    return game_.progress.login_obj.unlockAchievments;
}

// Missing flags are filled with 0, so that createAchievement can write at any registered number. A
// list longer than the registry keeps its extra flags.
void korviAchievements::setAchievments(std::vector<int> flags) {
    flags.resize(std::max(flags.size(), _list.size()));
    game_.progress.login_obj.unlockAchievments = std::move(flags);
}

// The range test must come first, as it guards the unchecked index. A number beyond a short flag
// list counts as locked, and so does any flag value other than 1.
bool korviAchievements::unlocked(int number) const {
    return number >= 1 && number <= std::ssize(getAchievments()) && getAchievments()[number - 1] == 1;
}

bool korviAchievements::createAchievement(Achievement achievement) {
    const int number = static_cast<int>(achievement);
    if (number < 1 || number > std::ssize(_list)) {
        logLine("ERROR:I DONT HAVE THIS REWARD: {}", number);
        return false;
    }
    // Done before the test of the flag, so an achievement unlocked in an earlier run is still sent
    // to the network once in this one.
    report(networkId(number));
    if (unlocked(number)) return true;

    game_.analytics_mc.rewardGet(networkId(number));
    // The profile's list must already reach this number, or at() throws; setAchievments pads it
    // for that purpose. The flag is set before the pop-up is built, which gives the pop-up its
    // green border.
    game_.progress.login_obj.unlockAchievments.at(number - 1) = 1;
    popupQueue_.push_back(number);
    showNextPopup();
    return true;
}

void korviAchievements::progresAchievement(int, int) {
    game_.show_msg("DEPRICATED");
}

void korviAchievements::report(const std::string& id) {
    // The insertion doubles as the once-per-run test. It comes after the switch, so ids are not
    // marked while the game network is switched off. An id is marked when it is sent, whether or
    // not the network then accepts it.
    if (!game_.options.options_gamecenter || !reported_.insert(id).second) return;
    if (game_.options.options_debug) game_.show_msg("reward_sent:" + id + " (100%)");
    game_.network.unlockAchievement(id, whileAlive(*this, [this](const std::string& accepted) {
                                        if (!accepted.empty() && game_.options.options_debug)
                                            game_.show_msg("reward_unlocked:" + accepted);
                                    }));
}

Group& korviAchievements::createIco(Group& parent, const AchievementObj& achievement) const {
    return addTile(parent, achievement, kTileSide, kTileIconScale);
}

// Serves both the window and the pop-up. The side is in points before the group's scale is
// applied, and an achievement whose picture does not exist gets the common one from getIcoPatch.
Group& korviAchievements::addTile(Group& parent, const AchievementObj& achievement, double side,
                                  double iconScale) const {
    Group& tile = parent.addGroup();
    tile.setScale(game_.scaleGraphics);
    Rect& square = tile.addRoundedRect({}, {side, side}, kCornerRadius, kTileFill);
    square.stroke = unlocked(achievement.item_id) ? kUnlockedBorder : kLockedBorder;
    square.strokeWidth = kBorderWidth;
    const bool hasIcon = game_.stage.pictures.exists(achievement.ico_patch);
    tile.addImage(hasIcon ? achievement.ico_patch : getIcoPatch(), {}, iconScale);
    return tile;
}

// Returns at once while a pop-up is up or when nothing waits, so it can be called after every
// unlock. The rest of the queue is worked off by the call that follows each fade.
void korviAchievements::showNextPopup() {
    if (popupOnScreen_ || popupQueue_.empty()) return;
    popupOnScreen_ = true;
    Group& popup = addTile(game_.stage.root(), _list.at(popupQueue_.front() - 1), kPopupSide, 1);
    popupQueue_.pop_front();
    // The centre lies 33 points, times the graphics scale, above the bottom: 23 for half the tile
    // and 10 for the margin.
    popup.setPosition({game_.W / 2, game_.H - (kPopupSide / 2 + kPopupMargin) * game_.scaleGraphics});
    popup.alpha = 0.01;
    popup.tween({.time = kPopupFade, .alpha = 1});
    popup.after(kPopupStay, [this, &popup] {
        popup.fadeOutAndRemove(kPopupFade);
        popupOnScreen_ = false;
        game_.stage.after(*this, kPopupFade, [this] { showNextPopup(); });
    });
}

bool korviAchievements::hasNetwork() const {
    return game_.options.optionsBuild == Build::ios || game_.options.optionsBuild == Build::android;
}

// iOS needs nothing after the initialisation, so its callback is empty. On Android the sign-in
// follows by itself only when the profile's google_ok says that a player was known before;
// otherwise it waits for a call of iniGoogle.
void korviAchievements::startNetwork() {
    if (game_.options.optionsBuild == Build::ios) return game_.network.init(GameNetwork::Provider::gameCenter, [] {});

    _google_status = GoogleStatus::startRequested;
    game_.network.init(GameNetwork::Provider::googlePlay, whileAlive(*this, [this] {
                           _google_status = GoogleStatus::ready;
                           if (game_.progress.login_obj.google_ok) iniGoogle();
                       }));
}

void korviAchievements::iniGoogle() {
    if (!hasNetwork()) return;
    _google_status = GoogleStatus::loginRequested;
    // An empty errorCode means success. The player is asked for in either case.
    game_.network.login(whileAlive(*this, [this](std::optional<int> errorCode) {
        askForLocalPlayer();
        _google_status = errorCode ? GoogleStatus::loginFailed : GoogleStatus::loggedIn;
        if (errorCode) game_.show_msg("gameNetworkLoginCallback#Code: " + std::to_string(*errorCode));
    }));
}

void korviAchievements::askForLocalPlayer() {
    game_.network.loadLocalPlayer(whileAlive(*this, [this](const std::optional<LocalPlayer>& player) {
        // Without a player the profile and the status stay as they are.
        if (!player) return;
        Profile& profile = game_.progress.login_obj;
        profile.playerName = player->alias;
        // google_ok lets later Android runs sign in by themselves, and a known player is also
        // freed from adverts through noads.
        profile.google_ok = profile.noads = true;
        _google_status = GoogleStatus::playerKnown;
        game_.show_msg(game_.get_txt("welcome") + " " + player->alias + ".!");
    }));
}

} // namespace dunmarrow
