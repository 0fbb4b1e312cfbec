// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_system_data.h"

#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Programs that show the machine and its system, the desktops' own first.
QList<TLinuxSystemData::TProgram> defaultPrograms() {
    return {{QStringLiteral("kinfocenter"), {}},
            {QStringLiteral("xfce4-about"), {}},
            {QStringLiteral("hardinfo2"), {}},
            {QStringLiteral("hardinfo"), {}},
            {QStringLiteral("gnome-system-monitor"), {}},
            {QStringLiteral("mate-system-monitor"), {}}};
}

} // namespace

TLinuxSystemData::TLinuxSystemData() : m_programs(defaultPrograms()) {}

TLinuxSystemData::TLinuxSystemData(QList<TProgram> systemInformationPrograms)
    : m_programs(std::move(systemInformationPrograms)) {}

QString TLinuxSystemData::accountOwner() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    // The first field of the comment is the full name; the others are room, telephone numbers ...
    const QString fullName =
        QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(found->pw_name) : fullName;
}

TSystemRegistration TLinuxSystemData::registration() const {
    return {accountOwner(), QString(), QSysInfo::prettyProductName(), QSysInfo::productVersion()};
}

bool TLinuxSystemData::startSystemInformation() const {
    for (const TProgram& program : m_programs) {
        const QString path = QStandardPaths::findExecutable(program.name);
        if (!path.isEmpty())
            return QProcess::startDetached(path, program.arguments);
    }
    return false;
}
