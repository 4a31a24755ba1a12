# SPDX-License-Identifier: GPL-3.0-or-later
# The batch example of the manual page, run: the lines it shows on standard
# input must give exactly the lines it shows on standard output.
include(${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake)

man_page_section(${PAGE} "BATCH INPUT AND OUTPUT" section)
man_page_take_literal_block(section input)
man_page_take_literal_block(section expected)

set(input_file ${CMAKE_CURRENT_BINARY_DIR}/man-page-batch-example.jsonl)
file(WRITE ${input_file} "${input}")
execute_process(
    COMMAND ${HARZEL_CLI} --batch
    INPUT_FILE ${input_file}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT error STREQUAL "")
    message(FATAL_ERROR "harzel-cli --batch on the example exited with ${result}:\n${error}")
endif()
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "The manual page shows for its batch example:\n${expected}"
                        "but harzel-cli --batch writes:\n${output}")
endif()
