// SPDX-License-Identifier: Zlib
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/Literal.h"

using namespace testing_support;

namespace {

using PollingTest = MouseTest;

// Buttons 1 and 2 overlap on (10..20, 10..20); the pointer is in the overlap unless said otherwise.
TEST_F(PollingTest, TheLastPressedButtonInListOrderWins) {
    // The click column uses the codes this table expects: 1 for left, 2 for right, 3 for middle
    // and 0 for nothing. An id of -1 goes with 0 and means no button answered.
    struct Case {
        const char* what;
        int x, y, buttons;
        bool hideSecond, disableSecond;
        int id, click;
    };
    const Case cases[] = {
        {"nothing held", 15, 15, 0, false, false, -1, 0},
        {"overlap, left", 15, 15, kLeft, false, false, 2, 1},
        {"overlap, right", 15, 15, kRight, false, false, 2, 2},
        {"overlap, middle", 15, 15, kMiddle, false, false, 2, 3},
        {"only the first", 5, 5, kLeft, false, false, 1, 1},
        {"only the second", 25, 25, kRight, false, false, 2, 2},
        {"outside both", 40, 40, kLeft, false, false, -1, 0},
        {"second hidden", 15, 15, kLeft, true, false, 1, 1},
        {"second disabled", 15, 15, kMiddle, false, true, 1, 3},
        {"second hidden, only it under the pointer", 25, 25, kLeft, true, false, -1, 0},
    };
    for (const Case& c : cases) {
        GuiManager gui(nullptr);
        // Edges are inclusive, so a size of 20 at 0 covers 0..20, and the button below covers
        // 10..30. The point (15, 15) lies in both, (5, 5) in the first alone and (25, 25) in the
        // second alone.
        gui.addButton(1, 0, 0, 20, 20, nullptr);
        gui.addButton(2, 10, 10, 20, 20, nullptr);
        // The later button is the one hidden or disabled, because it would win the overlap
        // otherwise. The answer must then fall through to button 1 instead of becoming "none".
        gui.buttons[1]->visible = !c.hideSecond;
        gui.buttons[1]->enabled = !c.disableSecond;
        setMouse(c.x, c.y, c.buttons);
        const ClickResult r = gui.checkButtons();
        EXPECT_EQ(r.id, c.id) << c.what;
        EXPECT_EQ(r.click, c.click) << c.what;
        // Polling reports the current state, not the moment of the press, so a second call with
        // the mouse unchanged must not have used the press up.
        const ClickResult again = gui.checkButtons();
        EXPECT_EQ(again.id, r.id) << c.what << ": the same answer while held";
    }
}

TEST_F(PollingTest, APinkPixelOnTopLetsTheButtonBeneathWin) {
    BitmapPtr round = makeBitmap(10, 10, makecol(0, 255, 0));
    // Pure magenta is Allegro's mask colour in the true-colour and high-colour depths, and a
    // pixel-perfect button treats it as a hole.
    putpixel(round.get(), 0, 0, makecol(255, 0, 255));
    GuiManager gui(nullptr);
    gui.addButton(1, 0, 0, 20, 20, nullptr);
    gui.addButton(2, 5, 5, round.get());
    gui.buttons.back()->pixelPerfect = true;

    // The pointer is translated into the face before the pixel is read: (5, 5) minus the button's
    // corner (5, 5) is pixel (0, 0), the pink one, so button 1 answers. One step to the right
    // reads pixel (1, 0), which is green.
    setMouse(5, 5, kLeft);
    EXPECT_EQ(gui.checkButtons().id, 1);
    setMouse(6, 5, kLeft);
    EXPECT_EQ(gui.checkButtons().id, 2);
}

// An id of -1 is legal, so the id alone cannot tell a press on such a button from no press at all.
// The click value can: it is 2 here and 0 when nothing answers.
TEST_F(PollingTest, APressedButtonMayItselfBeMinusOne) {
    GuiManager gui(nullptr);
    gui.addButton(-1, 0, 0, 10, 10, nullptr);
    setMouse(5, 5, kRight);
    const ClickResult r = gui.checkButtons();
    EXPECT_EQ(r.id, -1);
    EXPECT_EQ(r.click, 2);
}

// A scene with every kind of button: overlapping outlines, a pixel-perfect face with pink pixels
// over them, one without an image, a hidden and a disabled one on top, a negative size, and one
// reaching the int range.
class Scene {
public:
    explicit Scene(int depth) : gui(nullptr) {
        // The depth has to be set before any bitmap or colour is made, since makecol packs for the
        // depth in force at that moment.
        useDepth(depth);
        face_ = makeBitmap(8, 8, makecol(0, 200, 0));
        for (int i = 0; i < 8; ++i) {
            // The holes run along the diagonal. With the face at (12, 12), the points (12, 12) to
            // (19, 19) pass through button 3 and reach button 2.
            putpixel(face_.get(), i, i, makecol(255, 0, 255));
        }
        gui.addButton(1, 0, 0, 20, 20, nullptr);
        gui.addButton(2, 10, 10, 20, 20, nullptr);
        gui.addButton(3, 12, 12, face_.get());
        gui.buttons.back()->pixelPerfect = true;
        gui.addButton(4, 25, 0, 5, 5, nullptr);
        // With no image there is no pixel to read, so this covers the pixel-perfect flag on a
        // button that has only a rectangle.
        gui.buttons.back()->pixelPerfect = true;
        // This one covers buttons 1 to 4 and comes after them in the list, so it would take their
        // answers if hidden buttons were not passed over.
        gui.addButton(5, 0, 0, 30, 30, nullptr);
        gui.buttons.back()->visible = false;
        gui.addButton(6, 5, 25, 30, 30, nullptr);
        gui.buttons.back()->enabled = false;
        // Adding a width of -5 to 30 gives 25, a right edge to the left of the left edge.
        gui.addButton(7, 30, 30, -5, 5, nullptr);
        // The left edge plus 10 would be INT_MAX + 7, which an int cannot hold, so this button
        // exercises edge arithmetic at the limit. Its rectangle is also larger than the 8 by 8
        // face.
        gui.addButton(8, INT_MAX - 3, INT_MIN, 10, 10, face_.get());
        gui.buttons.back()->pixelPerfect = true;
    }
    GuiManager gui;

private:
    BitmapPtr face_;
};

std::vector<std::pair<int, int>> probePoints() {
    std::vector<std::pair<int, int>> points;
    // The grid starts two steps before the edges at 0 and ends at 36, one past the edge at 35 of
    // buttons 6 and 7. That gives 39 * 39 = 1521 points, and the loops below add 16 more.
    for (int x = -2; x <= 36; ++x) {
        for (int y = -2; y <= 36; ++y) {
            points.emplace_back(x, y);
        }
    }
    // INT_MAX - 3 and INT_MIN are the left and top edges of button 8, so these points land on its
    // corner, just inside it and far away from everything.
    for (int x : {INT_MIN, INT_MIN + 1, INT_MAX - 3, INT_MAX}) {
        for (int y : {INT_MIN, INT_MIN + 1, 0, INT_MAX}) {
            points.emplace_back(x, y);
        }
    }
    return points;
}

class PollDepthTest : public testing::TestWithParam<int> {
protected:
    // The mouse state outlives a test, so it is cleared here lest a held button leak into whatever
    // runs next.
    void TearDown() override { setMouse(0, 0, 0); }
};

// Every position and every set of mouse bits gives the answers of the step-by-step form, for each
// button and for the manager; getButtonAt names the button a left press there reaches.
TEST_P(PollDepthTest, AnswersMatchTheStepByStepFormEverywhere) {
    Scene scene(GetParam());
    const GuiManager& gui = scene.gui;
    for (const auto& p : probePoints()) {
        // The values 0 to 15 are all combinations of the four lowest bits, so several buttons held
        // together are covered, as is a bit on its own.
        for (int bits = 0; bits < 16; ++bits) {
            setMouse(p.first, p.second, bits);
            const ClickResult expected = literalCheckButtons(gui);
            const ClickResult actual = gui.checkButtons();
            // ASSERT ends the test at the first mismatch; with over 24000 mouse states, EXPECT
            // could bury the first useful message.
            ASSERT_EQ(actual.id, expected.id) << p.first << "," << p.second << " bits " << bits;
            ASSERT_EQ(actual.click, expected.click)
                << p.first << "," << p.second << " bits " << bits;
            for (const auto& b : gui.buttons) {
                ASSERT_EQ(b->getClick(), literalGetClick(*b))
                    << "button " << b->id << " at " << p.first << "," << p.second << " bits "
                    << bits;
            }
        }
        // getButtonAt takes no click, so a left press is set for the literal form to supply the id
        // at the same point. Scene uses the ids 1 to 8, which leaves -1 free to mean none.
        setMouse(p.first, p.second, kLeft);
        const ClickResult left = literalCheckButtons(gui);
        Button* at = gui.getButtonAt(p.first, p.second);
        ASSERT_EQ(at != nullptr ? at->getId() : -1, left.id) << p.first << "," << p.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PollDepthTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             // The suffix becomes part of the test name, such as "16bit";
                             // GoogleTest accepts only letters, digits and underscores there.
                             return std::to_string(info.param) + "bit";
                         });

TEST_F(PollingTest, GetButtonAtFindsTheButtonOnTop) {
    struct Case {
        const char* what;
        int x, y;
        int id;  // -1: none
    };
    const Case cases[] = {
        {"first only", 5, 5, 1},
        {"overlap: the later one", 11, 11, 2},
        {"second only, its bottom-right corner", 30, 30, 2},
        {"one past the corner", 31, 30, -1},
        {"pink pixel of the face: the one beneath", 12, 12, 2},
        {"green pixel of the face", 13, 12, 3},
        {"beyond the face, inside its rectangle", 20, 20, 3},
        {"nowhere", 100, 100, -1},
        {"int extremes", INT_MIN, INT_MAX, -1},
    };
    BitmapPtr face = makeBitmap(8, 8, makecol(0, 200, 0));
    putpixel(face.get(), 0, 0, makecol(255, 0, 255));
    GuiManager gui(nullptr);
    gui.addButton(1, 0, 0, 20, 20, nullptr);
    gui.addButton(2, 10, 10, 20, 20, nullptr);
    // The inclusive rectangle reaches 20, but the face's pixels end at 19. At (20, 20) the lookup
    // falls outside the bitmap at pixel (8, 8), and the button is still expected to answer.
    gui.addButton(3, 12, 12, 8, 8, face.get());
    gui.buttons.back()->pixelPerfect = true;
    // This button and the next span every other one and sit on top. If either were not skipped,
    // (5, 5) would give 4 or 5 instead of 1.
    gui.addButton(4, 0, 0, 40, 40, nullptr);
    gui.buttons.back()->visible = false;
    gui.addButton(5, 0, 0, 40, 40, nullptr);
    gui.buttons.back()->enabled = false;
    setMouse(15, 15, kLeft);  // getButtonAt reads no mouse state
    for (const Case& c : cases) {
        Button* b = gui.getButtonAt(c.x, c.y);
        EXPECT_EQ(b != nullptr ? b->getId() : -1, c.id) << c.what;
    }
    EXPECT_EQ(GuiManager(nullptr).getButtonAt(0, 0), nullptr);
}

// A face whose pixel reads are counted: its vtable is a copy of the real one with getpixel
// wrapped.
int pixelReads = 0;
// This must be set before the wrapped table is installed, because the wrapper forwards each read
// through it.
int (*realGetpixel)(BITMAP*, int, int) = nullptr;
int countingGetpixel(BITMAP* bmp, int x, int y) {
    ++pixelReads;
    return realGetpixel(bmp, x, y);
}

TEST_F(PollingTest, TheImageIsReadOnlyForAPressInsideTheRectangle) {
    BitmapPtr face = makeBitmap(8, 8, makecol(0, 200, 0));
    // Allegro shares one table among bitmaps of the same kind, so the wrapper goes into a copy and
    // reads of other bitmaps are not counted.
    GFX_VTABLE counting = *face->vtable;
    realGetpixel = counting.getpixel;
    counting.getpixel = countingGetpixel;
    GFX_VTABLE* real = face->vtable;
    face->vtable = &counting;

    GuiManager gui(nullptr);
    // All hundred faces lie on the same spot and have no pink pixel. The top one therefore settles
    // a press after one read, and a search that read every face would count 100.
    for (int i = 0; i < 100; ++i) {
        gui.addButton(i, 10, 10, face.get());
        gui.buttons.back()->pixelPerfect = true;
    }
    struct Case {
        const char* what;
        int x, y, buttons;
        int reads;  // by checkButtons, then by one button's getClick
    };
    const Case cases[] = {
        {"no mouse button held, pointer over the faces", 12, 12, 0, 0},
        {"held outside every rectangle", 40, 40, kLeft, 0},
        {"held left of the rectangles", 9, 12, kRight, 0},
        {"held over the top face: one read, the top one answers", 12, 12, kLeft, 1},
    };
    for (const Case& c : cases) {
        setMouse(c.x, c.y, c.buttons);
        pixelReads = 0;
        gui.checkButtons();
        EXPECT_EQ(pixelReads, c.reads) << c.what;
        pixelReads = 0;
        // The front button is the lowest in the stack, but getClick looks at its own rectangle and
        // face alone, so the expected count is the same as for the whole manager.
        gui.buttons.front()->getClick();
        EXPECT_EQ(pixelReads, c.reads) << c.what << ", getClick";
    }
    // The copied table is a local declared after the face, so it is destroyed first. The real one
    // must be back before the face is released, or the bitmap would refer to a dead table.
    face->vtable = real;
}

}  // namespace
