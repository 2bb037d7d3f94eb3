#pragma once

#include "rules/battle_records.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace dunmarrow {

class Field;
struct Content;

// The text of the battle save for the field as it stands.
std::string battleSaveText(const Field& field);

// Writes the battle save. False, with the file as it was, when the write fails, the castle has fallen or the
// battle has ended.
bool saveGame(Field& field);

// A battle save that has been checked, and is being put back on a field. A save is outside input: whatever
// `read` accepts can be played.
class BattleSave {
public:
    // Nothing, with a line in the log, for a text that is no save of a level of this game.
    static std::optional<BattleSave> read(std::string_view text, const Content& content);

    const LevelObj& level_obj() const { return level_obj_; }

    // On a field that buildLevel has filled without units, each call does one step: first the records and the
    // buildings, then a unit at a time. False when the battle is whole again.
    bool restoreNext(Field& field);

private:
    BattleSave() = default;

    void restoreRecords(Field& field) const;

    std::shared_ptr<const nlohmann::json> save_;
    LevelObj level_obj_;
    bool begun_ = false;
    std::size_t unitsDone_ = 0;
};

} // namespace dunmarrow
