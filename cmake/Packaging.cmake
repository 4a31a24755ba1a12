# Installing the programs, and the Debian package that carries them.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseInfo.cmake)

# Who publishes the program: the address on the package, in its copyright file
# and in the software centres' metadata. Set them when you publish a build.
set(HARZEL_MAINTAINER "Harzel Hesâbı developers <harzel-developers@googlegroups.com>"
    CACHE STRING "Maintainer named in the Debian package and its copyright file")
set(HARZEL_HOMEPAGE "https://github.com/harzel/harzel"
    CACHE STRING "The project's home page, in the package and the AppStream metadata")
set(HARZEL_SCREENSHOTS_URL "https://raw.githubusercontent.com/harzel/harzel/main/docs"
    CACHE STRING "Where the screenshots of docs/ are served, for the AppStream metadata")
set(HARZEL_APPSTREAM_ID "io.github.harzel.harzel")

# The command-line program, when it is built, installs beside the windows.
if(TARGET harzel-cli)
    install(TARGETS harzel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(HARZEL_MAN_PAGES)
    if(TARGET harzel-cli)
        harzel_man_page(harzel-cli ${PROJECT_SOURCE_DIR}/cli/harzel-cli.h2m)
    endif()
    if(TARGET harzel)
        harzel_man_page(harzel ${PROJECT_SOURCE_DIR}/ui/harzel.h2m)
    endif()
endif()

# What software centres list: the windows' program, with the desktop entry it
# is launched by.
if(TARGET harzel)
    set(metainfo ${PROJECT_BINARY_DIR}/${HARZEL_APPSTREAM_ID}.metainfo.xml)
    configure_file(${PROJECT_SOURCE_DIR}/ui/harzel.metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The copyright file and the changelog, where Debian keeps them; a package
# without a revision is native, whose changelog is changelog.gz.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${docdir})
find_program(HARZEL_GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND ${HARZEL_GZIP} -9 --no-name --stdout ${HARZEL_CHANGELOG} > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${HARZEL_CHANGELOG}
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harzel)
set(CPACK_PACKAGE_VENDOR "Harzel Hesâbı developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "division of an estate by the Hanafi law of inheritance")
# Debian's long description: lines of at most 80 characters, a lone period
# for an empty line.
set(CPACK_PACKAGE_DESCRIPTION
    "Harzel Hesâbı divides a deceased person's estate among the heirs by the
Islamic law of inheritance as the Hanafi school teaches it. The user types how
many persons of each of 22 classes of relatives survive; the program decides
who inherits, who is excluded, who takes a fixed share and who the residue,
and shows each heir's share over one common denominator, with 'awl and radd
applied.
.
The package holds the windows (harzel, in Turkish) and the command line
(harzel-cli), which gives the same division as text, as JSON with each heir's
amount of the estate, or for many cases at once as JSON Lines.")
set(CPACK_PACKAGE_CONTACT "${HARZEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HARZEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HARZEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian ships programs without their symbols.
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from dpkg-shlibdeps; the windows' font is no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, qt6-wayland")
include(CPack)
