// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

#include <unistd.h>

// File permissions do not bind root, so tests of unwritable and unreadable files run as nobody. Call it
// before the test makes any file or folder.
inline void dropRootPrivileges() {
    if (::geteuid() != 0)
        return;
    QVERIFY(::setgid(65534) == 0);
    QVERIFY(::setuid(65534) == 0);
}
