// SPDX-License-Identifier: Zlib
#include "Controls.h"

namespace testing_support {

// Searches the string once for each letter, so order, repeats and other characters make no
// difference: "ur" and "rru." both set up and right and leave the rest false.
vantrel::NavInput controls(const std::string& held) {
    vantrel::NavInput in{};
    in.up = held.find('u') != std::string::npos;
    in.down = held.find('d') != std::string::npos;
    in.left = held.find('l') != std::string::npos;
    in.right = held.find('r') != std::string::npos;
    in.next = held.find('n') != std::string::npos;
    in.previous = held.find('p') != std::string::npos;
    in.activate = held.find('a') != std::string::npos;
    return in;
}

}  // namespace testing_support
