// SPDX-License-Identifier: GPL-3.0-or-later
// Writes list files for the whole-program measurements, in the texts the program itself uses for the
// current locale:
//   make_lists <folder> idle <n>                 n lines in each of the four lists, none due for two days
//   make_lists <folder> due <epoch> <n> <step>   n one-time reminders, the first at epoch (seconds), then every step
//   seconds
#include "model/date_time.h"
#include "model/date_time_text.h"
#include "model/format_settings.h"
#include "model/reminder_line.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <cstdio>

namespace {
bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const TFormatSettings fs = TFormatSettings::fromLocale(QLocale::system());
    auto text = [](const QString& s) { return toListText(s); };
    if (args.size() == 4 && args[2] == "idle") {
        const int n = args[3].toInt();
        // Far enough ahead never to come, near enough that a two-digit year still reads as this one (2099
        // written "1/1/99" reads as 1999: the daily lines would have begun and fall due).
        const QByteArray far = text(DateToStr(QDate(QDate::currentDate().year() + 40, 1, 1), fs));
        // Weekly and monthly lines of the day after tomorrow: neither due nor caught up while measured.
        const QDate later = QDate::currentDate().addDays(2);
        const QByteArray laterDay = text(dayName(later)), laterDayOfMonth = text(dayOfMonthText(later));
        QByteArray once, weekly, daily, monthly;
        for (int i = 0; i < n; ++i) {
            const QByteArray time = text(TimeToStr(TTime::fromHMS(i % 24, i % 60, 0), fs));
            const QByteArray message = "Measurement line " + QByteArray::number(i);
            once += ComposeLine(time, far, message) + "\r\n";
            weekly += ComposeLine(time, laterDay, message) + "\r\n";
            daily += ComposeLine(time, far, message) + "\r\n";
            monthly += ComposeLine(time, laterDayOfMonth, message) + "\r\n";
        }
        const QString f = args[1] + "/";
        return write(f + "Message.lst", once) && write(f + "DayMessage.lst", weekly) &&
                       write(f + "DailyMessage.lst", daily) && write(f + "MonthMessage.lst", monthly)
                   ? 0
                   : 1;
    }
    if (args.size() == 6 && args[2] == "due") {
        const qint64 epoch = args[3].toLongLong();
        const int n = args[4].toInt();
        const int step = args[5].toInt();
        QByteArray once;
        for (int i = 0; i < n; ++i) {
            const QDateTime due = QDateTime::fromSecsSinceEpoch(epoch + qint64(i) * step);
            once += ComposeLine(text(TimeToStr(TTime::fromQTime(due.time()), fs)), text(DateToStr(due.date(), fs)),
                                "Reminder " + QByteArray::number(i + 1)) +
                    "\r\n";
        }
        return write(args[1] + "/Message.lst", once) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: make_lists <folder> idle <n> | make_lists <folder> due <epoch> <n> <step>\n");
    return 2;
}
