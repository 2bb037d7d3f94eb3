#pragma once

#include "kit/face_item.hpp"
#include "rules/unit_catalogue.hpp"

namespace dunmarrow {

class GoldLabel;

// The wares of a building window are drawn in bar units, 70 of them to a cell of 64 points.
inline constexpr double kWareCell = 64;
inline constexpr double kWareScale = kWareCell / 70;

// Hangs a price tag on a ware.
GoldLabel& addWareTag(Group& ware, double price);

// A bar of a building window: something whose level the player raises for gold. `utype` is its id.
class WareBar : public FaceItem {
public:
    int level() const;
    bool soldOut() const { return level() >= max_; }
    virtual int price() const = 0;

    // Raises the level, once it is paid for, and shows the change.
    void deliver();

protected:
    WareBar(Shell& shell, Point at, std::string id, int max, double stretch);

    virtual void delivered() = 0;
    void refreshTag();

    Shell& shell_;

private:
    Group& addBar(std::string_view name, double stretch);

    int max_;
    Ref<GoldLabel> _tag;
};

// A unit type: locked and for sale, or with its level and experience.
class UnitBar : public WareBar {
public:
    UnitBar(Shell& shell, Point at, const UnitData& unit);

    int price() const override { return unit_.unlockPrice(); }

private:
    void delivered() override;
    void addExperience();

    const UnitData& unit_;
    Ref<Image> portrait_;
};

// Equipment, a spell or a boost.
class ItemBar : public WareBar {
public:
    ItemBar(Shell& shell, Point at, const std::string& id);

    int price() const override;

private:
    void delivered() override;

    void refreshItem();

    Ref<Image> item_ico;
};

} // namespace dunmarrow
