#pragma once

#include "core/contact_sheet.hpp"
#include "core/sheet.hpp"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Where one run of a recipe puts what it makes. Paths are relative to the resource directory. Any thread may call.
class Output {
public:
    Output(std::filesystem::path root, bool keepsExhibits) : root_(std::move(root)), keepsExhibits_(keepsExhibits) {}

    // A PNG, or a JPEG where the path ends ".jpg".
    void image(const std::string& path, const Image& picture);
    // STEM.png and its descriptor STEM.json; see packSheet.
    void sheet(const std::string& stem, const std::vector<Frame>& frames, Cell cell = {});
    void file(const std::string& path, std::string_view bytes);

    // Whether a contact sheet is being made. Pictures and sheets appear on it by themselves; `show` adds a
    // picture, such as a mock-up, that is no asset.
    bool wantsExhibits() const { return keepsExhibits_; }
    void show(const std::string& label, const Image& picture);

    const std::vector<std::string>& written() const { return written_; }
    const std::vector<Exhibit>& exhibits() const { return exhibits_; }

private:
    void showFrame(const std::string& label, Image picture);

    std::filesystem::path root_;
    bool keepsExhibits_;
    std::mutex mutex_;
    std::vector<std::string> written_;
    std::vector<Exhibit> exhibits_;
};

// A named piece of work that makes one or more files. Recipes run side by side, in any order.
struct Recipe {
    std::string name;
    std::function<void(Output&)> make;
};

// The recipes of one area, as its `addRecipes` lists them.
class Cookbook {
public:
    void add(std::string name, std::function<void(Output&)> make) {
        recipes_.push_back({std::move(name), std::move(make)});
    }
    const std::vector<Recipe>& recipes() const { return recipes_; }

private:
    std::vector<Recipe> recipes_;
};

// Writes the whole file or, on failure, leaves what was there and throws. Makes the directories it needs.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace bake
