/*
 * Writes what recipes make and records it for the run. Encoded pictures and sheets pass through
 * `file`, which lists a path only once it is written. One mutex guards that list and the exhibits,
 * but not the disk work.
 */
#include "core/recipe.hpp"

#include "core/encode.hpp"

#include <fstream>
#include <stdexcept>

namespace bake {

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system.
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last buffered bytes, so the check below also catches a disk that fills
    // up at the very end.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

void Output::image(const std::string& path, const Image& picture) {
    file(path, path.ends_with(".jpg") ? encodeJpeg(picture) : encodePng(picture));
    show(std::filesystem::path(path).stem().string(), picture);
}

void Output::sheet(const std::string& stem, const std::vector<Frame>& frames, Cell cell) {
    const PackedSheet packed = packSheet(frames, cell);
    file(stem + ".png", encodePng(packed.image));
    file(stem + ".json", packed.descriptor);
    if (!keepsExhibits_) return;

    // `file` takes this lock itself, so it cannot be held any earlier. Holding it over the whole
    // loop keeps one sheet's frames together.
    const std::scoped_lock lock(mutex_);
    for (const Frame& frame : frames) {
        // The frame "walk/Frame07" is shown under "walk".
        const std::size_t slash = frame.name.rfind('/');
        showFrame(slash == std::string::npos ? stem : frame.name.substr(0, slash), trimmed(frame.image));
    }
}

void Output::file(const std::string& path, std::string_view bytes) {
    writeFile(root_ / path, bytes);
    const std::scoped_lock lock(mutex_);
    written_.push_back(path);
}

void Output::show(const std::string& label, const Image& picture) {
    if (!keepsExhibits_) return;
    const std::scoped_lock lock(mutex_);
    exhibits_.push_back({label, {picture}});
}

// The caller holds the lock. Only the last exhibit is compared, so a label that comes back after
// another starts a new one.
void Output::showFrame(const std::string& label, Image picture) {
    if (exhibits_.empty() || exhibits_.back().label != label) exhibits_.push_back({label, {}});
    exhibits_.back().frames.push_back(std::move(picture));
}

} // namespace bake
