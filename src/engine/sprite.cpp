/*
 * Derives the frame shown from the stage's clock on request. The state is a position stored with
 * the clock time it was taken at: `elapsed` adds the time run since, and `frame`, `sheetFrame` and
 * `size` follow from it. Moves go through `seek`, which renews both values together.
 */
#include "engine/sprite.hpp"

#include "engine/stage.hpp"

namespace dunmarrow {

Sprite::Sprite(Stage& stage, std::shared_ptr<const Sheet> sheet, std::shared_ptr<const Sequences> sequences)
    : Drawable(stage, NodeKind::sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // One single-frame sequence takes the list's place, so `sequence_` has an element to point to.
    if (!sequences_ || sequences_->empty()) {
        sheet_ = nullptr;
        sequences_ = std::make_shared<const Sequences>(1, Sequence{.loopCount = 1});
    }
    sequence_ = &sequences_->front();
}

bool Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(*sequences_, name, &Sequence::name);
    if (found == sequences_->end()) return false;
    setSequenceAt(static_cast<std::size_t>(found - sequences_->begin()));
    return true;
}

void Sprite::setSequenceAt(std::size_t index) {
    sequence_ = &sequences_->at(index);
    running_ = false;
    seek(0);
}

void Sprite::play() {
    // Taken before `running_` is set, or the time spent paused would count as played.
    seek(finished() ? 0 : elapsed());
    running_ = true;
}

void Sprite::pause() {
    seek(elapsed());
    running_ = false;
}

int Sprite::frame() const {
    if (finished() || sequence_->time <= 0) return sequence_->count;
    // With 4 frames in 400 ms, 450 ms gives 4 frames passed, and the modulo leads back to frame 1.
    const auto framesPassed = static_cast<long>((elapsed() + kClockTolerance) * sequence_->count / sequence_->time);
    return 1 + static_cast<int>(framesPassed % sequence_->count);
}

void Sprite::setFrame(int frame) {
    // Read before the seek, which can make a finished sequence unfinished: that one then stays
    // still on the chosen frame.
    running_ = isPlaying();
    seek((std::clamp(frame, 1, sequence_->count) - 1) * sequence_->time / sequence_->count);
}

const SheetFrame* Sprite::sheetFrame() const {
    // Both numbers count from 1: start 5 with frame 3 gives index 6.
    const auto index = static_cast<std::size_t>(sequence_->start + frame() - 2);
    return sheet_ && index < sheet_->frames.size() ? &sheet_->frames[index] : nullptr;
}

Size Sprite::size() const {
    const SheetFrame* shown = sheetFrame();
    return shown ? Size{shown->cellW / kPixelsPerUnit, shown->cellH / kPixelsPerUnit} : Size{};
}

Millis Sprite::elapsed() const {
    return running_ ? position_ + stage().now() - since_ : position_;
}

bool Sprite::finished() const {
    return sequence_->loopCount > 0 && hasCome(sequence_->time * sequence_->loopCount, elapsed());
}

void Sprite::seek(Millis position) {
    position_ = position;
    since_ = stage().now();
}

} // namespace dunmarrow
