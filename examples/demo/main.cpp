// SPDX-License-Identifier: Zlib
// The vantrel demo: a window showing every kind of button, the pressed button and mouse button,
// and keys that hide, disable and switch the drawing mode. See --help.

#include <allegro.h>
#if defined(VANTREL_DEMO_PNG)
#include <loadpng.h>
#endif

#include <cstdio>
#include <string>

#include "Options.h"
#include "Scene.h"
#include "palette.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;

volatile bool closeRequested = false;
void onCloseButton() {
    closeRequested = true;
}
END_OF_FUNCTION(onCloseButton)

bool trace = false;
void traceLine(const std::string& line) {
    if (trace) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

// "click id=N kind=K", or with another word first.
std::string describe(const char* what, const ClickResult& r) {
    return std::string(what) + " id=" + std::to_string(r.id) + " kind=" + std::to_string(r.click);
}

// The image files beside the program in the build tree, or in the installed data folder.
std::string defaultImageFolder() {
    char exe[1024];
    get_executable_name(exe, sizeof exe);
    const std::string dir(exe, static_cast<std::size_t>(get_filename(exe) - exe));
    const std::string candidates[] = {dir + "images", dir + "../share/vantrel/demo"};
    for (const std::string& c : candidates) {
        if (exists((c + "/face.bmp").c_str())) {
            return c;
        }
    }
    return candidates[0];
}

// Saves what the screen shows. True colour is saved as 24-bit, since the PNG writer would take the
// unused fourth byte of 32-bit pixels for alpha.
bool saveScreenshot(const std::string& file) {
    BITMAP* shot = create_bitmap_ex(bitmap_color_depth(screen) == 8 ? 8 : 24, SCREEN_W, SCREEN_H);
    blit(screen, shot, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    PALETTE palette;
    get_palette(palette);
    const bool saved = save_bitmap(file.c_str(), shot, palette) == 0;
    destroy_bitmap(shot);
    return saved;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "vantrel-demo: %s\n", message.c_str());
    return 1;
}

// Start-up: Allegro, the timer, the keyboard if there is one, the window and the mouse. Answers 0,
// or the exit status after saying what failed.
int start(const Options& options, bool& keyboard) {
    if (allegro_init() != 0) {
        return fail(std::string("cannot start Allegro: ") +
                    (allegro_error[0] != '\0' ? allegro_error : "no display it can use"));
    }
#if defined(VANTREL_DEMO_PNG)
    register_png_file_type();
#endif
    if (install_timer() != 0) {
        return fail(std::string("cannot install the timer: ") + allegro_error);
    }
    // Without a keyboard (Wine offers none to Allegro's DirectInput driver) the keys do nothing;
    // the window's close button still quits.
    keyboard = install_keyboard() == 0;
    if (!keyboard) {
        std::fprintf(stderr, "vantrel-demo: no keyboard: the keys do nothing\n");
    }
    set_color_depth(options.depth);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kWidth, kHeight, 0, 0) != 0) {
        return fail("cannot open a " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                    " window in " + std::to_string(options.depth) +
                    "-bit colour: " + allegro_error);
    }
    if (install_mouse() < 0) {
        return fail("cannot install the mouse");
    }
    set_window_title("vantrel demo");
    LOCK_FUNCTION(onCloseButton);
    set_close_button_callback(onCloseButton);
    if (options.depth == 8) {
        set_up_palette();
    }
    // Loaded images keep their transparent pixels transparent in whatever depth the screen has.
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_KEEP_TRANS);
    return 0;
}

// What the frames have seen so far.
struct Seen {
    ClickResult pressed = {-1, 0};
    const Button* hovered = nullptr;
    int releases = 0;
};

// Input: polls the mouse for this frame and traces what changed; whether anything did.
bool pollFrame(Scene& scene, Seen& seen) {
    bool changed = false;
    const ClickResult now = scene.poll();
    if (now.id != seen.pressed.id || now.click != seen.pressed.click) {
        seen.pressed = now;
        traceLine(describe("click", now));
        changed = true;
    }
    // Button 5 acts the way most toolkits' buttons do: on a release over it, pressed there.
    const ClickResult clicked = scene.click();
    if (clicked.click != 0) {
        traceLine(describe("clicked", clicked));
        if (clicked.id == RELEASE && clicked.click == 1) {
            ++seen.releases;
            changed = true;
        }
    }
    const Button* over = scene.hovered();
    if (over != seen.hovered) {
        seen.hovered = over;
        scene.highlight(over);
        traceLine("hover id=" + std::to_string(over != nullptr ? over->id : -1));
        changed = true;
    }
    return changed;
}

void traceState(const Scene& scene) {
    traceLine("state " + scene.describe());
}

// Input: acts on the keys pressed; whether the state changed.
bool readKeys(Scene& scene, bool& paused) {
    bool changed = false;
    while (keypressed()) {
        const int key = readkey() >> 8;
        if (key == KEY_ESC) {
            closeRequested = true;
        } else if (key == KEY_H || key == KEY_D || key == KEY_M) {
            if (key == KEY_H) {
                scene.toggleHidden();
            } else if (key == KEY_D) {
                scene.toggleDisabled();
            } else {
                scene.toggleBackBuffer();
            }
            traceState(scene);
            changed = true;
        } else if (key == KEY_P) {
            paused = !paused;
        }
    }
    return changed;
}

// Frames until Escape, the window's close button or the number of frames asked for. P pauses
// the drawing and resumes it.
void runFrames(Scene& scene, const Options& options, bool keyboard) {
    Seen seen;
    bool paused = false;
    scene.showStatus(seen.pressed, seen.releases, seen.hovered);
    for (const std::string& line : scene.layout()) {
        traceLine(line);
    }
    traceState(scene);
    for (int frame = 1; !closeRequested; frame += paused ? 0 : 1) {
        const bool wasPaused = paused;
        if (!paused) {
            scene.drawFrame();
            if (frame == 1) {
                traceLine("ready");
            }
        }
        if (options.frames > 0 && frame >= options.frames) {
            break;
        }
        bool changed = pollFrame(scene, seen);
        changed |= keyboard && readKeys(scene, paused);
        // Update: the status lines say what changed.
        if (changed) {
            scene.showStatus(seen.pressed, seen.releases, seen.hovered);
        }
        if (paused && (changed || !wasPaused)) {
            // The frame kept on the screen shows everything traced so far.
            scene.drawFrame();
            traceLine("paused frame=" + std::to_string(frame));
        }
        rest(15);
    }
}

// Shut-down: saves the screen when asked to, and names the file on standard output. Answers the
// exit status.
int finish(const Options& options) {
    if (options.screenshot.empty()) {
        return 0;
    }
    if (!saveScreenshot(options.screenshot)) {
        return fail("cannot write " + options.screenshot);
    }
    std::printf("%s\n", options.screenshot.c_str());
    return 0;
}

int run(const Options& options) {
    bool keyboard = false;
    const int status = start(options, keyboard);
    if (status != 0) {
        return status;
    }
    std::string error;
    const std::string folder = options.images.empty() ? defaultImageFolder() : options.images;
    const std::unique_ptr<Scene> scene = Scene::build(kWidth, kHeight, folder, error);
    if (!scene) {
        return fail(error);
    }
    scene->setBackBuffer(options.backBuffer);
    runFrames(*scene, options, keyboard);
    return finish(options);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    trace = options.trace;
    return run(options);
}
END_OF_MAIN()
