/*
 * Builds small trees of shapes on a stage, sends touches to them, and checks which listeners hear
 * each touch and in what order. Listeners made by `note` add their names to one shared list, which
 * `touchAt` empties before each touch and returns after it. The last test works on image files
 * written to the temporary folder and counts releases instead.
 */
#include "engine/image_button.hpp"
#include "engine/test_stage.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;

class Touch : public StageTest {
protected:
    // The listener takes copies of the name and the answer, because it is called long after the
    // arguments are gone. Answering true ends the touch's journey there.
    TouchListener note(const std::string& name, bool handled = false) {
        return [=, this](const TouchEvent&) {
            heard.push_back(name);
            return handled;
        };
    }

    Rect& square(Group& parent, const std::string& name, bool handled = false) {
        Rect& rect = parent.addRect({100, 100}, {50, 50});
        rect.onTouch(note(name, handled));
        return rect;
    }

    std::vector<std::string> touchAt(double x, double y) {
        heard.clear();
        stage.touch({TouchPhase::began, x, y});
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(Touch, GoesUpThroughGroupsThenDownwardsThenToTheApplication) {
    stage.onTouch(root, note("application"));
    square(root, "bottom");
    Group& group = root.addGroup();
    group.onTouch(note("group"));
    square(group, "under");
    square(group, "top");

    // The group is heard once, after the first of its squares that was hit, though "under" lies in
    // it too.
    EXPECT_THAT(touchAt(100, 100), ElementsAre("top", "group", "under", "bottom", "application"));
    EXPECT_THAT(touchAt(10, 10), ElementsAre("application"));

    // A second listener joins the first rather than replacing it, so "group" is still heard before
    // "keeper" ends the journey.
    group.onTouch(note("keeper", true));
    EXPECT_THAT(touchAt(100, 100), ElementsAre("top", "group", "keeper"));
}

TEST_F(Touch, MissesWhatCannotBeSeenAndFollowsTransforms) {
    square(root, "clear").alpha = 0;
    Group& hidden = root.addGroup();
    hidden.isVisible = false;
    square(hidden, "hidden");
    square(root, "flat").xScale = 0;
    EXPECT_THAT(touchAt(100, 100), ElementsAre());

    Group& turned = root.addGroup({400, 0});
    turned.rotation = 90;
    turned.setScale(2);
    square(turned, "turned");
    // Turned and doubled, the square's centre (100, 100) comes to (400 - 200, 200) and its side to
    // 100. It covers 150 to 250 both ways, so 151 is inside and 149 is not.
    EXPECT_THAT(touchAt(151, 249), ElementsAre("turned"));
    EXPECT_THAT(touchAt(149, 249), ElementsAre());
}

TEST_F(Touch, IsNotHeardByListenersAddedOrRemovedOnItsWay) {
    Rect& doomed = square(root, "doomed");
    Rect& bottom = square(root, "bottom");
    Rect& top = root.addRect({100, 100}, {50, 50});
    top.onTouch([&](const TouchEvent&) {
        bottom.onTouch(note("late"));
        stage.onTouch(root, note("late application"));
        doomed.removeSelf();
        top.removeSelf();
        top.x = 0; // still there to be used until the frame ends
        return false;
    });

    // "doomed" lies under "bottom" and would have come next, but is already removed. The listeners
    // added meanwhile wait for the next touch.
    EXPECT_THAT(touchAt(100, 100), ElementsAre("bottom"));
    run(1);
    EXPECT_THAT(touchAt(100, 100), ElementsAre("bottom", "late", "late application"));
}

TEST_F(Touch, ImageButtonReleasesOnlyWhereItWasPressed) {
    using namespace std::string_literals;
    // The suffix `s` keeps the zero bytes, at the first of which a plain literal would end.
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40"s;
    folder.write("up.png", png);
    folder.write("down.png", png);
    auto& button = root.add<ImageButton>("up.png", "down.png");
    int releases = 0;
    button.onRelease = [&](const TouchEvent&) { ++releases; };

    stage.touch({TouchPhase::began, 15, 15});
    EXPECT_EQ(button.picture()->path, "down.png");
    // The button ends between 15 and 17 units from its centre, so this touch ends outside: the
    // picture goes back, but nothing is released.
    stage.touch({TouchPhase::ended, 17, 15});
    EXPECT_EQ(button.picture()->path, "up.png");
    // A touch that ends on the button without having begun there does not count either.
    stage.touch({TouchPhase::ended, 0, 0});
    EXPECT_EQ(releases, 0);

    stage.touch({TouchPhase::began, 0, 0});
    stage.touch({TouchPhase::ended, 0, 0});
    EXPECT_EQ(releases, 1);
}

} // namespace
} // namespace dunmarrow
