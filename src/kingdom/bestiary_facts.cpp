/*
 * Turns the data of a unit type into pictures, values and hints for its page. Constructing a Page
 * does all the work: each step appends to facts, so the order of the calls is the order on the
 * screen. For the player's own side most figures come from the progression, and for other units
 * mainly from the catalogue. Traits that a unit lacks are left out.
 */
#include "kingdom/bestiary_facts.hpp"

#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr int kBaseBounty = 10;
constexpr int kBountyPerLevel = 20;
constexpr int kPlainDestroyer = 100;

// Gathers the facts of one unit type, in the order of the page.
class Page {
public:
    // The references last only as long as the Page, which bestiaryFacts drops at once.
    Page(const Shell& shell, const UnitData& unit)
        : shell_(shell), progress_(shell.progress), unit_(unit), own_(unit.align == ALIGN_GOOD) {
        addBasics();
        addDefences();
        addAttackTraits();
        addOtherTraits();
        addSpells();
    }

    std::vector<BestiaryFact> facts;

private:
    std::string txt(std::string_view key) const { return shell_.get_txt(key); }
    std::string ownedIcon(std::string_view id) const { return ownedItemIconPath(shell_, id); }

    void add(std::string picture, std::string value, std::string hint) {
        facts.push_back({std::move(picture), std::move(value), std::move(hint)});
    }
    // Lets callers pass a whole number directly. Text, including an empty value, takes the
    // overload above.
    void add(std::string picture, int value, std::string hint) {
        add(std::move(picture), std::to_string(value), std::move(hint));
    }

    // Builds outwards from the damage type: holiness puts a word before it and a sentence after
    // it, and area damage is then added at the very end.
    std::string damageHint() const {
        std::string hint = txt(fmt::format("dmt_type_{}", static_cast<int>(unit_.dmg_type)));
        if (unit_._holy) hint = fmt::format("{} {}. {}", txt("holy"), hint, txt("holy_dmg_hint"));
        if (unit_.aoe > 0) hint += ", " + txt("aoe_hint");
        return hint;
    }

    std::string limitHint() const {
        // The sentence about upgrading needs both a house and a gain per level. Without either,
        // the bare label is used.
        if (unit_.limit_per_house <= 0 || unit_.house.empty()) return txt("limit");
        return fmt::format("{}. Upgrade {} for +{}.", txt("limit"), txt(unit_.house), unit_.limit_per_house);
    }

    std::string reductionHint(std::string_view key, int defence) const {
        // Each further point of defence is worth less: 50 gives 33%, 100 gives 50% and 300 gives
        // 75%. The division cuts fractions. A defence of -100 would divide by zero.
        return fmt::format("{} ({}% {})", txt(key), 100 * defence / (100 + defence), txt("reduction"));
    }

    void addBasics() {
        add(ownedIcon(unit_.weapon_type), own_ ? progress_.units_get_dmg(unit_.type) : unit_.dmg, damageHint());
        // Health comes from the progression for both sides, unlike damage, armor and resistance.
        add("image/items/potions_1.png", progress_.units_get_hp(unit_.type), txt("hp"));
        // The third place tells how many of an own unit may be had, or the bounty for another: at
        // level 3 that is 10 + 20 * 3 = 70.
        if (own_)
            add("image/items/limit_1.png", progress_.units_get_limit(unit_.type), limitHint());
        else
            add("image/ico_money_big.png", kBaseBounty + kBountyPerLevel * unit_.lvl, txt("wanted"));
    }

    void addDefences() {
        const int armor = own_ ? progress_.units_get_armor(unit_.type) : unit_.armor;
        const int resist = own_ ? progress_.units_get_resist(unit_.type) : unit_.resist;
        add(ownedIcon(unit_.armor_type), armor, reductionHint("armor", armor));
        add(ownedIcon("protectionring"), resist, reductionHint("resist", resist));
        // Dodge is a percentage already, so it needs no conversion, and it comes from the
        // catalogue for both sides.
        add("image/items/tornado_1.png", unit_.dodge, fmt::format("{} ({}%)", txt("dodge"), unit_.dodge));
    }

    void addAttackTraits() {
        if (unit_.vamp > 0) add("image/items/blood_1.png", fmt::format("{}%", unit_.vamp), txt("vamp"));
        if (unit_.poison_power > 0)
            add("image/items/poison_1.png", fmt::format("{}s", unit_.poison_power), txt("poison"));
        // Only a unit with a missile lists its range. buildingBook recognises this fact by its
        // picture, so the path must be passed on unchanged.
        if (!unit_.bullet_art.empty()) add(unit_.bullet_art, unit_.r, txt("range"));
        if (unit_.mana > 0) add("image/items/mana_1.png", unit_.mana, txt("mana"));
        if (unit_.dmg_crit_c > 0) {
            // The chance is a fraction of one, so 0.25 becomes "25%", while dmg_crit_v is printed
            // as a percentage as it stands.
            const std::string chance = fmt::format("{}%", static_cast<int>(100 * unit_.dmg_crit_c));
            add("image/items/crit_2.png", chance,
                fmt::format("{}: {}, {}: {}%", txt("dmg_crit_c"), chance, txt("dmg_crit_v"), unit_.dmg_crit_v));
        }
        // A factor of 1 would change nothing and is not listed.
        if (unit_.giant_slayer > 1) {
            const std::string factor = fmt::format("X{}", unit_.giant_slayer);
            add("image/items/dwarf_1.png", factor, txt("giant_slayer_hint") + " " + factor);
        }
    }

    void addOtherTraits() {
        // The empty value keeps the page from drawing a plate under the picture.
        if (unit_._giant) add("image/items/giant_1.png", "", txt("giant_hint"));
        if (unit_._holy) add("image/items/holy.png", "", txt("holy_dmg_hint"));
        if (unit_.regen > 0) add("image/items/regen_1.png", unit_.regen, txt("regen"));
        // Counted in hundredths: 100 is ordinary and left out, 300 reads "X3".
        if (unit_.destroyer > kPlainDestroyer)
            add("image/items/hammer.png", fmt::format("X{}", unit_.destroyer / kPlainDestroyer),
                txt("demolisher_hint"));
        if (unit_.repair > 0) add("image/items/mechkey.png", unit_.repair, txt("repair"));
    }

    void addSpells() {
        for (const std::string& spell : unit_.spells) {
            const ItemEntry* entry = shell_.content.data_xml.get_xml_item(spell);
            // A spell that has no entry, or whose entry has no cast value, is still listed, with 0
            // mana.
            const int mana = entry ? entry->cast.value_or(0) : 0;
            add(itemIconPath(spell, 1), "", fmt::format("{}: {} ({} {})", txt("spell"), txt(spell), mana, txt("mana")));
        }
    }

    const Shell& shell_;
    const Progression& progress_;
    const UnitData& unit_;
    const bool own_;
};

} // namespace

int bestiaryLevel(const Shell& shell, const UnitData& unit) {
    // For an enemy the profile entry serves the book as the sign that its icon is unlocked, so the
    // level shown is taken from the catalogue instead.
    return unit.align == ALIGN_EVIL ? unit.lvl : shell.progress.login_obj_get_item_lvl(unit.id);
}

std::vector<BestiaryFact> bestiaryFacts(const Shell& shell, const UnitData& unit) {
    // The Page is a temporary, so its list is moved out and not copied.
    return Page(shell, unit).facts;
}

} // namespace dunmarrow
