// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/reminder_scheduler.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/reminder_line.h"

#include <QByteArrayView>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int LastSecondOfDay = 86'399;

// A one-time or daily line whose date does not read; passes every day test of the index, so the line's own
// test runs and reports it.
constexpr qint32 UnreadableDay = std::numeric_limits<qint32>::min();
// Appended lines are kept apart until there are this many, then grouped with the others.
constexpr size_t PendingLimit = 64;
// Distinct time texts whose readings are kept.
constexpr qsizetype MaxReadings = 1 << 18;
// Lines a quiet second reads ahead at most, so that a long list costs no more than a short one per tick.
constexpr int QuietReadAhead = 256;

qint32 whenKeyOf(QByteArrayView whenText) {
    return qint32(quint32(qHash(whenText, 0)));
}

// Whether a one-time or daily line of the index may be due on the day; its own test decides.
bool datedLineMayBeDue(TReminderKind kind, qint32 whenKey, qint32 day) {
    if (kind == rkOnce)
        return whenKey == day || whenKey == UnreadableDay;
    return whenKey <= day; // one not begun is not due; an unreadable date is below every day
}

// The first second whose start is at or after the given moment.
int firstSecondFrom(const TTime& moment) {
    return int((moment.roundedMSecs() + 999) / 1000);
}

} // namespace

TReminderScheduler::TReminderScheduler(const TClock& clock, const TFormatSettings& fs, TSchedulingWindow& window,
                                       TAlertPresenter& presenter)
    : m_clock(clock), m_fs(fs), m_window(window), m_presenter(presenter) {
    for (const TReminderKind kind : AllReminderKinds)
        m_lists[kind] = &m_window.list(kind);
    const TDateTime now = m_clock.Now();
    m_rolledOver = now.date;
    // The second of creation is checked too: nothing before the catch-up gets lost.
    for (const TReminderKind kind : AllReminderKinds)
        m_checked[kind] = {now.date, now.time.wholeSeconds() - 1};
}

void TReminderScheduler::clockTick(const TDateTime& now) {
    if (m_window.clockLabelsShown())
        m_window.setClockLabels(TimeToStr(now.time, m_fs));
    CheckAtTick(rkOnce, now);
}

void TReminderScheduler::CheckAtTick(TReminderKind kind, const TDateTime& now) {
    ensureRolledOver(now.date);
    // The seconds are taken before any box opens, so a nested tick of this kind checks only later ones.
    TSecondRanges ranges = takeSecondsUpTo(kind, now);
    // An empty list has nothing to read (its scan would only report what it found unreadable: nothing).
    const TReminderList& list = listOf(kind);
    if (list.Count() == 0 && !list.editOpen())
        return;
    // The held day references are read when a line needs them; with more than one run, before any box.
    if (ranges.size() > 1)
        for (TSecondRange& range : ranges)
            if (!range.refs)
                range.refs = heldDayReferences();
    for (const TSecondRange& range : ranges)
        checkRange(kind, range);
}

bool TReminderScheduler::indexIsQuiet(TReminderKind kind, int first, int last, const QDate& date) noexcept {
    if (!indexIsFresh(kind, date))
        return false;
    // Read ahead once, then answered by compares until the span ends or the index changes.
    TQuietSpan& quiet = m_indexes[kind].quiet;
    if (!quiet.covers(date, first, last))
        quiet = {date, first, quietThrough(kind, first, date)};
    return last <= quiet.through;
}

void TReminderScheduler::prepareForAlertsOfIndexes(const TDateTime& now) {
    // Long enough for the set-up (tens of milliseconds), short enough that a run with no reminder near
    // does none of it.
    constexpr int LookAheadSeconds = 3;
    const int first = now.time.wholeSeconds() + 1;
    if (first > LastSecondOfDay)
        return;
    const int last = std::min(first + LookAheadSeconds - 1, LastSecondOfDay);
    for (const TReminderKind kind : AllReminderKinds) {
        const TLineIndex& index = m_indexes[kind];
        const bool coming = listOf(kind).Count() != 0 && indexIsFresh(kind, now.date) &&
                            !index.quiet.covers(now.date, first, last) &&
                            indexedLineMayBeDue(kind, first, last, now.date);
        if (coming) {
            m_alertsPrepared = true;
            m_presenter.prepareAlert();
            return;
        }
    }
}

bool TReminderScheduler::indexedLineMayBeDue(TReminderKind kind, int first, int last, const QDate& date) const {
    const bool dated = ReminderKinds[kind].when == wkDate;
    const qint32 day = qint32(date.toJulianDay());
    // The held day is read only when a weekly or monthly line is there.
    std::optional<qint32> heldKey;
    bool mayBeDue = false;
    visitIndexed(m_indexes[kind], first, last, [&](const TIndexedLine& line) {
        if (mayBeDue)
            return;
        if (dated) {
            mayBeDue = datedLineMayBeDue(kind, line.whenKey, day);
            return;
        }
        if (!heldKey) {
            const TDayReferences refs = heldDayReferences();
            heldKey = whenKeyOf(kind == rkWeekly ? refs.dayStr : refs.monthStr);
        }
        mayBeDue = line.whenKey == *heldKey;
    });
    return mayBeDue;
}

int TReminderScheduler::quietThrough(TReminderKind kind, int first, const QDate& date) const {
    const TLineIndex& index = m_indexes[kind];
    const bool dated = ReminderKinds[kind].when == wkDate;
    const qint32 day = qint32(date.toJulianDay());
    int through = LastSecondOfDay;
    const auto readLine = [&](const TIndexedLine& line) {
        if (line.second >= first && line.second <= through && (!dated || datedLineMayBeDue(kind, line.whenKey, day)))
            through = line.second - 1;
    };
    std::for_each(index.pending.begin(), index.pending.end(), readLine);
    // The buckets hold their seconds in order: the first with such a line ends the span.
    const int buckets = int(index.bucketStart.size()) - 1;
    int read = 0;
    for (int bucket = first >> index.shift; bucket < buckets && (bucket << index.shift) <= through; ++bucket) {
        const auto begin = index.grouped.begin() + index.bucketStart[size_t(bucket)];
        const auto end = index.grouped.begin() + index.bucketStart[size_t(bucket) + 1];
        std::for_each(begin, end, readLine);
        read += int(end - begin);
        if (read >= QuietReadAhead)
            through = std::min(through, ((bucket + 1) << index.shift) - 1);
    }
    return through;
}

void TReminderScheduler::repeatTick() {
    forEachLine(rkOnce, aoIntervalRepeat, [this](const QByteArray& line) {
        const TReminderLine parsed = ParseLine(line);
        const TDateTime now = m_clock.Now();
        if (dueOrReported(rkOnce, line, [&] { return isDueForRepeat(parsed, now.date, now.time, m_fs); }))
            raiseLine(rkOnce, aoIntervalRepeat, line, parsed.MessageText);
    });
}

void TReminderScheduler::CatchUpMissed() {
    const TDateTime start = m_clock.Now();
    const QString lastClose = m_window.lastCloseDate();
    ensureRolledOver(start.date);
    TCatchUpContext context{start.time, lastClose, start.date, DateToStr(start.date, m_fs),
                            dayReferencesOf(m_window.heldDayName(), m_window.heldDayOfMonth()), m_window.repeatOn(),
                            // One-time lines compare with the start too: the seconds from the start on
                            // belong to the exact check, which shows them even while a catch-up box is
                            // open, so comparing with a later moment would show them twice.
                            start.time};
    // Started just before midnight: the end of yesterday is still the exact checks' own, shown first; the
    // catch-up covers today only. Taken before the hand-over, then checked after it, so that ticks nested
    // in those boxes leave the seconds before the start to the catch-up.
    std::array<std::optional<TSecondRange>, ReminderKindCount> endsOfYesterday;
    for (const TReminderKind kind : AllReminderKinds) {
        endsOfYesterday[kind] = uncheckedEndOfDayBefore(kind, start.date);
        if (endsOfYesterday[kind])
            m_checked[kind] = {start.date, -1};
    }
    if (context.todayText != context.lastCloseDate) {
        const int firstExact = firstSecondFrom(start.time);
        for (const TReminderKind kind : {rkWeekly, rkDaily, rkMonthly})
            handOverAt(kind, start.date, firstExact);
        if (!context.repeatOn)
            handOverAt(rkOnce, start.date, start.time.wholeSeconds());
    }
    for (const TReminderKind kind : AllReminderKinds)
        if (endsOfYesterday[kind])
            checkRange(kind, *endsOfYesterday[kind]);
    for (const TReminderKind kind : CatchUpOrder) {
        // The lines as they stood when the scan began, as in forEachLine; only those whose own test may hold
        // or fail to convert are read, the index having told the others apart by their readings.
        const std::vector<int> candidates = catchUpCandidates(kind, context);
        const QList<QByteArray> lines = linesFor(kind, aoCatchUp);
        for (const int position : candidates) {
            const QByteArray& line = lines.at(position);
            const TReminderLine parsed = ParseLine(line);
            if (dueOrReported(kind, line, [&] { return IsDueForCatchUp(kind, parsed, context, m_fs); }))
                // A due line's time text has converted in its test.
                raiseLine(kind, aoCatchUp, line, parsed.MessageText,
                          TDateTime{start.date, StrToTime(fromListText(parsed.TimeText), m_fs)});
        }
        reportUnreadLines(kind);
    }
}

void TReminderScheduler::TestAlerts(TReminderKind kind) {
    forEachLine(kind, aoTest,
                [&](const QByteArray& line) { raiseLine(kind, aoTest, line, ParseLine(line).MessageText); });
}

void TReminderScheduler::RaiseAlert(TReminderKind kind, const QString& alertText) {
    const TAlarmSound sound = m_window.alarmSound(kind);
    if (sound.PlayOn && !sound.WaveFile.isEmpty())
        m_presenter.playSound(kind, sound.WaveFile);
    m_presenter.showAlert(kind, alertText);
}

TReminderScheduler::TSecondRanges TReminderScheduler::takeSecondsUpTo(TReminderKind kind, const TDateTime& now) {
    resumeAfterSetBack(kind, now);
    TCheckedUpTo& checked = m_checked[kind];
    const int nowSecond = now.time.wholeSeconds();
    TSecondRanges ranges;
    if (now.date == checked.date) {
        // A clock that went back checks nothing until it passes the last checked second again.
        if (nowSecond <= checked.second)
            return ranges;
        ranges.push_back({now.date, checked.second + 1, nowSecond, std::nullopt});
    } else if (now.date > checked.date) {
        if (const std::optional<TSecondRange> endOfYesterday = uncheckedEndOfDayBefore(kind, now.date))
            ranges.push_back(*endOfYesterday);
        ranges.push_back({now.date, 0, nowSecond, std::nullopt});
    } else if (now.date.addDays(1) == checked.date) {
        // Set back across midnight: as within a day, nothing until the clock passes the last checked second.
        return ranges;
    } else {
        // A clock set back by days starts afresh with this second rather than check nothing for days.
        std::optional<TMarkBeforeSetBack>& mark = m_markBeforeSetBack[kind];
        if (!mark || mark->upTo.position() < checked.position())
            mark = TMarkBeforeSetBack{checked, m_clock.monotonicMSecs()};
        ranges.push_back({now.date, nowSecond, nowSecond, std::nullopt});
    }
    checked = {now.date, nowSecond};
    return ranges;
}

void TReminderScheduler::resumeAfterSetBack(TReminderKind kind, const TDateTime& now) {
    std::optional<TMarkBeforeSetBack>& mark = m_markBeforeSetBack[kind];
    TCheckedUpTo& checked = m_checked[kind];
    if (!mark || now.date <= checked.date)
        return;
    const TCheckedUpTo nowAsChecked{now.date, now.time.wholeSeconds()};
    // What was checked cannot lie later than the moment of the mark as the clock now tells it.
    const qint64 passedSeconds = std::max<qint64>(0, m_clock.monotonicMSecs() - mark->monotonicMSecs) / 1000;
    const qint64 bound = std::min(mark->upTo.position(), nowAsChecked.position() - passedSeconds);
    if (bound > checked.position()) {
        const QDate date = QDate::fromJulianDay(bound / 86'400);
        checked = {date, int(bound % 86'400)};
    }
    if (nowAsChecked.position() >= mark->upTo.position())
        mark.reset();
}

std::optional<TReminderScheduler::TSecondRange> TReminderScheduler::uncheckedEndOfDayBefore(TReminderKind kind,
                                                                                            const QDate& date) const {
    // The end of yesterday that no tick reached yet (a tick late across midnight, a night's suspend),
    // matched against yesterday's day, as the rollover had set it.
    const TCheckedUpTo& checked = m_checked[kind];
    if (checked.date.addDays(1) != date || checked.second >= LastSecondOfDay)
        return std::nullopt;
    return TSecondRange{checked.date, checked.second + 1, LastSecondOfDay,
                        dayReferencesOf(dayName(checked.date), dayOfMonthText(checked.date))};
}

TDayReferences TReminderScheduler::heldDayReferences() const {
    return dayReferencesOf(m_window.heldDayName(), m_window.heldDayOfMonth());
}

void TReminderScheduler::ensureRolledOver(const QDate& today) {
    if (today == m_rolledOver)
        return;
    m_rolledOver = today;
    RollOverDay(m_window, today);
}

void TReminderScheduler::checkRange(TReminderKind kind, const TSecondRange& range) {
    // Only the lines whose time text names one of the seconds and whose day may match are read, each once
    // with the first such second, in list order.
    const TLineIndex& index = lineIndex(kind, range.date);
    // The held day references are read only when a line of the seconds needs them.
    std::optional<TDayReferences> refs = range.refs;
    const qint32 day = qint32(range.date.toJulianDay());
    std::optional<qint32> refKey;
    const auto candidates = indexedLines(index, range.first, range.last, [&](const TIndexedLine& line) {
        switch (kind) {
        case rkOnce:
        case rkDaily:
            return datedLineMayBeDue(kind, line.whenKey, day);
        case rkWeekly:
        case rkMonthly:
            if (!refKey) {
                if (!refs)
                    refs = heldDayReferences();
                refKey = whenKeyOf(kind == rkWeekly ? refs->dayStr : refs->monthStr);
            }
            return line.whenKey == *refKey;
        }
        Q_UNREACHABLE();
    });
    if (candidates.empty()) {
        reportUnreadLines(kind);
        return;
    }
    if (!refs)
        refs = heldDayReferences();
    // The lines as they stood when the scan began (those the index was brought up to date with), as in
    // forEachLine.
    const QList<QByteArray> lines = linesFor(kind, aoExactCheck);
    for (const auto& [position, second] : candidates) {
        const QByteArray& line = lines.at(position);
        const TReminderLine parsed = ParseLine(line);
        const TTime time = TTime::fromMSecs(second * 1000LL);
        const QByteArray timeText = toListText(TimeToStr(time, m_fs));
        if (dueOrReported(kind, line, [&] { return IsDueAtTick(kind, parsed, range.date, timeText, *refs, m_fs); }))
            raiseLine(kind, aoExactCheck, line, parsed.MessageText, TDateTime{range.date, time});
    }
    reportUnreadLines(kind);
}

std::vector<int> TReminderScheduler::catchUpCandidates(TReminderKind kind, const TCatchUpContext& context) {
    const TLineIndex& index = lineIndex(kind, context.today);
    // Each kind's conditions in their order, on the index's readings: a line passes when its own test may
    // hold, or would reach a text that does not convert.
    const bool notClosedToday = context.todayText != context.lastCloseDate;
    const qint32 today = qint32(context.today.toJulianDay());
    const qint32 refKey = kind == rkWeekly    ? whenKeyOf(context.refs.dayStr)
                          : kind == rkMonthly ? whenKeyOf(context.refs.monthStr)
                                              : 0;
    const TTime currentSeconds = TTime::fromMSecs(context.currentTime.wholeSeconds() * 1000LL);
    const auto found = indexedLines(index, -1, -1, [&](const TIndexedLine& line) {
        const bool unreadableTime = line.msecs < 0;
        const TTime time = TTime::fromMSecs(line.msecs);
        switch (kind) {
        case rkWeekly:
        case rkMonthly:
            return notClosedToday && (unreadableTime || (time < context.startTime && line.whenKey == refKey));
        case rkDaily:
            return line.whenKey == UnreadableDay ||
                   (notClosedToday && today >= line.whenKey && (unreadableTime || time < context.startTime));
        case rkOnce:
            return line.whenKey == UnreadableDay || (!context.repeatOn && notClosedToday && line.whenKey == today &&
                                                     (unreadableTime || currentSeconds > time));
        }
        Q_UNREACHABLE();
    });
    std::vector<int> positions;
    positions.reserve(found.size());
    for (const auto& [position, second] : found)
        positions.push_back(position);
    return positions;
}

template <typename Visit>
void TReminderScheduler::visitIndexed(const TLineIndex& index, int first, int last, const Visit& visit) {
    const bool all = first < 0;
    const auto inSeconds = [&](const TIndexedLine& line) {
        if (all || (line.second >= first && line.second <= last))
            visit(line);
    };
    const int buckets = int(index.bucketStart.size()) - 1;
    const int firstBucket = all ? 0 : first >> index.shift;
    const int lastBucket = all ? buckets - 1 : std::min(last >> index.shift, buckets - 1);
    if (firstBucket <= lastBucket)
        std::for_each(index.grouped.begin() + index.bucketStart[size_t(firstBucket)],
                      index.grouped.begin() + index.bucketStart[size_t(lastBucket) + 1], inSeconds);
    std::for_each(index.pending.begin(), index.pending.end(), inSeconds);
    if (all)
        std::for_each(index.unnamed.begin(), index.unnamed.end(), inSeconds);
}

template <typename Passes>
std::vector<std::pair<int, int>> TReminderScheduler::indexedLines(const TLineIndex& index, int first, int last,
                                                                  const Passes& passes) {
    std::vector<std::pair<int, int>> found; // position, second
    visitIndexed(index, first, last, [&](const TIndexedLine& line) {
        if (passes(line))
            found.emplace_back(line.position, line.second);
    });
    // A time text without AM/PM names two seconds of a day: the line comes once, with the first.
    std::sort(found.begin(), found.end());
    found.erase(
        std::unique(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        found.end());
    return found;
}

TReminderScheduler::TTimeReading TReminderScheduler::readTime(QByteArrayView timeText) const {
    TTimeReading reading;
    const std::optional<TTime> time = tryStrToTime(fromListText(timeText), m_fs);
    if (!time)
        return reading;
    reading.msecs = qint32(time->roundedMSecs());
    // The long time form writes hours, minutes and seconds, so a text is the time text of the second it
    // reads as, or of the one twelve hours from it when it has no AM/PM; checked by writing them.
    size_t named = 0;
    const int second = time->wholeSeconds();
    for (const int candidate : {second, (second + 43'200) % 86'400})
        if (toListText(TimeToStr(TTime::fromMSecs(candidate * 1000LL), m_fs)) == timeText)
            reading.seconds[named++] = candidate;
    if (named == 2 && reading.seconds[1] < reading.seconds[0])
        std::swap(reading.seconds[0], reading.seconds[1]);
    return reading;
}

TReminderScheduler::TReadingForm TReminderScheduler::TReadingForm::of(const TFormatSettings& fs, int year) {
    return {fs.longTimeFormat,   fs.shortDateFormat, fs.dateSeparator, fs.timeSeparator,
            fs.decimalSeparator, fs.timeAMString,    fs.timePMString,  year};
}

bool TReminderScheduler::TReadingForm::sameAs(const TFormatSettings& fs, int formYear) const {
    const auto same = [](const QString& a, const QString& b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    return year == formYear && dateSeparator == fs.dateSeparator && timeSeparator == fs.timeSeparator &&
           decimalSeparator == fs.decimalSeparator && same(longTimeFormat, fs.longTimeFormat) &&
           same(shortDateFormat, fs.shortDateFormat) && same(am, fs.timeAMString) && same(pm, fs.timePMString);
}

bool TReminderScheduler::indexIsFresh(TReminderKind kind, const QDate& today) const {
    const TLineIndex& index = m_indexes[kind];
    // The year is worked out only on a day other than the form's.
    return index.built && index.revision == listOf(kind).revision() &&
           index.form.sameAs(m_fs, today == index.formDay ? index.form.year : today.year());
}

const TReminderScheduler::TLineIndex& TReminderScheduler::lineIndex(TReminderKind kind, const QDate& today) {
    TLineIndex& index = m_indexes[kind];
    if (indexIsFresh(kind, today))
        return index;
    const TReminderList& list = listOf(kind);
    const quint64 revision = list.revision();
    const TReadingForm form = TReadingForm::of(m_fs, today.year());
    const QList<QByteArray> lines = linesFor(kind, aoExactCheck);
    // Lines added at the end, the usual change, are added to the index; any other change builds it anew.
    const auto changes = index.built && !index.held && !list.editOpen() && index.form == form
                             ? list.changesSince(index.revision)
                             : std::nullopt;
    const bool appended =
        changes && index.count + changes->size() == lines.size() &&
        std::all_of(changes->begin(), changes->end(), [&, row = index.count](const auto& change) mutable {
            return change.type == TReminderList::TLineChange::Inserted && change.row == row++;
        });
    if (!appended)
        index = TLineIndex{};
    const bool datedKind = ReminderKinds[kind].when == wkDate;
    // Many lines share a time text, also across the kinds: each distinct one is read once while the time
    // form stays (a bounded number of them, as garbage lines may all differ).
    const TTimeForm timeForm{m_fs.longTimeFormat, m_fs.timeSeparator, m_fs.decimalSeparator, m_fs.timeAMString,
                             m_fs.timePMString};
    if (!(m_readingsForm == timeForm) || m_readings.size() > MaxReadings) {
        m_readings.clear();
        m_readingsForm = timeForm;
    }
    QByteArrayView lastDateText;
    qint32 lastDateKey = UnreadableDay;
    for (int position = int(index.count); position < lines.size(); ++position) {
        const TReminderLineView parts = splitLine(lines.at(position));
        const QByteArray key = QByteArray::fromRawData(parts.TimeText.data(), parts.TimeText.size());
        auto reading = m_readings.constFind(key);
        if (reading == m_readings.cend())
            reading = m_readings.insert(QByteArray(key.constData(), key.size()), readTime(parts.TimeText));
        TIndexedLine line{position, -1, reading->msecs, 0};
        if (datedKind) {
            // Lines next to each other often share a date: the last one read is kept.
            if (parts.WhenText != lastDateText || position == int(index.count)) {
                const std::optional<QDate> date = tryStrToDate(fromListText(parts.WhenText), m_fs, today);
                lastDateKey = date ? qint32(date->toJulianDay()) : UnreadableDay;
                lastDateText = parts.WhenText;
            }
            line.whenKey = lastDateKey;
        } else {
            line.whenKey = whenKeyOf(parts.WhenText);
        }
        if (reading->seconds[0] < 0)
            index.unnamed.push_back(line);
        for (const qint32 second : reading->seconds) {
            if (second >= 0) {
                line.second = second;
                index.pending.push_back(line);
            }
        }
    }
    if (!appended || index.pending.size() > PendingLimit)
        groupPending(index);
    index.revision = revision;
    index.count = lines.size();
    index.held = list.editOpen();
    index.form = form;
    index.formDay = today;
    index.quiet = {};
    index.built = true;
    return index;
}

void TReminderScheduler::groupPending(TLineIndex& index) {
    // About one line a bucket, so that a tick reads next to nothing beyond its own seconds' lines.
    const size_t lineCount = index.grouped.size() + index.pending.size();
    int shift = 0;
    while (size_t(86'400 >> shift) > std::max<size_t>(lineCount, 1))
        ++shift;
    const size_t buckets = size_t((86'399 >> shift) + 1);
    // A counting sort by bucket (the lines found are put in list order when read).
    std::vector<int> start(buckets + 1, 0);
    const auto bucketOf = [&](const TIndexedLine& line) { return size_t(line.second >> shift); };
    for (const TIndexedLine& line : index.grouped)
        ++start[bucketOf(line) + 1];
    for (const TIndexedLine& line : index.pending)
        ++start[bucketOf(line) + 1];
    for (size_t bucket = 0; bucket < buckets; ++bucket)
        start[bucket + 1] += start[bucket];
    std::vector<TIndexedLine> grouped(lineCount);
    std::vector<int> next(start.begin(), start.end() - 1);
    for (const TIndexedLine& line : index.grouped)
        grouped[size_t(next[bucketOf(line)]++)] = line;
    for (const TIndexedLine& line : index.pending)
        grouped[size_t(next[bucketOf(line)]++)] = line;
    index.shift = shift;
    index.bucketStart = std::move(start);
    index.grouped = std::move(grouped);
    index.pending.clear();
    index.pending.shrink_to_fit();
}

QList<QByteArray> TReminderScheduler::linesFor(TReminderKind kind, TAlertOccasion occasion) const {
    // A line taken out for editing is still a reminder until the edit ends, as on disk; the Test shows
    // what the list shows.
    const TReminderList& list = listOf(kind);
    return occasion == aoTest ? list.lines() : list.savedLines();
}

void TReminderScheduler::forEachLine(TReminderKind kind, TAlertOccasion occasion,
                                     const std::function<void(const QByteArray& line)>& visit) {
    // The lines as they stood when the scan began (shared, copied only when the list changes): a line
    // removed, moved or added back while a box is open neither makes the scan step over a line nor brings
    // one to it twice.
    const QList<QByteArray> lines = linesFor(kind, occasion);
    for (const QByteArray& line : lines)
        visit(line);
    reportUnreadLines(kind);
}

bool TReminderScheduler::dueOrReported(TReminderKind kind, const QByteArray& line, const std::function<bool()>& test) {
    try {
        return test();
    } catch (const EConvertError& error) {
        const QByteArray key = QByteArray::number(int(kind)) + ':' + line;
        if (!m_reported.contains(key)) {
            m_reported.insert(key);
            TUnreadLines& unread = m_unread[kind];
            if (unread.count++ == 0) {
                unread.firstLine = line;
                unread.firstError = error.message();
            }
        }
        return false;
    }
}

void TReminderScheduler::reportUnreadLines(TReminderKind kind) {
    if (m_unread[kind].count == 0)
        return;
    // Taken before the box opens, so a scan nested inside it reports only lines found after.
    const TUnreadLines unread = std::exchange(m_unread[kind], {});
    // A screenful of garbage on one line would make a box wider than the screen.
    constexpr qsizetype ShownLength = 80;
    QString shown = fromListText(unread.firstLine);
    if (shown.size() > ShownLength)
        shown = shown.left(ShownLength) + QStringLiteral("...");
    const QString fileName = listOf(kind).fileName();
    const QString text = unread.count == 1
                             ? QStringLiteral("A line of %1 cannot be read and is skipped: \"%2\" (%3)")
                                   .arg(fileName, shown, unread.firstError)
                             : QStringLiteral("%1 lines of %2 cannot be read and are skipped, the first: \"%3\" (%4)")
                                   .arg(QString::number(unread.count), fileName, shown, unread.firstError);
    m_presenter.reportError(text);
}

void TReminderScheduler::raiseLine(TReminderKind kind, TAlertOccasion occasion, const QByteArray& line,
                                   const QByteArray& messageText, const std::optional<TDateTime>& due) {
    // A line removed while an earlier box was open is not shown.
    if (!linesFor(kind, occasion).contains(line))
        return;
    // Composed at the moment of raising: the box shows the time it opens at (before its sound).
    RaiseAlert(kind, ComposeAlertText(kind, occasion, fromListText(messageText), m_clock.Now(), m_fs, due));
}

void TReminderScheduler::handOverAt(TReminderKind kind, const QDate& date, int firstExactSecond) {
    TCheckedUpTo& checked = m_checked[kind];
    const TCheckedUpTo handedOver{date, firstExactSecond - 1};
    if (handedOver.position() > checked.position())
        checked = handedOver;
}
