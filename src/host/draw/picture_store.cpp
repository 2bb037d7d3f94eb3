#include "host/draw/picture_store.hpp"

#include "host/draw/cache.hpp"

#include <SDL_image.h>
#include <malloc.h>

namespace dunmarrow {

namespace {
constexpr std::size_t kSmallPicture = kMegabyte / 2; // quicker to decode than to hand to a thread
constexpr std::size_t kReleasedBudget = 32 * kMegabyte;
constexpr unsigned kMostDecoders = 4; // each holds a whole unpacked picture while it works
} // namespace

PictureStore::PictureStore() : freeDecoders_(std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostDecoders)) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); // before any thread could race to do it
    // Left to itself the allocator comes to keep even whole sheets after they are freed, once for each thread.
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
}

bool PictureStore::Entry::isDecoding() const {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

PictureStore::Entry& PictureStore::entryFor(const std::shared_ptr<const Picture>& picture, bool inBackground) {
    auto [found, isNew] = entries_.try_emplace(picture->id);
    Entry& entry = found->second;
    if (isNew) {
        entry.source.id = sourceIdOf(*picture);
        entry.bytes = static_cast<std::size_t>(picture->pixelsWide) * picture->pixelsHigh * 4;
        if (inBackground && entry.bytes > kSmallPicture)
            entry.pending = std::async(std::launch::async, [this, file = picture->file] { return decodeInTurn(file); });
        else
            entry.pending = std::async(std::launch::deferred, PackedBitmap::decode, picture->file);
    }
    if (entry.picture.expired()) entry.picture = picture;
    entry.lastUse = frame_;
    return entry;
}

PackedBitmap PictureStore::decodeInTurn(const std::string& file) {
    std::unique_lock lock(decodersMutex_);
    decoderFreed_.wait(lock, [this] { return freeDecoders_ > 0; });
    --freeDecoders_;
    lock.unlock();
    PackedBitmap bitmap = PackedBitmap::decode(file);
    lock.lock();
    ++freeDecoders_;
    decoderFreed_.notify_one();
    return bitmap;
}

void PictureStore::prefetch(const std::shared_ptr<const Picture>& picture) {
    entryFor(picture, true);
}

const Source& PictureStore::get(const std::shared_ptr<const Picture>& picture) {
    Entry& entry = entryFor(picture, false);
    if (entry.pending.valid()) {
        PackedBitmap bitmap = entry.pending.get();
        if (bitmap.whole() == PixelRect{0, 0, picture->pixelsWide, picture->pixelsHigh})
            entry.source.bitmap = std::move(bitmap);
    }
    return entry.source;
}

bool PictureStore::isDecoding(const Picture& picture) const {
    const auto found = entries_.find(picture.id);
    return found != entries_.end() && found->second.isDecoding();
}

// Drops at most one picture a frame: the released one that has gone unused longest.
void PictureStore::endFrame() {
    ++frame_;
    std::size_t released = 0;
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (!entry->second.picture.expired() || entry->second.isDecoding()) continue;
        released += entry->second.bytes;
        if (oldest == entries_.end() || entry->second.lastUse < oldest->second.lastUse) oldest = entry;
    }
    if (released > kReleasedBudget) entries_.erase(oldest);
}

std::size_t PictureStore::bytes() const {
    std::size_t sum = 0;
    for (const auto& [id, entry] : entries_)
        sum += entry.source.bytes();
    return sum;
}

} // namespace dunmarrow
