#pragma once

#include "engine/ports/fonts.hpp"
#include "host/draw/bitmap.hpp"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

namespace dunmarrow {

class Resources;

// The faces that draw a language's texts.
enum class Script { latin, cyrillic, japanese, simplifiedChinese, traditionalChinese };

// Measures and draws lines of text with the shipped fonts, in the faces of the current language's script: the
// Latin face for English and Spanish, a face made for Cyrillic for Russian, and for Japanese and each Chinese the
// Latin face with, for the characters that it lacks, a face of that region's forms. Each character is drawn by
// the first of the script's faces that has it. A face is open only while a language needs it.
class Typesetter final : public Fonts {
public:
    // Throws when a font file is missing. Starts in the Latin script.
    explicit Typesetter(const Resources& resources);
    ~Typesetter() override;

    double measure(Font font, std::string_view line) override;
    void setLanguage(std::string_view id) override;
    Script script() const { return script_; }

    // The line in white, centred in the bitmap; with `edge` it has a thin dark outline and shadow.
    Bitmap render(Font font, double pixelSize, std::string_view line, bool edge);

    // Whether a face of the current script has the character.
    bool hasGlyph(Font font, char32_t character) const;

private:
    struct Face;
    struct Run;

    void useScript(Script script);
    std::vector<Run> runsOf(Font font, std::string_view line) const;

    const Resources& resources_;
    Script script_ = Script::latin;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> open_; // by file and face index
    std::array<std::vector<Face*>, 2> faces_;                           // by Font, in the order they are asked
    std::array<std::unordered_map<std::string, double>, 2> widths_;
};

} // namespace dunmarrow
