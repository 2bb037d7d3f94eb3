#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

inline constexpr char kStoryFolder[] = "comix1";

// Pages and frames count from 1. A page's frames are all of one size, and lie one over another.
std::string comicFramePath(std::string_view folder, int page, int frame);

// Shows the pages of a comic, one more frame at each tap or key. It calls back once, when it closes, and leaves
// its own removal to the caller.
class korviComix : public Group {
public:
    korviComix(Shell& shell, std::string folder, int firstPage, int pageCount, std::function<void()> onClose);

    double pageWidth() const { return layer_.width(); }

private:
    void advance();
    void showFrame(const std::string& path);
    void turnPage();
    void close();
    double areaHeight() const;

    Shell& shell_;
    std::string folder_;
    std::function<void()> onClose_;
    Group& layer_;
    Ref<Text> counter_;
    std::vector<Ref<Image>> frames_; // of the current page
    int page_;
    int pagesLeft_;
    bool dead_ = false;
};

} // namespace dunmarrow
