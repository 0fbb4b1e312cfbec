// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reminder_list.h"

#include "model/errors.h"
#include "model/folder_sync.h"
#include "model/list_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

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
    m_settling.reset();
    stampMirrored(path, data);
    QList<QByteArray> lines = parseListFile(data);
    m_mirroredLines = lines;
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

bool TReminderList::differsFromMirrored(const TFileState& state, const std::function<QByteArray()>& readBytes) const {
    // Removed outside: a change when there was a file to remove (a list never saved has none).
    if (!state.exists)
        return m_mirroredStamp.has_value();
    if (!m_mirroredStamp || !state.regular || state.size != m_mirroredStamp->size)
        return true;
    if (state.modifiedNs == m_mirroredStamp->modifiedNs && state.inode == m_mirroredStamp->inode)
        return false;
    // Written again since, perhaps with the same bytes (a sync, a touch): only other bytes are a change.
    return qHash(readBytes()) != m_mirroredStamp->digest;
}

bool TReminderList::changedOutside(const QString& path) const {
    if (m_mirroredPath != fullPath(path))
        return true;
    return differsFromMirrored(fileStateAt(path), [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    });
}

void TReminderList::stampMirrored(const QString& path, const QByteArray& data) {
    // The size is the bytes': a writer that appended since the write shows as a change.
    const TFileState state = fileStateAt(path);
    m_mirroredStamp = TFileStamp{data.size(), state.modifiedNs, state.inode, qHash(data)};
}

namespace {

// An outside writer is taken to be done after this long without a change; an empty file, as an editor leaves
// it between truncating and writing, after longer; a save waits for it this long at most.
constexpr qint64 QuietMSecs = 1'000;
constexpr qint64 EmptyQuietMSecs = 3'000;
constexpr qint64 SettleWaitMSecs = 5'000;
// A lock is held for one save: milliseconds, a large list on a slow network folder seconds.
constexpr int LockWaitMSecs = 10'000;

qint64 monotonicMSecs() {
    return QDeadlineTimer::current().deadline();
}

} // namespace

qint64 TReminderList::msecsUntilSettled(const TFileState& state) {
    if (!state.exists)
        return 0;
    const qint64 now = monotonicMSecs();
    if (!m_settling || m_settling->state != state)
        m_settling = TSettling{state, now};
    const qint64 quiet = state.size == 0 ? EmptyQuietMSecs : QuietMSecs;
    // By the file's time, unless it lies ahead of ours (another machine's clock): then as watched from here.
    const qint64 age = (QDateTime::currentMSecsSinceEpoch() * 1'000'000 - state.modifiedNs) / 1'000'000;
    const qint64 byTime = age >= 0 ? quiet - age : quiet;
    const qint64 byWatch = quiet - (now - m_settling->sinceMSecs);
    return qMax<qint64>(0, qMin(byTime, byWatch));
}

qint64 TReminderList::msecsUntilSettled() {
    return msecsUntilSettled(fileStateAt(filePath()));
}

bool TReminderList::waitUntilSettled(const std::function<TFileState()>& state) {
    const QDeadlineTimer deadline(SettleWaitMSecs);
    for (;;) {
        const qint64 wait = msecsUntilSettled(state());
        if (wait == 0)
            return true;
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(qBound<qint64>(qint64(1), wait, qint64(50))));
    }
}

TReminderList::THolding::THolding(TReminderList& list, TListLock& lock) : m_list(list) {
    if (!lock.lock(LockWaitMSecs))
        throw EFBusyError(QCoreApplication::translate(
                              "TErrors", "The file %1 is being saved by another Tickwell (it holds %2), so this "
                                         "change was not made; try again in a moment")
                              .arg(fullPath(list.filePath()), lock.lockPath()));
    m_list.m_saveLock = &lock;
}

TReminderList::THolding::~THolding() {
    m_list.m_saveLock = nullptr;
}

void TReminderList::refuseIfChangedOutside(const QString& path) {
    if (m_mirroredPath != fullPath(path) || !changedOutside(path))
        return;
    refuseAfterReading(path);
}

void TReminderList::refuseAfterReading(const QString& path, bool waitToSettle) {
    const QString full = fullPath(path);
    // A file as a cooperating writer left it is whole: nothing to wait for.
    const bool whole = m_saveLock && m_saveLock->lastWritten() == fileStateAt(path);
    if (waitToSettle && !whole && !waitUntilSettled([&path] { return fileStateAt(path); }))
        throw EFBusyError(QCoreApplication::translate(
                              "TErrors", "The file %1 is still being written by another program, so this change "
                                         "was not made; try again when it is done")
                              .arg(full));
    load();
    // What the read found to tell (where a removed file's lines are kept) goes with the refusal, which tells it.
    const QString note = takeNotes().join(QLatin1Char(' '));
    if (!note.isEmpty())
        throw EFChangedOutsideError(QCoreApplication::translate("TErrors", "%1 So this change was not made").arg(note),
                                    note);
    throw EFChangedOutsideError(
        (QFileInfo::exists(path)
             ? QCoreApplication::translate("TErrors",
                                           "The file %1 was changed outside Tickwell, so this change was not made; "
                                           "nothing was lost: the list shows the file as it is now")
             : QCoreApplication::translate("TErrors",
                                           "The file %1 was removed outside Tickwell, so this change was not made; "
                                           "nothing was lost: the list shows the file as it is now"))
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

namespace {

// A new file beside path with the bytes that are to replace it, flushed to disk; removed unless put in its place.
class TNewFile {
public:
    TNewFile(const QString& path, const QByteArray& data) : m_path(path) {
        errno = 0;
        m_written = writeFileBeside(path, data, fileMode(path));
        if (m_written.isEmpty())
            throw EFCreateError(QCoreApplication::translate("TErrors", "Cannot create file %1: %2")
                                    .arg(fullPath(path), qt_error_string(errno)));
    }
    ~TNewFile() {
        if (!m_written.isEmpty())
            QFile::remove(m_written);
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    // In one step, and only while path is still the file `expected` is the state of (none: no file). Throws
    // EFCreateError when it cannot; Changed, leaving path as it was, when path became another file meanwhile.
    TPutInPlace putInPlace(const TFileState& expected) {
        const TPutInPlace put = ::putInPlace(m_written, m_path, expected);
        const int reason = errno;
        if (put == TPutInPlace::Failed)
            throw EFCreateError(QCoreApplication::translate("TErrors", "Cannot create file %1: %2")
                                    .arg(fullPath(m_path), qt_error_string(reason)));
        if (put == TPutInPlace::Done) {
            m_written.clear();
            syncFolder(QFileInfo(m_path).absolutePath());
        }
        return put;
    }

private:
    QString m_path;
    QString m_written;
};

TPutInPlace writeInPlace(const QString& path, const QByteArray& data, const TFileState& expected) {
    return TNewFile(path, data).putInPlace(expected);
}

} // namespace

void TReminderList::SaveToFile(const QString& path) {
    const QString full = fullPath(path);
    // A link is followed, as an editor's save does: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    const QString target = !info.isSymLink()                     ? path
                           : !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath()
                                                                 : info.symLinkTarget();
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
    TListLock lock(target);
    const THolding holding(*this, lock);
    refuseIfChangedOutside(path);
    const QList<QByteArray> lines = savedLines();
    const QByteArray data = composeListFile(lines);
    TNewFile written(target, data);
    // The last look before the file is replaced: still the one this list holds. It stays open across the
    // replacing: a writer that still has it open writes on into it, which shows in it afterwards.
    QFile replaced(path);
    TFileState checked;
    if (fileStateAt(path).regular && replaced.open(QIODevice::ReadOnly))
        checked = fileStateOf(replaced.handle());
    // A list that mirrors no file here yet (its folder moved) replaces none.
    const bool same =
        fileStateAt(path) == checked && (m_mirroredPath == full ? !differsFromMirrored(checked,
                                                                                       [&replaced] {
                                                                                           replaced.seek(0);
                                                                                           return replaced.readAll();
                                                                                       })
                                                                : !checked.exists);
    // Another file in its place after the look (an editor's save) is not replaced either.
    if (!same || written.putInPlace(checked) == TPutInPlace::Changed)
        refuseAfterReading(path);
    m_mirroredPath = full;
    m_readFailed = false;
    stampMirrored(path, data);
    m_mirroredLines = lines;
    lock.recordWritten(fileStateAt(path));
    if (!checked.exists)
        return;
    const TFileState late = fileStateOf(replaced.handle());
    if (late.size == checked.size && late.modifiedNs == checked.modifiedNs)
        return;
    // Someone wrote into the old file after the last look: what it holds now is an outside change that the
    // rename took from its place. It goes back there, unless the place changed again since (then it is kept
    // beside it), and the save is refused as for any outside change.
    waitUntilSettled([&replaced] { return fileStateOf(replaced.handle()); });
    replaced.seek(0);
    const QByteArray outside = replaced.readAll();
    if (!changedOutside(path) && writeInPlace(target, outside, fileStateAt(path)) == TPutInPlace::Done) {
        lock.recordWritten(fileStateAt(path));
        refuseAfterReading(path, false); // settled already: the bytes are the other writer's, put back by us
    }
    m_notes << QCoreApplication::translate("TErrors",
                                           "What another program wrote into %1 while Tickwell saved it is kept in %2.")
                   .arg(full, keepBackup(parseListFile(outside)));
    refuseAfterReading(path);
}

QString TReminderList::keepBackup(const QList<QByteArray>& lines) {
    const QByteArray data = composeListFile(lines);
    // Never over an earlier backup with other lines: the first free name, or one that holds these already.
    for (int number = 1;; ++number) {
        const QString backup =
            filePath() + QStringLiteral(".bak") + (number > 1 ? QLatin1Char('.') + QString::number(number) : QString());
        const TFileState state = fileStateAt(backup);
        if (state.exists) {
            QFile file(backup);
            if (!state.regular || state.size != data.size() || !file.open(QIODevice::ReadOnly) ||
                file.readAll() != data)
                continue;
        } else if (writeInPlace(backup, data, state) == TPutInPlace::Changed) {
            continue; // made by someone else meanwhile
        }
        return fullPath(backup);
    }
}

bool TReminderList::fileExists() const {
    return QFileInfo::exists(filePath());
}

void TReminderList::load() {
    const QString path = filePath();
    if (QFileInfo::exists(path)) {
        LoadFromFile(path);
        return;
    }
    const QString full = fullPath(path);
    // Removed outside: its lines are not written back by themselves, and not lost either.
    if (m_mirroredStamp && m_mirroredPath == full && !m_mirroredLines.isEmpty())
        m_notes << QCoreApplication::translate(
                       "TErrors", "The file %1 was removed outside Tickwell, and the list is empty now; its "
                                  "last lines are kept in %2.")
                       .arg(full, keepBackup(m_mirroredLines));
    clear();
    m_mirroredPath = full;
    m_readFailed = false;
    m_mirroredStamp.reset();
    m_mirroredLines.clear();
    m_settling.reset();
}

void TReminderList::save() {
    SaveToFile(filePath());
}

bool TReminderList::deleteFile() {
    const QString path = filePath();
    TListLock lock(path);
    const THolding holding(*this, lock);
    refuseIfChangedOutside(path);
    if (!mirrors(path) || (QFileInfo::exists(path) && !QFile::remove(path)))
        return false;
    m_mirroredPath = fullPath(path);
    m_mirroredStamp.reset();
    m_mirroredLines.clear();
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

std::optional<std::pair<QByteArray, int>> TReminderList::takeHeldLine() {
    std::optional<std::pair<QByteArray, int>> held;
    if (m_heldLine)
        held.emplace(*m_heldLine, m_heldPosition);
    endEdit();
    return held;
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

namespace {

// Saves after an Add; when the file changed outside, its lines are read, `replaced` (the line under edit) taken
// out of them where it still stands, and the Add made again. Each round reads a file changed anew.
bool saveAddedOver(TReminderList& list, const std::optional<QByteArray>& added,
                   const std::optional<std::pair<QByteArray, int>>& replaced) {
    constexpr int Rounds = 5;
    for (int round = 1;; ++round) {
        try {
            list.save();
            return round > 1;
        } catch (const EFChangedOutsideError& refusal) {
            if (round == Rounds)
                throw;
            // A note went with the refusal, which is not shown: it is told later.
            if (!refusal.note().isEmpty())
                list.addNote(refusal.note());
            if (replaced) {
                const QList<QByteArray>& lines = list.lines();
                const int at = replaced->second < lines.size() && lines.at(replaced->second) == replaced->first
                                   ? replaced->second
                                   : int(lines.indexOf(replaced->first));
                if (at >= 0)
                    list.Delete(at);
            }
            // Nothing to make again after an OK that added nothing: the file's lines are shown, as they are.
            if (!added)
                return true;
            list.Add(*added);
        }
    }
}

} // namespace

bool saveAdded(TReminderList& list, const std::optional<QByteArray>& added) {
    return saveAddedOver(list, added, std::nullopt);
}

bool saveReplacingEdit(TReminderList& list, const QByteArray& added) {
    const std::optional<std::pair<QByteArray, int>> edited = list.takeHeldLine();
    try {
        return saveAddedOver(list, added, edited);
    } catch (const EFBusyError&) {
        // Nothing was read or written: the edit is open again, its line held at its place.
        if (edited) {
            const int back = qMin(edited->second, list.Count());
            list.Add(edited->first);
            list.Move(list.Count() - 1, back);
            list.takeOutForEdit(back);
        }
        throw;
    }
}
