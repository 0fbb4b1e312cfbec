// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sample reminders of the screenshots into the four list files of a folder, in the texts the
// program uses for the current locale and date, and one more one-time reminder that comes due a given
// number of seconds from now, for the alert box; switches the sounds off in the settings file, as they
// would only hold the box back.
// Usage: write_samples <folder> <settings file> <seconds until the alert>
#include "model/date_time.h"
#include "model/date_time_text.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_line.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int alertIn = args.size() == 4 ? args[3].toInt(&ok) : 0;
    if (!ok) {
        std::fprintf(stderr, "usage: write_samples <folder> <settings file> <seconds until the alert>\n");
        return 2;
    }
    QSettings settings(args[2], QSettings::IniFormat);
    for (TReminderKind kind : AllReminderKinds)
        settings.setValue(QStringLiteral("Events/Play Sound%1/Play").arg(kindInfo(kind).number), "0");
    settings.sync();
    const TFormatSettings fs = TFormatSettings::fromLocale(QLocale::system());
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime alert = now.addSecs(alertIn);
    const auto time = [&](int h, int m) { return toListText(TimeToStr(TTime::fromHMS(h, m, 0), fs)); };
    const auto date = [&](int days) { return toListText(DateToStr(now.date().addDays(days), fs)); };
    const std::array<QList<QByteArray>, 4> samples{
        QList<QByteArray>{ComposeLine(toListText(TimeToStr(TTime::fromQTime(alert.time()), fs)),
                                      toListText(DateToStr(alert.date(), fs)), "Dentist at a quarter past nine"),
                          ComposeLine(time(14, 0), date(1), "Call the plumber about the kitchen tap"),
                          ComposeLine(time(18, 45), date(3), "Pick up the tickets")},
        QList<QByteArray>{ComposeLine(time(17, 0), "Friday", "Pay the rent"),
                          ComposeLine(time(8, 15), "Monday", "Team meeting, room 2"),
                          ComposeLine(time(19, 30), "Wednesday", "Choir practice")},
        QList<QByteArray>{ComposeLine(time(9, 30), date(-10), "Morning walk"),
                          ComposeLine(time(21, 0), date(0), "Take the evening tablets")},
        QList<QByteArray>{ComposeLine(time(8, 0), "1", "Pay the phone bill"),
                          ComposeLine(time(12, 0), "15", "Water the plants"),
                          ComposeLine(time(10, 0), "28", "Back up the photos")}};
    const QDir folder(args[1]);
    for (TReminderKind kind : AllReminderKinds) {
        QFile file(folder.filePath(QString::fromLatin1(kindInfo(kind).listFileName)));
        QByteArray bytes;
        for (const QByteArray& line : samples[kind])
            bytes += line + "\r\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "write_samples: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
