// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_autostart.h"

#include "model/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

TLinuxAutostart::TLinuxAutostart()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart")) {
}

TLinuxAutostart::TLinuxAutostart(QString autostartFolder) : m_folder(std::move(autostartFolder)) {}

QString TLinuxAutostart::entryFile() const {
    return m_folder + QStringLiteral("/tickwell.desktop");
}

QString TLinuxAutostart::keyFileString(const QString& text) {
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            value += QStringLiteral("\\\\");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString TLinuxAutostart::execValue(const QString& executablePath) {
    // The path is always one quoted argument, so no character of it can split it or reach a shell:
    // inside the quotes " ` $ \ take a backslash, a literal % is doubled (field codes), and then the
    // string escapes of the key file apply on top (a backslash doubles again, line breaks become \n).
    QString quoted = QStringLiteral("\"");
    for (const QChar c : executablePath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return keyFileString(quoted);
}

void TLinuxAutostart::addRunEntry(const QString& executablePath) {
    // A folder that cannot be made shows in the open's reason.
    QDir().mkpath(m_folder);
    // TryExec names the program by its path, so a desktop skips the entry once the program is gone.
    QSaveFile file(entryFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EFCreateError(
            QCoreApplication::translate("TErrors", "Cannot create file %1: %2").arg(entryFile(), file.errorString()));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Tickwell\n"
                                         "Comment=Desktop reminder utility\n"
                                         "TryExec=%1\n"
                                         "Exec=%2\n"
                                         "Icon=tickwell\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(keyFileString(executablePath), execValue(executablePath));
    file.write(entry.toUtf8());
    if (!file.commit())
        throw EFCreateError(
            QCoreApplication::translate("TErrors", "Cannot create file %1: %2").arg(entryFile(), file.errorString()));
}

void TLinuxAutostart::deleteRunEntry() {
    QFile entry(entryFile());
    if (QFileInfo::exists(entry.fileName()) && !entry.remove())
        throw EFileError(QCoreApplication::translate("TErrors", "Cannot delete file %1: %2")
                             .arg(entry.fileName(), entry.errorString()));
}
