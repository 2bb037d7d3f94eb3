// Holds the story's pictures against what the comic reader expects of them.

#include "bake/asset.hpp"
#include "kit/comic.hpp"
#include "rules/constants.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dunmarrow {
namespace {

// A PNG's width and height, from its header.
std::pair<int, int> pngSize(const std::string& bytes) {
    const auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(i));
        return value;
    };
    return {word(16), word(20)};
}

std::string framePath(int page, int frame) {
    return fmt::format("{}/{}_{}.png", kStoryFolder, page, frame);
}

// The reader lays a page's frames one over another and turns the page at the first missing one.
TEST(StoryPages, EachPageHasThreeOrFourFramesOfOneSize) {
    for (int page = 1; page <= kStoryPages; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::pair<int, int>> sizes;
        for (std::string bytes; !(bytes = asset(framePath(page, int(sizes.size()) + 1))).empty();)
            sizes.push_back(pngSize(bytes));
        EXPECT_GE(sizes.size(), 3u);
        EXPECT_LE(sizes.size(), 4u);
        for (const auto& size : sizes) {
            EXPECT_EQ(size, sizes.front());
            EXPECT_GT(size.first, size.second) << "a page is wider than it is tall";
        }
    }
    EXPECT_EQ(asset(framePath(kStoryPages + 1, 1)), "") << "a page that the reader never shows";
}

} // namespace
} // namespace dunmarrow
