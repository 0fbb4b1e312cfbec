// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/reminder_scheduler.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/reminder_line.h"

#include <QByteArrayView>
#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr int LastSecondOfDay = 86'399;

// The TimeText that ParseLine would give, without copying: everything before the first "-".
std::string_view timeTextOf(const QByteArray& line) {
    const qsizetype dash = line.indexOf('-');
    return std::string_view(line.constData(), size_t(dash < 0 ? line.size() : dash));
}

// The first second whose start is at or after the given moment.
int firstSecondFrom(const TTime& moment) {
    return int((moment.roundedMSecs() + 999) / 1000);
}

} // namespace

TReminderScheduler::TReminderScheduler(const TClock& clock, const TFormatSettings& fs, TSchedulingWindow& window,
                                       TAlertPresenter& presenter)
    : m_clock(clock), m_fs(fs), m_window(window), m_presenter(presenter) {
    const TDateTime now = m_clock.Now();
    m_rolledOver = now.date;
    // The second of creation is checked too: nothing before the catch-up gets lost.
    for (const TReminderKind kind : AllReminderKinds)
        m_checked[kind] = {now.date, now.time.wholeSeconds() - 1};
}

void TReminderScheduler::ClockTick(const TDateTime& now) {
    if (m_window.clockLabelsShown())
        m_window.setClockLabels(TimeToStr(now.time, m_fs));
    CheckAtTick(rkOnce, now);
}

void TReminderScheduler::CheckAtTick(TReminderKind kind, const TDateTime& now) {
    ensureRolledOver(now.date);
    // The seconds are taken before any box opens, so a nested tick of this kind checks only later ones.
    std::vector<TSecondRange> ranges = takeSecondsUpTo(kind, now);
    // The held day references are read when a line needs them; with more than one run, before any box.
    if (ranges.size() > 1)
        for (TSecondRange& range : ranges)
            if (!range.refs)
                range.refs = heldDayReferences();
    for (const TSecondRange& range : ranges)
        checkRange(kind, range);
}

void TReminderScheduler::RepeatTick() {
    forEachLine(rkOnce, aoIntervalRepeat, [this](const QByteArray& line) {
        const TReminderLine parsed = ParseLine(line);
        const TDateTime now = m_clock.Now();
        if (dueOrReported(rkOnce, line, [&] { return IsDueForRepeat(parsed, now.date, now.time, m_fs); }))
            raiseLine(rkOnce, aoIntervalRepeat, line, parsed.MessageText);
    });
}

void TReminderScheduler::CatchUpMissed() {
    const TDateTime start = m_clock.Now();
    const QString lastClose = m_window.lastCloseDate();
    ensureRolledOver(start.date);
    TCatchUpContext context{start.time, lastClose, start.date, DateToStr(start.date, m_fs),
                            DayReferencesOf(m_window.heldDayName(), m_window.heldDayOfMonth()), m_window.repeatOn(),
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
        forEachLine(kind, aoCatchUp, [&](const QByteArray& line) {
            const TReminderLine parsed = ParseLine(line);
            if (dueOrReported(kind, line, [&] { return IsDueForCatchUp(kind, parsed, context, m_fs); }))
                // A due line's time text has converted in its test.
                raiseLine(kind, aoCatchUp, line, parsed.MessageText,
                          TDateTime{start.date, StrToTime(fromListText(parsed.TimeText), m_fs)});
        });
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

std::vector<TReminderScheduler::TSecondRange> TReminderScheduler::takeSecondsUpTo(TReminderKind kind,
                                                                                  const TDateTime& now) {
    resumeAfterSetBack(kind, now);
    TCheckedUpTo& checked = m_checked[kind];
    const int nowSecond = now.time.wholeSeconds();
    std::vector<TSecondRange> ranges;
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
            mark = TMarkBeforeSetBack{checked, m_clock.MonotonicMSecs()};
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
    const qint64 passedSeconds = std::max<qint64>(0, m_clock.MonotonicMSecs() - mark->monotonicMSecs) / 1000;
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
                        DayReferencesOf(DayName(checked.date), DayOfMonthText(checked.date))};
}

TDayReferences TReminderScheduler::heldDayReferences() const {
    return DayReferencesOf(m_window.heldDayName(), m_window.heldDayOfMonth());
}

void TReminderScheduler::ensureRolledOver(const QDate& today) {
    if (today == m_rolledOver)
        return;
    m_rolledOver = today;
    RollOverDay(m_window, today);
}

void TReminderScheduler::checkRange(TReminderKind kind, const TSecondRange& range) {
    // The lines as they stood when the scan began, as in forEachLine; only those whose time text names
    // one of the seconds are read, each once with the first such second, in list order.
    const QList<QByteArray> lines = linesFor(kind, aoExactCheck);
    const TLineIndex& index = lineIndex(kind, lines);
    if (index.positions.isEmpty()) {
        reportUnreadLines(kind);
        return;
    }
    const std::vector<QByteArray> texts = timeTexts(range.first, range.last);
    std::vector<std::pair<int, int>> candidates; // position, second
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto found = index.positions.constFind(texts[i]);
        if (found != index.positions.cend())
            for (const int position : *found)
                candidates.emplace_back(position, range.first + int(i));
    }
    std::sort(candidates.begin(), candidates.end());
    const TDayReferences refs = range.refs ? *range.refs : candidates.empty() ? TDayReferences{} : heldDayReferences();
    int previous = -1;
    for (const auto& [position, second] : candidates) {
        if (position == previous)
            continue; // a time text without AM/PM names two seconds of a day
        previous = position;
        const QByteArray& line = lines.at(position);
        const TReminderLine parsed = ParseLine(line);
        const QByteArray& timeText = texts[size_t(second - range.first)];
        if (dueOrReported(kind, line, [&] { return IsDueAtTick(kind, parsed, range.date, timeText, refs, m_fs); }))
            raiseLine(kind, aoExactCheck, line, parsed.MessageText,
                      TDateTime{range.date, TTime::fromMSecs(second * 1000LL)});
    }
    reportUnreadLines(kind);
}

const TReminderScheduler::TLineIndex& TReminderScheduler::lineIndex(TReminderKind kind,
                                                                    const QList<QByteArray>& lines) {
    TLineIndex& index = m_indexes[kind];
    const TReminderList& list = m_window.list(kind);
    const quint64 revision = list.revision();
    if (index.built && index.revision == revision)
        return index;
    const auto add = [&](int position) {
        const std::string_view timeText = timeTextOf(lines.at(position));
        // Looked up without a copy; a key is copied only the first time its text is met.
        const QByteArray key = QByteArray::fromRawData(timeText.data(), qsizetype(timeText.size()));
        auto found = index.positions.find(key);
        if (found == index.positions.end())
            found = index.positions.insert(QByteArray(key.constData(), key.size()), {});
        found->append(position);
    };
    // Lines added at the end, the usual change, are added to the index; any other change builds it anew.
    const auto changes =
        index.built && !index.held && !list.editOpen() ? list.changesSince(index.revision) : std::nullopt;
    const bool appended =
        changes && index.count + changes->size() == lines.size() &&
        std::all_of(changes->begin(), changes->end(), [&, row = index.count](const auto& change) mutable {
            return change.type == TReminderList::TLineChange::Inserted && change.row == row++;
        });
    if (appended) {
        for (int position = int(index.count); position < lines.size(); ++position)
            add(position);
    } else {
        index.positions.clear();
        for (int position = 0; position < lines.size(); ++position)
            add(position);
    }
    index.revision = revision;
    index.count = lines.size();
    index.held = list.editOpen();
    index.built = true;
    return index;
}

std::vector<QByteArray> TReminderScheduler::timeTexts(int first, int last) {
    const TTimeForm form{m_fs.longTimeFormat, m_fs.timeSeparator, m_fs.timeAMString, m_fs.timePMString};
    if (!(form == m_textsForm)) {
        m_textsForm = form;
        m_texts.clear();
    }
    std::vector<QByteArray> texts;
    texts.reserve(size_t(last - first + 1));
    const int cachedEnd = m_textsFirst + int(m_texts.size());
    for (int second = first; second <= last; ++second) {
        if (second >= m_textsFirst && second < cachedEnd)
            texts.push_back(m_texts[size_t(second - m_textsFirst)]);
        else
            texts.push_back(toListText(TimeToStr(TTime::fromMSecs(second * 1000LL), m_fs)));
    }
    m_textsFirst = first;
    m_texts = texts;
    return texts;
}

QList<QByteArray> TReminderScheduler::linesFor(TReminderKind kind, TAlertOccasion occasion) const {
    // A line taken out for editing is still a reminder until the edit ends, as on disk; the Test shows
    // what the list shows.
    const TReminderList& list = m_window.list(kind);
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
    // Taken before the box opens, so a scan nested inside it reports only lines found after.
    const TUnreadLines unread = std::exchange(m_unread[kind], {});
    if (unread.count == 0)
        return;
    // A screenful of garbage on one line would make a box wider than the screen.
    constexpr qsizetype ShownLength = 80;
    QString shown = fromListText(unread.firstLine);
    if (shown.size() > ShownLength)
        shown = shown.left(ShownLength) + QStringLiteral("...");
    const QString fileName = m_window.list(kind).fileName();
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
