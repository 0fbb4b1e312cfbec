// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include "model/errors.h"
#include "settings/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <exception>
#include <optional>

namespace {

QString& fileNameOverride() {
    static QString path;
    return path;
}

// Marks a group key that holds no section yet: the file format has no empty sections, and the key
// must exist from the moment it is opened. Sections live one level below, so it never meets one.
const QString CreatedMarker = QStringLiteral("Created");

QString joinPath(const QString& parent, const QString& name) {
    return parent.isEmpty() ? name : parent + QLatin1Char('/') + name;
}

// The groups below the program key; a path outside it keeps all its parts.
QStringList groupParts(const QString& keyPath) {
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QStringList program = QString(SettingsKeys::ProgramKey).split(QLatin1Char('\\'));
    if (parts.size() < program.size())
        return parts;
    for (qsizetype i = 0; i < program.size(); ++i)
        if (parts[i].compare(program[i], Qt::CaseInsensitive) != 0)
            return parts;
    return parts.mid(program.size());
}

// Whether a change of the file can reach the disk: the settings file is replaced through a new
// file in its folder, so both the folder and an existing file must be writable.
bool canWrite(const QString& path) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
    }
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.Tickwell-XXXXXX"));
    return probe.open();
}

ESettingsError failedToSetData(const QString& ident) {
    return ESettingsError(QStringLiteral("Failed to set data for '%1'").arg(ident));
}

ESettingsError failedToCreateKey(const QString& section) {
    return ESettingsError(QStringLiteral("Failed to create key %1").arg(section));
}

} // namespace

struct TSettingsStore::Impl {
    explicit Impl(const QString& path) : fileName(path), settings(path, QSettings::IniFormat) {}

    // An existing child found whatever its case, else the name as given.
    QString resolve(const QString& parent, const QString& name, bool asGroup, bool* found = nullptr) {
        if (!parent.isEmpty())
            settings.beginGroup(parent);
        const QStringList names = asGroup ? settings.childGroups() : settings.childKeys();
        if (!parent.isEmpty())
            settings.endGroup();
        for (const QString& existing : names) {
            if (existing.compare(name, Qt::CaseInsensitive) == 0) {
                if (found)
                    *found = true;
                return existing;
            }
        }
        if (found)
            *found = false;
        return name;
    }

    QString valuePath(const QString& section, const QString& ident) {
        const QString sectionPath = joinPath(group, resolve(group, section, true));
        return joinPath(sectionPath, resolve(sectionPath, ident, false));
    }

    std::optional<QString> read(const QString& section, const QString& ident) {
        const QVariant value = settings.value(valuePath(section, ident));
        if (!value.isValid())
            return std::nullopt;
        if (value.typeId() != QMetaType::QString)
            throw ESettingsError(QStringLiteral("Invalid data type for '%1'").arg(ident));
        return value.toString();
    }

    void write(const QString& section, const QString& ident, const QString& text) {
        bool sectionExists = false;
        const QString sectionPath = joinPath(group, resolve(group, section, true, &sectionExists));
        if (!canWrite(fileName))
            throw sectionExists ? failedToSetData(ident) : failedToCreateKey(section);
        settings.setValue(joinPath(sectionPath, resolve(sectionPath, ident, false)), text);
        if (!pending)
            pending = Pending{section, ident, sectionExists};
        if (writeThrough)
            sync();
    }

    // Writes what is pending; the error names the first change that did not reach the disk.
    void sync() {
        if (!pending)
            return;
        const Pending first = *pending;
        pending.reset();
        // The status sticks at its first error: a file that read with a format error can still be
        // written, and a write into a file that is not writable was refused before it got here.
        const QSettings::Status before = settings.status();
        settings.sync();
        const QSettings::Status after = settings.status();
        if (after == QSettings::AccessError || (before == QSettings::NoError && after != QSettings::NoError))
            throw first.sectionExisted ? failedToSetData(first.ident) : failedToCreateKey(first.section);
    }

    // Opening a key creates it, and with it the file that is the program key.
    void create() {
        if (!canWrite(fileName))
            return;
        if (group.isEmpty()) {
            QFile file(fileName);
            if (!file.exists())
                file.open(QIODevice::WriteOnly);
            return;
        }
        settings.beginGroup(group);
        const bool empty = settings.childGroups().isEmpty() && settings.childKeys().isEmpty();
        settings.endGroup();
        if (empty) {
            settings.setValue(joinPath(group, CreatedMarker), QString());
            settings.sync();
        }
    }

    struct Pending {
        QString section;
        QString ident;
        bool sectionExisted;
    };

    QString fileName;
    QSettings settings;
    QString group; // the key's path in the file, empty for the program key
    bool writeThrough = false;
    int uncaughtAtStart = std::uncaught_exceptions();
    std::optional<Pending> pending;
};

TSettingsStore::TSettingsStore(const QString& keyPath) : d(std::make_unique<Impl>(fileName())) {
    for (const QString& part : groupParts(keyPath))
        d->group = joinPath(d->group, d->resolve(d->group, part, true));
    d->create();
}

TSettingsStore::~TSettingsStore() noexcept(false) {
    // Never a second exception while one is already on its way out.
    if (std::uncaught_exceptions() > d->uncaughtAtStart) {
        try {
            d->sync();
        } catch (const ESettingsError&) {
        }
        return;
    }
    d->sync();
}

std::unique_ptr<TSettingsStore> TSettingsStore::Open(const QString& keyPath) {
    auto store = std::make_unique<TSettingsStore>(keyPath);
    store->d->writeThrough = true;
    return store;
}

int TSettingsStore::ReadInteger(const QString& section, const QString& ident, int defaultValue) const {
    const std::optional<QString> text = d->read(section, ident);
    if (!text)
        return defaultValue;
    return SettingsText::parseInteger(*text).value_or(defaultValue);
}

QString TSettingsStore::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const {
    return d->read(section, ident).value_or(defaultValue);
}

bool TSettingsStore::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
    const std::optional<QString> text = d->read(section, ident);
    if (!text)
        return defaultValue;
    return SettingsText::parseBool(*text).value_or(defaultValue);
}

void TSettingsStore::WriteInteger(const QString& section, const QString& ident, int value) {
    d->write(section, ident, SettingsText::fromInteger(value));
}

void TSettingsStore::WriteString(const QString& section, const QString& ident, const QString& value) {
    d->write(section, ident, value);
}

void TSettingsStore::WriteBool(const QString& section, const QString& ident, bool value) {
    d->write(section, ident, SettingsText::fromBool(value));
}

int TSettingsStore::ReadInteger(const TIntegerKey& key, int current) const {
    return ReadInteger(key.section, key.ident, current);
}

QString TSettingsStore::ReadString(const TStringKey& key) const {
    return ReadString(key.section, key.ident, key.defaultValue);
}

bool TSettingsStore::ReadBool(const TBoolKey& key) const {
    return ReadBool(key.section, key.ident, key.defaultValue);
}

void TSettingsStore::WriteInteger(const TIntegerKey& key, int value) {
    WriteInteger(key.section, key.ident, value);
}

void TSettingsStore::WriteString(const TStringKey& key, const QString& value) {
    WriteString(key.section, key.ident, value);
}

void TSettingsStore::WriteBool(const TBoolKey& key, bool value) {
    WriteBool(key.section, key.ident, value);
}

void TSettingsStore::flush() {
    d->sync();
}

QString TSettingsStore::fileName() {
    if (!fileNameOverride().isEmpty())
        return fileNameOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvanesoft/Tickwell.conf");
}

void TSettingsStore::setFileNameForTesting(const QString& path) {
    fileNameOverride() = path;
}
