# SPDX-License-Identifier: Zlib
# vantrel_warnings(target): the project's warning set on one target.
function(vantrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VANTREL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
