// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Makes a rename inside a folder durable: flushes the folder's entries to disk. Best effort; the file
// itself is already whole when this runs.
void syncFolder(const QString& folder);
// Whether path is a regular file, not a link, that belongs to the user this process runs as.
bool isOwnRegularFile(const QString& path);

// What the file system tells of one version of a file without reading it.
struct TFileState {
    bool exists = false;
    bool regular = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch, as the file system's clock had it
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const TFileState&, const TFileState&) = default;
};
TFileState fileStateAt(const QString& path); // follows links, as opening the file does
TFileState fileStateOf(int fd);
// Flushes an open file's bytes to disk; false when the system says it could not.
bool syncFile(int fd);
