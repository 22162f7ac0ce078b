# SPDX-License-Identifier: Zlib
# vantrel_require(PART FOUND WHAT): whether an optional PART of the build goes ahead. When FOUND is
# false the part is skipped with one status line naming WHAT it lacks, or, with
# VANTREL_REQUIRE_ALL, the configuration fails.
function(vantrel_require result part found what)
    if(found)
        set(${result} ON PARENT_SCOPE)
    elseif(VANTREL_REQUIRE_ALL)
        message(FATAL_ERROR "vantrel: ${part} needs ${what}")
    else()
        message(STATUS "vantrel: ${part} skipped: ${what} not found")
        set(${result} OFF PARENT_SCOPE)
    endif()
endfunction()
