# SPDX-License-Identifier: GPL-3.0-or-later
# The latest release as the Debian changelog records it, the one place where a
# release is written down: HARZEL_RELEASE_VERSION and HARZEL_RELEASE_DATE
# (YYYY-MM-DD). A project version without its changelog entry stops the build.
set(HARZEL_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HARZEL_CHANGELOG})
file(STRINGS ${HARZEL_CHANGELOG} changelog_lines ENCODING UTF-8)

list(GET changelog_lines 0 changelog_heading)
if(NOT changelog_heading MATCHES "^${PROJECT_NAME} \\(([^)]+)\\) ")
    message(FATAL_ERROR "${HARZEL_CHANGELOG} must begin with \"${PROJECT_NAME} (VERSION) ...\"")
endif()
set(HARZEL_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT HARZEL_RELEASE_VERSION STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The project is version ${PROJECT_VERSION} but the latest entry of "
                        "${HARZEL_CHANGELOG} is ${HARZEL_RELEASE_VERSION}: add an entry for "
                        "${PROJECT_VERSION} at its top")
endif()

# The first entry's trailer: " -- Name <address>  Tue, 15 Dec 2026 12:00:00 +0000".
set(trailer_pattern "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "${trailer_pattern}")
        set(day ${CMAKE_MATCH_1})
        set(month_name ${CMAKE_MATCH_2})
        set(year ${CMAKE_MATCH_3})
        set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
        list(FIND months ${month_name} month)
        if(month LESS 0)
            message(FATAL_ERROR "${HARZEL_CHANGELOG}: \"${month_name}\" is no month")
        endif()
        math(EXPR month "${month} + 1")
        # Two digits for the month and the day.
        string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
        string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
        set(HARZEL_RELEASE_DATE ${year}-${month}-${day})
        break()
    endif()
endforeach()
if(NOT HARZEL_RELEASE_DATE)
    message(FATAL_ERROR "${HARZEL_CHANGELOG}: the latest entry has no trailer line with its date")
endif()
