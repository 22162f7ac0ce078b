// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_LITERAL_H
#define VANTREL_TESTS_LITERAL_H

#include <vantrel/GuiManager.h>

namespace testing_support {

// The press tests written out step by step as the classes first described them: every comparison
// reads Allegro's mouse variables afresh, the pink pixel is tested before the mouse buttons and the
// rectangle, and the manager asks every button in list order, the last pressed one winning. The
// library must give the same answers whenever the mouse does not change during a call.
int literalGetClick(const vantrel::Button& b);
vantrel::ClickResult literalCheckButtons(const vantrel::GuiManager& gui);

}  // namespace testing_support

#endif
