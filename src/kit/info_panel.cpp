/*
 * Lays out a titled grid of icons with figures for one subject and drives its fading. show
 * rebuilds the frame, lets the fill overload for the subject add its items to list_ and return the
 * title, then sets the flag and the countdown that turnInfoHandler acts on. That handler,
 * connected by start, moves alpha from frame to frame, so until it runs a newly filled panel stays
 * as clear as it was. close lets the panel hold and then fade, while hide clears it at once.
 */
#include "kit/info_panel.hpp"

#include "engine/strings.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

#include <cmath>

namespace dunmarrow {

namespace {

// In body units, which are drawn at half the graphics scale: at a scale of 1 the panel covers 100
// by 65 points.
constexpr Size kPanel{200, 130};
constexpr double kScreenMargin = 4; // points
constexpr double kTitleWidth = 38;
constexpr int kItemsInRow = 3;
constexpr Point kFirstItem{40, 44};
constexpr Size kItemStep{60, 54};
constexpr Point kValueAt{0, 10};
constexpr Size kValuePlate{50, 20};
constexpr Color kValuePlateColor = kBlack.withAlpha(0.45);
constexpr double kValueSize = 26;
constexpr double kValueRoom = 56;
constexpr double kCounterIconRise = 6;
constexpr std::size_t kLongestName = 9; // characters

// In frames.
constexpr int kShownFor = 120;
constexpr int kHeldFor = 50;
// From clear, steps of 0.08 reach full alpha on the 13th frame.
constexpr double kFadeInStep = 0.08;
constexpr double kFadeOutStep = 0.04;

struct Figures {
    double damage;
    double hp;
    double armor;
    double resist;
};

// The level counts towards damage and hp, and the weapon's own item level towards damage; armor
// and resist are asked for by type alone.
Figures figuresOf(const Progression& progress, const UnitData& unit, int level) {
    return {.damage = 1.0 * units_get_dmg_ex(unit.dmg, level, progress.login_obj_get_item_lvl(unit.weapon_type)),
            .hp = 1.0 * units_get_hp_ex(unit.hp, level),
            .armor = 1.0 * progress.units_get_armor(unit.type),
            .resist = 1.0 * progress.units_get_resist(unit.type)};
}

// Adds the bonus for the armour type before the multipliers, then a share for each level. An
// "armor_no" unit with damage 25, hp 100 and lvl 2 gets, at level 5, floor(35 * 1.1) + 4 * 5 = 58
// damage and 100 * 1.4 * 1.75 + 10 = 255 hp.
Figures asHero(Figures figures, const UnitData& unit, int level) {
    const bool unarmoured = unit.armor_type == "armor_no";
    if (unarmoured) figures.damage += 10;
    if (unit.armor_type == "armor_meele") figures.armor += 10, figures.resist += 10;
    if (unit.armor_type == "armor_ranger") figures.damage += 5, figures.armor += 5, figures.resist += 5;
    figures.damage = std::floor(figures.damage * 1.1) + (unit.lvl + (unarmoured ? 2.0 : 0.0)) * level;
    figures.hp = std::floor(figures.hp * (9 + level) / 10 * 1.75) + 2.0 * level;
    return figures;
}

std::string withLevel(std::string_view name, int level) {
    return fmt::format("{} ({})", name, level);
}

} // namespace

InfoPanel::InfoPanel(Shell& shell) : Group(shell.stage), shell_(shell) {
    alpha = 0;
}

Point InfoPanel::corner(const Shell& shell) {
    return {shell.W - (kPanel.w / 2 + kScreenMargin + shell.options.options_save_border_w) * shell.scaleGraphics,
            shell.H - (kPanel.h / 2 + kScreenMargin + shell.options.options_save_border_h) * shell.scaleGraphics};
}

void InfoPanel::show(const InfoSubject& subject) {
    // The frame comes first, since fill adds to the list_ that rebuild creates anew; that also
    // starts the item places from zero.
    rebuild();
    const std::string title = std::visit([this](const auto& what) { return fill(what); }, subject);
    add_title(shell_, *this, title, kTitleWidth).x = kPanel.w * shell_.scaleGraphics / 4;
    toFront();
    opening_ = true;
    tts_ = kShownFor;
}

// The empty frame, for the screen as it is now.
void InfoPanel::rebuild() {
    const double sg = shell_.scaleGraphics;
    removeChildren();
    setPosition(corner(shell_));
    Panel& body = addWindowBody(shell_, *this, kPanel.w, kPanel.h);
    body.setScale(sg / 2);
    list_ = body.addGroup();
}

void InfoPanel::close() {
    // Stops the countdown, which would otherwise call close again and start the hold afresh.
    tts_ = -1;
    ttl_ = kHeldFor;
    closing_ = true;
}

void InfoPanel::hide() {
    tts_ = -1;
    ttl_ = 0;
    opening_ = closing_ = false;
    alpha = 0;
}

void InfoPanel::start() {
    stepper_ = onFrame([this](Millis) { turnInfoHandler(); });
}

void InfoPanel::turnInfoHandler() {
    if (opening_) {
        alpha = std::min(1.0, alpha + kFadeInStep);
        opening_ = alpha < 1;
    } else if (closing_ && alpha > 0) {
        // The hold runs out before alpha moves: 50 frames, then about 25 steps of 0.04. The last
        // step sets 0 outright, so rounding cannot leave a faint trace or a negative alpha.
        if (ttl_ > 0)
            --ttl_;
        else if (alpha > kFadeOutStep)
            alpha -= kFadeOutStep;
        else
            alpha = 0, closing_ = false;
    }
    // A count of 120 passes below zero on the 121st frame. It runs during the fade-in as well, and
    // -1 keeps it off.
    if (tts_ >= 0 && --tts_ < 0) close();
}

InfoPanel::Item InfoPanel::add_info_item(const std::string& image, const std::string& value) {
    // The number of items already there gives the place, so each item must be exactly one child of
    // list_: the fifth, with four before it, goes to row 1, column 1, at {100, 98}.
    const auto [row, column] = std::div(static_cast<int>(list_->numChildren()), kItemsInRow);
    Group& item = list_->addGroup(kFirstItem + Point{kItemStep.w * column, kItemStep.h * row});
    Image& ico = addOptionalImage(item, image);
    Rect& dark = item.addRect(kValueAt, kValuePlate, kValuePlateColor);
    item.addText(value, kValueAt, fontNumbers, kValueSize).shrinkToFit(kValueRoom);
    return {ico, dark};
}

void InfoPanel::addAttack(const UnitData& unit, double damage, const std::string& taxes, double hp) {
    // A tax collector shows money in place of damage. The callers without a live unit pass an
    // empty text, which leaves the icon with no figure.
    if (unit._taxman)
        add_info_item("image/ico_money_big.png", taxes);
    else
        add_info_item(ownedItemIconPath(shell_, unit.weapon_type), numberText(damage));
    add_info_item("image/items/potions_1.png", numberText(hp));
}

void InfoPanel::addLimit(UnitType type, std::optional<int> count) {
    const int limit = shell_.progress.units_get_limit(type);
    add_info_item("image/items/limit_1.png", count ? fmt::format("{}/{}", *count, limit) : numberText(limit));
}

// A hero's spells, or else its missile and reach.
void InfoPanel::addHeroArts(const UnitData& unit) {
    // A spell has no figure here, so its plate goes; the item itself stays in list_ and keeps its
    // place in the count.
    for (const std::string& spell : unit.spells)
        add_info_item(itemIconPath(spell, 1), "").dark_mc.removeSelf();
    if (!unit.spells.empty() || unit.bullet_art.empty()) return;

    fitMissileIcon(add_info_item(unit.bullet_art, numberText(unit.r)).ico);
}

void InfoPanel::addDefences(const UnitData& unit, double armor, double resist, double dodge) {
    add_info_item(ownedItemIconPath(shell_, unit.armor_type), numberText(armor));
    add_info_item(ownedItemIconPath(shell_, "protectionring"), numberText(resist));
    add_info_item("image/items/tornado_1.png", numberText(dodge));
}

std::string InfoPanel::fill(const LevelInfo& level) {
    const LevelRecord& record = shell_.progress.login_obj_get_lvl(level.tag);
    int difficulty = 0;
    // A `win` of 2 gives win_small_1, win_small_2 and win_small_3_, the underscore standing for a
    // difficulty above `win`. Without a win the counts are blank and the second row is left out.
    for (const int wins : {record.wins1, record.wins2, record.wins3}) {
        ++difficulty;
        add_info_item(fmt::format("image/gui_map/win_small_{}{}.png", difficulty, record.win >= difficulty ? "" : "_"),
                      record.win > 0 ? numberText(wins) : "");
    }
    if (record.win > 0) {
        add_info_item("image/icos/kill.png", numberText(record.kills)).ico.y -= kCounterIconRise;
        add_info_item("image/icos/dead.png", numberText(record.lost)).ico.y -= kCounterIconRise;
        add_info_item("image/icos/house.png", numberText(record.destroyed)).ico.y -= kCounterIconRise;
    }
    return level.map_name;
}

std::string InfoPanel::fill(const SpellInfo& spell) {
    const int level = shell_.progress.login_obj_get_item_lvl(spell.id);
    if (const ItemEntry* entry = shell_.content.data_xml.get_xml_item(spell.id)) {
        const SpellValues values = entry->valuesAt(level);
        add_info_item("image/icos/spell_power.png", numberText(values.power));
        add_info_item("image/icos/spell_range.png", numberText(values.range));
        add_info_item("image/icos/spell_targets.png", numberText(values.targets));
        if (values.seconds > 0) add_info_item("image/icos/spell_time.png", numberText(values.seconds));
    }
    return withLevel(shell_.get_txt(spell.id), level);
}

std::string InfoPanel::fill(const UnitInfo& unit) {
    const UnitData& data = unitData(unit.type);
    // A level of 0 is shown with the figures of level 1.
    const int level = std::max(1, shell_.progress.login_obj_get_item_lvl(data.id));
    const Figures figures = figuresOf(shell_.progress, data, level);
    addAttack(data, figures.damage, "", figures.hp);
    addLimit(unit.type, unit.count);
    addDefences(data, figures.armor, figures.resist, data.dodge);
    return shell_.get_txt(data.id);
}

std::string InfoPanel::fill(const HeroInfo& hero) {
    const UnitData& data = unitData(hero.type);
    const Figures figures = asHero(figuresOf(shell_.progress, data, hero.hero_lvl), data, hero.hero_lvl);
    addAttack(data, figures.damage, "", figures.hp);
    addHeroArts(data);
    addDefences(data, figures.armor, figures.resist, data.dodge);
    return withLevel(shell_.get_txt(data.id), hero.hero_lvl);
}

std::string InfoPanel::fill(const RealUnitInfo& unit) {
    const UnitData& data = unitData(unit._type);
    // The two bonuses are percentages that add up: 40 with 10 and 15 gives 40 * 125 / 100 = 50.
    const double damage = std::floor(unit._dmg * (100 + unit._magic_dmg + unit._true_dmg) / 100);
    addAttack(data, damage, numberText(std::floor(unit._money)), std::floor(unit._hp_max));
    if (unit._hero)
        add_info_item("image/icos/kill.png", numberText(unit._kills));
    else
        addLimit(unit._type, unit.count);
    addDefences(data, unit._armor, unit._resist, unit._dodge);
    // The player's own heroes are named by their type's id, which is no word to show.
    if (unit._name.empty() || unit._name.starts_with(data.id)) return withLevel(shell_.get_txt(data.id), unit._lvl);
    return withLevel(firstCharacters(unit._name, kLongestName), unit._lvl);
}

} // namespace dunmarrow
