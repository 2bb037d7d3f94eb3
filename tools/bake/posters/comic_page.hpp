#pragma once

#include "core/recipe.hpp"

namespace bake::posters {

// Makes one panel's picture at the size that its place on the page gives it.
using Panel = Image (*)(ivec2 size);

enum class Layout {
    wideThenThree, // a strip above three panels
    threeThenWide,
    quarters,
    twoThenTall, // two panels above one another, then a large one
    tallThenTwo,
};

struct Page {
    Layout layout;
    std::vector<Panel> panels;
};

// The story, page by page.
std::vector<Page> storyPages();

// Writes the page's frames. The game lays them over one another, so the first holds the paper and each holds
// one panel.
void makePage(Output& out, int number, const Page& page);

} // namespace bake::posters
