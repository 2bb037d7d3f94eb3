#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

// The pieces between the separators. An empty piece at the very start or end is dropped; the others are kept.
std::vector<std::string> string_split(std::string_view text, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Changes only the ASCII letters.
std::string lowerCase(std::string_view text);

// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

// A number as the player reads it: "12", "0.5", at most 14 significant digits.
std::string numberText(double value);

// Takes the first character off a UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);

// The first `count` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t count);

// Whether a line may break between these two characters of a word. Japanese and Chinese, which set no blanks,
// break beside any ideograph or kana, but never before the punctuation and small kana that may not begin a line
// nor after an opening bracket.
bool mayBreakBetween(char32_t before, char32_t after);

} // namespace dunmarrow
