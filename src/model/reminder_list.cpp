// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reminder_list.h"

#include "model/errors.h"
#include "model/folder_sync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace {

QString fullPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The system's words for why an operation on file failed; errno was cleared before it.
QString reasonOf(const QFileDevice& file) {
    const int reason = errno;
    return reason ? qt_error_string(reason) : file.errorString();
}

} // namespace

QList<QByteArray> parseListFile(const QByteArray& data) {
    QList<QByteArray> lines;
    const char* bytes = data.constData();
    const qsizetype size = data.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(QByteArray(bytes + start, i - start));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(QByteArray(bytes + start, size - start));
    return lines;
}

QByteArray composeListFile(const QList<QByteArray>& lines) {
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray data;
    data.reserve(size);
    for (const QByteArray& line : lines)
        data.append(line).append("\r\n");
    return data;
}

namespace {

// A save's temporary file: the list's name, a dot and six ASCII letters or digits. Checked by hand: this
// runs at every start, and a pattern (or a folder listing's name filter) would bring up the regular
// expression engine and its memory for the rest of the run.
bool isSaveFileOf(QStringView candidate, QLatin1String listName) {
    constexpr qsizetype SuffixLength = 6;
    if (candidate.size() != listName.size() + 1 + SuffixLength || !candidate.startsWith(listName) ||
        candidate[listName.size()] != u'.')
        return false;
    const QStringView suffix = candidate.last(SuffixLength);
    return std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

} // namespace

QStringList removeStraySaveFiles(const QString& folder) {
    QStringList removed;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = entries.fileName();
        const bool stray = std::any_of(AllReminderKinds.begin(), AllReminderKinds.end(), [&](TReminderKind kind) {
            return isSaveFileOf(name, QLatin1String(kindInfo(kind).listFileName));
        });
        if (stray && isOwnRegularFile(path) && QFile::remove(path))
            removed << path;
    }
    return removed;
}

TReminderList::TReminderList(TReminderKind kind, const TListLocation& location) : m_kind(kind), m_location(location) {}

QString TReminderList::fileName() const {
    return QString::fromLatin1(kindInfo(m_kind).listFileName);
}

QString TReminderList::filePath() const {
    return QDir(m_location.listFolder()).filePath(fileName());
}

void TReminderList::Add(const QByteArray& line) {
    m_lines.append(line);
    noteChange({TLineChange::Inserted, Count() - 1});
}

void TReminderList::Delete(int position) {
    Q_ASSERT(position >= 0 && position < Count());
    m_lines.removeAt(position);
    if (m_heldLine && position < m_heldPosition)
        --m_heldPosition;
    noteChange({TLineChange::Removed, position});
}

void TReminderList::Move(int from, int to) {
    Q_ASSERT(from >= 0 && from < Count() && to >= 0 && to < Count());
    m_lines.move(from, to);
    noteChange({TLineChange::Moved, from, to});
    // The held line keeps its neighbours: a line moving across its place shifts it by one.
    if (m_heldLine && from < m_heldPosition && to >= m_heldPosition)
        --m_heldPosition;
    else if (m_heldLine && from >= m_heldPosition && to < m_heldPosition)
        ++m_heldPosition;
}

void TReminderList::clear() {
    m_lines.clear();
    m_heldPosition = 0;
    noteNewLines();
}

void TReminderList::noteChange(TLineChange change) {
    // A view that fell further behind than this fills itself anew, which costs no more.
    constexpr size_t KeptChanges = 64;
    m_changes.push_back({++m_revision, std::move(change)});
    if (m_changes.size() > KeptChanges) {
        m_changesKnownAfter = m_changes.front().revision;
        m_changes.pop_front();
    }
}

void TReminderList::noteNewLines() {
    m_changes.clear();
    m_changesKnownAfter = ++m_revision;
}

std::optional<QList<TReminderList::TLineChange>> TReminderList::changesSince(quint64 revision) const {
    if (revision < m_changesKnownAfter)
        return std::nullopt;
    QList<TLineChange> changes;
    for (const TNotedChange& noted : m_changes)
        if (noted.revision > revision)
            changes.append(noted.change);
    return changes;
}

void TReminderList::LoadFromFile(const QString& path) {
    const QString full = fullPath(path);
    QFile file(path);
    QByteArray data;
    QString reason;
    const QFileInfo info(path);
    // Only a regular file is read: a pipe or a device in its place would wait for ever or never end.
    if (!info.exists())
        reason = qt_error_string(ENOENT);
    else if (info.isDir())
        reason = qt_error_string(EISDIR);
    else if (!info.isFile())
        reason = QCoreApplication::translate("TErrors", "not a regular file");
    else {
        errno = 0;
        if (file.open(QIODevice::ReadOnly))
            data = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError)
            reason = reasonOf(file);
    }
    if (!reason.isEmpty()) {
        m_mirroredPath.clear();
        m_readFailed = true;
        throw EFOpenError(QCoreApplication::translate("TErrors", "Cannot open file %1: %2").arg(full, reason));
    }
    m_mirroredPath = full;
    m_readFailed = false;
    stampMirrored(path, data);
    QList<QByteArray> lines = parseListFile(data);
    if (m_heldLine) {
        // The file holds the held line at its place when a save ran during the edit.
        if (m_heldPosition < lines.size() && lines.at(m_heldPosition) == *m_heldLine)
            lines.removeAt(m_heldPosition);
        m_heldPosition = qMin(m_heldPosition, int(lines.size()));
    }
    // A file that holds what the list holds (as after every save) changes nothing a view shows.
    if (lines != m_lines) {
        m_lines = std::move(lines);
        noteNewLines();
    } else if (m_heldLine) {
        ++m_revision; // the held line's place may have moved
    }
}

// A file that is gone holds nothing to protect.
bool TReminderList::mirrors(const QString& path) const {
    return m_mirroredPath == fullPath(path) || !QFileInfo::exists(path);
}

bool TReminderList::changedOutside(const QString& path) const {
    if (m_mirroredPath != fullPath(path))
        return true;
    const QFileInfo info(path);
    // A file deleted outside holds nothing that a write could lose.
    if (!info.exists())
        return false;
    if (!m_mirroredStamp || !info.isFile() || info.size() != m_mirroredStamp->size)
        return true;
    if (info.lastModified().toMSecsSinceEpoch() == m_mirroredStamp->modifiedMSecs)
        return false;
    // Written again since, perhaps with the same bytes (a sync, a touch): only other bytes are a change.
    QFile file(path);
    return !file.open(QIODevice::ReadOnly) || qHash(file.readAll()) != m_mirroredStamp->digest;
}

void TReminderList::stampMirrored(const QString& path, const QByteArray& data) {
    m_mirroredStamp = TFileStamp{data.size(), QFileInfo(path).lastModified().toMSecsSinceEpoch(), qHash(data)};
}

void TReminderList::refuseIfChangedOutside(const QString& path) {
    const QString full = fullPath(path);
    if (m_mirroredPath != full || !changedOutside(path))
        return;
    load();
    throw EFChangedOutsideError(QCoreApplication::translate("TErrors",
                                                            "The file %1 was changed outside Tickwell, so this change "
                                                            "was not made; nothing was lost: the list shows the "
                                                            "file as it is now")
                                    .arg(full));
}

bool TReminderList::reloadIfChangedOutside() {
    if (!changedOutside(filePath()))
        return false;
    load();
    return true;
}

QList<QByteArray> TReminderList::savedLines() const {
    if (!m_heldLine)
        return m_lines;
    QList<QByteArray> lines = m_lines;
    lines.insert(qMin(m_heldPosition, Count()), *m_heldLine);
    return lines;
}

void TReminderList::SaveToFile(const QString& path) {
    const QString full = fullPath(path);
    if (!mirrors(path)) {
        // With no line of its own the list has nothing to lose: the file stays as it is.
        if (savedLines().isEmpty())
            return;
        throw EFCreateError(m_readFailed
                                ? QCoreApplication::translate(
                                      "TErrors", "Cannot create file %1: it could not be read and is kept as it is")
                                      .arg(full)
                                : QCoreApplication::translate(
                                      "TErrors", "Cannot create file %1: it has not been read and is kept as it is")
                                      .arg(full));
    }
    refuseIfChangedOutside(path);
    const QByteArray data = composeListFile(savedLines());
    QSaveFile file(path);
    // Unbuffered, so that a failing write reports the system's reason (no space, file too large).
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(
            QCoreApplication::translate("TErrors", "Cannot create file %1: %2").arg(full, reasonOf(file)));
    errno = 0;
    if (file.write(data) != data.size() || !file.commit())
        throw EFCreateError(
            QCoreApplication::translate("TErrors", "Cannot create file %1: %2").arg(full, reasonOf(file)));
    m_mirroredPath = full;
    m_readFailed = false;
    stampMirrored(path, data);
    syncFolder(QFileInfo(path).absolutePath());
}

bool TReminderList::fileExists() const {
    return QFileInfo::exists(filePath());
}

void TReminderList::load() {
    const QString path = filePath();
    if (QFileInfo::exists(path)) {
        LoadFromFile(path);
    } else {
        clear();
        m_mirroredPath = fullPath(path);
        m_readFailed = false;
        m_mirroredStamp.reset();
    }
}

void TReminderList::save() {
    SaveToFile(filePath());
}

bool TReminderList::deleteFile() {
    const QString path = filePath();
    refuseIfChangedOutside(path);
    if (!mirrors(path) || (QFileInfo::exists(path) && !QFile::remove(path)))
        return false;
    m_mirroredPath = fullPath(path);
    m_mirroredStamp.reset();
    return true;
}

void TReminderList::takeOutForEdit(int position) {
    Q_ASSERT(position >= 0 && position < Count());
    // A second edit without an end puts the first line back rather than losing it.
    if (m_heldLine) {
        const int back = qMin(m_heldPosition, Count());
        m_lines.insert(back, *m_heldLine);
        noteChange({TLineChange::Inserted, back});
        if (position >= back)
            ++position;
    }
    m_heldLine = m_lines.takeAt(position);
    m_heldPosition = position;
    noteChange({TLineChange::Removed, position});
}

void TReminderList::endEdit() {
    if (m_heldLine)
        ++m_revision;
    m_heldLine.reset();
    m_heldPosition = -1;
}

void TReminderList::putBackHeldLine() {
    if (m_heldLine) {
        const int back = qMin(m_heldPosition, Count());
        m_lines.insert(back, *m_heldLine);
        noteChange({TLineChange::Inserted, back});
    }
    endEdit();
}

bool removeLine(TReminderList& list, int position) {
    if (position < 0 || position >= list.Count())
        return false;
    list.Delete(position);
    list.save();
    return true;
}

bool removeAllLines(TReminderList& list, TConfirmation& confirmation) {
    if (!confirmation.confirm(
            QCoreApplication::translate("TReminderKind", kindInfo(list.kind()).removeAllConfirmation)))
        return false;
    // A file that cannot be deleted is read back, so the list shows what is still on disk.
    if (list.deleteFile()) {
        // A line under edit goes too, or the next save would bring it back alone.
        list.endEdit();
        list.clear();
    } else
        list.LoadFromFile(list.filePath());
    return true;
}

namespace {

bool moveAndSave(TReminderList& list, int from, int to) {
    list.Move(from, to);
    list.save();
    return true;
}

bool validPosition(const TReminderList& list, int position) {
    return position >= 0 && position < list.Count();
}

} // namespace

bool moveLineUp(TReminderList& list, int position) {
    return validPosition(list, position) && position > 0 && moveAndSave(list, position, position - 1);
}

bool moveLineDown(TReminderList& list, int position) {
    return validPosition(list, position) && position < list.Count() - 1 && moveAndSave(list, position, position + 1);
}

bool moveLineToTop(TReminderList& list, int position) {
    return validPosition(list, position) && position > 0 && moveAndSave(list, position, 0);
}

bool moveLineToBottom(TReminderList& list, int position) {
    return validPosition(list, position) && position < list.Count() - 1 &&
           moveAndSave(list, position, list.Count() - 1);
}

bool saveAdded(TReminderList& list, const std::optional<QByteArray>& added) {
    try {
        list.save();
        return false;
    } catch (const EFChangedOutsideError&) {
        // Nothing to make again after an OK that added nothing: the file's lines are shown, as they are.
        if (added) {
            list.Add(*added);
            list.save();
        }
        return true;
    }
}
