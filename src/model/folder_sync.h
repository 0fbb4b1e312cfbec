// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Makes a rename inside a folder durable: flushes the folder's entries to disk. Best effort; the file
// itself is already whole when this runs.
void syncFolder(const QString& folder);
// Whether path is a regular file, not a link, that belongs to the user this process runs as.
bool isOwnRegularFile(const QString& path);
