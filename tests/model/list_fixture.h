// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_list.h"
#include "model/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTest>

// A list location the test can move, as the program folder may change between writes.
class TTestLocation final : public TListLocation {
public:
    explicit TTestLocation(QString folder) : folder(std::move(folder)) {}
    QString listFolder() const override { return folder; }
    QString folder;
};

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray crlfJoined(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}
