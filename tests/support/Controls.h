// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_CONTROLS_H
#define VANTREL_TESTS_CONTROLS_H

#include <vantrel/NavInput.h>

#include <string>

namespace testing_support {

// The controls held for a frame, by initials: u d l r n p (next, previous), a (activate); '.'
// for none.
vantrel::NavInput controls(const std::string& held);

}  // namespace testing_support

#endif
