// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Who the system is registered to and what it is, for the About box.
struct TSystemRegistration {
    QString owner;        // the account's full name, else its login name
    QString organisation; // empty on Linux
    QString productName;  // the operating system's name
    QString version;      // its version
};

class TSystemData {
public:
    virtual ~TSystemData() = default;
    virtual TSystemRegistration registration() const = 0;
    // Starts the system information program; false when none could be started.
    virtual bool startSystemInformation() const = 0;
};
