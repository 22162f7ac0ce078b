# SPDX-License-Identifier: Zlib
# The docs target's command: cmake -DDOXYFILE=FILE -P RunDoxygen.cmake runs the Doxygen on the
# PATH now with FILE, or fails saying what to install.
cmake_minimum_required(VERSION 3.13)
find_program(doxygen doxygen)
if(NOT doxygen)
    message(FATAL_ERROR "The API reference needs Doxygen, which is not installed "
        "(Debian: apt-get install doxygen); install it and build the docs target again.")
endif()
execute_process(COMMAND ${doxygen} ${DOXYFILE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Doxygen failed (${status})")
endif()
