// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include "model/errors.h"
#include "settings/settings_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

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

// Larger than any file this program writes by far; reading one costs the start seconds.
constexpr qint64 MaxFileSize = 1024 * 1024;

// The problems met while reading, each told once per run.
struct TReports {
    QList<std::pair<QString, QString>> pending; // what, message
    QSet<QString> told;
    QSet<QString> shown; // taken to be shown
    void add(const QString& what, const QString& message) {
        if (told.contains(what))
            return;
        told.insert(what);
        pending.append({what, message});
    }
    // Whether `what` is news: true the first time (and taken as shown, so a read's report of it is not
    // told again), false once told.
    bool tellNow(const QString& what) {
        if (shown.contains(what))
            return false;
        told.insert(what);
        shown.insert(what);
        pending.removeIf([&](const auto& report) { return report.first == what; });
        return true;
    }
    // Faults mended: should one come again, it is news again.
    void forgetStartingWith(const QString& prefix) {
        const auto starts = [&](const QString& what) { return what.startsWith(prefix); };
        told.removeIf(starts);
        shown.removeIf(starts);
    }
    QStringList take() {
        QStringList messages;
        // Read through a const list: a loop over a list that is not const copies it first (once a second).
        const QList<std::pair<QString, QString>> taken = std::exchange(pending, {});
        for (const auto& [what, message] : taken) {
            shown.insert(what);
            messages << message;
        }
        return messages;
    }
};

TReports& reports() {
    static TReports r;
    return r;
}

QString refusedFile(const QString& path) {
    return QStringLiteral("file ") + path;
}

// Why the file must be neither read nor replaced; empty when it can be used. Asked without opening
// it: opening a FIFO for reading waits for a writer.
QString unusableReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QCoreApplication::translate("TErrors", "The settings file %1 is not a regular file");
    if (info.size() > MaxFileSize)
        return QCoreApplication::translate("TErrors", "The settings file %1 is larger than 1 MB");
    return {};
}

QString refusalReport(const QString& path, const QString& reason) {
    return QCoreApplication::translate("TErrors", "%1: settings are read as their defaults and not saved")
        .arg(reason.arg(path));
}

// The most the file can grow by when `text` is stored under `path` (group/section/ident): the format
// escapes some characters of names and values, a non-ASCII one as up to 12 bytes, and a new section
// brings its header.
qint64 growthBound(const QString& path, const QString& text) {
    qint64 bytes = 16;
    for (const QChar c : path)
        bytes += 2 * (c.isLetterOrNumber() && c.unicode() < 0x80 ? 1 : c.unicode() < 0x80 ? 3 : 12);
    for (const QChar c : text)
        bytes += c.unicode() >= 0x20 && c.unicode() < 0x7f ? 2 : 6;
    return bytes;
}

// The lock file written beside the settings file while it is replaced.
constexpr qint64 LockFileRoom = 512;

// Why a change of the file cannot reach the disk; empty when it can. The settings file is replaced through
// a new file in its folder, so both the folder and an existing file must be writable, and the disk must
// hold the new file, up to `growth` bytes larger than the old one. A write that runs out of room part way
// would replace the file with its beginning and still report success.
QString whyNotWritable(const QString& path, qint64 growth) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        QFileInfo above(folder);
        while (!above.exists() && !above.isRoot())
            above.setFile(above.absolutePath());
        return above.isDir() ? QCoreApplication::translate("TErrors", "the folder %1 cannot be made").arg(folder)
                             : QCoreApplication::translate("TErrors", "%1 is not a folder").arg(above.filePath());
    }
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return file.errorString();
    }
    QTemporaryFile probe(folder + QStringLiteral("/.Tickwell-XXXXXX"));
    if (!probe.open())
        return QCoreApplication::translate("TErrors", "no file can be made in %1: %2").arg(folder, probe.errorString());
    const qint64 wanted = (info.exists() ? info.size() : 0) + growth + LockFileRoom;
    errno = 0;
    probe.write(QByteArray(wanted, '\n'));
    if (!probe.flush() || QFileInfo(probe.fileName()).size() != wanted)
        return errno != 0 ? qt_error_string(errno)
                          : QCoreApplication::translate("TErrors", "the disk has no room for it");
    return {};
}

bool canWrite(const QString& path, qint64 growth) {
    return whyNotWritable(path, growth).isEmpty();
}

// What a write failed to do, as the registry said it: the first change that did not reach the file.
QString failedChange(const QString& section, const QString& ident, bool sectionExisted) {
    return sectionExisted ? QCoreApplication::translate("TErrors", "Failed to set data for '%1'").arg(ident)
                          : QCoreApplication::translate("TErrors", "Failed to create key %1").arg(section);
}

// The key of a write fault of the file in the reports: told once, until a write succeeds again.
QString unwritableFile(const QString& path, const QString& reason) {
    return QStringLiteral("writing ") + path + QLatin1Char('\n') + reason;
}

// One key of the file, opened for one call: the group's names are indexed as the file holds them now.
struct TOpenKey {
    TOpenKey(const QString& path, const QString& keyPath)
        : fileName(path), keyPath(keyPath), group(groupParts(keyPath).join(QLatin1Char('/'))) {
        const QString reason = unusableReason(path);
        if (!reason.isEmpty()) {
            reports().add(refusedFile(path), refusalReport(path, reason));
            return;
        }
        settings.emplace(path, QSettings::IniFormat);
        index();
        group = spelled(group);
        create();
    }

    QStringList childrenOf(const QString& base, QStringList (QSettings::*children)() const) {
        if (base.isEmpty())
            return (*settings.*children)();
        settings->beginGroup(base);
        const QStringList names = (*settings.*children)();
        settings->endGroup();
        return names;
    }

    // The spellings in the file of the key's group path, each part matched whatever its case.
    QStringList groupSpellings() {
        QStringList found{QString()};
        for (const QString& part : group.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            QStringList next;
            for (const QString& base : std::as_const(found))
                for (const QString& child : childrenOf(base, &QSettings::childGroups))
                    if (child.compare(part, Qt::CaseInsensitive) == 0)
                        next << joinPath(base, child);
            found = next;
        }
        return found;
    }

    // Every name of the key's group found whatever its case. A name stored in more than one spelling is
    // read from all of them, the first found winning per value; a write folds them into one spelling.
    void index() {
        spelling.clear();
        winner.clear();
        indexed.clear();
        mixedSpellings = false;
        for (const QString& base : groupSpellings())
            for (const QString& key : childrenOf(base, &QSettings::allKeys))
                indexed << joinPath(base, key);
        for (const QString& raw : std::as_const(indexed)) {
            QString canonical;
            qsizetype from = 0;
            while (from <= raw.size()) {
                qsizetype slash = raw.indexOf(QLatin1Char('/'), from);
                if (slash < 0)
                    slash = raw.size();
                const QString lower = raw.left(slash).toLower();
                auto found = spelling.constFind(lower);
                if (found == spelling.constEnd())
                    found = spelling.insert(lower, joinPath(canonical, raw.mid(from, slash - from)));
                canonical = *found;
                from = slash + 1;
            }
            if (canonical != raw)
                mixedSpellings = true;
            const QString lower = raw.toLower();
            if (!winner.contains(lower))
                winner.insert(lower, raw);
        }
    }

    // A path in the file's existing spelling; parts not there yet keep the spelling given.
    QString spelled(const QString& path) const {
        const QStringList parts = path.split(QLatin1Char('/'));
        QString result;
        for (const QString& part : parts) {
            const QString candidate = joinPath(result, part);
            result = spelling.value(candidate.toLower(), candidate);
        }
        return result;
    }

    // A path just written, already in the file's spelling.
    void remember(const QString& path) {
        winner.insert(path.toLower(), path);
        for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0;
             slash = path.indexOf(QLatin1Char('/'), slash + 1))
            spelling.insert(path.left(slash).toLower(), path.left(slash));
        spelling.insert(path.toLower(), path);
    }

    void foldSpellings() {
        QHash<QString, QVariant> values;
        for (auto it = winner.constBegin(); it != winner.constEnd(); ++it)
            values.insert(it.key(), settings->value(it.value()));
        for (const QString& raw : std::as_const(indexed))
            settings->remove(raw);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            settings->setValue(spelled(it.key()), it.value());
        index();
    }

    std::optional<QString> read(const QString& section, const QString& ident) {
        if (!settings)
            return std::nullopt;
        const QString raw = winner.value(joinPath(joinPath(group, section), ident).toLower());
        if (raw.isEmpty())
            return std::nullopt;
        const QVariant value = settings->value(raw);
        if (value.typeId() != QMetaType::QString) {
            // Told once, then read as missing: one stray value costs no more than its own default.
            reports().add(fileName + QLatin1Char('/') + raw.toLower(),
                          QCoreApplication::translate("TErrors", "Invalid data type for '%1'").arg(ident));
            return std::nullopt;
        }
        return value.toString();
    }

    bool sectionExists(const QString& section) const {
        return settings && spelling.contains(joinPath(group, section).toLower());
    }

    // Only into a file that can take it (see whyNotWritable).
    void write(const QString& section, const QString& ident, const QString& text) {
        const bool existed = sectionExists(section);
        if (mixedSpellings)
            foldSpellings();
        const QString path = spelled(joinPath(joinPath(group, section), ident));
        settings->setValue(path, text);
        remember(path);
        if (!pending)
            pending = Pending{section, ident, existed};
    }

    // Writes what is pending; the first change that did not reach the disk when the write failed.
    std::optional<QString> sync() {
        if (!pending)
            return std::nullopt;
        const Pending first = *pending;
        pending.reset();
        // The status sticks at its first error: a file that read with a format error can still be
        // written, and a write into a file that is not writable was refused before it got here.
        const QSettings::Status before = settings->status();
        settings->sync();
        const QSettings::Status after = settings->status();
        if (after == QSettings::AccessError || (before == QSettings::NoError && after != QSettings::NoError))
            return failedChange(first.section, first.ident, first.sectionExisted);
        return std::nullopt;
    }

    // Opening a key creates it, and with it the file that is the program key.
    void create() {
        if (!settings)
            return;
        if (group.isEmpty()) {
            QFile file(fileName);
            if (!file.exists() && canWrite(fileName, 0))
                file.open(QIODevice::WriteOnly);
            return;
        }
        const QString marker = joinPath(group, CreatedMarker);
        if (!spelling.contains(group.toLower()) && canWrite(fileName, growthBound(marker, {}))) {
            settings->setValue(marker, QString());
            settings->sync();
            remember(marker);
        }
    }

    struct Pending {
        QString section;
        QString ident;
        bool sectionExisted;
    };

    QString fileName;
    QString keyPath;
    std::optional<QSettings> settings; // none when the file must not be touched
    QHash<QString, QString> spelling;  // a lower-case path, or a prefix of one, to its spelling in the file
    QHash<QString, QString> winner;    // a lower-case value path to the stored path that is read
    QStringList indexed;               // the stored paths below the key, in every spelling
    bool mixedSpellings = false;
    QString group; // the key's path in the file, empty for the program key
    std::optional<Pending> pending;
};

} // namespace

TSettingsStore::TSettingsStore(QString fileName) : m_fileName(std::move(fileName)) {}

QString TSettingsStore::userFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvanesoft/Tickwell.conf");
}

int TSettingsStore::read(const TIntegerKey& key, int current) const {
    const std::optional<QString> text = TOpenKey(m_fileName, key.group).read(key.section, key.ident);
    if (!text)
        return current;
    return SettingsText::parseInteger(*text).value_or(current);
}

bool TSettingsStore::read(const TBoolKey& key, bool current) const {
    const std::optional<QString> text = TOpenKey(m_fileName, key.group).read(key.section, key.ident);
    if (!text)
        return current;
    return SettingsText::parseBool(*text).value_or(current);
}

QString TSettingsStore::read(const TStringKey& key, const QString& current) const {
    return TOpenKey(m_fileName, key.group).read(key.section, key.ident).value_or(current);
}

void TSettingsStore::write(const TSettingsChanges& changes) {
    // One opened key per group, in the order the changes name them.
    std::vector<std::unique_ptr<TOpenKey>> keys;
    auto keyOf = [&](const QString& group) -> TOpenKey& {
        for (const auto& key : keys)
            if (key->keyPath == group)
                return *key;
        return *keys.emplace_back(std::make_unique<TOpenKey>(m_fileName, group));
    };
    qint64 growth = 0;
    for (const TSettingsChanges::TChange& change : changes.m_changes) {
        keyOf(change.group);
        growth +=
            growthBound(groupParts(change.group).join(QLatin1Char('/')) + change.section + change.ident, change.text);
    }
    if (changes.m_changes.isEmpty())
        return;
    const TSettingsChanges::TChange& first = changes.m_changes.front();
    const QString firstFailed =
        failedChange(first.section, first.ident, keyOf(first.group).sectionExists(first.section));
    // Said once, with why, the first time; the writes meanwhile are dropped unsaid, not a box at every hide
    // of the main window, and an exit is not held up by them.
    const auto failed = [](const QString& what, const QString& message) {
        if (reports().tellNow(what))
            throw ESettingsError(message);
    };
    const auto cannotBeWritten = [this](const QString& change, const QString& reason) {
        return QCoreApplication::translate(
                   "TErrors", "%1: the settings file %2 cannot be written (%3); settings are not saved until it can be")
            .arg(change, m_fileName, reason);
    };
    // Asked once for all the changes, and never of a file that must not be touched (a FIFO would hold the
    // call for good).
    if (const QString refusal = unusableReason(m_fileName); !refusal.isEmpty()) {
        QString report = refusalReport(m_fileName, refusal);
        return failed(refusedFile(m_fileName), QCoreApplication::translate("TErrors", "%1: %2")
                                                   .arg(firstFailed, report.replace(0, 1, report[0].toLower())));
    }
    if (const QString reason = whyNotWritable(m_fileName, growth); !reason.isEmpty())
        return failed(unwritableFile(m_fileName, reason), cannotBeWritten(firstFailed, reason));
    for (const TSettingsChanges::TChange& change : changes.m_changes)
        keyOf(change.group).write(change.section, change.ident, change.text);
    for (const auto& key : keys)
        if (const std::optional<QString> change = key->sync()) {
            const QString reason = QCoreApplication::translate("TErrors", "its new contents did not reach it");
            return failed(unwritableFile(m_fileName, reason), cannotBeWritten(*change, reason));
        }
    reports().forgetStartingWith(unwritableFile(m_fileName, QString()));
    reports().forgetStartingWith(refusedFile(m_fileName));
}

QStringList TSettingsStore::takeReports() {
    return reports().take();
}

bool TSettingsStore::hasReports() {
    return !reports().pending.isEmpty();
}

TSettingsChanges& TSettingsChanges::set(const TIntegerKey& key, int value) {
    return set(TStringKey{key.group, key.section, key.ident, {}}, SettingsText::fromInteger(value));
}

TSettingsChanges& TSettingsChanges::set(const TBoolKey& key, bool value) {
    return set(TStringKey{key.group, key.section, key.ident, {}}, SettingsText::fromBool(value));
}

TSettingsChanges& TSettingsChanges::set(const TStringKey& key, const QString& value) {
    m_changes.append({key.group, key.section, key.ident, value});
    return *this;
}
