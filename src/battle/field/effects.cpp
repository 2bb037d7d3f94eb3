/*
 * Creates the passing sights of a battle and removes them again in step(), which must run once a
 * frame. Animations end at a clock time, while rising texts, pictures, bolts and lines count
 * frames. Each add method puts a node in a layer and an entry in one of three lists, and step()
 * ages those lists. Lines are hidden and reused; the other nodes are removed.
 */
#include "battle/field/effects.hpp"

#include "battle/field/korvi_lighting.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr int kHoldFrames = 30; // before a rising text or picture fades
constexpr double kFadePerFrame = 0.95;
constexpr double kFadedAlpha = 0.001;
constexpr double kTextRise = -0.5;
constexpr double kImageRise = -1;
constexpr double kTextSize = 22;

constexpr double kBoltJitter = 30;
constexpr int kBoltSegments = 5;
constexpr double kStrikeScatter = 20;
constexpr double kStrikeWidth = 2;
constexpr int kStrikeFrames = 16;

} // namespace

Sprite& addAnimation(Shell& game, Group& parent, Point at, std::string_view linkId) {
    Sprite* sprite = game.game_art.addGfxEx(parent, at, linkId);
    // An empty sprite stands in for missing art, so that callers can use the reference without a
    // check.
    return sprite ? *sprite : parent.add<Sprite>(nullptr, nullptr);
}

// The line layer is made here, ahead of the effects added to gfx_mc later, so these are drawn over
// the lines.
Effects::Effects(Shell& game, Group& back_gfx_mc, Group& gfx_mc)
    : game_(game), back_(back_gfx_mc), front_(gfx_mc), lineLayer_(gfx_mc.addGroup()) {}

Sprite& Effects::addGfx(Point at, std::string_view linkId) {
    return play(front_, at, linkId);
}

Sprite& Effects::addBackGfx(Point at, std::string_view linkId) {
    return play(back_, at, linkId);
}

// The end is a time, so that an animation that loops cannot hold the battle open.
Sprite& Effects::play(Group& layer, Point at, std::string_view linkId) {
    Sprite& sprite = addAnimation(game_, layer, at, linkId);
    animations_.push_back({sprite, game_.stage.now() + sprite.sequence().time});
    return sprite;
}

void Effects::addGfxImage(std::string_view path, Point at) {
    fading_.push_back({&front_.addImage(path, at), kHoldFrames, kImageRise});
}

void Effects::addMiniTxt(Point at, std::string text, Color color) {
    if (!game_.options.options_high) return;
    Text& label = front_.addText(std::move(text), at, fontMain2, kTextSize);
    label.fill = color;
    fading_.push_back({&label, kHoldFrames, kTextRise});
}

void Effects::addTimedLine(Point from, Point to, double width, int ttl, Color color) {
    // A new line goes through the spare list too, so new and used ones are set up by the same code
    // below.
    if (spareLines_.empty()) spareLines_.push_back(&lineLayer_.addLine(from, to));
    Line& line = *spareLines_.back();
    spareLines_.pop_back();
    line.setEnds(from, to);
    line.strokeWidth = width;
    line.stroke = color;
    line.isVisible = true;
    lines_.push_back({&line, ttl});
}

void Effects::addLightning(Point from, Point to, double width, int ttl) {
    std::vector<BoltShape> shapes{{from, to, kBoltJitter, kBoltSegments, width, ttl}};
    while (!shapes.empty()) {
        // Copied out before the pop. The bolt is also handed the list, and the loop runs until
        // nothing is left in it.
        const BoltShape shape = shapes.back();
        shapes.pop_back();
        auto& bolt = front_.add<korviLighting>(game_.random, shape, shapes);
        fading_.push_back({.node = &bolt, .ttl = shape.ttl, .bolt = &bolt});
    }
}

void Effects::addDoubleLightning(Point from, Point to) {
    // Up to 20 either way on each axis: a draw of 0.75 gives 10.
    const auto scatter = [&] { return (2 * game_.random.uniform() - 1) * kStrikeScatter; };
    for (int bolt = 0; bolt < 2; ++bolt)
        addLightning(from, to + Point{scatter(), scatter()}, kStrikeWidth, kStrikeFrames);
}

void Effects::step() {
    std::erase_if(animations_, [now = game_.stage.now()](const Animation& animation) {
        if (animation.sprite && hasCome(animation.end, now)) animation.sprite->removeSelf();
        // An entry goes when its reference is empty, which also covers a sprite removed elsewhere.
        return !animation.sprite;
    });

    for (Fading& effect : fading_)
        if (!age(effect)) std::exchange(effect.node, nullptr)->removeSelf();
    std::erase_if(fading_, [](const Fading& effect) { return !effect.node; });

    for (TimedLine& timed : lines_) {
        if (--timed.ttl > 0) continue;
        timed.line->isVisible = false;
        spareLines_.push_back(timed.line);
    }
    // The test must match the loop above, or a line would be both in use and spare.
    std::erase_if(lines_, [](const TimedLine& timed) { return timed.ttl <= 0; });
}

// False once it has faded away.
bool Effects::age(Fading& effect) {
    // The rise goes on during the fade. With 30 frames of hold, an alpha of 1 then falls below
    // 0.001 after 135 more, so a text climbs 82.5 in its 165 frames.
    effect.node->y += effect.tty;
    if (effect.ttl > 0)
        --effect.ttl;
    else
        effect.node->alpha *= kFadePerFrame;
    if (effect.bolt) effect.bolt->turnHandler(effect.ttl);
    return effect.node->alpha >= kFadedAlpha;
}

void showWitherCast(Effects& effects, Point at) {
    effects.addBackGfx(at, "magic_wither_cast_back");
    effects.addGfx(at, "magic_wither_cast_front");
}

} // namespace dunmarrow
