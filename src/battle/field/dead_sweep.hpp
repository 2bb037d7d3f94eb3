#pragma once

namespace dunmarrow {

class Field;

// Takes the dead whose last animation has ended off their lists. Each first summons what it leaves behind, has
// its message said, pays its bounty and is counted; then it becomes a grey body, a ruin, or nothing.
void sweepDead(Field& field);

} // namespace dunmarrow
