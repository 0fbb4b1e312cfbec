// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Lines are kept as the bytes that stand in the list file (the locale's 8-bit encoding, UTF-8 on usual
// systems, where "-" is never part of a multi-byte character).
struct TReminderLine {
    QByteArray TimeText;
    QByteArray WhenText;
    QByteArray MessageText;
};

// TimeText "-" WhenText "--" MessageText; checks nothing.
QByteArray ComposeLine(const QByteArray& timeText, const QByteArray& whenText, const QByteArray& messageText);
// Splits by the first "-" and the first "--"; total over every text.
TReminderLine ParseLine(const QByteArray& line);
// The same parts without copies, viewing into line.
struct TReminderLineView {
    QByteArrayView TimeText;
    QByteArrayView WhenText;
    QByteArrayView MessageText;
};
TReminderLineView splitLine(QByteArrayView line);

// Conversions between the list files' bytes and the texts shown and typed.
QByteArray toListText(const QString& text);
QString fromListText(QByteArrayView bytes);
