// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/system_data.h"

#include <QList>
#include <QString>
#include <QStringList>

// The account's name from the user database, the system's from QSysInfo; the system information tool
// is the first of a short list of such programs found on PATH.
class TLinuxSystemData final : public TSystemData {
public:
    struct TProgram {
        QString name;
        QStringList arguments;
    };

    TLinuxSystemData();
    // Tests give their own list.
    explicit TLinuxSystemData(QList<TProgram> systemInformationPrograms);

    TSystemRegistration registration() const override;
    bool startSystemInformation() const override;

    // The full name of the account's user database entry, else its login name.
    static QString accountOwner();

private:
    QList<TProgram> m_programs;
};
