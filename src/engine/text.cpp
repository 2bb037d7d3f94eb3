/*
 * Lays text out into rows and keeps their widths for drawing. Any change that affects the layout
 * rebuilds all rows through `layOut`, which splits at newlines, lets `addWrapped` break long
 * paragraphs, and last applies the shrink factor. Wrapping therefore measures at the full font
 * size, before any shrinking.
 */
#include "engine/text.hpp"

#include "engine/stage.hpp"
#include "engine/strings.hpp"

namespace dunmarrow {

Text::Text(Stage& stage, std::string text, Font font, double fontSize)
    : Drawable(stage, NodeKind::text), text_(std::move(text)), font_(font), fontSize_(fontSize) {
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Text::setFontSize(double size) {
    fontSize_ = size;
    layOut();
}

void Text::wrapAt(double width) {
    wrapWidth_ = width;
    layOut();
}

void Text::shrinkToFit(double width) {
    // The minimum of 1 keeps the shrink factor above zero.
    fitWidth_ = std::max(width, 1.0);
    layOut();
}

Size Text::size() const {
    return {wrapWidth_.value_or(widest_), static_cast<double>(rows_.size()) * drawnSize_ * kLineHeight};
}

void Text::layOut() {
    rows_.clear();
    // `<=` gives an empty text one row and a closing newline an empty last row. `rows_` is thus
    // never empty, which `max_element` below relies on.
    for (std::size_t start = 0; start <= text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        addWrapped(std::string_view(text_).substr(start, end - start));
        start = end + 1;
    }
    widest_ = std::ranges::max_element(rows_, {}, &Row::width)->width;

    // A widest row of 150 with a limit of 100 turns font size 30 into 20; the row widths shrink by
    // the same factor.
    const double shrink = fitWidth_ && widest_ > *fitWidth_ ? *fitWidth_ / widest_ : 1;
    drawnSize_ = fontSize_ * shrink;
    widest_ *= shrink;
    for (Row& row : rows_)
        row.width *= shrink;
}

void Text::addWrapped(std::string_view paragraph) {
    while (wrapWidth_ && measure(paragraph) > *wrapWidth_) {
        // At least one character is taken even if it is too wide, so that every row shortens the
        // paragraph.
        std::size_t fitting = firstCharacters(paragraph, 1).size();
        while (fitting < paragraph.size()) {
            const std::size_t next = fitting + firstCharacters(paragraph.substr(fitting), 1).size();
            if (measure(paragraph.substr(0, next)) > *wrapWidth_) break;
            fitting = next;
        }
        if (fitting == paragraph.size()) break;

        // The search includes the blank just behind the fitting part: if "ab" fits of "ab cd", the
        // rows are "ab" and "cd". Without a blank the word itself is cut at `fitting`.
        const std::size_t blank = paragraph.rfind(' ', fitting);
        const std::string_view line = paragraph.substr(0, std::min(blank, fitting));
        rows_.push_back({std::string(line), measure(line)});
        paragraph.remove_prefix(blank == paragraph.npos ? fitting : blank + 1);
    }
    rows_.push_back({std::string(paragraph), measure(paragraph)});
}

double Text::measure(std::string_view line) const {
    return stage().fonts.measure(font_, line) * fontSize_;
}

} // namespace dunmarrow
