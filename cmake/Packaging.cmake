# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of everything `cmake --install` puts in place: cpack -G DEB in the build folder.
# The program looks for its shipped files under the prefix it was configured with, so the package
# installs there too: configure with -DCMAKE_INSTALL_PREFIX=/usr for a system package.
set(CPACK_PACKAGE_NAME tickwell)
set(CPACK_PACKAGE_VENDOR "Orvanesoft")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop reminder utility with a tray icon and a desktop widget")
set(CPACK_PACKAGE_DESCRIPTION
    "Tickwell keeps four lists of reminders (one-time, weekly, daily and monthly), plays a sound and shows a box when one comes due, and lives in a small desktop widget and the notification area.")
set(CPACK_PACKAGE_CONTACT "Tickwell developers <dev@tickwell.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the binary; the platform plug-ins are loaded at run time and named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop")
include(CPack)
