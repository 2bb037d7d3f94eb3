/*
 * Moves node properties towards their goals as the clock advances. `start` queues a tween under a
 * subscription owned by its node, and `step` passes each active one to `advance`. A node that has
 * ended makes its tweens inactive, so their raw node pointer is no longer followed. Tweens run in
 * the order started: if two set the same property, the later one's value stands.
 */
#include "engine/tweens.hpp"

#include "engine/node.hpp"

namespace dunmarrow {

namespace {

struct Property {
    std::optional<double> Tween::*target;
    double Node::*value;
};

// Pairs each optional goal with the node member it drives; the index also selects the start value
// in `origin`.
constexpr std::array<Property, 6> kProperties{{{&Tween::x, &Node::x},
                                               {&Tween::y, &Node::y},
                                               {&Tween::xScale, &Node::xScale},
                                               {&Tween::yScale, &Node::yScale},
                                               {&Tween::rotation, &Node::rotation},
                                               {&Tween::alpha, &Node::alpha}}};

std::array<double, kProperties.size()> valuesOf(const Node& node) {
    std::array<double, kProperties.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = node.*kProperties[i].value;
    return values;
}

double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::inQuad: return t * t;
    case Easing::outQuad: return t * (2 - t);
    case Easing::linear: break;
    }
    return t;
}

} // namespace

Subscription Tweens::start(Node& node, Tween target, Millis now) {
    const Millis start = now + target.delay;
    Running tween{Subscription(node), &node, std::move(target), start};
    // Without a delay the start values are taken at once, so changes made to the node before the
    // next step don't shift them. Delayed tweens take theirs in `advance`.
    if (tween.target.delay <= 0) tween.origin = valuesOf(node);
    return running_.add(std::move(tween));
}

void Tweens::cancel(const Node& node) {
    running_.forEach([&](const Running& tween) {
        if (tween.node == &node) tween.subscription.cancel();
    });
}

void Tweens::step(Millis now) {
    running_.forEach([&](Running& tween) { advance(tween, now); });
}

void Tweens::advance(Running& tween, Millis now) {
    if (now < tween.start) return;
    if (!tween.origin) tween.origin = valuesOf(*tween.node);

    const bool finished = hasCome(tween.start + tween.target.time, now);
    // A finished tween skips the easing and the division by its time.
    const double progress = finished ? 1 : ease(tween.target.easing, (now - tween.start) / tween.target.time);
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        const auto& [target, value] = kProperties[i];
        if (const auto& goal = tween.target.*target)
            tween.node->*value = (*tween.origin)[i] * (1 - progress) + *goal * progress;
    }
    if (!finished) return;
    // Ended before the callback, which therefore finds this tween inactive. A tween started there
    // first moves in the next step.
    tween.subscription.cancel();
    if (tween.target.onComplete) tween.target.onComplete();
}

} // namespace dunmarrow
