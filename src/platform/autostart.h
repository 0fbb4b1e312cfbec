// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The entry that starts the program when the user logs in.
class TAutostart {
public:
    virtual ~TAutostart() = default;
    // Writes the entry that starts executablePath; throws EFileError naming the entry and the system's reason
    // when it cannot be written.
    virtual void addRunEntry(const QString& executablePath) = 0;
    // Removes the entry if there is one; nothing changes when there is none. Throws EFileError as above when
    // it is there and cannot be removed.
    virtual void deleteRunEntry() = 0;
};
