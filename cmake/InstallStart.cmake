# SPDX-License-Identifier: GPL-3.0-or-later
# Run first at install time. Stops before anything is put in place when a file the install needs is not
# built (a build of the program alone, as scripts/run makes, lacks the manual page), and notes the prefix
# the install goes to, so that an install that stops halfway can still be undone: cmake/Uninstall.cmake
# then lists what it put there from the install rules themselves. Set by the caller: tickwell_build_dir,
# tickwell_needed (the built files the install copies).
if(DEFINED ENV{TICKWELL_INSTALL_LISTING})
  return() # the uninstall's listing run, into a folder of its own
endif()
foreach(f IN LISTS tickwell_needed)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "Nothing was installed: ${f} is not built. Build what the install needs first:\n"
                        "  cmake --build ${tickwell_build_dir} --target tickwell_installed")
  endif()
endforeach()
# A package's staging install (cpack) is no install of the user's.
string(FIND "${CMAKE_INSTALL_PREFIX}" "${tickwell_build_dir}/_CPack_Packages/" staging)
if(staging EQUAL 0)
  return()
endif()
# The manifest CMake writes at the end is of this install only once it is complete.
file(REMOVE "${tickwell_build_dir}/install_manifest.txt")
file(WRITE "${tickwell_build_dir}/install_prefix.txt" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}\n")
