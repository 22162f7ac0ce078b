// SPDX-License-Identifier: Zlib
// Buttons that outlive Allegro. A host may keep buttons in a global container, whose destructor
// runs after the allegro_exit() that install_allegro() registered with atexit(), or may shut
// Allegro down itself before its buttons go. Either way the process must end cleanly.
//
// Usage: AfterExit global|explicit|manager IMAGE-FILE

#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<Button> globalButtons;
GuiManager globalManager(nullptr);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        return 2;
    }
    set_color_depth(32);
    BITMAP* face = create_bitmap(8, 8);
    clear_to_color(face, makecol(255, 0, 255));
    const int saved = save_bitmap(argv[2], face, nullptr);
    destroy_bitmap(face);
    if (saved != 0) {
        return 2;
    }

    Button local(1, 0, 0, argv[2]);
    if (local.image == nullptr) {
        return 2;
    }
    if (std::strcmp(argv[1], "global") == 0) {
        globalButtons.push_back(local);
        globalButtons.push_back(local);
        return 0;
    }
    if (std::strcmp(argv[1], "manager") == 0) {
        globalManager.addButton(2, 0, 0, argv[2]);
        globalManager.addButton(3, 0, 0, 4, 4, argv[2]);
        return globalManager.buttons.back()->image != nullptr ? 0 : 2;
    }
    if (std::strcmp(argv[1], "explicit") == 0) {
        std::vector<Button> copies(3, local);
        allegro_exit();
        return 0;
    }
    return 2;
}
END_OF_MAIN()
