// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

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

// A new file beside path ("Message.lst.AbC123", as the start's clean-up of stray ones knows them) holding
// data, flushed to disk, with the mode of the file it is to replace (mode; none: as a new file gets it).
// Returns its path, or an empty one with errno set; a file that could not be written whole is removed. An
// existing file at path that the user may not write is not to be replaced: EACCES.
QString writeFileBeside(const QString& path, const QByteArray& data, std::optional<quint32> mode);
// Puts the file at from in the place of path in one step, only while path is still the file `expected` is
// the state of (its inode), or no file when expected does not exist. The file it took the place of is
// removed. Where the file system has no such step (NFS, SMB) a plain rename, which looks at nothing.
enum class TPutInPlace { Done, Changed, Failed }; // Failed: errno set; from is left where it is
TPutInPlace putInPlace(const QString& from, const QString& path, const TFileState& expected);
// The permission bits of the file at path, if there is one.
std::optional<quint32> fileMode(const QString& path);
