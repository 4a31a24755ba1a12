# SPDX-License-Identifier: GPL-3.0-or-later
# The exit codes of the manual page are those the program's own help lists, so
# that a new code reaches the page.
include(${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake)

execute_process(
    COMMAND ${HARZEL_CLI} --help
    RESULT_VARIABLE result
    OUTPUT_VARIABLE help)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "harzel-cli --help exited with ${result}")
endif()
# The help's paragraph "Exit codes: 0 done ..., 2 ..., 64 ...".
string(FIND "${help}" "Exit codes:" start)
if(start LESS 0)
    message(FATAL_ERROR "harzel-cli --help lists no exit codes:\n${help}")
endif()
string(SUBSTRING "${help}" ${start} -1 paragraph)
string(FIND "${paragraph}" "\n\n" end)
string(SUBSTRING "${paragraph}" 0 ${end} paragraph)
string(REGEX MATCHALL "[0-9]+" help_codes "${paragraph}")

# The page's "EXIT STATUS": one ".TP" entry a code, the code in bold.
man_page_section(${PAGE} "EXIT STATUS" section)
string(REGEX MATCHALL "\n\\.B [0-9]+\n" entries "${section}")
string(REGEX MATCHALL "[0-9]+" page_codes "${entries}")

list(SORT help_codes COMPARE NATURAL)
list(SORT page_codes COMPARE NATURAL)
if(NOT help_codes STREQUAL page_codes)
    message(FATAL_ERROR "harzel-cli --help lists the exit codes ${help_codes}, "
                        "its manual page ${page_codes}")
endif()
