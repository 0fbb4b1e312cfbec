# SPDX-License-Identifier: GPL-3.0-or-later
# Removing an install: `cmake --build <build folder> --target uninstall` takes away what the last
# `cmake --install` of that folder put in place.
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -Dbuild=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
                  VERBATIM)

# The manual page, the copyright file and the changelog go with every install, as Debian keeps them;
# -n leaves name and time out of the archives, so the same source gives the same files.
configure_file(${PROJECT_SOURCE_DIR}/docs/tickwell.1.in ${CMAKE_BINARY_DIR}/tickwell.1 @ONLY)
set(TICKWELL_GZIPPED)
foreach(f ${CMAKE_BINARY_DIR}/tickwell.1 ${PROJECT_SOURCE_DIR}/debian/changelog)
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.gz COMMAND gzip -9n -c ${f} > ${CMAKE_BINARY_DIR}/${name}.gz
                     DEPENDS ${f})
  list(APPEND TICKWELL_GZIPPED ${CMAKE_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(tickwell_docs ALL DEPENDS ${TICKWELL_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/tickwell.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tickwell)

# Everything `cmake --install` copies from the build (scripts/run builds this); the install's first step
# stops with this target's name when one of these files is missing.
add_custom_target(tickwell_installed)
add_dependencies(tickwell_installed tickwell tickwell_sound tickwell_shared_files tickwell_docs)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/install_start.cmake
     CONTENT "set(tickwell_build_dir \"${CMAKE_BINARY_DIR}\")
set(tickwell_needed \"$<TARGET_FILE:tickwell>;$<TARGET_FILE:tickwell_sound>;${TICKWELL_GZIPPED}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/InstallStart.cmake\")
")

# A Debian package of everything `cmake --install` puts in place: cpack -G DEB in the build folder.
# The program looks for its shipped files under the prefix it was configured with, so the package
# installs there too: configure with -DCMAKE_INSTALL_PREFIX=/usr for a system package.
set(CPACK_PACKAGE_NAME tickwell)
set(CPACK_PACKAGE_VENDOR "Orvanesoft")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop reminder utility with a tray icon and a desktop widget")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tickwell keeps four lists of reminders (one-time, weekly, daily and
monthly), plays a sound and shows a box when one comes due, and lives in a
small desktop widget and the notification area.")
set(CPACK_PACKAGE_CONTACT "Tickwell developers <dev@tickwell.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package carries the stripped program; its debug information stays in the build folder.
set(CPACK_STRIP_FILES ON)
# A stripped install loses the compiler's notes (.comment) too, as Debian's packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                foreach(f \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tickwell>\"
                          \"${CMAKE_INSTALL_LIBDIR}/tickwell/$<TARGET_FILE_NAME:tickwell_sound>\")
                  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${f}\" COMMAND_ERROR_IS_FATAL ANY)
                endforeach()
              endif()")
# Overrides of lintian's tags, each with its reason, in a system install such as the package.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME tickwell)
endif()
# Library dependencies come from the binary; the platform plug-ins are loaded at run time and named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Help opens the page in the browser through xdg-open; the default bell comes from the sound theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, sound-theme-freedesktop, qt6-translations-l10n")
# Native Wayland (without XWayland) needs Qt's Wayland plug-in.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# On removal it says what of each user's stays.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same tree gives the same package: the archive's times are the release's.
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProject.cmake.in ${CMAKE_BINARY_DIR}/CPackProject.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProject.cmake)
include(CPack)
