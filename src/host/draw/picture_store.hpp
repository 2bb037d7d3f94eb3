#pragma once

#include "host/draw/canvas.hpp"

#include <condition_variable>
#include <future>
#include <mutex>
#include <unordered_map>

namespace dunmarrow {

// The decoded pixels of the game's pictures. A large one is decoded on a thread of its own from the moment the
// game loads it. Pixels stay while the game holds the picture, and a little longer in case it is wanted again.
class PictureStore {
public:
    PictureStore();

    void prefetch(const std::shared_ptr<const Picture>& picture);

    // Waits for the pixels. They are empty when the file does not decode as its header promised.
    const Source& get(const std::shared_ptr<const Picture>& picture);
    bool isDecoding(const Picture& picture) const;

    void endFrame();
    std::size_t bytes() const;

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::future<PackedBitmap> pending;
        Source source;
        std::size_t bytes = 0;
        long lastUse = 0;

        bool isDecoding() const;
    };

    Entry& entryFor(const std::shared_ptr<const Picture>& picture, bool inBackground);
    PackedBitmap decodeInTurn(const std::string& file);

    std::mutex decodersMutex_;
    std::condition_variable decoderFreed_;
    unsigned freeDecoders_;
    std::unordered_map<int, Entry> entries_;
    long frame_ = 0;
};

// Pictures take the even source numbers and leave the odd ones to what the renderer makes itself.
constexpr int sourceIdOf(const Picture& picture) {
    return picture.id * 2;
}

} // namespace dunmarrow
