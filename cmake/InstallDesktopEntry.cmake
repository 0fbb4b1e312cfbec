# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: writes the desktop entry with the installed program's absolute path, which is
# known only then (cmake --install --prefix, cpack), and installs it like any other file, so it lands in
# the install manifest. Set by the caller: tickwell_desktop_in, tickwell_desktop_out, tickwell_bindir,
# tickwell_applications_dir.
set(tickwell_path "${CMAKE_INSTALL_PREFIX}/${tickwell_bindir}/tickwell")
# Quoted as one argument only where a character would split it or mean something (Desktop Entry rules),
# then the key file's string escapes.
set(tickwell_exec "${tickwell_path}")
if(tickwell_exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`%[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" tickwell_exec "${tickwell_exec}")
  string(REPLACE "%" "%%" tickwell_exec "${tickwell_exec}")
  set(tickwell_exec "\"${tickwell_exec}\"")
endif()
foreach(value tickwell_path tickwell_exec)
  string(REPLACE "\\" "\\\\" ${value} "${${value}}")
  string(REPLACE "\n" "\\n" ${value} "${${value}}")
  string(REPLACE "\t" "\\t" ${value} "${${value}}")
endforeach()
configure_file("${tickwell_desktop_in}" "${tickwell_desktop_out}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${tickwell_applications_dir}" TYPE FILE FILES "${tickwell_desktop_out}")
