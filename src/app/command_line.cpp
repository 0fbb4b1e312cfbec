// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/single_instance.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/line_moment.h"
#include "model/reminder_line.h"
#include "scheduling/coming_moments.h"
#include "ui/common/error_box.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>

namespace {

const QString ErrorPrefix = QStringLiteral("tickwell: ");

// The toolkit's own options, which QCoreApplication, QGuiApplication, QApplication and the X platform take
// out of the arguments: known here only so that they reach Qt and are nobody's error. These take the value
// that follows (or comes after "="); -sync is the X option of earlier Qt that launchers may still pass.
constexpr std::array ToolkitValueOptions{
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "geometry",           "icon",          "title",  "session",         "style",
    "stylesheet",   "qmljsdebugger",      "display",       "name",   "visual"};
constexpr std::array ToolkitFlags{"reverse", "testability", "widgetcount", "qdebug",
                                  "qdevel",  "nograb",      "dograb",      "sync"};

TCommandReply badInput(const QString& message) {
    return commandFailed(2, message);
}

// A mistake in the words of the command line, as GNU programs say it: no full stop, and where to look.
TCommandReply usageError(const QString& message) {
    return {2,
            {},
            (ErrorPrefix + message + QLatin1Char('\n') +
             QCoreApplication::translate("TCommandLine", "Try 'tickwell --help' for more information.") +
             QLatin1Char('\n'))
                .toLocal8Bit(),
            std::nullopt};
}

// The option as it was typed ("--lsit", "-dash"), for the parser's name of it ("lsit", "dash").
QString typedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        if (QStringView(typed).mid(typed.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return typed;
    }
    return QStringLiteral("--") + name;
}

QString kindName(TReminderKind kind) {
    return QString::fromLatin1(kindInfo(kind).name);
}

std::optional<TReminderKind> kindNamed(const QString& name) {
    for (const TReminderKind kind : AllReminderKinds)
        if (kindName(kind).compare(name, Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

// "once, weekly, daily or monthly"
QString kindNames() {
    QString names;
    for (const TReminderKind kind : AllReminderKinds) {
        if (kind == AllReminderKinds.front())
            names = kindName(kind);
        else if (kind == AllReminderKinds.back())
            //: The last two of a list of choices: "once, weekly, daily or monthly".
            names = QCoreApplication::translate("TCommandLine", "%1 or %2").arg(names, kindName(kind));
        else
            names = QCoreApplication::translate("TCommandLine", "%1, %2").arg(names, kindName(kind));
    }
    return names;
}

QString notAKind(const QString& name) {
    return QCoreApplication::translate("TCommandLine", "'%1' is not a kind of reminder (%2)").arg(name, kindNames());
}

// A field as it stands in the file, but a tab, another control byte and the backslash that begins an escape
// are written as \t, \xHH and \\: a line an editor wrote keeps its four fields on one line.
QByteArray escaped(QByteArrayView field) {
    QByteArray out;
    out.reserve(field.size());
    for (const char c : field) {
        const auto byte = uchar(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            out += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

// KIND, TIME, WHEN and MESSAGE, tab-separated, as the line stands in the file; with its number N first
// when one is given.
QByteArray listedFields(TReminderKind kind, int number, QByteArrayView time, QByteArrayView when,
                        QByteArrayView message) {
    return (number > 0 ? QByteArray::number(number) + '\t' : QByteArray()) + kindInfo(kind).name + '\t' +
           escaped(time) + '\t' + escaped(when) + '\t' + escaped(message) + '\n';
}

QByteArray listed(TReminderKind kind, const QByteArray& line, int number = 0) {
    const TReminderLineView parsed = splitLine(line);
    return listedFields(kind, number, parsed.TimeText, parsed.WhenText, parsed.MessageText);
}

// What keeps a message from being a line's; empty when nothing does. The page's field cannot take these
// characters either.
QString messageFault(const QString& message) {
    if (message.isEmpty())
        return QCoreApplication::translate("TCommandLine", "The message is empty");
    for (const QChar c : message) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return QCoreApplication::translate("TCommandLine", "A message is one line");
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QCoreApplication::translate("TCommandLine",
                                               "A message cannot hold tabs or control characters (it holds U+%1)")
                .arg(QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper());
    }
    return {};
}

// A line's moment in ISO 8601 forms for scripts: TIME as hh:mm:ss, WHEN as yyyy-mm-dd, a day name or a day
// of the month; a line that does not read as it stands.
QByteArray listedInIso(TReminderKind kind, const QByteArray& line, const TFormatSettings& fs, const QDate& today,
                       int number) {
    const TReminderLineView parsed = splitLine(line);
    const TLineMoment moment = readLineMoment(kind, parsed, fs, today);
    if (!moment.read())
        return listed(kind, line, number);
    const TFormatSettings& iso = TFormatSettings::iso8601();
    return listedFields(kind, number, toListText(TimeToStr(moment.time(), iso)),
                        toListText(writeWhen(kind, moment.when, iso)), parsed.MessageText);
}

// The when-part as the page's own fields give it: a date text, a day name, a day of the month. A date is read
// in any form a line may be in (ISO 8601 among them) and written in the lists' forms.
QString whenTextOf(TReminderKind kind, const QString& when, const TFormatSettings& fs, const QDate& today) {
    // A day's name or the last day in the user's language is taken too, and written as the lists keep it.
    const qint32 read = readWhen(kind, dayForList(kind, when), fs, today);
    if (read == TLineMoment::Unread)
        throw EConvertError(unreadWhenReason(kind, when));
    return writeWhen(kind, read, fs);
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
            for (int number = 1; const QByteArray& line : lists(kind).savedLines()) {
                const int shown = command.numbered ? number++ : 0;
                reply.out += command.iso ? listedInIso(kind, line, fs, today, shown) : listed(kind, line, shown);
            }
    return reply;
}

TCommandReply add(const QStringList& values, const std::function<TReminderList&(TReminderKind)>& lists,
                  const TFormatSettings& fs, const QDate& today) {
    const std::optional<TReminderKind> kind = kindNamed(values[0]);
    if (!kind)
        return badInput(notAKind(values[0]));
    const QString& message = values[3];
    if (const QString fault = messageFault(message); !fault.isEmpty())
        return badInput(fault);
    QByteArray line;
    try {
        const QString when = whenTextOf(*kind, values[1], fs, today);
        const std::optional<TTime> time = readLineTime(values[2], fs);
        if (!time)
            throw EConvertError(QCoreApplication::translate("TErrors", "'%1' is not a valid time").arg(values[2]));
        // "9.30" reads as 9:00:00.030 (after the decimal separator come milliseconds); a line keeps whole
        // seconds, so the time the user meant would be lost without a word.
        if (time->usecs() % 1'000'000 != 0)
            return badInput(
                QCoreApplication::translate(
                    "TCommandLine", "'%1' is not a valid time: it reads as %2, and a reminder keeps whole seconds")
                    .arg(values[2], time->toQTime().toString(QStringLiteral("HH:mm:ss.zzz"))));
        line = ComposeLine(toListText(TimeToStr(*time, fs)), toListText(when), toListText(message));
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
        return badInput(QCoreApplication::translate("TCommandLine", "There is no line %1 in the %2 list")
                            .arg(values[1], kindName(*kind)));
    // Lines are numbered as listed, a line under edit included; that one is the edit's to keep or drop.
    if (target.editOpen())
        return commandFailed(
            1, QCoreApplication::translate(
                   "TCommandLine", "The %1 list is being edited in Tickwell's main window; finish the edit first")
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

// A one-time line at now + the duration, added as --add adds one.
TCommandReply in(const QStringList& values, const std::function<TReminderList&(TReminderKind)>& lists,
                 const TFormatSettings& fs, const TDateTime& now) {
    const std::optional<qint64> seconds = readDuration(values[0]);
    if (!seconds)
        return badInput(QCoreApplication::translate(
                            "TCommandLine", "'%1' is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year)")
                            .arg(values[0]));
    const TDateTime at = laterBy(now, *seconds);
    const TFormatSettings& iso = TFormatSettings::iso8601();
    return add({kindName(rkOnce), DateToStr(at.date, iso), TimeToStr(at.time, iso), values[1]}, lists, fs, now.date);
}

// The next moments of the four lists: YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE, tab-separated, soonest first.
TCommandReply next(const QStringList& values, const std::function<TReminderList&(TReminderKind)>& lists,
                   const TFormatSettings& fs, const TDateTime& now) {
    constexpr qsizetype DefaultCount = 5;
    qsizetype count = DefaultCount;
    if (!values.isEmpty()) {
        bool ok = false;
        count = values[0].toLongLong(&ok);
        if (!ok || count < 1)
            return badInput(QCoreApplication::translate("TCommandLine", "'%1' is not a number of reminders (1 or more)")
                                .arg(values[0]));
    }
    TKindMoments moments;
    std::array<QList<QByteArray>, ReminderKindCount> lines;
    for (const TReminderKind kind : AllReminderKinds) {
        lines[kind] = lists(kind).savedLines();
        moments[kind] = readListMoments(kind, lines[kind], fs, now.date);
    }
    const TFormatSettings& iso = TFormatSettings::iso8601();
    TCommandReply reply;
    for (const TComingMoment& coming : comingMoments(moments, now, count))
        reply.out += toListText(DateToStr(coming.at.date, iso) + QLatin1Char('T') + TimeToStr(coming.at.time, iso)) +
                     '\t' + kindInfo(coming.kind).name + '\t' +
                     escaped(splitLine(lines[coming.kind].at(coming.position)).MessageText) + '\n';
    return reply;
}

// The length of the UTF-8 character at bytes[at]; 0 when the bytes there are none (RFC 3629: no overlong
// forms, no surrogates, nothing past U+10FFFF).
qsizetype utf8CharacterAt(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return at + i < bytes.size() ? uchar(bytes[at + i]) : 0; };
    const uchar lead = byte(0);
    if (lead < 0x80)
        return 1;
    const auto inRange = [](uchar c, uchar low, uchar high) { return c >= low && c <= high; };
    qsizetype length = 0;
    uchar low = 0x80, high = 0xbf; // the range of the second byte
    if (inRange(lead, 0xc2, 0xdf))
        length = 2;
    else if (inRange(lead, 0xe0, 0xef))
        length = 3, low = lead == 0xe0 ? 0xa0 : 0x80, high = lead == 0xed ? 0x9f : 0xbf;
    else if (inRange(lead, 0xf0, 0xf4))
        length = 4, low = lead == 0xf0 ? 0x90 : 0x80, high = lead == 0xf4 ? 0x8f : 0xbf;
    if (length == 0 || !inRange(byte(1), low, high))
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!inRange(byte(i), 0x80, 0xbf))
            return 0;
    return length;
}

// Why the bytes are not UTF-8 text, with them shown (each byte that is no character's as \xHH); empty when
// they are.
QString notUtf8(QByteArrayView bytes) {
    QByteArray shown;
    qsizetype first = -1;
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = utf8CharacterAt(bytes, at); length > 0) {
            shown += bytes.sliced(at, length);
            at += length;
            continue;
        }
        if (first < 0)
            first = at;
        shown += "\\x" + QByteArray::number(uchar(bytes[at]), 16).rightJustified(2, '0');
        ++at;
    }
    if (first < 0)
        return {};
    return QCoreApplication::translate("TCommandLine",
                                       "'%1' is not UTF-8 text, the lists' encoding: byte %2 of it is no character's")
        .arg(QString::fromUtf8(shown))
        .arg(first + 1);
}

QByteArray base64(const QByteArray& bytes) {
    return bytes.toBase64();
}

} // namespace

std::optional<qint64> readDuration(const QString& text) {
    // Nine digits a part keep the sum far from overflow; a year is the most a one-time line is set ahead by.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,9})h)?(?:(\\d{1,9})m)?(?:(\\d{1,9})s)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    constexpr qint64 MostSeconds = 366LL * 24 * 3600;
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (text.trimmed().isEmpty() || !match.hasMatch())
        return std::nullopt;
    const qint64 seconds =
        (match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60 + match.captured(3).toLongLong();
    if (seconds < 1 || seconds > MostSeconds)
        return std::nullopt;
    return seconds;
}

TCommandReply commandFailed(int exitCode, const QString& message) {
    return {exitCode, {}, (ErrorPrefix + errorBoxText(message) + QLatin1Char('\n')).toLocal8Bit(), std::nullopt};
}

std::variant<TCommand, TCommandReply> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // A word after one dash is one option, as Qt's own are (-reverse, -style): letters never run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "TCommandLine",
            "Tickwell, a desktop reminder utility. Without an option it starts, or brings the running "
            "Tickwell forward.\nKIND is %1, in any case. WHEN is a date (once, daily: the first day), a "
            "day of the week (weekly) or a day of the month, 1 to 31 or Last (monthly); TIME is a time; a time is "
            "kept in whole "
            "seconds. Dates and times are read in the forms of the lists, of the desktop, the C forms or ISO "
            "8601 (2027-03-10, 17:00). MESSAGE is one line without tabs or control characters; one that begins "
            "with a dash goes after --. N counts from 1, as --list --numbered shows the lines of a kind. DURATION "
            "is hours, minutes and seconds, each optional: 45s, 10m, 1h30m, 2h.\nQt's "
            "own options (-reverse, -style NAME, -platform NAME, ...) are passed on to Qt.\nExit codes: 0 done, "
            "1 failed, 2 bad input.")
            .arg(kindNames()));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("TCommandLine", "Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("TCommandLine", "Shows the version."));
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QCoreApplication::translate("TCommandLine",
                                    "[KIND]  Prints the lines of the lists (or of one kind), each as KIND, "
                                    "TIME, WHEN and MESSAGE separated by tabs; in a field, a tab, another "
                                    "control character and a backslash are printed as \\t, \\xHH and \\\\."));
    const QCommandLineOption numberedOption(
        QStringLiteral("numbered"),
        QCoreApplication::translate("TCommandLine",
                                    "With --list: prints each line's number in its kind first (the N of --remove)."));
    const QCommandLineOption addOption(
        QStringLiteral("add"),
        QCoreApplication::translate("TCommandLine", "KIND WHEN TIME MESSAGE  Adds a reminder and prints it."));
    const QCommandLineOption removeOption(
        QStringLiteral("remove"),
        QCoreApplication::translate("TCommandLine", "KIND N  Removes line N of a kind and prints it."));
    const QCommandLineOption isoOption(
        QStringLiteral("iso"),
        QCoreApplication::translate("TCommandLine", "With --list: prints each line's moment in ISO 8601 forms, TIME "
                                                    "as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name "
                                                    "(weekly) or a day of the month (monthly); a line that does not "
                                                    "read is printed as it stands."));
    const QCommandLineOption inOption(
        QStringLiteral("in"),
        QCoreApplication::translate("TCommandLine",
                                    "DURATION MESSAGE  Adds a one-time reminder at now plus DURATION and prints it."));
    const QCommandLineOption nextOption(
        QStringLiteral("next"),
        QCoreApplication::translate("TCommandLine",
                                    "[N]  Prints the next N moments of the lists (5 without N), soonest first, each as "
                                    "YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE separated by tabs."));
    const QCommandLineOption showOption(QStringLiteral("show"),
                                        QCoreApplication::translate("TCommandLine", "Opens the main window."));
    parser.addOptions({help, version, listOption, numberedOption, isoOption, addOption, removeOption, inOption,
                       nextOption, showOption});
    for (const char* name : ToolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : ToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            // "Missing value after '-style'."
            QString error = parser.errorText();
            if (error.endsWith(QLatin1Char('.')))
                error.chop(1);
            return usageError(error.left(1).toLower() + error.mid(1));
        }
        QString error = QCoreApplication::translate("TCommandLine", "unknown option '%1'")
                            .arg(typedOption(arguments, unknown.first()));
        if (parser.isSet(addOption) || parser.isSet(inOption))
            error = QCoreApplication::translate("TCommandLine", "%1 (a message that begins with a dash goes after --)")
                        .arg(error);
        return usageError(error);
    }
    if (parser.isSet(help)) {
        // The parser's own usage line knows neither the program's name before it runs nor the arguments.
        const QString text = parser.helpText();
        return TCommandReply{
            0,
            (QCoreApplication::translate("TCommandLine",
                                         "Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN "
                                         "TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | "
                                         "--next [N] | --show]") +
             text.mid(text.indexOf(QLatin1Char('\n'))))
                .toLocal8Bit(),
            {},
            std::nullopt};
    }
    if (parser.isSet(version))
        return TCommandReply{0, QByteArrayLiteral("Tickwell " TICKWELL_VERSION "\n"), {}, std::nullopt};

    const std::array<std::pair<const QCommandLineOption*, TCommand::TAction>, 6> actions{
        {{&listOption, TCommand::caList},
         {&addOption, TCommand::caAdd},
         {&removeOption, TCommand::caRemove},
         {&inOption, TCommand::caIn},
         {&nextOption, TCommand::caNext},
         {&showOption, TCommand::caShow}}};
    TCommand command;
    int chosen = 0;
    for (const auto& [option, action] : actions)
        if (parser.isSet(*option)) {
            command.action = action;
            ++chosen;
        }
    if (chosen > 1)
        return usageError(QCoreApplication::translate("TCommandLine",
                                                      "give one of --list, --add, --remove, --in, --next and --show"));
    command.numbered = parser.isSet(numberedOption);
    if (command.numbered && command.action != TCommand::caList)
        return usageError(QCoreApplication::translate("TCommandLine", "--numbered goes with --list"));
    command.iso = parser.isSet(isoOption);
    if (command.iso && command.action != TCommand::caList)
        return usageError(QCoreApplication::translate("TCommandLine", "--iso goes with --list"));
    command.values = parser.positionalArguments();
    const qsizetype count = command.values.size();
    const bool countOk = command.action == TCommand::caList || command.action == TCommand::caNext   ? count <= 1
                         : command.action == TCommand::caAdd                                        ? count == 4
                         : command.action == TCommand::caRemove || command.action == TCommand::caIn ? count == 2
                                                                                                    : count == 0;
    if (!countOk) {
        if (command.action == TCommand::caStart)
            return usageError(
                QCoreApplication::translate("TCommandLine", "unexpected argument '%1'").arg(command.values.first()));
        static const std::array<QString, 7> usage{QString(),
                                                  QStringLiteral("--show"),
                                                  QStringLiteral("--list [--numbered] [--iso] [KIND]"),
                                                  QStringLiteral("--add KIND WHEN TIME MESSAGE"),
                                                  QStringLiteral("--remove KIND N"),
                                                  QStringLiteral("--in DURATION MESSAGE"),
                                                  QStringLiteral("--next [N]")};
        return usageError(QCoreApplication::translate("TCommandLine", "usage: tickwell %1").arg(usage[command.action]));
    }
    return command;
}

std::variant<TCommand, TCommandReply> parseProgramArguments(const QByteArrayList& argv) {
    QStringList arguments;
    for (const QByteArray& argument : argv)
        arguments << QString::fromLocal8Bit(argument);
    std::variant<TCommand, TCommandReply> parsed = parseCommandLine(arguments);
    const TCommand* command = std::get_if<TCommand>(&parsed);
    if (!command || command->action == TCommand::caStart || command->action == TCommand::caShow)
        return parsed;
    for (qsizetype i = 1; i < argv.size(); ++i)
        if (command->values.contains(arguments[i]))
            if (const QString fault = notUtf8(argv[i]); !fault.isEmpty())
                return badInput(fault);
    return parsed;
}

TCommandReply runListCommand(const TCommand& command, const std::function<TReminderList&(TReminderKind)>& lists,
                             const TFormatSettings& fs, const TDateTime& now) {
    try {
        switch (command.action) {
        case TCommand::caList:
            return list(command, lists, fs, now.date);
        case TCommand::caAdd:
            return add(command.values, lists, fs, now.date);
        case TCommand::caRemove:
            return remove(command.values, lists);
        case TCommand::caIn:
            return in(command.values, lists, fs, now);
        case TCommand::caNext:
            return next(command.values, lists, fs, now);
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
    const TFormatSettings& iso = TFormatSettings::iso8601();
    if (kind && kindInfo(*kind).when == wkDate)
        if (const std::optional<QDate> date = readLineDate(values[1], fs, today))
            values[1] = DateToStr(*date, iso);
    // A fraction of a second is left for the program to refuse, as it would the caller's own text.
    if (const std::optional<TTime> time = readLineTime(values[2], fs); time && time->usecs() % 1'000'000 == 0)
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
