// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_keys.h"

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

// Section/ident access to one key of the per-user settings, stored as text in an INI file
// (~/.config/Orvanesoft/Tickwell.conf). A store lives for one handler: open, use, drop.
// Names are resolved without regard to case; a missing or unreadable value gives the caller's default.
// A value that is not text, and a settings file that is not a regular file or is larger than 1 MB (never
// opened, never written over), read as missing and are told once per run through takeReports(); writes
// into such a file fail until that report has been taken, and are dropped unsaid after.
// A store made on the stack writes its changes when it goes (the destructor throws ESettingsError when
// they cannot be written). A store made by Open() writes every change at once, so the error comes from
// the Write call: a std::unique_ptr cannot pass an error out of a destructor.
class TSettingsStore {
public:
    // keyPath below the per-user root, e.g. "Software\\Orvanesoft\\Tickwell\\Tray". Opening creates the key.
    explicit TSettingsStore(const QString& keyPath);
    ~TSettingsStore() noexcept(false); // syncs; a failed write throws ESettingsError
    TSettingsStore(const TSettingsStore&) = delete;
    TSettingsStore& operator=(const TSettingsStore&) = delete;

    static std::unique_ptr<TSettingsStore> Open(const QString& keyPath);

    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteBool(const QString& section, const QString& ident, bool value);

    // The same through a row of the key table; the store must be open on the row's group.
    int ReadInteger(const TIntegerKey& key) const { return ReadInteger(key, key.defaultValue); }
    int ReadInteger(const TIntegerKey& key, int current) const;
    QString ReadString(const TStringKey& key) const;
    bool ReadBool(const TBoolKey& key) const;
    void WriteInteger(const TIntegerKey& key, int value);
    void WriteString(const TStringKey& key, const QString& value);
    void WriteBool(const TBoolKey& key, bool value);

    // Writes pending changes now and throws ESettingsError when they cannot be written.
    void flush();

    // The problems met while reading since the last call ("Invalid data type for 'Interval'"), each once
    // per run. The handler guard shows them when its handler ends.
    static QStringList takeReports();

    // The INI file behind every store; tests point it into a temporary folder.
    static QString fileName();
    static void setFileNameForTesting(const QString& path);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
