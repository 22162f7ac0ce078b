# SPDX-License-Identifier: Zlib
# vantrel_warnings(target): the project's warning set on one target.
function(vantrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # clang's sign-conversion warnings, where GCC's C++ ones would also flag the standard idioms.
    target_compile_options(${target} PRIVATE
        $<$<OR:$<COMPILE_LANG_AND_ID:CXX,Clang>,$<COMPILE_LANG_AND_ID:C,Clang>>:-Wsign-conversion>)
    if(VANTREL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
