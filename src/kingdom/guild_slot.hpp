#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

// One of the three large frames of the heroes guild, with a caption above it and a line of figures below.
class GuildSlot : public FaceItem {
public:
    // `room` is the width that its texts may take.
    GuildSlot(Shell& shell, Point at, const std::string& caption, double room);

    void show(std::string_view unitId, const std::string& name, int level, const std::string& figures = {});
    const Text& caption() const { return *caption_; }

private:
    Ref<Image> portrait_;
    Ref<Text> caption_;
    Ref<Text> figures_;
};

} // namespace dunmarrow
