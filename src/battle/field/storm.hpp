#pragma once

#include "engine/group.hpp"
#include "rules/game_data.hpp"

namespace dunmarrow {

class Field;
class Shell;

// A thundercloud that hangs over a point for a time and strikes the nearest enemy under it. A battle has one
// at most.
class Storm : public Group {
public:
    // Makes the battle's storm. The same side's storm lasts longer and drifts to the point instead; another
    // side's gives way.
    static void cast(Field& field, Point at, Gid gid, const SpellValues& values);

    Storm(Shell& game, Gid gid, const SpellValues& values);

    void turn(Field& field, Millis dt);

private:
    void drift();
    void strike(Field& field);
    void disperse(Field& field);

    Gid _gid;
    double power_;
    double range_;
    Millis timer_;
    Millis _reload;
    std::optional<Point> driftsTo_;
};

} // namespace dunmarrow
