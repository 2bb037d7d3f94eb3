#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace dunmarrow {

namespace detail {

// A shared flag that outlives the object it speaks for. The game has one thread, so the count is plain.
class Life {
public:
    Life() = default;
    Life(const Life& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Life() {
        if (state_ && --state_->holders == 0) release(state_);
    }

    static Life begin() {
        Life life;
        life.state_ = new State;
        return life;
    }
    void end() const {
        if (state_) state_->alive = false;
    }
    bool alive() const { return state_ && state_->alive; }

private:
    struct State {
        int holders = 1;
        bool alive = true;
    };
    static void release(State* state);

    State* state_ = nullptr;
};

} // namespace detail

// Something that owns listeners, tweens, timers and pending answers: they end when it does. Every node is
// one, and ends when it is removed; any other class derives from it or keeps one as a member.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { life_.end(); }

    bool alive() const { return life_.alive(); }
    const detail::Life& life() const { return life_; }

private:
    detail::Life life_ = detail::Life::begin();
};

// A handle to a node, or any other Owner, that reads as empty once that has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.life()) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : detail::Life{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    detail::Life life_;
};

// Wraps an answer that arrives later so that it does nothing once its owner has ended.
template <class Callback>
auto whileAlive(const Owner& owner, Callback callback) {
    return [life = owner.life(), callback = std::move(callback)](auto&&... args) mutable {
        if (life.alive()) callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace dunmarrow
