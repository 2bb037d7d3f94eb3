/*
 * Counts frames and, each time a second of frame time has built up, rewrites five rows of text on
 * a dark panel. The frame handler feeds countFrame, which calls rewrite once the period has come;
 * rewrite then takes the memory figures from the platform and the counts from the stage. The last
 * four rows go through a Gauge, which also keeps its peak.
 */
#include "devtools/profiler.hpp"

#include "engine/ports/system.hpp"
#include "kit/shell.hpp"

#include <fmt/format.h>

namespace dunmarrow {

namespace {

constexpr Size kPanel{130, 150};
constexpr double kFromRight = 140;
constexpr double kFromTop = 40;
constexpr double kOpacity = 0.8;
constexpr double kFontSize = 20;
constexpr double kRowPitch = 30;
constexpr Millis kPeriod = 1000;
constexpr std::size_t kMegabyte = 1024 * 1024;

} // namespace

korviProfiling::korviProfiling(Shell& shell)
    : Group(shell.stage), shell_(shell),
      fps_(addRow(0, "")), heap_{addRow(1, "")}, textures_{addRow(2, "")}, nodes_{addRow(3, "---")}, listeners_{addRow(
                                                                                                         4, "---")} {
    // The rows were added in the initialisers above, so without toBack this rectangle would cover
    // them.
    addRect({kPanel.w / 2, kPanel.h / 2}, kPanel, kBlack.withAlpha(kOpacity)).toBack();
    setPosition({shell.W - kFromRight, kFromTop});
    shell.stage.resized.connect(*this, [this] { after(0, [this] { x = shell_.W - kFromRight; }); });
    onFrame([this](Millis dt) { countFrame(dt); });
}

Text& korviProfiling::addRow(int row, std::string text) {
    // Rows stand at the middle of their pitch: row 0 at 15, row 4 at 135, which fills the height
    // of 150.
    Text& line = addText(std::move(text), {kPanel.w / 2, (row + 0.5) * kRowPitch}, fontMain, kFontSize);
    line.shrinkToFit(kPanel.w);
    return line;
}

void korviProfiling::countFrame(Millis dt) {
    ++frames_;
    elapsed_ += dt;
    if (!hasCome(kPeriod, elapsed_)) return;
    // Carries the excess into the next second: at 1010 ms, 10 stay on the clock.
    elapsed_ -= kPeriod;
    rewrite();
}

void korviProfiling::rewrite() {
    const MemoryUse memory = shell_.platform.system.memoryUse();
    fps_.setText(fmt::format("fps: {}", std::exchange(frames_, 0)));
    heap_.show("core", memory.heapBytes / kMegabyte);
    textures_.show("tex", memory.textureBytes / kMegabyte);
    nodes_.show("G", stage().countNodes());
    listeners_.show("L", stage().countListeners());
}

void korviProfiling::Gauge::show(std::string_view label, std::size_t value) {
    // Raised before the text is made, so the value shown never exceeds its peak.
    highest = std::max(highest, value);
    line.setText(fmt::format("{}: {}/{}", label, value, highest));
}

} // namespace dunmarrow
