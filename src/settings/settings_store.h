// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_keys.h"

#include <QList>
#include <QString>
#include <QStringList>

// Values collected to be written together by TSettingsStore::write, as the main window does on hide.
class TSettingsChanges {
public:
    TSettingsChanges& set(const TIntegerKey& key, int value);
    TSettingsChanges& set(const TBoolKey& key, bool value);
    TSettingsChanges& set(const TStringKey& key, const QString& value);

private:
    friend class TSettingsStore;
    struct TChange {
        QString group;
        QString section;
        QString ident;
        QString text;
    };
    QList<TChange> m_changes;
};

// The per-user settings, stored as text in one INI file (~/.config/Orvanesoft/Tickwell.conf). Made once
// for its file and handed to whoever reads or writes a setting; every value is reached through a row of
// the key table, which names its group, so a value is always looked for in the group it lives in.
// Nothing is cached: each call opens the file afresh, so a change made outside is seen at the next read.
// Names are resolved without regard to case; a missing or unreadable value gives the row's default (or
// the caller's current value). A value that is not text, and a settings file that is not a regular file
// or is larger than 1 MB (never opened, never written over), read as missing and are told once per run
// through takeReports(). A write that cannot reach the file (such a file, a read-only or unreadable one, no
// folder for it, a full disk) throws ESettingsError naming the change, the file and why, once: while that
// fault lasts, later writes are dropped unsaid (a refused file's report is then told too). Otherwise a
// write has reached the file when it returns.
class TSettingsStore {
public:
    explicit TSettingsStore(QString fileName);

    // Where the program keeps its settings for this user.
    static QString userFileName();
    const QString& fileName() const { return m_fileName; }

    // Reading the group of a key creates that group, as opening a key always has.
    int read(const TIntegerKey& key) const { return read(key, key.defaultValue); }
    int read(const TIntegerKey& key, int current) const;
    bool read(const TBoolKey& key) const { return read(key, key.defaultValue); }
    bool read(const TBoolKey& key, bool current) const;
    QString read(const TStringKey& key) const { return read(key, key.defaultValue); }
    QString read(const TStringKey& key, const QString& current) const;

    void write(const TIntegerKey& key, int value) { write(TSettingsChanges().set(key, value)); }
    void write(const TBoolKey& key, bool value) { write(TSettingsChanges().set(key, value)); }
    void write(const TStringKey& key, const QString& value) { write(TSettingsChanges().set(key, value)); }
    // Several values in one go: the file is written once, and the error names the first change that did
    // not reach it.
    void write(const TSettingsChanges& changes);

    // The problems met while reading since the last call ("Invalid data type for 'Interval'"), each once
    // per run. The handler guard shows them when its handler ends.
    static QStringList takeReports();
    // Whether takeReports() has anything to give: a test that costs nothing after every handler.
    static bool hasReports();

private:
    QString m_fileName;
};
