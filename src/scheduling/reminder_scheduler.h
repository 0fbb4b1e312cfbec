// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "scheduling/alert_presenter.h"
#include "scheduling/alert_text.h"
#include "scheduling/due_tests.h"
#include "scheduling/scheduling_window.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Every scan over the four lists: the exact-time checks, the interval repeat, the start-up catch-up and
// the Test buttons. Holds no timer of its own; the main window's timers call in, the second's checks
// with the clock as the timer read it.
//
// Each kind remembers the last second it has checked, so every second of a day is checked exactly once
// per kind however irregular the ticks, even while a box of the same kind is open (a nested tick checks
// only the seconds after the ones its outer scan took). Every call may run nested inside a box opened
// by another call. A line whose date or time text does not convert is skipped; at the end of a scan the
// lines of one list found so are reported in one box (how many and the first), each line once per run.
class TReminderScheduler {
public:
    // The exact checks start with the second in which the scheduler is created.
    TReminderScheduler(const TClock& clock, const TFormatSettings& fs, TSchedulingWindow& window,
                       TAlertPresenter& presenter);

    // The first scan of a second: the clock labels (while shown), the day rollover when the date changed,
    // then the one-time check.
    void clockTick(const TDateTime& now);
    // The weekly, daily and monthly scans of a second (and rkOnce from clockTick): the seconds since the
    // kind's last check, in list order. Rolls the day over first when the date changed.
    void CheckAtTick(TReminderKind kind, const TDateTime& now);
    // A second's scan of the kind in the plain case where nothing can come of it, done without reading a
    // line: the seconds since the kind's last check follow on the same day, the day is rolled over
    // already, nothing is to be reported, the clock labels (one-time kind) are hidden, and the list is empty or its
    // index, up to date, has no line at those seconds that may be due on the day. Takes those seconds and returns true
    // then, as CheckAtTick (or clockTick) would have done; otherwise does nothing and returns false.
    // Inline: the window asks it for each kind every second.
    bool passQuietSecond(TReminderKind kind, const TDateTime& now) noexcept {
        TCheckedUpTo& checked = m_checked[kind];
        const int nowSecond = now.time.wholeSeconds();
        if (now.date != m_rolledOver || now.date != checked.date || nowSecond <= checked.second ||
            m_unread[kind].count != 0 || (kind == rkOnce && m_window.clockLabelsShown()))
            return false;
        const TReminderList& list = listOf(kind);
        if ((list.Count() != 0 || list.editOpen()) && !indexIsQuiet(kind, checked.second + 1, nowSecond, now.date))
            return false;
        checked.second = nowSecond;
        return true;
    }
    // Once a run, when a line of an up-to-date index may fall due within the next seconds of the day:
    // the presenter prepares its first box. Reads no line.
    void prepareForComingAlerts(const TDateTime& now) {
        if (!m_alertsPrepared &&
            std::any_of(m_lists.begin(), m_lists.end(), [](const TReminderList* list) { return list->Count() != 0; }))
            prepareForAlertsOfIndexes(now);
    }
    // The interval repeat: one-time lines of today whose time has come, with aoIntervalRepeat.
    void repeatTick();
    // Once at start, after the lists are loaded: weekly, daily, monthly, then one-time. The kinds it
    // covers hand the seconds from its start time on to the exact checks, so nothing is shown by both.
    void CatchUpMissed();
    // Every line of the kind's list with aoTest, whatever its time; a line out for editing is not in it.
    void TestAlerts(TReminderKind kind);
    // The kind's sound when it is on and a file is set, then the box; returns when the box is closed.
    void RaiseAlert(TReminderKind kind, const QString& alertText);

private:
    // The last second of a day that a kind has checked; -1 when none of that day yet.
    struct TCheckedUpTo {
        QDate date;
        int second = -1;
        // Seconds of wall time, for ordering and distances.
        qint64 position() const { return date.toJulianDay() * 86'400 + second; }
    };
    // Where a kind had checked up to before the clock was set back by days, and the monotonic time then.
    struct TMarkBeforeSetBack {
        TCheckedUpTo upTo;
        qint64 monotonicMSecs = 0;
    };
    // One run of seconds of one day, with the day references that hold for it (none: the held ones).
    struct TSecondRange {
        QDate date;
        int first = 0;
        int last = -1;
        std::optional<TDayReferences> refs;
    };
    // One line of the index with what its tests need, read when the index was built: the second of the
    // day whose time text its TimeText is (a 12-hour text without AM/PM has two, and two entries), the time
    // its TimeText reads as, and a key of its WhenText (the date of a one-time or daily line as a Julian day,
    // UnreadableDay when it does not convert; a hash for weekly and monthly lines), so that lines of other
    // seconds and days are passed over by compares.
    struct TIndexedLine {
        int position = 0;
        qint32 second = -1; // none: no second has this time text
        qint32 msecs = -1;  // none: TimeText does not convert
        qint32 whenKey = 0;
    };
    // The forms the index's readings depend on.
    struct TReadingForm {
        QString longTimeFormat;
        QString shortDateFormat;
        QChar dateSeparator;
        QChar timeSeparator;
        QChar decimalSeparator;
        QString am;
        QString pm;
        int year = 0; // two-number dates and short years read relative to it
        static TReadingForm of(const TFormatSettings& fs, int year);
        // Compared at every tick: texts still shared with the settings are equal without reading them.
        bool sameAs(const TFormatSettings& fs, int year) const;
        friend bool operator==(const TReadingForm&, const TReadingForm&) = default;
    };
    // Seconds from..through of a day at which no line of a kind's index may be due (a weekly or monthly line
    // of any day counts), as far as it was read ahead.
    struct TQuietSpan {
        QDate date;
        int from = 0;
        int through = -1;
        bool covers(const QDate& day, int first, int last) const {
            return date == day && from <= first && last <= through;
        }
    };
    // A kind's lines (with a held line at its place) for one revision of the list, grouped by the second of
    // their time text into buckets of 2^shift seconds; a tick reads only the lines of its seconds whose day
    // may match. Brought up to date at the first check after a change.
    struct TLineIndex {
        bool built = false;
        quint64 revision = 0;
        qsizetype count = 0; // lines indexed
        bool held = false;   // a held line was among them
        TReadingForm form;
        QDate formDay; // the day whose year the form has
        int shift = 0;
        std::vector<int> bucketStart; // lines of bucket k: grouped[bucketStart[k] .. bucketStart[k + 1])
        std::vector<TIndexedLine> grouped;
        std::vector<TIndexedLine> unnamed; // lines whose time text names no second (the catch-up reads them)
        std::vector<TIndexedLine> pending; // appended since the lines were grouped, in list order
        TQuietSpan quiet;                  // none after every change of the index
    };
    // What a time text reads as: its seconds of the day (up to two) and its time.
    struct TTimeReading {
        std::array<qint32, 2> seconds{-1, -1};
        qint32 msecs = -1;
    };
    // The settings a time text's reading depends on.
    struct TTimeForm {
        QString longTimeFormat;
        QChar timeSeparator;
        QChar decimalSeparator;
        QString am;
        QString pm;
        friend bool operator==(const TTimeForm&, const TTimeForm&) = default;
    };

    // At most the end of yesterday and today; held in place, as a tick with nothing to do should cost nothing.
    struct TSecondRanges {
        std::array<TSecondRange, 2> items;
        size_t count = 0;
        void push_back(const TSecondRange& range) { items[count++] = range; }
        size_t size() const { return count; }
        TSecondRange* begin() { return items.data(); }
        TSecondRange* end() { return items.data() + count; }
    };
    TSecondRanges takeSecondsUpTo(TReminderKind kind, const TDateTime& now);
    // A clock set back by days and then set right again goes on after what was checked before, no
    // further than the monotonic time since allows: a clock that was ahead and truly corrected still
    // checks the later day when it comes.
    void resumeAfterSetBack(TReminderKind kind, const TDateTime& now);
    // The seconds of the day before date that the kind has not checked yet, if that day is its last one.
    std::optional<TSecondRange> uncheckedEndOfDayBefore(TReminderKind kind, const QDate& date) const;
    TDayReferences heldDayReferences() const;
    void ensureRolledOver(const QDate& today);
    void checkRange(TReminderKind kind, const TSecondRange& range);
    // The kind's index over the lines a scan sees (linesFor, not the Test's), its dates read as on today.
    const TLineIndex& lineIndex(TReminderKind kind, const QDate& today);
    // Whether the kind's index holds the list as it is, read with the forms of today.
    bool indexIsFresh(TReminderKind kind, const QDate& today) const;
    TTimeReading readTime(QByteArrayView timeText) const;
    static void groupPending(TLineIndex& index);
    // The catch-up's lines of a kind to be tested, in list order.
    std::vector<int> catchUpCandidates(TReminderKind kind, const TCatchUpContext& context);
    // The lines whose second lies in first..last (all lines, the unnamed too, when first is -1) and that
    // pass, as (position, second) in list order; a line found at two seconds comes once, with the first.
    template <typename Passes>
    static std::vector<std::pair<int, int>> indexedLines(const TLineIndex& index, int first, int last,
                                                         const Passes& passes);
    // passQuietSecond for a list with lines: whether its index is up to date and no line of it at seconds
    // first..last may be due on the date (any weekly or monthly line counts).
    bool indexIsQuiet(TReminderKind kind, int first, int last, const QDate& date) noexcept;
    // prepareForComingAlerts once a list has lines.
    void prepareForAlertsOfIndexes(const TDateTime& now);
    // Whether a line of the kind's up-to-date index at seconds first..last may be due on the date: a
    // one-time or daily line by its date; a weekly or monthly one by the held day.
    bool indexedLineMayBeDue(TReminderKind kind, int first, int last, const QDate& date) const;
    // The end of the quiet span of the kind's up-to-date index from second first of the date: the second
    // before its next line that may be due on the date (any weekly or monthly line), the day's last second
    // when none; not beyond the buckets of about QuietReadAhead lines.
    int quietThrough(TReminderKind kind, int first, const QDate& date) const;
    // Visits the lines whose second lies in first..last (all, the unnamed too, when first is -1), in the
    // index's order.
    template <typename Visit>
    static void visitIndexed(const TLineIndex& index, int first, int last, const Visit& visit);
    // The lines a scan of the occasion sees: the list's own for the Test, with a line out for editing
    // back at its place for every other occasion.
    QList<QByteArray> linesFor(TReminderKind kind, TAlertOccasion occasion) const;
    // Visits the lines from the top, each line as it stood at the start exactly once.
    void forEachLine(TReminderKind kind, TAlertOccasion occasion,
                     const std::function<void(const QByteArray& line)>& visit);
    // Runs a due test; a conversion error counts as not due and is noted for the list's report, once per
    // line and run.
    bool dueOrReported(TReminderKind kind, const QByteArray& line, const std::function<bool()>& test);
    // One box for the lines of the kind noted since its last report.
    void reportUnreadLines(TReminderKind kind);
    // Raises the line's alert unless the line has left the list meanwhile; a box that opens well after the
    // line's due moment says when it was due.
    void raiseLine(TReminderKind kind, TAlertOccasion occasion, const QByteArray& line, const QByteArray& messageText,
                   const std::optional<TDateTime>& due = std::nullopt);
    // The exact checks of a kind go on from firstExactSecond of date; never moves back.
    void handOverAt(TReminderKind kind, const QDate& date, int firstExactSecond);

    const TClock& m_clock;
    const TFormatSettings& m_fs;
    TSchedulingWindow& m_window;
    TAlertPresenter& m_presenter;
    // The window's lists, which stay for the whole run.
    std::array<const TReminderList*, ReminderKindCount> m_lists{};
    const TReminderList& listOf(TReminderKind kind) const { return *m_lists[kind]; }
    std::array<TCheckedUpTo, ReminderKindCount> m_checked;
    std::array<std::optional<TMarkBeforeSetBack>, ReminderKindCount> m_markBeforeSetBack;
    std::array<TLineIndex, ReminderKindCount> m_indexes;
    TTimeForm m_readingsForm;
    QHash<QByteArray, TTimeReading> m_readings; // by time text
    QDate m_rolledOver;
    bool m_alertsPrepared = false;
    QSet<QByteArray> m_reported;
    // The lines of a kind noted and not yet reported: how many, the first and its error.
    struct TUnreadLines {
        int count = 0;
        QByteArray firstLine;
        QString firstError;
    };
    std::array<TUnreadLines, ReminderKindCount> m_unread;
};
