// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/autostart.h"

#include <QString>

// The XDG autostart entry tickwell.desktop in the user's autostart folder (~/.config/autostart).
class TLinuxAutostart final : public TAutostart {
public:
    TLinuxAutostart();
    // Tests keep the entry in a folder of their own.
    explicit TLinuxAutostart(QString autostartFolder);

    void addRunEntry(const QString& executablePath) override;
    void deleteRunEntry() override;

    QString entryFile() const;
    // The Exec value that starts exactly executablePath, quoted and escaped for a desktop entry.
    static QString execValue(const QString& executablePath);
    // text as a key file's string value (backslash escapes for \\, line breaks and tabs).
    static QString keyFileString(const QString& text);

private:
    QString m_folder;
};
