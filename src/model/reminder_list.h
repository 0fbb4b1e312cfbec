// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/folder_sync.h"
#include "model/list_lock.h"
#include "model/reminder_kind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

// The list file format: a line ends at CR, LF or CR LF, a last line without an end is still a line;
// every line is written with CR LF after it.
QList<QByteArray> parseListFile(const QByteArray& bytes);
QByteArray composeListFile(const QList<QByteArray>& lines);

// Removes what saves ended before their rename left beside the four list files: only files named as a
// save names its temporary file ("Message.lst." and six letters or digits), only the user's own regular
// files. Returns the removed paths.
QStringList removeStraySaveFiles(const QString& folder);

// Where the list files lie. Asked anew at every read, write and delete of a list file.
class TListLocation {
public:
    virtual ~TListLocation() = default;
    virtual QString listFolder() const = 0;
};

// Asks the user to confirm Remove All; the window implements it with its message box.
class TConfirmation {
public:
    virtual ~TConfirmation() = default;
    virtual bool confirm(const QString& question) = 0;
};

// The ordered lines of one kind, mirrored in its list file. The list in memory is the live data.
class TReminderList {
public:
    TReminderList(TReminderKind kind, const TListLocation& location);

    TReminderKind kind() const { return m_kind; }
    QString fileName() const; // the bare name, "Message.lst" ...
    QString filePath() const; // formed anew from the location

    int Count() const { return int(m_lines.size()); }
    const QByteArray& line(int position) const { return m_lines.at(position); }
    const QList<QByteArray>& lines() const { return m_lines; }
    // Changes with every change of the lines or of the held line, so a view or an index over
    // savedLines() knows when it is out of date.
    quint64 revision() const { return m_revision; }
    // One change of lines(), so that a view can follow the list row by row.
    struct TLineChange {
        enum TType { Inserted, Removed, Moved } type;
        int row;     // the row inserted, removed or moved
        int to = -1; // where a moved row went
    };
    // The changes of lines() after the given revision, oldest first; nullopt when they are not all known
    // (the lines were read anew or cleared, or many changes came since): the view is then filled anew.
    std::optional<QList<TLineChange>> changesSince(quint64 revision) const;

    void Add(const QByteArray& line);
    void Delete(int position);
    void Move(int from, int to);
    void clear();

    // Replaces all lines by the file's. Throws EFOpenError and keeps the lines when the file cannot be read.
    void LoadFromFile(const QString& path);
    // Writes all lines whole and atomically (a new file beside it, flushed, put in its place in one step,
    // folder synced), holding the list's lock (TListLock). Throws EFCreateError naming the file and leaves the old
    // file whole when it cannot.
    // An existing file is written over only when it is the one this list mirrors (read by it, found
    // absent by its load, or written by it): whatever kept a load from happening, a file never read is
    // never lost to the lines in memory (a list with no line leaves it as it is; one with lines throws).
    // A file changed by someone else since this list last read or wrote it is not written over either: the
    // list reads it instead (once it has settled) and EFChangedOutsideError says so; a file removed outside
    // is such a change. The file is checked again right before the rename, and once more after it: a
    // writer that still had the old file open and wrote into it meanwhile gets its bytes put back, and the
    // save is refused as for any outside change. A file still being written after a few seconds, or a lock
    // held as long: EFBusyError, and nothing is written.
    void SaveToFile(const QString& path);
    // How long to leave the list's file alone before reading it: 0 when it may be read now. An outside writer
    // is taken to be done when the file has not changed for a second (by its time, or watched from here when
    // the clocks disagree); an empty file, as an editor leaves it between truncating and writing, for three.
    qint64 msecsUntilSettled();
    // Whether someone else changed the list's own file (or removed it) since the list last read or wrote it.
    bool changedOutside() const { return changedOutside(filePath()); }
    // Reads the list's own file again when someone else changed it (or it was never read); true when read.
    bool reloadIfChangedOutside();
    // What the user is to be told about the list's file besides errors (where a removed file's lines were
    // kept), each once: taken by whoever tells it.
    QStringList takeNotes() { return std::exchange(m_notes, {}); }
    void addNote(const QString& note) { m_notes << note; }

    // The list's own file, at filePath().
    bool fileExists() const;
    void load(); // empty list, then LoadFromFile when the file exists
    void save(); // SaveToFile(filePath())
    // True when no file is left; a file this list does not mirror is kept; changed outside: as a save.
    bool deleteFile();

    // A line taken out for editing: while an edit is open, every save writes it back at its old place
    // (kept between the same neighbours as lines are removed and moved), so nothing is lost if the program
    // ends before OK or Cancel. A read while the edit is open takes the held line out of the lines read.
    void takeOutForEdit(int position);
    void endEdit();
    // Ends the edit and gives the held line, with the place it was held at.
    std::optional<std::pair<QByteArray, int>> takeHeldLine();
    // Ends the edit with the held line back at its place, as Cancel wants it before reading the file back:
    // a read that fails then keeps it.
    void putBackHeldLine();
    bool editOpen() const { return m_heldLine.has_value(); }
    // The lines as a save writes them: with the held line back at its place while an edit is open.
    QList<QByteArray> savedLines() const;

private:
    struct TFileStamp;
    bool mirrors(const QString& path) const;
    bool changedOutside(const QString& path) const;
    // Whether the file in the given state (its bytes read by readBytes when needed) is another than the stamp's.
    bool differsFromMirrored(const TFileState& state, const std::function<QByteArray()>& readBytes) const;
    qint64 msecsUntilSettled(const TFileState& state);
    // Waits, within a bound, until state() has settled; false when it did not.
    bool waitUntilSettled(const std::function<TFileState()>& state);
    // When someone else changed the file since: waits until it settles, reads it and throws
    // EFChangedOutsideError (EFBusyError when it does not settle).
    void refuseIfChangedOutside(const QString& path);
    [[noreturn]] void refuseAfterReading(const QString& path, bool waitToSettle = true);
    // The lines a removed file held, kept beside it; returns the backup's path. Throws EFCreateError.
    QString keepBackup(const QList<QByteArray>& lines);

    TReminderKind m_kind;
    const TListLocation& m_location;
    QList<QByteArray> m_lines;
    std::optional<QByteArray> m_heldLine;
    int m_heldPosition = -1;
    QString m_mirroredPath;    // the full path of the file the lines came from or went to; empty for none
    bool m_readFailed = false; // the last read failed (for the error's wording)
    // The file as last read or written, told apart from another's write by its size, time and inode, or when
    // those changed by a digest of its bytes (a copy would double the memory of a long list); nullopt for none.
    struct TFileStamp {
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        size_t digest = 0;
    };
    std::optional<TFileStamp> m_mirroredStamp;
    // Its lines, sharing their bytes with the list's: what a removed file held.
    QList<QByteArray> m_mirroredLines;
    void stampMirrored(const QString& path, const QByteArray& data);
    // A changed file as first seen in this state, on the monotonic clock: for telling when it settled.
    struct TSettling {
        TFileState state;
        qint64 sinceMSecs = 0;
    };
    std::optional<TSettling> m_settling;
    // The list's lock while a save or a delete holds it, which then reads what the last holder wrote.
    class THolding {
    public:
        THolding(TReminderList& list, TListLock& lock); // waits for it; EFBusyError when that takes too long
        ~THolding();
        THolding(const THolding&) = delete;
        THolding& operator=(const THolding&) = delete;

    private:
        TReminderList& m_list;
    };
    TListLock* m_saveLock = nullptr;
    QStringList m_notes;
    void noteChange(TLineChange change);
    void noteNewLines();

    quint64 m_revision = 0;
    struct TNotedChange {
        quint64 revision;
        TLineChange change;
    };
    std::deque<TNotedChange> m_changes;
    quint64 m_changesKnownAfter = 0; // every change of lines() after this revision is in m_changes
};

// The list commands. Each writes the file only when the list changed; position is the selected line
// (-1 for none). They return whether the list changed. When the write fails the change stays in memory
// and the file error is thrown.
bool removeLine(TReminderList& list, int position);
bool removeAllLines(TReminderList& list, TConfirmation& confirmation);
bool moveLineUp(TReminderList& list, int position);
bool moveLineDown(TReminderList& list, int position);
bool moveLineToTop(TReminderList& list, int position);
bool moveLineToBottom(TReminderList& list, int position);
// Saves the list after an Add (added: the line just added, if any). When the file changed outside since it
// was last read or written, its lines are read and the Add, being clear on any lines, is made again on
// them. Returns true when the lines were read anew.
bool saveAdded(TReminderList& list, const std::optional<QByteArray>& added);
// Saves the list after OK ended its open edit with the line just added: that line replaces the one under
// edit. The edit ends with the save. When the file changed outside meanwhile, the edited line is taken out
// of the lines read where it still stands (at its old place first), and the new line added to them: the
// edited line is replaced when it is still in the file and added when it is gone, never both. On EFBusyError
// the edit is open again as before and the added line still last, for the caller to take out.
bool saveReplacingEdit(TReminderList& list, const QByteArray& added);
