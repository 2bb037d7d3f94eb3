#pragma once

#include "engine/ports/fonts.hpp"
#include "host/draw/bitmap.hpp"

#include <array>
#include <memory>
#include <unordered_map>

namespace dunmarrow {

class Resources;

// Measures and draws lines of text with the shipped fonts, falling back character by character to the one
// that has the Japanese and Chinese scripts.
class Typesetter final : public Fonts {
public:
    // Throws when a font file is missing.
    explicit Typesetter(const Resources& resources);
    ~Typesetter() override;

    double measure(Font font, std::string_view line) override;

    // The line in white, centred in the bitmap; with `edge` it has a thin dark outline and shadow.
    Bitmap render(Font font, double pixelSize, std::string_view line, bool edge);

    bool hasGlyph(Font font, char32_t character) const;

private:
    struct Face;
    struct Run;

    std::vector<Run> runsOf(Font font, std::string_view line) const;

    std::array<std::unique_ptr<Face>, 2> faces_; // by Font
    std::unique_ptr<Face> fallback_;
    std::array<std::unordered_map<std::string, double>, 2> widths_;
};

} // namespace dunmarrow
