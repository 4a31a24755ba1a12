# The Debian package that carries the programs; each program's folder says
# where it installs.
set(HARZEL_MAINTAINER "Harzel developers <harzel@example.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harzel)
set(CPACK_PACKAGE_VENDOR "Harzel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Harzel Hesâbı: division of an estate by the Hanafi law of inheritance")
set(CPACK_PACKAGE_DESCRIPTION
    "The user types how many persons of each of 22 classes of relatives survive; the program
decides who inherits, who is excluded, who takes a fixed share and who the residue, and shows
each heir's share over one common denominator. Turkish user interface.")
set(CPACK_PACKAGE_CONTACT "${HARZEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HARZEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries come from dpkg-shlibdeps; the windows' font is no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
include(CPack)
