// SPDX-License-Identifier: Zlib
// vantrel buttons in a host that draws its own animated scene, presented with each of Allegro's
// screen-update methods: a memory back buffer, page flipping, triple buffering, a system bitmap,
// straight to the screen, dirty rectangles, and hardware scrolling. See --help.

#include <vantrel/ClickTracker.h>
#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "palette.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;

const char* const kUsage =
    "usage: vantrel-update [--update buffer|flip|triple|system|direct|dirty|scroll]\n"
    "                      [--depth 8|16|32] [--trace] [--frames N]\n"
    "keys: P pauses the drawing and resumes it, Esc quits\n";

bool trace = false;
void traceLine(const std::string& line) {
    if (trace) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

// The host's own scene: vertical stripes, a ruler of marks down the right edge that shows the
// scrolling, and a square that moves along the bottom band every frame.
const int kRulerLeft = 600;
const int kBandTop = 400;
const int kSquare = 32;

int squareX(int frame) {
    return frame * 3 % (kRulerLeft - kSquare);
}

void drawScene(BITMAP* dest, int top, int frame) {
    const int a = makecol(30, 60, 90);
    const int b = makecol(50, 90, 60);
    for (int x = 0; x < kRulerLeft; x += 16) {
        rectfill(dest, x, 0, x + 15, dest->h - 1, x / 16 % 2 ? b : a);
    }
    rectfill(dest, kRulerLeft, 0, dest->w - 1, dest->h - 1, makecol(20, 20, 20));
    for (int y = -(top % 32); y < dest->h; y += 32) {
        hline(dest, kRulerLeft, y, dest->w - 1, makecol(200, 200, 200));
    }
    const int x = squareX(frame);
    rectfill(dest, x, kBandTop, x + kSquare - 1, kBandTop + kSquare - 1, makecol(220, 60, 40));
}

// The frame on the screen while paused: its number, the scene's row at the window's top, where
// the moving square's left edge is and where the pointer was drawn.
void tracePause(int frame, int top, int mx, int my) {
    char line[96];
    std::snprintf(line, sizeof line, "paused frame=%d top=%d square=%d mouse=%d,%d", frame, top,
                  squareX(frame), mx, my);
    traceLine(line);
}

// Allegro's pointer sprite at the mouse position: what every method draws last into its frame.
void drawPointer(BITMAP* dest, int x, int y) {
    if (mouse_sprite != nullptr) {
        draw_sprite(dest, mouse_sprite, x - mouse_x_focus, y - mouse_y_focus);
    }
}

// The screen area the pointer sprite covers at (x, y), for dirty rectangles.
struct Rect {
    int x, y, w, h;
};
Rect pointerRect(int x, int y) {
    const int w = mouse_sprite != nullptr ? mouse_sprite->w : 0;
    const int h = mouse_sprite != nullptr ? mouse_sprite->h : 0;
    return {x - mouse_x_focus, y - mouse_y_focus, w, h};
}

BITMAP* drawFace() {
    BITMAP* face = create_bitmap(100, 40);
    clear_to_color(face, makecol(200, 160, 40));
    circlefill(face, 0, 0, 12, bitmap_mask_color(face));
    return face;
}

void addButtons(GuiManager& gui, BITMAP* face) {
    gui.addButton(1, 40, 40, 120, 40, nullptr);
    gui.buttons.back()->text = "Outline";
    gui.buttons.back()->showText = true;
    gui.addButton(2, 200, 40, face);
    gui.buttons.back()->text = "Image";
    gui.buttons.back()->showText = true;
    gui.buttons.back()->textColor = makecol(0, 0, 0);
    gui.addButton(3, 340, 40, 120, 40, nullptr);
    gui.buttons.back()->text = "Framed";
    gui.buttons.back()->showText = true;
    gui.buttons.back()->borderColor = makecol(255, 160, 60);
    for (const auto& b : gui.buttons) {
        char line[96];
        std::snprintf(line, sizeof line, "layout id=%d x=%d y=%d x2=%d y2=%d", b->id, b->x, b->y,
                      b->x2, b->y2);
        traceLine(line);
    }
}

// One frame of the host: whatever the method, it ends with the buttons and the pointer drawn
// over the scene and the result on the screen.
class Method {
public:
    virtual ~Method() = default;
    virtual void present(GuiManager& gui, int frame, int mx, int my) = 0;
    // Returns once the last frame presented is the one on the screen.
    virtual void finish() {}
    // The scene's row at the window's top in the given frame.
    virtual int top(int) const { return 0; }
};

// A memory (or system) bitmap as back buffer: scene, buttons, pointer, then one blit. draw_ex()
// does not fit: it would clear the host's scene and present with a masked copy.
class BufferMethod : public Method {
public:
    explicit BufferMethod(bool system)
        : buffer_(system ? create_system_bitmap(kWidth, kHeight) : create_bitmap(kWidth, kHeight)) {
    }
    ~BufferMethod() override { destroy_bitmap(buffer_); }
    void present(GuiManager& gui, int frame, int mx, int my) override {
        drawScene(buffer_, 0, frame);
        gui.target = buffer_;
        gui.drawButtons();
        drawPointer(buffer_, mx, my);
        blit(buffer_, screen, 0, 0, 0, 0, kWidth, kHeight);
    }

protected:
    BITMAP* buffer_;
};

// Dirty rectangles: the frame is composed in a memory buffer as above, but only what changed
// since the last frame goes to the screen: the square's and the pointer's old and new places.
class DirtyMethod : public BufferMethod {
public:
    DirtyMethod() : BufferMethod(false) {}
    void present(GuiManager& gui, int frame, int mx, int my) override {
        drawScene(buffer_, 0, frame);
        gui.target = buffer_;
        gui.drawButtons();
        drawPointer(buffer_, mx, my);
        if (frame == 1) {
            blit(buffer_, screen, 0, 0, 0, 0, kWidth, kHeight);
        } else {
            const Rect pointer = pointerRect(mx, my);
            const Rect dirty[] = {lastPointer_,
                                  pointer,
                                  {std::min(lastSquare_, squareX(frame)), kBandTop,
                                   std::abs(squareX(frame) - lastSquare_) + kSquare, kSquare}};
            for (const Rect& r : dirty) {
                blit(buffer_, screen, r.x, r.y, r.x, r.y, r.w, r.h);
            }
        }
        lastPointer_ = pointerRect(mx, my);
        lastSquare_ = squareX(frame);
    }

private:
    Rect lastPointer_ = {0, 0, 0, 0};
    int lastSquare_ = 0;
};

// Page flipping: two pages of video memory, drawn in turn and shown with show_video_bitmap().
// The buttons draw onto the page being prepared, so the manager's target follows it.
class FlipMethod : public Method {
public:
    FlipMethod() {
        for (BITMAP*& page : pages_) {
            page = create_video_bitmap(kWidth, kHeight);
        }
    }
    ~FlipMethod() override {
        for (BITMAP* page : pages_) {
            destroy_bitmap(page);
        }
    }
    bool ready() const { return pages_[0] != nullptr && pages_[1] != nullptr; }
    void present(GuiManager& gui, int frame, int mx, int my) override {
        BITMAP* page = pages_[frame % 2];
        drawScene(page, 0, frame);
        gui.target = page;
        gui.drawButtons();
        drawPointer(page, mx, my);
        show_video_bitmap(page);
    }

private:
    BITMAP* pages_[2] = {nullptr, nullptr};
};

// Triple buffering: three pages; a page is drawn while another waits to be shown, and
// request_video_bitmap() queues it without waiting for the retrace.
class TripleMethod : public Method {
public:
    TripleMethod() {
        for (BITMAP*& page : pages_) {
            page = create_video_bitmap(kWidth, kHeight);
        }
    }
    ~TripleMethod() override {
        for (BITMAP* page : pages_) {
            destroy_bitmap(page);
        }
    }
    bool ready() const { return pages_[0] && pages_[1] && pages_[2]; }
    void present(GuiManager& gui, int frame, int mx, int my) override {
        while (poll_scroll()) {
        }
        BITMAP* page = pages_[frame % 3];
        drawScene(page, 0, frame);
        gui.target = page;
        gui.drawButtons();
        drawPointer(page, mx, my);
        request_video_bitmap(page);
    }
    void finish() override {
        while (poll_scroll()) {
        }
    }

private:
    BITMAP* pages_[3] = {nullptr, nullptr, nullptr};
};

// Straight to the screen: the host draws its scene onto the screen with the pointer hidden, and
// draw() draws the buttons and shows Allegro's pointer there again, over the new pixels.
class DirectMethod : public Method {
public:
    void present(GuiManager& gui, int frame, int, int) override {
        show_mouse(nullptr);
        drawScene(screen, 0, frame);
        gui.target = screen;
        gui.draw();
    }
};

// Hardware scrolling: the scene spans a virtual screen twice the window's height and scrolls
// through it. The buttons stay where the pointer finds them: they draw onto a sub-bitmap of the
// screen at the scroll position, whose coordinates are the window's.
class ScrollMethod : public Method {
public:
    ScrollMethod() : scene_(create_bitmap(kWidth, VIRTUAL_H)) {}
    ~ScrollMethod() override { destroy_bitmap(scene_); }
    bool ready() const { return VIRTUAL_H >= 2 * kHeight; }
    int top(int frame) const override { return frame * 2 % (VIRTUAL_H - kHeight); }
    void present(GuiManager& gui, int frame, int mx, int my) override {
        const int top = this->top(frame);
        BITMAP* view = create_sub_bitmap(screen, 0, top, kWidth, kHeight);
        drawScene(scene_, 0, frame);
        blit(scene_, view, 0, top, 0, 0, kWidth, kHeight);
        gui.target = view;
        gui.drawButtons();
        drawPointer(view, mx, my);
        scroll_screen(0, top);
        gui.target = nullptr;
        destroy_bitmap(view);
    }

private:
    BITMAP* scene_;
};

int fail(const std::string& message) {
    std::fprintf(stderr, "vantrel-update: %s\n", message.c_str());
    return 1;
}

// Start-up: Allegro with the keyboard and the timer, a window with the video memory `update`
// needs, and the mouse. Answers 0, or the exit status after saying what failed.
int start(const std::string& update, int depth) {
    if (allegro_init() != 0 || install_keyboard() != 0 || install_timer() != 0) {
        return fail("cannot start Allegro");
    }
    set_color_depth(depth);
    const bool scrolls = update == "scroll";
    const bool pages = update == "flip" || update == "triple";
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kWidth, kHeight, 0,
                     scrolls ? 2 * kHeight
                     : pages ? 3 * kHeight
                             : 0) != 0) {
        return fail(std::string("cannot open the window: ") + allegro_error);
    }
    if (install_mouse() < 0) {
        return fail("cannot install the mouse");
    }
    set_window_title("vantrel update demo");
    if (depth == 8) {
        set_up_palette();
    }
    return 0;
}

// Triple buffering, or null where the driver cannot queue a page.
std::unique_ptr<Method> makeTriple() {
    if (!(gfx_capabilities & GFX_CAN_TRIPLE_BUFFER)) {
        enable_triple_buffer();
    }
    std::unique_ptr<TripleMethod> triple(new TripleMethod);
    if (!(gfx_capabilities & GFX_CAN_TRIPLE_BUFFER) || !triple->ready()) {
        return nullptr;
    }
    return triple;
}

// The method `update` names, traced as "update METHOD"; null, with `error` saying why, where the
// driver cannot give it what it needs.
std::unique_ptr<Method> makeMethod(const std::string& update, std::string& error) {
    std::string used = update;
    std::unique_ptr<Method> method;
    if (update == "buffer" || update == "system") {
        method.reset(new BufferMethod(update == "system"));
    } else if (update == "dirty") {
        method.reset(new DirtyMethod);
    } else if (update == "direct") {
        method.reset(new DirectMethod);
    } else if (update == "scroll") {
        ScrollMethod* scroll = new ScrollMethod;
        method.reset(scroll);
        if (!scroll->ready()) {
            error = "the driver cannot scroll a virtual screen";
            return nullptr;
        }
    } else if (update == "triple") {
        // Where the driver cannot queue a page, two pages flip instead, as Allegro's own
        // examples do.
        method = makeTriple();
        used = method ? update : "flip";
    }
    if (used == "flip") {
        FlipMethod* flip = new FlipMethod;
        method.reset(flip);
        if (!flip->ready()) {
            error = "the driver has no video memory for two pages";
            return nullptr;
        }
    }
    traceLine("update " + used);
    return method;
}

// The loop's state across frames: the clicks, the last press traced, and what the keys asked.
struct Loop {
    ClickTracker clicks;
    ClickResult last = {-1, 0};
    bool quit = false;
    bool paused = false;
};

// Input: traces every change of what the mouse presses, and every click completed.
void traceClicks(const GuiManager& gui, Loop& loop) {
    const ClickResult now = gui.checkButtons();
    if (now.id != loop.last.id || now.click != loop.last.click) {
        loop.last = now;
        traceLine("click id=" + std::to_string(now.id) + " kind=" + std::to_string(now.click));
    }
    const ClickResult clicked = loop.clicks.update(gui);
    if (clicked.click != 0) {
        traceLine("clicked id=" + std::to_string(clicked.id) +
                  " kind=" + std::to_string(clicked.click));
    }
}

// Input: Escape and P from Allegro's queue, where a press shorter than a frame is not lost.
void readKeys(Loop& loop) {
    while (keypressed()) {
        const int key = readkey() >> 8;
        loop.quit = loop.quit || key == KEY_ESC;
        loop.paused = key == KEY_P ? !loop.paused : loop.paused;
    }
}

// Frames until Escape or `frames` frames, each presented by `method`. P pauses the drawing, with
// the last frame presented on the screen, and resumes it.
void runFrames(Method& method, GuiManager& gui, int frames) {
    Loop loop;
    for (int frame = 1; !loop.quit && (frames == 0 || frame <= frames);) {
        // A host that has ever called poll_mouse() must call it every frame.
        if (mouse_needs_poll()) {
            poll_mouse();
        }
        const int mx = mouse_x;
        const int my = mouse_y;
        if (!loop.paused) {
            method.present(gui, frame, mx, my);
            if (frame == 1) {
                traceLine("ready");
            }
        }
        traceClicks(gui, loop);
        const bool wasPaused = loop.paused;
        readKeys(loop);
        if (loop.paused && !wasPaused) {
            method.finish();
            tracePause(frame, method.top(frame), mx, my);
        }
        frame += loop.paused ? 0 : 1;
        rest(15);
    }
}

int run(const std::string& update, int depth, int frames) {
    const int status = start(update, depth);
    if (status != 0) {
        return status;
    }
    std::string error;
    std::unique_ptr<Method> method = makeMethod(update, error);
    if (!method) {
        return fail(error);
    }
    BITMAP* face = drawFace();
    {
        GuiManager gui(nullptr);
        addButtons(gui, face);
        runFrames(*method, gui, frames);
        // Shut-down: Allegro's pointer off the screen (draw() leaves it shown there), the
        // method's bitmaps, then the buttons as the block ends, before their face.
        show_mouse(nullptr);
        method.reset();
    }
    destroy_bitmap(face);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string update = "buffer";
    int depth = 32;
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--update" && value != nullptr) {
            update = argv[++i];
        } else if (arg == "--depth" && value != nullptr) {
            depth = std::atoi(argv[++i]);
        } else if (arg == "--frames" && value != nullptr) {
            frames = std::atoi(argv[++i]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    const char* const methods[] = {"buffer", "flip",  "triple", "system",
                                   "direct", "dirty", "scroll"};
    if (std::find(std::begin(methods), std::end(methods), update) == std::end(methods) ||
        (depth != 8 && depth != 16 && depth != 32) || frames < 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return run(update, depth, frames);
}
END_OF_MAIN()
