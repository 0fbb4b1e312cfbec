// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/reminder_scheduler.h"

#include "model/date_time_text.h"
#include "model/reminder_line.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

constexpr int LastSecondOfDay = 86'399;
// Distinct time texts whose readings are kept.
constexpr qsizetype MaxTimeReadings = 1 << 18;

// The first second whose start is at or after the given moment.
int firstSecondFrom(const TTime& moment) {
    return int((moment.roundedMSecs() + 999) / 1000);
}

bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

TReminderScheduler::TReminderScheduler(const TClock& clock, const TFormatSettings& fs, TSchedulingState& state,
                                       TSchedulingWindow& window, TAlertPresenter& presenter)
    : m_clock(clock), m_fs(fs), m_state(state), m_window(window), m_presenter(presenter) {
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
    // With more than one run, the held day is taken before any box.
    if (ranges.size() > 1)
        for (TSecondRange& range : ranges)
            if (!range.day)
                range.day = heldDay(range.date);
    for (const TSecondRange& range : ranges)
        checkRange(kind, range);
}

void TReminderScheduler::prepareForComingAlerts(const TDateTime& now) {
    // Long enough for the set-up (tens of milliseconds), short enough that a run with no reminder near
    // does none of it.
    constexpr int LookAheadSeconds = 3;
    if (m_alertsPrepared)
        return;
    const int second = now.time.wholeSeconds();
    for (const TReminderKind kind : AllReminderKinds) {
        if (listOf(kind).Count() == 0 || !planIsFresh(kind, now.date))
            continue;
        if (m_plans[kind].nextAfter(second) <= second + LookAheadSeconds) {
            m_alertsPrepared = true;
            m_presenter.prepareAlert();
            return;
        }
    }
}

void TReminderScheduler::repeatTick() {
    // The lines and their moments as they stood when the scan began.
    const QList<QByteArray> lines = linesFor(rkOnce, aoIntervalRepeat);
    const auto moments = readMoments(rkOnce, m_clock.Date()).moments;
    for (qsizetype position = 0; position < lines.size(); ++position) {
        // Each line against the clock as it is when the line is reached, after the boxes before it.
        const TDateTime now = m_clock.Now();
        if (isDueForRepeat(moments->at(size_t(position)), TDueDay::of(now.date), now.time))
            raiseLine(rkOnce, aoIntervalRepeat, lines.at(position), ParseLine(lines.at(position)).MessageText);
    }
    reportUnreadLines(rkOnce);
}

void TReminderScheduler::CatchUpMissed() {
    const TDateTime start = m_clock.Now();
    const QString lastClose = m_window.lastCloseDate();
    ensureRolledOver(start.date);
    const TCatchUpContext context{start.time, DateToStr(start.date, m_fs) == lastClose, heldDay(start.date),
                                  m_state.repeatOn,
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
    if (!context.closedToday) {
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
        // The lines and their moments as they stood when the scan began, as in forEachLine.
        const QList<QByteArray> lines = linesFor(kind, aoCatchUp);
        const auto moments = readMoments(kind, start.date).moments;
        for (qsizetype position = 0; position < lines.size(); ++position) {
            const TLineMoment& moment = moments->at(size_t(position));
            if (IsDueForCatchUp(kind, moment, context))
                raiseLine(kind, aoCatchUp, lines.at(position), ParseLine(lines.at(position)).MessageText,
                          TDateTime{start.date, moment.time()});
        }
        reportUnreadLines(kind);
    }
}

void TReminderScheduler::TestAlerts(TReminderKind kind) {
    forEachLine(kind, aoTest,
                [&](const QByteArray& line) { raiseLine(kind, aoTest, line, ParseLine(line).MessageText); });
}

TKindMoments TReminderScheduler::momentsOf(const QDate& today) {
    TKindMoments moments;
    for (const TReminderKind kind : AllReminderKinds)
        moments[kind] = readMoments(kind, today).moments;
    return moments;
}

void TReminderScheduler::RaiseAlert(TReminderKind kind, const QByteArray& line, const QString& alertText,
                                    const QString& late, std::function<void(int minutes)> snooze) {
    m_presenter.alert({++m_alerts, kind, alertText, m_window.alarmSound(kind), line, late, std::move(snooze)});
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
    return TSecondRange{checked.date, checked.second + 1, LastSecondOfDay, TDueDay::of(checked.date)};
}

TDueDay TReminderScheduler::heldDay(const QDate& date) const {
    return TDueDay::held(date, m_state.heldDayName, m_state.heldDayOfMonth);
}

void TReminderScheduler::ensureRolledOver(const QDate& today) {
    if (today == m_rolledOver)
        return;
    m_rolledOver = today;
    RollOverDay(m_state, m_window, today);
}

void TReminderScheduler::checkLinesReadLate(TReminderKind kind, const QList<QByteArray>& before,
                                            const TCheckedUpTo& from, const TCheckedUpTo& to) {
    // Today's seconds only: a reload across midnight leaves yesterday's to the checks that took them.
    const int first = from.date == to.date ? from.second + 1 : 0;
    if (to.second < first || to.date != m_checked[kind].date)
        return;
    // The lines read that were not there before, by position: equal lines count one for one.
    QHash<QByteArray, int> held;
    for (const QByteArray& line : before)
        ++held[line];
    const QList<QByteArray> lines = linesFor(kind, aoExactCheck);
    std::vector<bool> fresh(size_t(lines.size()), false);
    bool any = false;
    for (qsizetype position = 0; position < lines.size(); ++position) {
        int& count = held[lines.at(position)];
        if (count > 0)
            --count;
        else
            any = fresh[size_t(position)] = true;
    }
    if (any)
        checkRange(kind, {to.date, first, to.second, std::nullopt}, &fresh);
}

void TReminderScheduler::checkRange(TReminderKind kind, const TSecondRange& range, const std::vector<bool>* only) {
    const auto wanted = [only](qint32 position) { return !only || (*only)[size_t(position)]; };
    // The lines due at one of the seconds, each once, in list order.
    std::vector<std::pair<qint32, qint32>> due; // position, second
    if (!range.day) {
        const TKindPlan& plan = planFor(kind, range.date);
        const auto from =
            std::lower_bound(plan.agenda.begin(), plan.agenda.end(), std::pair<qint32, qint32>{range.first, -1});
        for (auto entry = from; entry != plan.agenda.end() && entry->first <= range.last; ++entry)
            if (wanted(entry->second))
                due.emplace_back(entry->second, entry->first);
    } else {
        // Another day than the plan's (the end of yesterday): read through once.
        const auto moments = readMoments(kind, range.date).moments;
        for (size_t position = 0; position < moments->size(); ++position) {
            const TLineMoment& moment = (*moments)[position];
            if (moment.read() && moment.second() >= range.first && moment.second() <= range.last &&
                dueOnDay(kind, moment.when, *range.day) && wanted(qint32(position)))
                due.emplace_back(qint32(position), qint32(moment.second()));
        }
    }
    std::sort(due.begin(), due.end());
    if (!due.empty()) {
        // The lines the moments were read from: the list as it is now, before any box.
        const QList<QByteArray> lines = linesFor(kind, aoExactCheck);
        for (const auto& [position, second] : due) {
            const QByteArray& line = lines.at(position);
            raiseLine(kind, aoExactCheck, line, ParseLine(line).MessageText,
                      TDateTime{range.date, TTime::fromMSecs(second * 1000LL)});
        }
    }
    reportUnreadLines(kind);
}

bool TReminderScheduler::TReadingForm::sameAs(const TFormatSettings& fs, int formYear) const {
    if (year != formYear || !forms.sameTextForms(fs) || forms.otherLineForms.size() != fs.otherLineForms.size())
        return false;
    for (size_t index = 0; index < fs.otherLineForms.size(); ++index)
        if (!forms.otherLineForms[index].sameTextForms(fs.otherLineForms[index]))
            return false;
    return true;
}

bool TReminderScheduler::planIsFresh(TReminderKind kind, const QDate& today) const noexcept {
    const TKindPlan& plan = m_plans[kind];
    if (!plan.read || !plan.planned || plan.revision != listOf(kind).revision() ||
        plan.day.julianDay != today.toJulianDay() || !plan.form.sameAs(m_fs, today.year()))
        return false;
    // The held day matters to the kinds that compare with it.
    switch (kindInfo(kind).when) {
    case wkDate:
        return true;
    case wkDayName:
        return sameText(plan.heldDayName, m_state.heldDayName);
    case wkDayOfMonth:
        return sameText(plan.heldDayOfMonth, m_state.heldDayOfMonth);
    }
    return false;
}

qint32 TReminderScheduler::readTimeMSecs(QByteArrayView timeText) {
    const QByteArray key = QByteArray::fromRawData(timeText.data(), timeText.size());
    if (const auto reading = m_timeReadings.constFind(key); reading != m_timeReadings.cend())
        return *reading;
    if (m_timeReadings.size() >= MaxTimeReadings)
        m_timeReadings.clear();
    const std::optional<TTime> time = readLineTime(fromListText(timeText), m_fs);
    const qint32 msecs = time ? qint32(time->roundedMSecs()) : TLineMoment::Unread;
    m_timeReadings.insert(QByteArray(timeText.data(), timeText.size()), msecs);
    return msecs;
}

const TReminderScheduler::TKindPlan& TReminderScheduler::readMoments(TReminderKind kind, const QDate& today) {
    TKindPlan& plan = m_plans[kind];
    const TReminderList& list = listOf(kind);
    if (plan.read && plan.revision == list.revision() && plan.form.sameAs(m_fs, today.year()))
        return plan;
    if (!m_timeReadingsForm.sameAs(m_fs, 0)) {
        m_timeReadings.clear();
        m_timeReadingsForm = {m_fs, 0};
    }
    const QList<QByteArray> lines = linesFor(kind, aoExactCheck);
    // Lines added at the end, the usual change, are read alone; any other change reads the list anew.
    const auto changes = plan.read && !plan.held && !list.editOpen() && plan.form.sameAs(m_fs, today.year())
                             ? list.changesSince(plan.revision)
                             : std::nullopt;
    const bool appended =
        changes && plan.count + changes->size() == lines.size() &&
        std::all_of(changes->begin(), changes->end(), [&, row = plan.count](const auto& change) mutable {
            return change.type == TReminderList::TLineChange::Inserted && change.row == row++;
        });
    auto moments = appended ? std::make_shared<std::vector<TLineMoment>>(*plan.moments)
                            : std::make_shared<std::vector<TLineMoment>>();
    moments->reserve(size_t(lines.size()));
    // Many lines share a when-part (a day name, a date): each distinct one is read once in this pass, as its
    // reading depends on today (a bounded number of them, as garbage lines may all differ).
    constexpr qsizetype MaxWhenReadings = 1 << 12;
    QHash<QByteArrayView, qint32> whenReadings;
    for (qsizetype position = qsizetype(moments->size()); position < lines.size(); ++position) {
        const QByteArray& line = lines.at(position);
        const TReminderLineView parts = splitLine(line);
        TLineMoment moment;
        moment.msecs = readTimeMSecs(parts.TimeText);
        if (const auto reading = whenReadings.constFind(parts.WhenText); reading != whenReadings.cend()) {
            moment.when = *reading;
        } else {
            moment.when = readWhen(kind, fromListText(parts.WhenText), m_fs, today);
            if (whenReadings.size() >= MaxWhenReadings)
                whenReadings.clear();
            whenReadings.insert(parts.WhenText, moment.when);
        }
        if (!moment.read())
            noteUnread(kind, line, parts, moment);
        moments->push_back(moment);
    }
    plan.moments = std::move(moments);
    plan.revision = list.revision();
    plan.count = lines.size();
    plan.held = list.editOpen();
    plan.form = {m_fs, today.year()};
    plan.read = true;
    plan.planned = false;
    return plan;
}

TReminderScheduler::TKindPlan& TReminderScheduler::planFor(TReminderKind kind, const QDate& date) {
    readMoments(kind, date);
    TKindPlan& plan = m_plans[kind];
    if (planIsFresh(kind, date))
        return plan;
    plan.heldDayName = m_state.heldDayName;
    plan.heldDayOfMonth = m_state.heldDayOfMonth;
    plan.day = TDueDay::held(date, plan.heldDayName, plan.heldDayOfMonth);
    // The lines due on the day, by their second (a counting sort: the list may hold a million lines).
    const std::vector<TLineMoment>& moments = *plan.moments;
    std::vector<qint32> start(LastSecondOfDay + 2, 0);
    for (const TLineMoment& moment : moments)
        if (moment.read() && dueOnDay(kind, moment.when, plan.day))
            ++start[size_t(moment.second()) + 1];
    for (size_t second = 0; second <= size_t(LastSecondOfDay); ++second)
        start[second + 1] += start[second];
    plan.agenda.assign(size_t(start.back()), {});
    for (size_t position = 0; position < moments.size(); ++position) {
        const TLineMoment& moment = moments[position];
        if (moment.read() && dueOnDay(kind, moment.when, plan.day))
            plan.agenda[size_t(start[size_t(moment.second())]++)] = {qint32(moment.second()), qint32(position)};
    }
    plan.agenda.shrink_to_fit();
    plan.next = 0;
    plan.planned = true;
    return plan;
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

void TReminderScheduler::noteUnread(TReminderKind kind, const QByteArray& line, const TReminderLineView& parts,
                                    const TLineMoment& moment) {
    // A hash of the line, not a copy: a file of a million lines that do not read costs no copy of them.
    const size_t key = qHash(line, size_t(kind));
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    TUnreadLines& unread = m_unread[kind];
    if (unread.count++ == 0) {
        unread.firstLine = line;
        unread.firstError = unreadReason(kind, parts, moment);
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
    const QString text =
        unread.count == 1
            ? QCoreApplication::translate("TErrors", "A line of %1 cannot be read and is skipped: \"%2\" (%3)")
                  .arg(fileName, shown, unread.firstError)
            : QCoreApplication::translate("TErrors",
                                          "%1 lines of %2 cannot be read and are skipped, the first: \"%3\" (%4)")
                  .arg(QString::number(unread.count), fileName, shown, unread.firstError);
    m_presenter.reportError(text);
}

void TReminderScheduler::raiseLine(TReminderKind kind, TAlertOccasion occasion, const QByteArray& line,
                                   const QByteArray& messageText, const std::optional<TDateTime>& due) {
    // A line removed while an earlier box was open is not shown.
    if (!linesFor(kind, occasion).contains(line))
        return;
    // Composed at the moment of raising: the box shows the time it opens at (before its sound).
    // A test box is no reminder: nothing to be reminded of again.
    std::function<void(int)> snooze;
    if (occasion != aoTest)
        snooze = [&presenter = m_presenter, messageText](int minutes) { presenter.snooze(messageText, minutes); };
    const TDateTime now = m_clock.Now();
    RaiseAlert(kind, line, ComposeAlertText(kind, occasion, fromListText(messageText), now, m_fs, due),
               due ? lateLine(*due, now, m_fs) : QString(), std::move(snooze));
}

void TReminderScheduler::handOverAt(TReminderKind kind, const QDate& date, int firstExactSecond) {
    TCheckedUpTo& checked = m_checked[kind];
    const TCheckedUpTo handedOver{date, firstExactSecond - 1};
    if (handedOver.position() > checked.position())
        checked = handedOver;
}
