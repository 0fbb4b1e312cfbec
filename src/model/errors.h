// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The program's errors. Each carries the text the user sees in the standard error box.
class ETickwellError : public std::exception {
public:
    explicit ETickwellError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// "'%s' is not a valid time", "'%s' is not a valid date"
class EConvertError : public ETickwellError {
    using ETickwellError::ETickwellError;
};

// File errors; the message names the full path ("Cannot create file %s", "Cannot open file %s").
class EFileError : public ETickwellError {
    using ETickwellError::ETickwellError;
};
class EFCreateError : public EFileError {
    using EFileError::EFileError;
};
class EFOpenError : public EFileError {
    using EFileError::EFileError;
};
// A list file changed by someone else since the list last read or wrote it: not written over. The note is
// what else the user is to know (where a removed file's lines were kept), told in the message too.
class EFChangedOutsideError : public EFileError {
public:
    explicit EFChangedOutsideError(const QString& message, QString note = {})
        : EFileError(message), m_note(std::move(note)) {}
    const QString& note() const noexcept { return m_note; }

private:
    QString m_note;
};
// A list file that another writer is still writing, or whose lock another writer holds, for longer than a
// save waits: nothing was changed.
class EFBusyError : public EFileError {
    using EFileError::EFileError;
};

// Settings store failures ("Failed to set data for '%s'", "Failed to create key %s", "Invalid data type for '%s'").
class ESettingsError : public ETickwellError {
    using ETickwellError::ETickwellError;
};
