// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/single_instance.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/line_moment.h"
#include "model/reminder_line.h"
#include "ui/common/error_box.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

TCommandReply badInput(const QString& message) {
    return commandFailed(2, message);
}

QString kindName(TReminderKind kind) {
    return QString::fromLatin1(kindInfo(kind).name);
}

std::optional<TReminderKind> kindNamed(const QString& name) {
    for (const TReminderKind kind : AllReminderKinds)
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

// "once, weekly, daily or monthly"
QString kindNames() {
    QString names;
    for (const TReminderKind kind : AllReminderKinds)
        names += (kind == AllReminderKinds.front()  ? QString()
                  : kind == AllReminderKinds.back() ? QStringLiteral(" or ")
                                                    : QStringLiteral(", ")) +
                 kindName(kind);
    return names;
}

QString notAKind(const QString& name) {
    return QStringLiteral("'%1' is not a kind of reminder (%2)").arg(name, kindNames());
}

// KIND, TIME, WHEN and MESSAGE, tab-separated, as the line stands in the file.
QByteArray listed(TReminderKind kind, const QByteArray& line) {
    const TReminderLine parsed = ParseLine(line);
    return QByteArray(kindInfo(kind).name) + '\t' + parsed.TimeText + '\t' + parsed.WhenText + '\t' +
           parsed.MessageText + '\n';
}

// A line's moment in ISO 8601 forms for scripts: TIME as hh:mm:ss, WHEN as yyyy-mm-dd, a day name or a day
// of the month; a line that does not read as it stands.
QByteArray listedInIso(TReminderKind kind, const QByteArray& line, const TFormatSettings& fs, const QDate& today) {
    const TLineMoment moment = readLineMoment(kind, splitLine(line), fs, today);
    if (!moment.read())
        return listed(kind, line);
    const TReminderLine parsed = ParseLine(line);
    const TTime time = moment.time();
    QString when;
    switch (kindInfo(kind).when) {
    case wkDate:
        when = QDate::fromJulianDay(moment.when).toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case wkDayName:
        when = WeekdayNames[size_t(moment.when - 1)];
        break;
    case wkDayOfMonth:
        when = IntToStr(moment.when);
        break;
    }
    const int second = moment.second();
    return QByteArray(kindInfo(kind).name) + '\t' +
           QString::asprintf("%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60).toLatin1() + '\t' +
           when.toLatin1() + '\t' + parsed.MessageText + '\n';
}

// The when-part as the page's own fields give it: a date text, a day name, a day of the month. A date is read
// in any form a line may be in (ISO 8601 among them) and written in the lists' forms.
QString whenTextOf(TReminderKind kind, const QString& when, const TFormatSettings& fs, const QDate& today) {
    switch (kindInfo(kind).when) {
    case wkDate:
        if (const std::optional<QDate> date = readLineDate(when, fs, today))
            return DateToStr(*date, fs);
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(when));
    case wkDayName:
        for (const QString& name : WeekdayNames)
            if (name.compare(when, Qt::CaseInsensitive) == 0)
                return name;
        throw EConvertError(QStringLiteral("'%1' is not a day of the week").arg(when));
    case wkDayOfMonth: {
        bool ok = false;
        const int day = when.toInt(&ok);
        if (!ok || day < 1 || day > 31 || IntToStr(day) != when.trimmed())
            throw EConvertError(QStringLiteral("'%1' is not a day of the month").arg(when));
        return IntToStr(day);
    }
    }
    Q_UNREACHABLE();
}

TCommandReply list(const TCommand& command, const std::function<TReminderList&(TReminderKind)>& lists,
                   const TFormatSettings& fs, const QDate& today) {
    const QStringList& values = command.values;
    std::optional<TReminderKind> only;
    if (!values.isEmpty()) {
        only = kindNamed(values.first());
        if (!only)
            return badInput(notAKind(values.first()));
    }
    TCommandReply reply;
    for (const TReminderKind kind : AllReminderKinds)
        if (!only || kind == *only)
            for (const QByteArray& line : lists(kind).savedLines())
                reply.out += command.iso ? listedInIso(kind, line, fs, today) : listed(kind, line);
    return reply;
}

TCommandReply add(const QStringList& values, const std::function<TReminderList&(TReminderKind)>& lists,
                  const TFormatSettings& fs, const QDate& today) {
    const std::optional<TReminderKind> kind = kindNamed(values[0]);
    if (!kind)
        return badInput(notAKind(values[0]));
    const QString& message = values[3];
    if (message.isEmpty())
        return badInput(QStringLiteral("The message is empty"));
    if (message.contains(QLatin1Char('\r')) || message.contains(QLatin1Char('\n')))
        return badInput(QStringLiteral("A message is one line"));
    QByteArray line;
    try {
        const QString when = whenTextOf(*kind, values[1], fs, today);
        const std::optional<TTime> read = readLineTime(values[2], fs);
        if (!read)
            throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(values[2]));
        const QString time = TimeToStr(*read, fs);
        line = ComposeLine(toListText(time), toListText(when), toListText(message));
    } catch (const EConvertError& error) {
        return badInput(error.message());
    }
    TReminderList& target = lists(*kind);
    target.Add(line);
    try {
        saveAdded(target, line);
    } catch (const ETickwellError& error) {
        if (target.Count() > 0 && target.line(target.Count() - 1) == line)
            target.Delete(target.Count() - 1);
        return commandFailed(1, error.message());
    }
    return {0, listed(*kind, line), {}, *kind};
}

TCommandReply remove(const QStringList& values, const std::function<TReminderList&(TReminderKind)>& lists) {
    const std::optional<TReminderKind> kind = kindNamed(values[0]);
    if (!kind)
        return badInput(notAKind(values[0]));
    TReminderList& target = lists(*kind);
    bool ok = false;
    const int number = values[1].toInt(&ok);
    if (!ok || number < 1 || number > target.savedLines().size())
        return badInput(QStringLiteral("There is no line %1 in the %2 list").arg(values[1], kindName(*kind)));
    // Lines are numbered as listed, a line under edit included; that one is the edit's to keep or drop.
    if (target.editOpen())
        return commandFailed(
            1, QStringLiteral("The %1 list is being edited in Tickwell's main window; finish the edit first")
                   .arg(kindName(*kind)));
    const QList<QByteArray> before = target.lines();
    const QByteArray line = before[number - 1];
    target.Delete(number - 1);
    try {
        target.save();
    } catch (const EFChangedOutsideError& error) {
        // The list holds the file as it is now: nothing to put back.
        return {1, {}, commandFailed(1, error.message()).err, *kind};
    } catch (const ETickwellError& error) {
        target.clear();
        for (const QByteArray& kept : before)
            target.Add(kept);
        return commandFailed(1, error.message());
    }
    return {0, listed(*kind, line), {}, *kind};
}

QByteArray base64(const QByteArray& bytes) {
    return bytes.toBase64();
}

} // namespace

TCommandReply commandFailed(int exitCode, const QString& message) {
    return {exitCode, {}, (errorBoxText(message) + QLatin1Char('\n')).toLocal8Bit(), std::nullopt};
}

std::variant<TCommand, TCommandReply> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Tickwell, a desktop reminder utility. Without an option it starts, or brings the running "
            "Tickwell forward.\nKIND is %1. WHEN is a date (once, daily: the first day), a day of the week "
            "(weekly) or a day of the month (monthly); TIME is a time. Dates and times are read in the forms of "
            "the lists, of the desktop, the C forms or ISO 8601 (2027-03-10, 17:00). N "
            "counts from 1, as --list shows the lines of a kind.\nExit codes: 0 done, 1 failed, 2 bad "
            "input.")
            .arg(kindNames()));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("[KIND]  Prints the lines of the lists (or of one kind), "
                                                       "each as KIND, TIME, WHEN and MESSAGE separated by tabs."));
    const QCommandLineOption addOption(QStringLiteral("add"),
                                       QStringLiteral("KIND WHEN TIME MESSAGE  Adds a reminder and prints it."));
    const QCommandLineOption removeOption(QStringLiteral("remove"),
                                          QStringLiteral("KIND N  Removes line N of a kind and prints it."));
    const QCommandLineOption isoOption(QStringLiteral("iso"),
                                       QStringLiteral("With --list: prints each line's moment in ISO 8601 forms, TIME "
                                                      "as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name "
                                                      "(weekly) or a day of the month (monthly); a line that does not "
                                                      "read is printed as it stands."));
    const QCommandLineOption showOption(QStringLiteral("show"), QStringLiteral("Opens the main window."));
    parser.addOptions({help, version, listOption, isoOption, addOption, removeOption, showOption});

    const bool parsed = parser.parse(arguments);
    const std::array<std::pair<const QCommandLineOption*, TCommand::TAction>, 4> actions{
        {{&listOption, TCommand::caList},
         {&addOption, TCommand::caAdd},
         {&removeOption, TCommand::caRemove},
         {&showOption, TCommand::caShow}}};
    const bool helpOrVersion = parser.isSet(help) || parser.isSet(version);
    TCommand command;
    int chosen = 0;
    for (const auto& [option, action] : actions)
        if (parser.isSet(*option)) {
            command.action = action;
            ++chosen;
        }
    // Anything else (the toolkit's own options among them) is the start's.
    if (chosen == 0 && !helpOrVersion)
        return TCommand{};
    if (!parsed)
        return badInput(parser.errorText());
    if (parser.isSet(help)) {
        // The parser's own usage line knows neither the program's name before it runs nor the arguments.
        const QString text = parser.helpText();
        return TCommandReply{0,
                             (QStringLiteral("Usage: tickwell [--list [--iso] [KIND] | --add KIND WHEN TIME MESSAGE | "
                                             "--remove KIND N | --show]") +
                              text.mid(text.indexOf(QLatin1Char('\n'))))
                                 .toLocal8Bit(),
                             {},
                             std::nullopt};
    }
    if (parser.isSet(version))
        return TCommandReply{0, QByteArrayLiteral("Tickwell " TICKWELL_VERSION "\n"), {}, std::nullopt};
    if (chosen > 1)
        return badInput(QStringLiteral("Give one of --list, --add, --remove and --show"));
    if (parser.isSet(isoOption) && command.action != TCommand::caList)
        return badInput(QStringLiteral("--iso goes with --list"));
    command.iso = parser.isSet(isoOption);
    command.values = parser.positionalArguments();
    const qsizetype count = command.values.size();
    const bool countOk = command.action == TCommand::caList     ? count <= 1
                         : command.action == TCommand::caAdd    ? count == 4
                         : command.action == TCommand::caRemove ? count == 2
                                                                : count == 0;
    if (!countOk) {
        static const std::array<QString, 5> usage{
            QString(), QStringLiteral("--show"), QStringLiteral("--list [--iso] [KIND]"),
            QStringLiteral("--add KIND WHEN TIME MESSAGE"), QStringLiteral("--remove KIND N")};
        return badInput(QStringLiteral("Usage: tickwell %1 (see tickwell --help)").arg(usage[command.action]));
    }
    return command;
}

TCommandReply runListCommand(const TCommand& command, const std::function<TReminderList&(TReminderKind)>& lists,
                             const TFormatSettings& fs, const QDate& today) {
    try {
        switch (command.action) {
        case TCommand::caList:
            return list(command, lists, fs, today);
        case TCommand::caAdd:
            return add(command.values, lists, fs, today);
        case TCommand::caRemove:
            return remove(command.values, lists);
        case TCommand::caStart:
        case TCommand::caShow:
            break;
        }
    } catch (const ETickwellError& error) {
        return commandFailed(1, error.message());
    }
    return {};
}

QStringList requestArguments(const TCommand& command, const QStringList& arguments, const TFormatSettings& fs,
                             const QDate& today) {
    if (command.action != TCommand::caAdd)
        return arguments;
    QStringList values = command.values;
    const std::optional<TReminderKind> kind = kindNamed(values[0]);
    const TFormatSettings iso = TFormatSettings::iso8601();
    if (kind && kindInfo(*kind).when == wkDate)
        if (const std::optional<QDate> date = readLineDate(values[1], fs, today))
            values[1] = DateToStr(*date, iso);
    if (const std::optional<TTime> time = readLineTime(values[2], fs))
        values[2] = TimeToStr(*time, iso);
    // "--": a message may begin with a dash.
    return QStringList{arguments.value(0), QStringLiteral("--add"), QStringLiteral("--")} + values;
}

QByteArray encodeCommandRequest(const QStringList& arguments) {
    return CommandRequestPrefix +
           base64(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact)) + '\n';
}

std::optional<QStringList> decodeCommandRequest(const QByteArray& line) {
    if (!line.startsWith(CommandRequestPrefix) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray payload = line.mid(CommandRequestPrefix.size()).chopped(1);
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded);
    if (!document.isArray())
        return std::nullopt;
    QStringList arguments;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        arguments << value.toString();
    }
    return arguments;
}

QByteArray encodeCommandReply(const TCommandReply& reply) {
    const QJsonObject object{{QStringLiteral("code"), reply.exitCode},
                             {QStringLiteral("out"), QString::fromLatin1(base64(reply.out))},
                             {QStringLiteral("err"), QString::fromLatin1(base64(reply.err))}};
    return base64(QJsonDocument(object).toJson(QJsonDocument::Compact)) + '\n';
}

std::optional<TCommandReply> decodeCommandReply(const QByteArray& line) {
    if (!line.endsWith('\n'))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(line.chopped(1), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(*decoded).object();
    if (!object.value(QStringLiteral("code")).isDouble())
        return std::nullopt;
    TCommandReply reply;
    reply.exitCode = object.value(QStringLiteral("code")).toInt();
    reply.out = QByteArray::fromBase64(object.value(QStringLiteral("out")).toString().toLatin1());
    reply.err = QByteArray::fromBase64(object.value(QStringLiteral("err")).toString().toLatin1());
    return reply;
}
