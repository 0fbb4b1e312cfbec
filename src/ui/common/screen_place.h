// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

// Where a window with stored outer bounds can be reached: its size bounded by the available size of the
// screen it lands on, and moved wholly onto the available area of the screen it overlaps most. Bounds
// off every screen go to `defaultPlace` (onto the primary screen, should that not fit either).
// The four numbers are taken as stored, whatever they are.
QRect reachableBounds(int left, int top, int width, int height, const QPoint& defaultPlace);

// Whether the windowing system tells the program where its windows are. A Wayland compositor places
// windows itself and reports no place, so none is to be written over a stored one.
bool windowPlacesAreKnown();
