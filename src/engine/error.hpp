#pragma once

#include <stdexcept>

namespace dunmarrow {

// A file that is missing or not in its form. The message is one line that names the file and the entry.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace dunmarrow
