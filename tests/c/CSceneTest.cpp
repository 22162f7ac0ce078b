// SPDX-License-Identifier: Zlib
// A host written in C gets the pixels and the answers that the classes give for the same scene.
#include <vantrel/ClickTracker.h>
#include <vantrel/GuiManager.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "c/scene.h"
#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// The C scene's twin, made with the classes' own operations.
void cxxScene(GuiManager& gui, BITMAP* face, const std::string& file) {
    // Same order as in c_scene, because both sides reach the buttons by list index afterwards.
    // Identifiers start at 1 and indexes at 0, so `buttons[6]` below is the button with identifier
    // 7.
    gui.addButton(1, 4, 4, 30, 16, nullptr);
    gui.addButton(2, 40, 4, face);
    gui.addButton(3, 60, 20, 20, 20, face);
    gui.addButton(4, 4, 30, file);
    gui.addButton(5, 30, 30, 24, 14, std::string("missing.bmp"));
    // Covers 4 to 14 both ways, wholly inside button 1, and is hidden below: at (10, 10) both
    // buttons' boxes hold the mouse.
    gui.addButton(6, 4, 4, 10, 10, nullptr);
    gui.addButton(7, 36, 40, 30, 12, nullptr);
    // Overlaps button 1 from (20, 10) to (34, 20) and button 2 from (40, 10) to (50, 16), so
    // drawing order and the choice of button both matter there.
    gui.addButton(8, 20, 10, 30, 12, nullptr);
    gui.addButton(9, 0, 0, 1, 1, nullptr);
    Button& ok = *gui.buttons[0];
    ok.text = "OK";
    ok.textColor = makecol(255, 255, 0);
    ok.showText = true;
    gui.buttons[1]->pixelPerfect = true;
    gui.buttons[2]->showBorder = true;
    gui.buttons[2]->borderColor = makecol(255, 0, 0);
    gui.buttons[5]->visible = false;
    Button& disabled = *gui.buttons[6];
    disabled.enabled = false;
    disabled.text = "no";
    disabled.textColor = makecol(0, 255, 0);
    disabled.showText = true;
    Button& moved = *gui.buttons[8];
    // Assigning a whole Button changes identifier, place and size at once, where the C scene makes
    // three calls. The button keeps index 8 but now answers as 19.
    moved = Button(19, 70, 44, 20, 15, static_cast<BITMAP*>(nullptr));
}

// unique_ptr skips the deleter for a null pointer, so a scene that c_scene could not make is not
// destroyed a second time.
struct GuiDeleter {
    void operator()(VANTREL_GUI* gui) const { vantrel_destroy_gui(gui); }
};
using GuiPtr = std::unique_ptr<VANTREL_GUI, GuiDeleter>;

// Both hosts' scenes on targets and screens of their own, at one colour depth.
class Twins {
public:
    explicit Twins(int depth) {
        // Comes first because makecol() packs colours for the depth in force.
        useDepth(depth);
        face_ = makeBitmap(16, 12, makecol(40, 90, 200));
        rectfill(face_.get(), 0, 0, 7, 11, makecol(255, 0, 255));
        file_ = scratchFile("c-scene-face.bmp");
        // Has to be written before the scenes are made, since both load button 4's face from it.
        save_bitmap(file_.c_str(), face_.get(), nullptr);
        for (int i = 0; i < 2; ++i) {
            targets_[i] = makeBitmap(96, 64, makecol(10, 20, 30));
            screens_[i] = makeBitmap(96, 64, makecol(30, 20, 10));
        }
        // Index 0 is the C side and index 1 the C++ side, for targets and screens alike. The
        // result may be null, which the tests assert against before using it.
        c_ = GuiPtr(c_scene(targets_[0].get(), face_.get(), file_.c_str()));
        cxx_.target = targets_[1].get();
        cxxScene(cxx_, face_.get(), file_);
    }

    VANTREL_GUI* c() { return c_.get(); }
    GuiManager& cxx() { return cxx_; }
    BITMAP* target(int i) { return targets_[i].get(); }
    BITMAP* screen(int i) { return screens_[i].get(); }

private:
    // Members are destroyed in reverse order, so both managers go before the target and face
    // bitmaps they were given. Keep the bitmaps declared above them.
    BitmapPtr face_;
    std::string file_;
    BitmapPtr targets_[2];
    BitmapPtr screens_[2];
    GuiPtr c_;
    GuiManager cxx_{nullptr};
};

struct Frame {
    const char* name;
    void (*c)(VANTREL_GUI*);
    void (*cxx)(GuiManager&);
};

const Frame kFrames[] = {
    {"draw", vantrel_draw, [](GuiManager& g) { g.draw(); }},
    {"draw_ex", vantrel_draw_ex, [](GuiManager& g) { g.draw_ex(); }},
    {"draw_buttons", [](VANTREL_GUI* g) { vantrel_draw_buttons(g); },
     [](GuiManager& g) { g.drawButtons(); }},
    {"draw_button, each in turn",
     [](VANTREL_GUI* g) {
         // Both loops run upwards from index 0, so that overlapping buttons are painted over each
         // other in the same order on both sides.
         for (int i = 0; i < vantrel_count_buttons(g); ++i) {
             vantrel_draw_button(vantrel_get_button(g, i), vantrel_get_gui_target(g));
         }
     },
     [](GuiManager& g) {
         for (const auto& b : g.buttons) {
             b->draw(g.target);
         }
     }},
};

TEST(CScene, DrawsTheSamePixels) {
    for (const int depth : {8, 32}) {
        for (const Frame& frame : kFrames) {
            SCOPED_TRACE(std::string(frame.name) + " at " + std::to_string(depth) + " bits");
            // Made anew for each form and depth, so that no pixels from an earlier form can hide a
            // difference.
            Twins twins(depth);
            ASSERT_NE(twins.c(), nullptr);
            {
                const ScreenStandIn standIn(twins.screen(0));
                frame.c(twins.c());
            }
            {
                const ScreenStandIn standIn(twins.screen(1));
                frame.cxx(twins.cxx());
            }
            EXPECT_EQ(differences(twins.target(0), twins.target(1)), "");
            // Compared for every form, so one that draws on the target alone must also leave the
            // two screens alike.
            EXPECT_EQ(differences(twins.screen(0), twins.screen(1)), "");
        }
    }
}

class CSceneAnswers : public MouseTest {};

TEST_F(CSceneAnswers, SameForEveryMouseState) {
    Twins twins(32);
    ASSERT_NE(twins.c(), nullptr);
    const int count = static_cast<int>(twins.cxx().buttons.size());
    // The loop over `i` indexes both sides, so the counts must agree first. The nine buttons also
    // fit the 16 entries of each c_answers array.
    ASSERT_EQ(vantrel_count_buttons(twins.c()), count);
    for (const int buttons : {0, kLeft, kRight, kMiddle, kRight | kMiddle}) {
        // Rows run from -1 to 62 and columns from -1 to 95: 22 by 33 points, some of them off the
        // target, for each of the five button states.
        for (int y = -1; y <= 64; y += 3) {
            for (int x = -1; x <= 96; x += 3) {
                setMouse(x, y, buttons);
                c_answers c{};
                c_scene_answers(twins.c(), x, y, &c);
                const ClickResult r = twins.cxx().checkButtons();
                const Button* under = twins.cxx().getButtonAt(x, y);
                const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) +
                                       ") with " + std::to_string(buttons);
                ASSERT_EQ(c.pressed, r.id) << at;
                ASSERT_EQ(c.kind, r.click) << at;
                // C++ says "none" with a null pointer and C with -1, so the pointer is turned into
                // an identifier before comparing.
                ASSERT_EQ(c.under, under != nullptr ? under->getId() : -1) << at;
                for (int i = 0; i < count; ++i) {
                    const Button& b = *twins.cxx().buttons[static_cast<std::size_t>(i)];
                    // The C answer must be exactly 1 for a hit, not just nonzero.
                    ASSERT_EQ(c.hits[i], b.hitTest(x, y) ? 1 : 0) << at << ", button " << i;
                    ASSERT_EQ(c.clicks[i], b.getClick()) << at << ", button " << i;
                    ASSERT_EQ(c.checks[i], b.checkClick()) << at << ", button " << i;
                }
            }
        }
    }
}

// Presses, drags and releases over the scene: the C tracker reports the clicks that the C++
// tracker reports, frame by frame.
TEST_F(CSceneAnswers, ClicksOnReleaseAsTheTracker) {
    struct Step {
        int x, y, buttons;
    };
    // The steps meet different cases: (45, 8) is column 5 of button 2's face, in the pink half,
    // and (50, 8) is column 10, in the blue half. The press at (5, 60) is on no button, and the
    // drag from there ends on button 3. (40, 45) lies on the disabled button only, and the last
    // press starts off every button and is released over button 1.
    const Step steps[] = {
        {10, 10, 0},
        {10, 10, kLeft},
        {10, 10, 0},
        {45, 8, kRight},
        {45, 8, 0},
        {50, 8, kLeft},
        {50, 8, 0},
        {70, 30, kLeft},
        {5, 60, kLeft},
        {70, 30, kLeft},
        {70, 30, 0},
        {75, 50, kMiddle},
        {75, 50, kMiddle | kLeft},
        {75, 50, 0},
        {40, 45, kLeft},
        {40, 45, 0},
        {90, 60, kLeft},
        {12, 5, 0},
    };
    Twins twins(32);
    ASSERT_NE(twins.c(), nullptr);
    VANTREL_CLICKS* clicks = vantrel_create_clicks();
    ASSERT_NE(clicks, nullptr);
    // Both trackers live through all the steps, since a click on release depends on the frames
    // before it.
    ClickTracker tracker;
    int fired = 0;
    for (const Step& s : steps) {
        setMouse(s.x, s.y, s.buttons);
        // Shows up as a mismatch below if the call leaves `kind` unwritten.
        int kind = -7;
        const int id = vantrel_update_clicks(clicks, twins.c(), &kind);
        const ClickResult r = tracker.update(twins.cxx());
        // EXPECT rather than ASSERT, so that a mismatch does not leave the test before `clicks` is
        // destroyed.
        EXPECT_EQ(id, r.id) << "at (" << s.x << "," << s.y << ") with " << s.buttons;
        EXPECT_EQ(kind, r.click) << "at (" << s.x << "," << s.y << ") with " << s.buttons;
        fired += r.click != 0;
    }
    vantrel_destroy_clicks(clicks);
    // Two trackers that never report anything would agree too; this makes sure that clicks did
    // happen.
    EXPECT_GE(fired, 3);
}

}  // namespace
