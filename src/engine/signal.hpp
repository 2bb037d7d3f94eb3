#pragma once

#include "engine/ref.hpp"

#include <algorithm>
#include <deque>
#include <functional>

namespace dunmarrow {

// A listener, timer or tween that has been started. Keep it only to end it before its owner does: dropping
// the handle changes nothing, and cancelling twice is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const Owner& owner) : owner_(owner.life()), own_(detail::Life::begin()) {}

    bool active() const { return own_.alive() && owner_.alive(); }
    void cancel() const { own_.end(); }

private:
    detail::Life owner_;
    detail::Life own_;
};

// A list of running things, each with a `subscription`, that may be added to and cancelled while it is walked.
template <class Entry>
class ActiveList {
public:
    Subscription add(Entry entry) {
        sweep();
        return entries_.emplace_back(std::move(entry)).subscription;
    }

    // Visits the active entries in the order added, leaving out those that the walk itself adds.
    template <class Visit>
    void forEach(Visit&& visit) {
        {
            const Walk walk(walks_);
            for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
                if (entries_[i].subscription.active()) visit(entries_[i]);
        }
        sweep();
    }

    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.subscription.active(); }));
    }

private:
    struct Walk {
        explicit Walk(int& count) : walks(++count) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void sweep() {
        if (walks_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.subscription.active(); });
    }

    std::deque<Entry> entries_; // a deque, so that an entry stays in place while its callback adds another
    int walks_ = 0;
};

// An event that every listener hears, in the order in which they were connected.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(const Owner& owner, Listener listener) {
        return slots_.add({Subscription(owner), std::move(listener)});
    }
    void emit(Args... args) {
        slots_.forEach([&](Slot& slot) { slot.listener(args...); });
    }
    std::size_t listeners() const { return slots_.size(); }

private:
    struct Slot {
        Subscription subscription;
        Listener listener;
    };
    ActiveList<Slot> slots_;
};

} // namespace dunmarrow
