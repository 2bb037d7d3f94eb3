/*
 * Loads pictures through the stage for single images and for clips, which load all their frames at
 * the start and show one at a time.
 */
#include "engine/image.hpp"

#include "engine/stage.hpp"

namespace dunmarrow {

Image::Image(Stage& stage, std::string_view path) : Image(stage, stage.pictures.load(path)) {}

void Image::setPicture(std::string_view path) {
    picture_ = stage().pictures.load(path);
}

void Image::stretchTo(Size target) {
    if (!picture_) return;
    // A picture 50 wide stretched to 200 gets a scale of 4.
    xScale = target.w / size().w;
    yScale = target.h / size().h;
}

MovieClip::MovieClip(Stage& stage, const std::vector<std::string>& paths)
    : Image(stage, std::shared_ptr<const Picture>{}) {
    for (const std::string& path : paths)
        frames_.push_back(stage.pictures.load(path));
    stopAtFrame(1);
}

void MovieClip::stopAtFrame(int frame) {
    if (frames_.empty()) return;
    // Frames count from 1: of three, 0 shows the first and 9 the last.
    current_ = std::clamp(frame, 1, totalFrames());
    setPicture(frames_[static_cast<std::size_t>(current_ - 1)]);
}

} // namespace dunmarrow
