#pragma once

#include "engine/drawable.hpp"
#include "engine/pictures.hpp"

namespace dunmarrow {

enum class Filter { none, greyScale, blur };

// A still picture. One whose file could not be loaded has no size and shows nothing.
class Image : public Drawable {
public:
    Image(Stage& stage, std::string_view path);
    Image(Stage& stage, std::shared_ptr<const Picture> picture)
        : Drawable(stage, NodeKind::image), picture_(std::move(picture)) {}

    Filter filter = Filter::none;

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    void setPicture(std::string_view path);

    // Sets the scales that show the picture at this size.
    void stretchTo(Size target);

    Size size() const override { return picture_ ? picture_->size() : Size{}; }

private:
    std::shared_ptr<const Picture> picture_;
};

// An image that shows one of several pictures at a time. Frames count from 1.
class MovieClip : public Image {
public:
    MovieClip(Stage& stage, const std::vector<std::string>& paths);

    // A number outside the clip gives its nearest end.
    void stopAtFrame(int frame);
    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }

private:
    std::vector<std::shared_ptr<const Picture>> frames_;
    int current_ = 1;
};

} // namespace dunmarrow
