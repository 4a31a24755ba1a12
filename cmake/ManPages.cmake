# SPDX-License-Identifier: GPL-3.0-or-later
# The section-1 manual pages, written by help2man from each program's own
# --help when the program is built, so that a new option is in its page at
# once. A page's own sections (exit status, examples) come from an include file
# beside the program's sources.
include(GNUInstallDirs)

find_program(HARZEL_HELP2MAN help2man)
find_program(HARZEL_GZIP gzip REQUIRED)
if(NOT HARZEL_HELP2MAN)
    message(FATAL_ERROR "The manual pages need help2man: install it (apt-get install help2man) "
                        "or configure with -DHARZEL_MAN_PAGES=OFF")
endif()

set(HARZEL_MAN_DIR ${PROJECT_BINARY_DIR}/man)

# harzel_man_page(<program target> <include file>) writes man/<program>.1 and
# man/<program>.1.gz (compressed as Debian wants it) and installs the latter.
function(harzel_man_page program include)
    set(page ${HARZEL_MAN_DIR}/${program}.1)
    add_custom_command(
        OUTPUT ${page} ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${HARZEL_MAN_DIR}
        # The windows' program answers --help without a display only on an
        # offscreen one; stderr, where Qt talks, is not part of the page.
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                ${HARZEL_HELP2MAN} --no-info --locale=C.UTF-8
                --version-string=${PROJECT_VERSION} --include=${include}
                --output=${page} $<TARGET_FILE:${program}>
        COMMAND ${HARZEL_GZIP} -9 --no-name --force --keep ${page}
        DEPENDS ${program} ${include}
        COMMENT "Writing the manual page ${program}(1)"
        VERBATIM)
    add_custom_target(${program}-man-page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
