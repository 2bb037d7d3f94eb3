#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dunmarrow {

// A cache key made of a few whole numbers.
template <std::size_t N>
struct Numbers {
    std::array<int, N> values;

    friend bool operator==(const Numbers&, const Numbers&) = default;

    struct Hash {
        std::size_t operator()(const Numbers& key) const {
            std::uint64_t hash = 0;
            for (const int value : key.values)
                hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x100000001B3 + (hash >> 29);
            return hash;
        }
    };
};

// Things that are costly to make and likely to be drawn again. Each value tells its `bytes()`. Between frames,
// what has gone unused longest is dropped until the rest fits the budget; nothing is dropped during a frame.
template <class Key, class Value, class Hash = typename Key::Hash>
class DrawCache {
public:
    explicit DrawCache(std::size_t budget) : budget_(budget) {}

    template <class Make>
    Value& get(const Key& key, Make&& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            found = entries_.emplace(key, Entry{make()}).first;
            bytes_ += cost(found->second);
        }
        found->second.lastUse = frame_;
        return found->second.value;
    }

    void endFrame() {
        if (bytes_ > budget_) trim();
        ++frame_;
    }

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Value value;
        long lastUse = 0;
    };

    static std::size_t cost(const Entry& entry) {
        constexpr std::size_t overhead = 512;
        return entry.value.bytes() + overhead;
    }

    // Makes some room as well, so that the next frames need not sort again.
    void trim() {
        std::vector<typename decltype(entries_)::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->second.lastUse < frame_) idle.push_back(entry);
        std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUse; });
        for (const auto entry : idle) {
            if (bytes_ <= budget_ - budget_ / 8) break;
            bytes_ -= cost(entry->second);
            entries_.erase(entry);
        }
    }

    std::unordered_map<Key, Entry, Hash> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

inline constexpr std::size_t kMegabyte = 1 << 20;

} // namespace dunmarrow
