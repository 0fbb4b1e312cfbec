// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// A text a page holds for the rest of the program rather than shows (the day references editDayStr and
// editMonthStr, the wave files edtReminderSound ...), found under that name.
class THeldText final : public QObject {
    Q_OBJECT
public:
    THeldText(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

    const QString& text() const { return m_text; }
    void setText(const QString& text) {
        if (text == m_text)
            return;
        m_text = text;
        emit changed(m_text);
    }

signals:
    void changed(const QString& text);

private:
    QString m_text;
};
