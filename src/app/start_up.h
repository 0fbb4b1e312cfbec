// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program: the single-instance guard, then the desktop widget, the main window and the start-up module,
// then the event loop until the exit command; the main window's pages and the About box are built at their
// first show. Returns the exit code; a second start returns 0 at once.
int runTickwell(int& argc, char** argv);
