// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_CHANGES_H
#define VANTREL_TESTS_CHANGES_H

#include <vantrel/GuiManager.h>

namespace testing_support {

// What happens before a frame is read in the trackers' tests: to button 1 (A) or button 2 (B) of
// the manager, or, for FocusB (focus on button 2) and Clear, to the focus tracker, which the test
// does itself.
enum class Change { None, HideA, DisableA, RemoveA, HideB, RemoveB, FocusB, Clear };

// Makes the change to the buttons of `gui`; None and the tracker's changes leave them alone.
void changeButtons(GuiManager& gui, Change change);

}  // namespace testing_support

#endif
