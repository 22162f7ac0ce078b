// SPDX-License-Identifier: Zlib
// Drawing with nothing to draw on, and frames drawn while Allegro's global font is null.
#include <vantrel/FocusTracker.h>
#include <vantrel/GuiManager.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// Every drawing call given a null bitmap, and draw_ex() without a screen, draws nothing: the
// screen and the buffer keep their pixels.
TEST(NothingToDrawOn, DrawsNothing) {
    useDepth(32);
    BitmapPtr screenBitmap = makeBitmap(20, 16, makecol(200, 100, 50));
    BitmapPtr buffer = makeBitmap(20, 16, makecol(10, 20, 30));
    // The comparison needs separate copies taken before any call, since the calls are given the
    // originals.
    const BitmapPtr screenBefore = copyOf(screenBitmap.get());
    const BitmapPtr bufferBefore = copyOf(buffer.get());
    // The label makes the text path part of each drawing call as well, not just the outline.
    const auto addButtons = [](GuiManager& gui) {
        gui.addButton(1, 2, 2, 8, 6, nullptr);
        gui.buttons.back()->text = "ab";
        gui.buttons.back()->showText = true;
    };
    GuiManager noTarget(nullptr);
    addButtons(noTarget);
    // This manager has a usable target, so it serves the cases where the screen is what is
    // missing. Its buffer must stay untouched too: draw_ex() may not compose a frame it cannot
    // show.
    GuiManager onBuffer(buffer.get());
    addButtons(onBuffer);
    // The manager owns the button, so this reference holds as long as the list is left alone,
    // which the calls below do.
    const Button& button = *noTarget.buttons.back();
    VANTREL_GUI* cNoTarget = vantrel_create_gui(nullptr);
    VANTREL_GUI* cOnBuffer = vantrel_create_gui(buffer.get());
    ASSERT_NE(cNoTarget, nullptr);
    ASSERT_NE(cOnBuffer, nullptr);
    const VANTREL_BUTTON* cButton = vantrel_add_sized_button(cNoTarget, 1, 2, 2, 8, 6, nullptr);
    vantrel_add_sized_button(cOnBuffer, 1, 2, 2, 8, 6, nullptr);
    struct Case {
        const char* what;
        // False runs the call with a null screen, true with a bitmap in its place that can be
        // compared afterwards.
        bool withScreen;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Button::draw(null)", true, [&] { button.draw(nullptr); }},
        {"draw() onto a null target", true, [&] { noTarget.draw(); }},
        {"drawButtons() onto a null target", true, [&] { noTarget.drawButtons(); }},
        {"draw_ex() through a null target", true, [&] { noTarget.draw_ex(); }},
        {"draw_ex() without a screen", false, [&] { onBuffer.draw_ex(); }},
        {"drawFocus(null)", true, [&] { drawFocus(nullptr, button, makecol(255, 255, 0)); }},
        {"vantrel_draw_button(b, NULL)", true, [&] { vantrel_draw_button(cButton, nullptr); }},
        {"vantrel_draw() onto a NULL target", true, [&] { vantrel_draw(cNoTarget); }},
        {"vantrel_draw_buttons() onto a NULL target", true,
         [&] { vantrel_draw_buttons(cNoTarget); }},
        {"vantrel_draw_ex() through a NULL target", true, [&] { vantrel_draw_ex(cNoTarget); }},
        {"vantrel_draw_ex() without a screen", false, [&] { vantrel_draw_ex(cOnBuffer); }},
        {"vantrel_draw_focus(NULL)", true, [&] { vantrel_draw_focus(nullptr, cButton, 1); }},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the choice of screen lasts for one call and its checks.
        const ScreenStandIn standIn(c.withScreen ? screenBitmap.get() : nullptr);
        c.call();
        // An empty string means no pixel differs; otherwise the text shows up in the failure
        // message.
        EXPECT_EQ(differences(screenBitmap.get(), screenBefore.get()), "") << c.what;
        EXPECT_EQ(differences(buffer.get(), bufferBefore.get()), "") << c.what;
    }
    // The C handles have no destructor to release them. The button handle belongs to the first
    // manager, so this has to follow the loop that uses it.
    vantrel_destroy_gui(cNoTarget);
    vantrel_destroy_gui(cOnBuffer);
}

// Leaves Allegro's global font null for as long as it lives, as a host that draws no text may.
class NoFont {
public:
    // The member is initialised before the body runs, so the real font is saved before the global
    // is cleared.
    NoFont() : saved_(font) { font = nullptr; }
    ~NoFont() { font = saved_; }
    // With two copies, the first one destroyed would bring the font back while the other still
    // promised its absence.
    NoFont(const NoFont&) = delete;
    NoFont& operator=(const NoFont&) = delete;

private:
    FONT* saved_;
};

// Without a font, a frame in which no visible button shows a label is drawn as the literal calls
// draw it: the outlines and faces in the buffer, and the buffer on the screen with draw_sprite.
class NoFontFrameTest : public testing::TestWithParam<int> {};

TEST_P(NoFontFrameTest, FramesWithoutLabelsAreDrawn) {
    useDepth(GetParam());
    struct Case {
        const char* what;
        const char* text;
        bool showText;
        bool visible;
    };
    // None of the three needs a font: the label is switched off, has no characters, or belongs to
    // a button that is not drawn.
    const Case cases[] = {
        {"no label", "ab", false, true},
        {"an empty label shown", "", true, true},
        {"a label on a hidden button", "ab", true, false},
    };
    for (const Case& c : cases) {
        BitmapPtr face = makeBitmap(6, 6, makecol(255, 0, 0));
        // A masked pixel in the face has to let the cleared buffer show through, which tells a
        // sprite draw from a plain copy.
        putpixel(face.get(), 2, 2, bitmap_mask_color(face.get()));
        BitmapPtr buffer = makeBitmap(40, 30, makecol(10, 20, 30));
        // Both screens start with the same pixels: draw_ex() draws on the first and the literal
        // calls on the second.
        BitmapPtr screens[2] = {makeBitmap(40, 30, makecol(200, 100, 50)),
                                makeBitmap(40, 30, makecol(200, 100, 50))};
        GuiManager gui(buffer.get());
        gui.addButton(1, 2, 2, 10, 8, nullptr);
        gui.addButton(2, 14, 4, face.get());
        gui.addButton(3, 20, 10, 12, 12, nullptr);
        gui.buttons.back()->text = c.text;
        gui.buttons.back()->showText = c.showText;
        gui.buttons.back()->visible = c.visible;
        {
            // The font is missing just for the drawing call. The block ends before the expected
            // frame is built and compared.
            const NoFont noFont;
            const ScreenStandIn standIn(screens[0].get());
            gui.draw_ex();
        }
        // The expected frame starts at 0, not at the buffer's initial colour, so draw_ex() must
        // clear the buffer before it draws the buttons.
        BitmapPtr frame = makeBitmap(40, 30, 0);
        // Button 1 is 10 by 8 at (2, 2), so its inclusive far corner is (12, 10). White is the
        // outline colour a button has unless told otherwise.
        rect(frame.get(), 2, 2, 12, 10, makecol(255, 255, 255));
        draw_sprite(frame.get(), face.get(), 14, 4);
        if (c.visible) {
            rect(frame.get(), 20, 10, 32, 22, makecol(255, 255, 255));
        }
        // draw_sprite skips the mask colour. At 8 bits that is 0, so the cleared background leaves
        // the screen's pixels in place; at the higher depths 0 is plain black and covers them.
        draw_sprite(screens[1].get(), frame.get(), 0, 0);
        EXPECT_EQ(differences(buffer.get(), frame.get()), "") << c.what;
        EXPECT_EQ(differences(screens[0].get(), screens[1].get()), "") << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, NoFontFrameTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
