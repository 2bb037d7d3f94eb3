#pragma once

#include "engine/image.hpp"

namespace dunmarrow {

// One named animation of a sheet.
struct Sequence {
    std::string name;
    int start = 1; // its first frame in the sheet, counted from 1
    int count = 1;
    Millis time = 0;   // of all its frames
    int loopCount = 0; // 0 repeats without end
};

using Sequences = std::vector<Sequence>;

// An animated picture. It starts on the first frame of its first sequence, standing still. The frame is worked
// out from the stage's clock when somebody asks, so a playing sprite costs nothing. Without a sheet or
// sequences it has no size and shows nothing.
class Sprite : public Drawable {
public:
    Sprite(Stage& stage, std::shared_ptr<const Sheet> sheet, std::shared_ptr<const Sequences> sequences);

    Filter filter = Filter::none;

    // Goes to the sequence's first frame and stands still. An unknown name changes nothing and gives false.
    bool setSequence(std::string_view name);
    // The same by its place in the list, for those who have looked the name up before.
    void setSequenceAt(std::size_t index);
    const Sequence& sequence() const { return *sequence_; }

    // Carries on from the frame shown; a finished sequence starts again.
    void play();
    void pause();
    bool isPlaying() const { return running_ && !finished(); }

    // Within the sequence, counted from 1.
    int frame() const;
    int numFrames() const { return sequence_->count; }
    void setFrame(int frame);

    const Sheet* sheet() const { return sheet_.get(); }
    const SheetFrame* sheetFrame() const;
    Size size() const override;

private:
    Millis elapsed() const;
    bool finished() const;
    void seek(Millis position);

    std::shared_ptr<const Sheet> sheet_;
    std::shared_ptr<const Sequences> sequences_;
    const Sequence* sequence_;
    bool running_ = false;
    Millis position_ = 0; // in the sequence, at the time `since_`
    Millis since_ = 0;
};

} // namespace dunmarrow
