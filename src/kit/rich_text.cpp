/*
 * Lays out wrapped text with colour marks and forced breaks, one `Text` child per piece. The
 * constructor places all words, repeats that at smaller sizes while the block is too tall, and
 * then spreads or centres each line. A word passes from `placeColoured` through `placePiece` to
 * `placeWord`, which share the cursor, the current colour and the last entry of `lines_`.
 */
#include "kit/rich_text.hpp"

#include "engine/stage.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"

#include <cmath>

namespace dunmarrow {

namespace {

constexpr std::string_view kLineBreak = "%e";
constexpr std::pair<std::string_view, Color> kColourMarks[]{{"%y%", Color::fromBytes(200, 200, 0)},
                                                            {"%g%", Color::fromBytes(0, 200, 0)},
                                                            {"%b%", Color::fromBytes(0, 0, 255)},
                                                            {"%r%", Color::fromBytes(200, 0, 0)}};
constexpr double kWidestGap = 30; // points
constexpr double kShrinkStep = 0.94;
constexpr double kSmallestShare = 0.5; // of the size asked for

// Hands over the pieces between the marks, the empty ones too, and tells of each mark.
template <class OnPiece, class OnMark>
void cutAt(std::string_view text, std::string_view mark, OnPiece onPiece, OnMark onMark) {
    for (std::size_t found; (found = text.find(mark)) != text.npos; text.remove_prefix(found + mark.size())) {
        onPiece(text.substr(0, found));
        onMark();
    }
    onPiece(text);
}

} // namespace

korviText::korviText(Shell& shell, std::string_view text, const TextBlock& block) : Group(shell.stage), block_(block) {
    placeWords(text);
    // `block_` is the shrinking copy and `block` keeps the size asked for. From 14 the size falls
    // by 6% a round and stops after at most 12 rounds, at about 6.7; text that is still too tall
    // then stays so.
    while (block.maxHeight && lineCount() * lineHeight() > *block.maxHeight &&
           block_.size > block.size * kSmallestShare) {
        block_.size *= kShrinkStep;
        placeWords(text);
    }
    // Waits until the size is settled, since each new placing discards the words.
    for (const auto& words : lines_)
        finishLine(words, kWidestGap * shell.scaleGraphics);

    // Draws a cross over the block's extent.
    if (shell.options.options_debug) {
        const double top = lineHeight();
        const double bottom = lineCount() * lineHeight();
        addLine({0, top}, {block.width, bottom}, 3).alpha = 0.5;
        addLine({block.width, top}, {0, bottom}, 3).alpha = 0.5;
    }
}

double korviText::lineHeight() const {
    // Rounded down to a whole number: a size of 14 gives 17.
    return std::floor(block_.size * 5 / 4);
}

void korviText::placeWords(std::string_view text) {
    removeChildren();
    // Goes together with `removeChildren`, because the lines hold plain pointers to those
    // children.
    lines_.clear();
    // Each attempt starts without a colour, whatever mark was left open by the one before.
    colour_.reset();
    // `placeWord` relies on there being at least one line.
    newLine();
    for (const std::string& word : string_split(text, " "))
        placeColoured(word);
}

void korviText::placeColoured(std::string_view word) {
    const auto place = [this](std::string_view piece) {
        cutAt(
            piece, kLineBreak, [this](std::string_view part) { placePiece(part); }, [this] { newLine(); });
    };
    for (const auto& mark : kColourMarks) {
        if (word.find(mark.first) == word.npos) continue;
        // A mark switches its colour on when none is set and otherwise switches the current one
        // off. In "%y%ten gold%y%" the colour lasts across the space, as it is kept between words.
        cutAt(word, mark.first, place, [&] { colour_ = colour_ ? std::nullopt : std::optional(mark.second); });
        // One kind of mark is cut from a word, the first found in the table's order; another kind
        // in the same word stays as text.
        return;
    }
    place(word);
}

// A word that runs past the end of the line goes on in the next. One of Japanese or Chinese fills the line first,
// broken between two of its characters.
void korviText::placePiece(std::string_view piece) {
    // Marks at the edge of a word leave empty pieces, which would otherwise add a stray gap.
    if (piece.empty()) return;
    if (const std::size_t cut = lastBreakWithin(piece, block_.width - cursor_ - gap()); cut > 0) {
        placeWord(piece.substr(0, cut));
        newLine();
        // The rest is shorter than the piece, so the recursion ends.
        return placePiece(piece.substr(cut));
    }
    // No start fits on the rest of this line, but one does on a fresh line. The cursor is then 0,
    // so this branch cannot repeat for the same piece.
    if (cursor_ > 0 && lastBreakWithin(piece, block_.width - gap()) > 0) {
        newLine();
        return placePiece(piece);
    }
    placeWord(piece);
}

// The longest start of the piece that ends where a line may break and fills no more than the room; 0 when the
// whole piece fits, or when no such start does.
std::size_t korviText::lastBreakWithin(std::string_view piece, double room) const {
    const auto widthOf = [&](std::string_view text) { return stage().fonts.measure(fontMain, text) * block_.size; };
    if (widthOf(piece) <= room) return 0;
    std::size_t cut = 0;
    std::string_view rest = piece;
    for (char32_t before = takeCharacter(rest); !rest.empty();) {
        const std::size_t at = piece.size() - rest.size();
        const char32_t after = takeCharacter(rest);
        if (mayBreakBetween(before, after)) {
            // Longer starts are wider still, so the search ends here. With four characters 20
            // wide, breaks allowed between all and room for 50, the widths 20 and 40 pass and 60
            // stops it: the cut falls after the second.
            if (widthOf(piece.substr(0, at)) > room) break;
            cut = at;
        }
        before = after;
    }
    return cut;
}

void korviText::placeWord(std::string_view piece) {
    Text& word = addText(std::string(piece), {}, fontMain, block_.size);
    word.fill = colour_.value_or(kWhite);
    const double wordWidth = word.width();
    // The gap after the word counts too, even for the last word of a line.
    if (cursor_ + wordWidth + gap() > block_.width) newLine();
    // Words are placed by their centre, and the first line lies one line height below the origin.
    word.setPosition({cursor_ + wordWidth / 2, lineCount() * lineHeight()});
    cursor_ += wordWidth + gap();
    lines_.back().push_back(&word);
}

void korviText::newLine() {
    lines_.emplace_back();
    cursor_ = 0;
}

void korviText::finishLine(const std::vector<Text*>& words, double widestGap) const {
    // Two forced breaks in a row leave an empty line, which still takes its height.
    if (words.empty()) return;
    const auto count = static_cast<double>(words.size());
    double spare = block_.width;
    for (const Text* word : words)
        spare -= word->width();

    // The spare room is divided by the words, not by the gaps between them. With a width of 210
    // and three words totalling 150, each gap is 20 and the last 20 stay free at the right, or 10
    // on each side when centred.
    const double between = block_.justify ? spare / count : gap();
    // A short line keeps its ordinary gaps instead of being pulled apart; a centred line is laid
    // out anyway.
    if (between >= widestGap && !block_.center) return;
    double start = block_.center ? (spare - between * (count - 1)) / 2 : 0;
    for (Text* word : words) {
        word->x = start + word->width() / 2;
        start += word->width() + between;
    }
}

} // namespace dunmarrow
