// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reminder_line.h"

#include <algorithm>

QByteArray ComposeLine(const QByteArray& timeText, const QByteArray& whenText, const QByteArray& messageText) {
    QByteArray line;
    line.reserve(timeText.size() + whenText.size() + messageText.size() + 3);
    line += timeText;
    line += '-';
    line += whenText;
    line += "--";
    line += messageText;
    return line;
}

TReminderLine ParseLine(const QByteArray& line) {
    const TReminderLineView parts = splitLine(line);
    return {parts.TimeText.toByteArray(), parts.WhenText.toByteArray(), parts.MessageText.toByteArray()};
}

TReminderLineView splitLine(QByteArrayView line) {
    // Splitting on the byte '-' is safe: in UTF-8 no byte of a multi-byte character is below 0x80.
    const qsizetype dash = line.indexOf('-');
    const qsizetype doubleDash = dash < 0 ? -1 : line.indexOf("--", dash);
    TReminderLineView parts;
    parts.TimeText = dash < 0 ? line : line.first(dash);
    if (dash < 0)
        parts.WhenText = line;
    else if (doubleDash < 0)
        parts.WhenText = line.sliced(dash + 1);
    else if (doubleDash > dash)
        parts.WhenText = line.sliced(dash + 1, doubleDash - dash - 1);
    // Without "--" the message is the line without its first character: a "--" not found stands at
    // position 0, and the message begins two places after it, positions counted from 1.
    const qsizetype messageStart = doubleDash < 0 ? 1 : doubleDash + 2;
    parts.MessageText = line.sliced(std::min(messageStart, line.size()));
    return parts;
}

QByteArray toListText(const QString& text) {
    return text.toLocal8Bit();
}

QString fromListText(QByteArrayView bytes) {
    return QString::fromLocal8Bit(bytes);
}
