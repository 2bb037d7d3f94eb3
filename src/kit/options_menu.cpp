/*
 * Runs a menu of round buttons from one touch listener instead of one per button. Every button is
 * an `Item` made by `addItem`, which places it in the row or in the column; the first is the
 * toggle, made by the constructor. `touched` finds the item under a touch, runs its callback and
 * refreshes its look. `opened_` is the shared state: the toggle's picture, the column's visibility
 * and the direction of the fades follow it.
 */
#include "kit/options_menu.hpp"

#include "kit/geometry.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kColumnStep = 86;
constexpr double kDefaultSize = 50;
constexpr Millis kFadeTime = 200;
constexpr double kGlow = 0.3;

// Fades a part of the column in from clear, or out from opaque and then hides it.
void fade(Node& node, bool in) {
    // The end of an earlier fade-out would otherwise hide a node that is now fading in.
    node.cancelTweens();
    node.isVisible = true;
    node.alpha = in ? 0 : 1;
    node.tween({.time = kFadeTime, .alpha = in ? 1 : 0, .onComplete = [&node, in] { node.isVisible = in; }});
}

// The empty third picture is what makes `refresh` choose the glow.
korviOptions::State glowing(const std::string& caption, const std::string& image) {
    return {caption, image, {}};
}

} // namespace

// One round button. A state without a highlight picture is highlighted by a glow of its own picture.
class korviOptions::Item : public Group {
public:
    // Needs at least one state. `valuecheck` is already called here, through `refresh`, so
    // whatever it reads must be set up before the item is added. The radius is half the shorter
    // side of the picture then shown, and stays so when the picture changes.
    Item(Stage& stage, std::vector<State> states, Action action, std::function<int()> valuecheck, bool inRow)
        : Group(stage), callback(std::move(action)), super(inRow), states_(std::move(states)),
          valuecheck_(std::move(valuecheck)), def_(addImage(states_.front().def)), over_(add<Image>(def_.picture())) {
        refresh();
        r = std::min(def_.width(), def_.height()) / 2;
    }

    Action callback;
    bool super;
    double r = 0;
    std::string caption;

    void refresh() {
        // Without a `valuecheck` the item stays in its first state. An index beyond the list
        // throws.
        const State& state = states_.at(valuecheck_ ? static_cast<std::size_t>(valuecheck_()) : 0);
        const bool glows = state.over.empty();
        caption = state.caption;
        def_.setPicture(state.def);
        over_.setPicture(glows ? state.def : state.over);
        over_.blend = glows ? Blend::add : Blend::normal;
        over_.alpha = glows ? kGlow : 1;
        highlight(false);
    }
    void highlight(bool on) { over_.isVisible = on; }
    // The test of visibility keeps the buttons of a closed column from taking touches. The point
    // is in the menu's coordinates, and the radius is passed squared.
    bool isHit(Point p) const { return isVisible && alpha > 0 && hit_test(position(), r * r, p); }

private:
    // Must stay declared before `def_`, whose initializer reads the first state.
    std::vector<State> states_;
    std::function<int()> valuecheck_;
    Image& def_;
    Image& over_;
};

korviOptions::korviOptions(Shell& shell, const std::string& caption, const std::string& closedImage,
                           const std::string& openImage, Direction direction, double firstOffset)
    : Group(shell.stage), shell_(shell), direction_(direction), firstOffset_(firstOffset) {
    // Has to be the first item added, since `items_.front()` is taken for the toggle elsewhere. It
    // lies in the row at place 0, thus at the origin.
    addExtSwitch(
        {glowing(caption, closedImage), glowing(caption, openImage)}, [this] { toggle(); },
        [this] { return opened_ ? 1 : 0; });
    // Giving false leaves the touch unclaimed, even when a button has acted on it.
    listener_ = shell.stage.onTouch(*this, [this](const TouchEvent& event) {
        touched(event);
        return false;
    });
}

void korviOptions::addButton(const std::string& caption, const std::string& image, Action callback) {
    addItem({glowing(caption, image)}, std::move(callback), {}, false);
}

void korviOptions::addSwitch(std::vector<State> states, Action after, std::function<int()> valuecheck) {
    addItem(std::move(states), std::move(after), std::move(valuecheck), false);
}

void korviOptions::addExtButton(const std::string& caption, const std::string& image, Action callback) {
    addItem({glowing(caption, image)}, std::move(callback), {}, true);
}

void korviOptions::addExtSwitch(std::vector<State> states, Action after, std::function<int()> valuecheck) {
    addItem(std::move(states), std::move(after), std::move(valuecheck), true);
}

std::vector<korviOptions::State> korviOptions::twoStates(const std::string& firstCaption, const std::string& firstImage,
                                                         const std::string& secondCaption,
                                                         const std::string& secondImage) {
    return {{firstCaption, firstImage, secondImage}, {secondCaption, secondImage, firstImage}};
}

void korviOptions::addSoundSwitch() {
    korviSounds& sounds = shell_.korviSoundsIns;
    // State 0 means that the sound is on. The tap switches it first and the item asks afterwards,
    // so the picture shows the new setting. The sounds are held by reference and must outlive the
    // menu.
    addSwitch(
        twoStates("sound_on", "image/gui/btn_sound.png", "sound_off", "image/gui/btn_sound_off.png"),
        [&sounds] { sounds.switchSound(); }, [&sounds] { return sounds.getSoundBol() ? 0 : 1; });
}

void korviOptions::addMusicSwitch() {
    korviSounds& sounds = shell_.korviSoundsIns;
    addSwitch(
        twoStates("music_on", "image/gui/btn_music.png", "music_off", "image/gui/btn_music_off.png"),
        [&sounds] { sounds.switchMusic(); }, [&sounds] { return sounds.getMusicBol() ? 0 : 1; });
}

void korviOptions::addItem(std::vector<State> states, Action callback, std::function<int()> valuecheck, bool inRow) {
    Item& item = add<Item>(std::move(states), std::move(callback), std::move(valuecheck), inRow);
    if (inRow) {
        // With a toggle of radius 40 the next row buttons stand at 80 and 160.
        item.x = 2 * get_size() * rowItems_++;
    } else {
        // `items_` counts the toggle and the row too. With a first offset of 0 and only the toggle
        // present, the first upward button is at -86 and the next at -172; a row button added
        // between them would leave a gap of one step.
        item.y = -(firstOffset_ + kColumnStep * static_cast<double>(items_.size())) * static_cast<int>(direction_);
        item.isVisible = opened_;
    }
    items_.push_back(&item);
}

double korviOptions::get_size() const {
    const auto gear = std::ranges::find(items_, "options", &Item::caption);
    // The toggle is found by its caption "options"; under another caption the default radius
    // spaces the row.
    return gear == items_.end() ? kDefaultSize : (*gear)->r;
}

void korviOptions::toggle() {
    opened_ = !opened_;
    fadeColumn();
    // Runs after the flip, so the action sees the new value in `getOpened`.
    if (callback_) callback_();
}

void korviOptions::close() {
    // Closing a closed menu starts no fade. Unlike `toggle`, this does not run the action.
    if (std::exchange(opened_, false)) fadeColumn();
}

void korviOptions::fadeColumn() {
    // Built at the first fade, when the column's length is known, and then kept, so column buttons
    // belong in the menu before that.
    if (!backdrop_) addBackdrop();
    fade(*backdrop_, opened_);
    for (Item* item : items_)
        if (!item->super) fade(*item, opened_);
    // Needed for `close`, where no tap refreshes the toggle's picture.
    items_.front()->refresh();
}

// A capsule from the toggle to the end of the column.
void korviOptions::addBackdrop() {
    // The last column item sets the length. With buttons at -86 and -172 of radius 40, the radius
    // is 44, the centre -86 and the height 260, so the capsule spans -216 to 44.
    double end = 0;
    double radius = items_.front()->r;
    for (const Item* item : items_)
        if (!item->super) end = item->y, radius = item->r + 4;
    backdrop_ = addRoundedRect({0, end / 2}, {2 * radius, std::abs(end) + 2 * radius}, radius, kBlack.withAlpha(0.3));
    backdrop_->toBack();
}

void korviOptions::touched(const TouchEvent& event) {
    const Point local = contentToLocal(event.position());
    Item* hit = nullptr;
    for (Item* item : items_) {
        item->highlight(false);
        // Where buttons overlap, the one added later is hit.
        if (item->isHit(local)) hit = item;
    }
    if (event.isDown()) {
        if (!hit) return;
        hit->highlight(true);
        shell_.showHint(hit->caption);
        return;
    }
    // The item under this event acts, whichever was under the press; the press itself is not
    // remembered.
    if (hit && hit->callback) {
        shell_.sound_play("pack_click");
        hit->callback();
        hit->refresh();
    }
    shell_.removeHint();
}

} // namespace dunmarrow
