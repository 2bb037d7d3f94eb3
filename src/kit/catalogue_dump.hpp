#pragma once

#include <string>

namespace dunmarrow {

// The unit catalogue as XML, which debug builds leave in the documents directory for the designers.
std::string catalogueDump();

} // namespace dunmarrow
