/*
 * The constructor lays out the window once, and after that it only reports: a star calls
 * `onChoice` with its difficulty, and the button calls `onCancel`.
 */
#include "campaign/difficulty_window.hpp"

#include "kit/button.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

DifficultyWindow::DifficultyWindow(Shell& shell, TouchList& targets, const std::function<void(int)>& onChoice,
                                   std::function<void()> onCancel)
    : Group(shell.stage) {
    const double sg = shell.scaleGraphics;
    const Size size{240 * sg, 150 * sg};
    addWindowBody(shell, *this, size.w, size.h, shell.get_txt("select_difficulty"));

    for (int difficulty = 1; difficulty <= kMaxDifficulty; ++difficulty) {
        // Difficulty 2 stands in the middle, with 1 and 3 set 70 points to either side of it.
        FaceItem& star = add<FaceItem>(Point{size.w / 2 + 70 * (difficulty - 2) * sg, 74 * sg});
        star.addImage(fmt::format("image/gui_map/win{}.png", difficulty), {}, sg);
        star.addOver(fmt::format("image/gui_map/win{}_.png", difficulty), sg);
        star.hint_txt = fmt::format("diff_{}_name", difficulty);
        star.act = [onChoice, difficulty] { onChoice(difficulty); };
        targets.add(star);
    }
    addButton(shell, *this, "image/button/cancel.png", {size.w - 14 * sg, 14 * sg}, sg / 2, shell.get_txt("cancel"),
              std::move(onCancel));

    // It starts one window's width left of the screen, already centred in height, so the tween has
    // only x to move.
    setPosition({-size.w, (shell.H - size.h) / 2});
    tween({.time = 200, .x = (shell.W - size.w) / 2});
    shell.sound_play("select_mission");
}

} // namespace dunmarrow
