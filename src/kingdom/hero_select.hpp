#pragma once

#include "kingdom/city_window.hpp"

namespace dunmarrow {

struct HeroCandidate;
struct UnitData;

// The choice of a hero for the slot that the guild has marked. A unit type that has earned it serves for nothing;
// the others cost gold or come from the store. A choice leads back to the guild.
class windowHeroSelect : public CityWindow {
public:
    explicit windowHeroSelect(screenCity& city);

    void removeAll() override;

private:
    void touched(const TouchEvent& event) override;

    FaceItem& addIcon(const HeroCandidate& candidate, Point at);
    void describe(const UnitData& unit);
    void tryFaceItem(const HeroCandidate& candidate);

    Ref<Text> hintLine_;
};

} // namespace dunmarrow
