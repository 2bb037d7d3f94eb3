#pragma once

#include "rules/levels.hpp"
#include "rules/profile.hpp"

namespace dunmarrow {

// The profile as a JSON object, stamped with the game's version. Level records stand under their tags,
// among the other fields.
std::string profileToJson(const Profile& profile, std::string_view version);

// Reads a profile file: base64 of that JSON, or the JSON itself. Gives nothing when it holds no JSON object.
// A field of the wrong type takes its fresh value, and every number is held within what is safe to play.
std::optional<Profile> decodeProfile(std::string_view file, const Levels& maps, std::string_view version);

} // namespace dunmarrow
