#pragma once

#include "engine/drawable.hpp"
#include "engine/ports/fonts.hpp"

#include <string>

namespace dunmarrow {

enum class TextAlign { left, center, right };

// A label of one or more lines, in one font, size and colour.
class Text : public Drawable {
public:
    struct Row {
        std::string text;
        double width;
    };

    Text(Stage& stage, std::string text, Font font, double fontSize);

    TextAlign align = TextAlign::center; // of the lines within the box

    const std::string& text() const { return text_; }
    // Costs nothing when the text is the same.
    void setText(std::string_view text);

    Font font() const { return font_; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);

    // Makes the box this wide and breaks longer lines: at blanks, or anywhere in a word that fills a line.
    void wrapAt(double width);

    // Keeps the text, this one and any later, within a width by drawing it smaller than its font size.
    void shrinkToFit(double width);

    const std::vector<Row>& rows() const { return rows_; }
    double drawnSize() const { return drawnSize_; }
    Size size() const override;

private:
    void layOut();
    void addWrapped(std::string_view paragraph);
    double measure(std::string_view line) const;

    std::string text_;
    Font font_;
    double fontSize_;
    double drawnSize_ = 0;
    std::optional<double> wrapWidth_;
    std::optional<double> fitWidth_;
    std::vector<Row> rows_;
    double widest_ = 0;
};

} // namespace dunmarrow
