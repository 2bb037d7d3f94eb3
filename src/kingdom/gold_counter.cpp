#include "kingdom/gold_counter.hpp"

#include "engine/strings.hpp"
#include "kit/geometry.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

constexpr double kTop = 10;
constexpr double kBarWidth = 150; // in the bar's own units, two to a point
constexpr double kFontSize = 14;
constexpr double kNumberRoom = 56;
constexpr double kLongStrides[] = {1000, 100, 10}; // each is taken while more than two of them remain

double strideOver(double gap) {
    for (const double stride : kLongStrides)
        if (gap > 2 * stride) return stride;
    return std::min(gap, 1.0);
}

} // namespace

GoldCounter::GoldCounter(Shell& shell) : FaceItem(shell.stage), shell_(shell), shown_(gold()) {
    const double sg = shell.scaleGraphics;
    setPosition({shell.W / 2, (kTop + shell.options.options_save_border_h) * sg});

    Panel& bar = add_price_bar(*this, kBarWidth);
    bar.setScale(sg / 2);
    w = bar.w * sg / 2;
    h = bar.h * sg / 2;
    number_ = addText(numberText(shown_), {0, 1.0 * shell.options.options_txt_offset}, fontNumbers, kFontSize * sg);
    number_->shrinkToFit(kNumberRoom * sg);
    addImage("image/ico_gold_big.png", {-w / 2, 0}, sg / 2);

    counting_ = onFrame([this](Millis) { step(); });
}

// Rewards can leave half a coin, which buys nothing.
double GoldCounter::gold() const {
    return std::floor(shell_.progress.login_obj_get_money());
}

void GoldCounter::step() {
    const double gap = gold() - shown_;
    if (gap == 0) return;
    shown_ += sign(gap) * strideOver(std::abs(gap));
    number_->setText(numberText(shown_));
}

} // namespace dunmarrow
