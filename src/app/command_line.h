// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

// What a start was asked to do on its command line.
struct TCommand {
    enum TAction { caStart, caShow, caList, caAdd, caRemove, caIn, caNext };
    TAction action = caStart;
    // The arguments after the option: KIND, WHEN, TIME, MESSAGE; KIND, N; DURATION, MESSAGE; [N]
    QStringList values;
    bool numbered = false; // --list: each line's number first
    bool iso = false;      // --list: each line's moment in ISO 8601 forms
};

// What a command prints and the exit code it ends with (0 done, 1 failed, 2 bad input).
struct TCommandReply {
    int exitCode = 0;
    QByteArray out;
    QByteArray err;
    // The list a command changed, so a running program can show it.
    std::optional<TReminderKind> changed;
};

// A failed command's reply: the message as the error box would show it, on its own line.
TCommandReply commandFailed(int exitCode, const QString& message);

// Parses the program's arguments (the program name first). --help, --version and a usage error (an unknown
// option among them) end at once with their reply. The toolkit's own options (-reverse, -style X, …) are
// accepted and left in the arguments for Qt.
std::variant<TCommand, TCommandReply> parseCommandLine(const QStringList& arguments);

// The program's arguments as they came (argv), decoded as the toolkit decodes them and parsed as above. A
// value of a list command that is not text in the lists' encoding (UTF-8) is bad input: the page can only
// ever write text, and stored it would read back with U+FFFD in place of its bytes.
std::variant<TCommand, TCommandReply> parseProgramArguments(const QByteArrayList& argv);

// The list, add, remove, in and next commands on the four lists, at the clock's `now`. Add, Remove and In save
// the list at once; when the save fails, list and file stay as they were. An open edit in the main window is
// left alone.
TCommandReply runListCommand(const TCommand& command, const std::function<TReminderList&(TReminderKind)>& lists,
                             const TFormatSettings& fs, const TDateTime& now);

// A duration as --in takes it: hours, minutes and seconds, each optional, in this order ("45s", "10m",
// "1h30m", "2h"); nullopt when it is none or not more than nothing.
std::optional<qint64> readDuration(const QString& text);

// The arguments to hand to the running program: an --add's WHEN and TIME as this caller reads them (in fs,
// the caller's own language among them), written in ISO 8601, which the running program reads in any
// language; what does not read goes as it was given, for the running program to refuse.
QStringList requestArguments(const TCommand& command, const QStringList& arguments, const TFormatSettings& fs,
                             const QDate& today);

// A command as one line of the instance socket and back, and its reply; nullopt for bytes that are none.
QByteArray encodeCommandRequest(const QStringList& arguments);
std::optional<QStringList> decodeCommandRequest(const QByteArray& line);
QByteArray encodeCommandReply(const TCommandReply& reply);
std::optional<TCommandReply> decodeCommandReply(const QByteArray& line);
