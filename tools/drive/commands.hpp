#pragma once

#include <exception>
#include <string>

namespace dunmarrow {

class Driver;

// Carries out one line of the driver's language and gives its answer, one line of JSON. A bad command changes
// nothing and is answered with an "error". A broken shipped file ends the game: its DataError is passed on.
std::string answer(Driver& driver, const std::string& line);

std::string errorAnswer(const std::exception& error);

} // namespace dunmarrow
