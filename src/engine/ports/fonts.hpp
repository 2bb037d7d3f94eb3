#pragma once

#include <string_view>

namespace dunmarrow {

// The faces that texts ask for. The host decides which font files draw them.
enum class Font { cartonsixNC, showcardGothic };

inline constexpr Font fontMain = Font::cartonsixNC;
inline constexpr Font fontMain2 = Font::cartonsixNC;
inline constexpr Font fontNumbers = Font::showcardGothic;

// The height of a line of text, for each unit of its font size.
inline constexpr double kLineHeight = 1.2;

class Fonts {
public:
    virtual ~Fonts() = default;

    // The width of one line of UTF-8 at font size 1.
    virtual double measure(Font font, std::string_view line) = 0;

    // The texts from now on are in this language, by its id: a host may draw each script in a face of its own.
    virtual void setLanguage(std::string_view /*id*/) {}
};

} // namespace dunmarrow
