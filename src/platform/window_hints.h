// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Asks the desktop to list the window in neither its task bar nor its pager: the program is reached
// from its desktop bell and its tray icon. Call it while the window is about to be shown; where the
// desktop has no such hint, it does nothing.
void keepOffTaskbarAndPager(QWindow* window);
// Asks the X display again to map a window that is shown but has not come on the screen, so a window
// manager that left the first request unhandled gets a new one. False where the display is not X: nothing
// was asked.
bool mapAgain(QWindow* window);
