/*
 * Tests the scene graph frame by frame: who owns listeners, timers and tweens, how time moves
 * them, and how bounds, text and missing pictures are worked out. Most tests build nodes under
 * root, advance the stage with run and compare exact values. The numbers rest on 60 frames a
 * second, so 6 frames are 100 ms.
 */
#include "engine/test_stage.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST_F(StageTest, RemovalEndsEverythingANodeAndItsChildrenOwn) {
    Group& group = root.addGroup();
    const Ref<Rect> child = group.addRect({}, {1, 1});
    int calls = 0;
    child->onFrame([&](Millis) { ++calls; });
    child->onKey([&](const KeyEvent&) { ++calls; });
    child->after(1, [&] { ++calls; });
    child->tween({.time = 1, .x = 5, .onComplete = [&] { ++calls; }});
    // Wraps a callback so that it does nothing once the node is gone; the copy called below must
    // obey this too.
    const auto answer = whileAlive(*child, [&] { ++calls; });

    group.removeSelf();
    EXPECT_FALSE(child);
    // A removed group accepts no new children, so the reference is empty from the start.
    EXPECT_FALSE(Ref(group.addGroup()));
    stage.key.emit({});
    run(2);
    auto late = answer;
    late();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage.countListeners(), 0u);
    // The one node left is root.
    EXPECT_EQ(stage.countNodes(), 1u);
}

TEST_F(StageTest, ANodeMayRemoveItselfFromItsOwnListenerTimerOrTween) {
    const auto leave = [&](Node& node) {
        // A string of 100 characters lives on the heap, so reading it after the removal shows
        // whether the callback outlived its node's lists.
        return [&, farewell = std::string(100, 'x')](auto...) {
            node.removeSelf();
            for (int i = 0; i < 100; ++i) // grows the lists that are being walked
                root.after(1000, [] {}), root.onFrame([](Millis) {}), root.tween({.time = 1000});
            // Writes to the node after its removal, so its memory has to last until the callback
            // returns.
            node.x = static_cast<double>(farewell.size());
        };
    };
    Group& a = root.addGroup();
    Group& b = root.addGroup();
    Group& c = root.addGroup();
    a.onFrame(leave(a));
    b.after(10, leave(b));
    c.tween({.time = 10, .alpha = 0, .onComplete = leave(c)});
    run(2);
    EXPECT_EQ(root.numChildren(), 0u);
}

TEST_F(StageTest, TweensWaitEaseFinishOnTimeAndCancel) {
    Group& node = root.addGroup();
    bool done = false;
    // The delay takes 6 frames and the movement 12, so it is done at frame 18 and not at 17.
    node.tween({.time = 200, .delay = 100, .easing = Easing::inQuad, .x = 110, .onComplete = [&] { done = true; }});
    node.tween({.y = 100});
    run(3);
    node.x = 10; // it starts from wherever it is when the delay ends
    run(9);
    // At 200 ms half of the movement's time has passed, and inQuad gives a quarter of the way: 10
    // + 0.25 * 100 = 35.
    EXPECT_NEAR(node.x, 35, 1e-6);
    // With no time given a tween lasts 500 ms and is linear, so 200 ms bring y to 40.
    EXPECT_NEAR(node.y, 40, 1e-6);
    run(5);
    EXPECT_FALSE(done);
    run(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(node.x, 110);

    node.cancelTweens();
    run(30);
    // Cancelled at 300 ms, y stays at 60 however long the stage runs on.
    EXPECT_NEAR(node.y, 60, 1e-6);
}

TEST_F(StageTest, SpritesKeepTime) {
    // In go, four frames share 400 ms and repeat for ever; hit shows three in 300 ms, once.
    auto& sprite = root.add<Sprite>(
        std::make_shared<Sheet>(), std::make_shared<Sequences>(Sequences{{"go", 1, 4, 400, 0}, {"hit", 5, 3, 300, 1}}));
    run(30);
    EXPECT_EQ(sprite.frame(), 1);
    sprite.play();
    run(30);
    EXPECT_EQ(sprite.frame(), 2); // round once, and 100 ms more
    EXPECT_FALSE(sprite.setSequence("fly"));
    EXPECT_TRUE(sprite.isPlaying());

    sprite.setSequence("hit");
    sprite.play();
    run(6);
    sprite.pause();
    run(60);
    // Frames are counted within the sequence, so this is the second of hit, and the pause has not
    // moved it on.
    EXPECT_EQ(sprite.frame(), 2);
    sprite.play();
    // Before the pause 6 frames were played; 11 more make 283 ms, and the twelfth completes the
    // 300.
    run(11);
    EXPECT_TRUE(sprite.isPlaying());
    run(1);
    EXPECT_FALSE(sprite.isPlaying());
    run(60);
    EXPECT_EQ(sprite.frame(), 3);

    sprite.play();
    EXPECT_EQ(sprite.frame(), 1);
    // Jumping to the third frame leaves 100 ms to play, which is 6 frames.
    sprite.setFrame(3);
    run(6);
    EXPECT_FALSE(sprite.isPlaying());
}

TEST_F(StageTest, AGroupIsAsLargeAsItsChildren) {
    Group& group = root.addGroup({100, 100});
    group.addRect({0, 0}, {20, 10}).setAnchor(0, 0);
    group.addCircle({-10, 0}, 5).setScale(2);
    group.xScale = -2;
    // The rect covers x 0 to 20 and the doubled circle -20 to 0, which makes 40. The group's own
    // scale counts only in contentBounds: 100 - 2 * 20 = 60 and 100 + 2 * 20 = 140.
    EXPECT_EQ(group.width(), 40);
    EXPECT_EQ(group.height(), 20);
    EXPECT_EQ(group.contentBounds().left, 60);
    EXPECT_EQ(group.contentBounds().right, 140);
}

TEST_F(StageTest, TextsWrapAndShrink) {
    Text& text = root.addText("one two three\nunbreakable", {}, fontMain, 2);
    // A character here is half the font size wide, so 8 units hold 8 characters of size 2, and a
    // longer word is cut.
    text.wrapAt(8);
    const auto row = [](const char* words) { return Field(&Text::Row::text, words); };
    EXPECT_THAT(text.rows(), ElementsAre(row("one two"), row("three"), row("unbreaka"), row("ble")));

    Text& label = root.addText("1234", {}, fontMain, 10);
    // Four characters take 20 and fit as they are; ten would take 50, so the later text is shrunk
    // to 25, as the limit outlives setText.
    label.shrinkToFit(25);
    EXPECT_EQ(label.drawnSize(), 10);
    label.setText("1234567890");
    EXPECT_EQ(label.width(), 25);
}

TEST_F(StageTest, OnlyAPictureThatIsAskedForCountsAsMissing) {
    folder.write("junk.png", "not a picture");
    // Asking whether a picture exists leaves no entry in the missing list, unlike adding one that
    // cannot be loaded.
    EXPECT_FALSE(pictures.exists("optional.png"));
    EXPECT_EQ(root.addImage("absent.png").width(), 0);
    EXPECT_EQ(root.addImage("junk.png").width(), 0);
    EXPECT_THAT(resources.missing(), ElementsAre("absent.png", "junk.png"));
}

} // namespace
} // namespace dunmarrow
