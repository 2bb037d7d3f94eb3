#include "engine/ref.hpp"

namespace dunmarrow::detail {

// Out of line: inlined into two handles' destructors, it draws false use-after-free warnings from g++ 12.
void Life::release(State* state) {
    delete state;
}

} // namespace dunmarrow::detail
