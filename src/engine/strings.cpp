/*
 * Holds stateless helpers for splitting, converting and measuring off text. Lengths and positions
 * are in bytes, except where UTF-8 is decoded: `takeCharacter` does that one character at a time,
 * and `firstCharacters` builds on it. `mayBreakBetween` works on characters already decoded.
 */
#include "engine/strings.hpp"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace dunmarrow {

// "a,,b," split at "," gives "a", "" and "b": the middle piece is kept, and nothing follows the
// last separator.
std::vector<std::string> string_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator, start)) {
        // `end` is a position in the whole text, so only a separator at its very start is passed
        // over.
        if (end > 0) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

// Goes on behind each match and never searches the replacement: "aaa" with "aa" turned into "a"
// gives "aa".
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    // `from_chars` stops quietly at the first character it can't use, so "12px" is caught by
    // comparing `stop` with `end`. It also accepts "inf" and "nan", which the last test turns
    // away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string numberText(double value) {
    // Negative zero equals 0 as well, and so never reads as "-0".
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t malformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length in bytes: none for ASCII, 2 to 4 for a lead
    // byte. Exactly one marks a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return malformed;

    // Keeps the lead's payload bits; each further byte adds six. C3 A9 gives 3, then 3 * 64 + 0x29
    // = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, to be read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return malformed;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

namespace {

bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x31F0 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！）］｝」』】〕〉》ー…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜!),.:;?]}%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〔〈《([{";

} // namespace

// One ideographic neighbour is enough, so a break may fall between 漢 and "a", but not between 漢
// and 。 or between two Latin letters.
bool mayBreakBetween(char32_t before, char32_t after) {
    return (isIdeographic(before) || isIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    // Each call takes at least one byte, and a count beyond the end returns the whole text.
    for (; count > 0 && !rest.empty(); --count)
        takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace dunmarrow
