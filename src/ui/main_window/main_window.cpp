// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/main_window.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "platform/desktop_notifier.h"
#include "platform/sound_player.h"
#include "platform/window_hints.h"
#include "scheduling/reminder_scheduler.h"
#include "scheduling/repeat_interval.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/common/error_box.h"
#include "ui/common/screen_place.h"
#include "ui/common/user_prompts.h"
#include "ui/main_window/page/page_info.h"
#include "ui/main_window/page/reminder_page.h"
#include "waiting/file_watch.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHideEvent>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

namespace {

// The second timer wakes this long after each second boundary, so a reminder's box appears within a few
// milliseconds of its second while the clock already reads that second. A wake up to this much earlier
// or later than that is still on its place.
constexpr int TickDelayAfterSecondMs = 5;
constexpr int TickPeriodMs = 1000;

} // namespace

class TfrmMain::TSchedulingSide final : public TSchedulingWindow, public TAlertPresenter {
public:
    explicit TSchedulingSide(TfrmMain& window)
        : m_window(window), scheduler(window.m_context.clock, window.m_context.formatSettings, *this, *this) {}

    TReminderList& list(TReminderKind kind) override { return m_window.list(kind); }
    QString heldDayName() const override { return m_window.m_heldDayName; }
    void setHeldDayName(const QString& text) override { m_window.m_heldDayName = text; }
    QString heldDayOfMonth() const override { return m_window.m_heldDayOfMonth; }
    void setHeldDayOfMonth(const QString& text) override { m_window.m_heldDayOfMonth = text; }
    // The controls exist once the pages are built, which then take the current values.
    void setClockLabels(const QString& timeText) override {
        for (TReminderPage* page : m_window.m_pages)
            if (page && page->isVisible())
                page->setClockText(timeText);
    }
    void setEntryDates(const QDate& date) override {
        for (TReminderPage* page : m_window.m_pages)
            if (page)
                page->setEntryDate(date);
    }
    void setEntryDayName(const QString& dayName) override {
        if (TReminderPage* page = m_window.m_pages[rkWeekly])
            page->setDayField(dayName);
    }
    void setEntryDayOfMonth(const QString& dayText) override {
        if (TReminderPage* page = m_window.m_pages[rkMonthly])
            page->setDayField(dayText);
    }
    bool clockLabelsShown() const override { return m_window.isVisible(); }
    bool repeatOn() const override { return m_window.tmrEvent->interval() != 0; }
    TAlarmSound alarmSound(TReminderKind kind) const override {
        return {m_window.m_pageStates[kind].waveFile, m_window.m_pageStates[kind].playOn};
    }
    QString lastCloseDate() const override { return m_window.m_context.settings.read(SettingsKeys::LastBootDate); }

    // The scheduler asks for an alert's sound and then at once for its box; both go out from showAlert,
    // after the notification, which so goes out at the alert's moment instead of after the sound.
    void playSound(TReminderKind, const QString& waveFile) override {
        m_window.deferRestOfSecond();
        m_sound = waveFile;
    }
    void showAlert(TReminderKind kind, const QString& alertText) override {
        m_window.deferRestOfSecond();
        m_window.raiseAlert(kind, std::exchange(m_sound, std::nullopt), alertText);
    }
    void prepareAlert() override { m_window.m_context.prompts.prepareAlert(); }
    void reportError(const QString& message) override {
        m_window.deferRestOfSecond();
        showErrorBox(m_window.m_context.prompts, message);
    }

private:
    TfrmMain& m_window;
    // The sound asked for with the alert whose box is asked for next.
    std::optional<QString> m_sound;

public:
    TReminderScheduler scheduler;
};

TfrmMain::TfrmMain(const TMainWindowContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tickwell"));
    setMinimumSize(600, 470);
    resize(SettingsKeys::MainWidth.defaultValue, SettingsKeys::MainHeight.defaultValue);

    for (TReminderKind kind : AllReminderKinds)
        m_lists[kind] = std::make_unique<TReminderList>(kind, context.listLocation);
    // Escape hides the window like "&Close".
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TfrmMain::btnHideClick);

    tmrEvent = new QTimer(this);
    tmrEvent->setObjectName(QStringLiteral("tmrEvent"));
    tmrEvent->setTimerType(Qt::PreciseTimer);
    connect(tmrEvent, &QTimer::timeout, this, [this] { queueScan(&TfrmMain::tmrEventTimer); });

    // Its exact checks begin with the second of creation. It exists before the creation handler, whose
    // error boxes run an event loop in which the repeat timer may already fire.
    m_scheduling = std::make_unique<TSchedulingSide>(*this);
    runGuarded(m_context.prompts, [this] { FormCreate(); });

    // The second timer runs from creation, whatever the creation handler managed. One wake-up a second
    // serves the four kinds. It repeats: Qt keeps a precise timer's phase, so an idle tick leaves it be.
    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    tmrTime->setTimerType(Qt::PreciseTimer);
    connect(tmrTime, &QTimer::timeout, this, &TfrmMain::tmrTimeTimer);
    tmrTime->start(msecsToNextTick(m_context.clock.Now()));
}

TfrmMain::~TfrmMain() = default;

TReminderList& TfrmMain::list(TReminderKind kind) {
    return *m_lists[kind];
}

TReminderPage& TfrmMain::page(TReminderKind kind) {
    buildPages();
    return *m_pages[kind];
}

void TfrmMain::setVisible(bool visible) {
    if (visible)
        buildPages();
    QWidget::setVisible(visible);
}

// A window that stays hidden needs none of its controls, nor the fonts and layout they would take.
void TfrmMain::buildPages() {
    if (PageControl1)
        return;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Tab captions at 10 points (13 pixels at 96 dots per inch), larger than the pages' text.
    QFont tabFont = PageControl1->tabBar()->font();
    tabFont.setPixelSize(13);
    PageControl1->tabBar()->setFont(tabFont);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);

    const TReminderPageContext pageContext{m_context.clock, m_context.formatSettings, m_context.prompts,
                                           m_context.folders, m_context.settings};
    for (TReminderKind kind : AllReminderKinds) {
        auto* page = new TReminderPage(kind, list(kind), m_pageStates[kind], pageContext, PageControl1);
        page->setObjectName(QLatin1String(pageInfoOf(kind).tabSheet));
        PageControl1->addTab(page, QLatin1String(pageInfoOf(kind).caption));
        m_pages[kind] = page;
        connect(page, &TReminderPage::closeRequested, this, &TfrmMain::btnHideClick);
        connect(page, &TReminderPage::pageSwitchRequested, PageControl1, &QTabWidget::setCurrentIndex);
        connect(page, &TReminderPage::testRequested, this,
                guarded(m_context.prompts, [this](TReminderKind testKind) { runTestAlerts(testKind); }));
        page->updateRemoveAllEnabled();
    }
    m_highlightedTab = PageControl1->currentIndex();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        PageControl1Changing(m_highlightedTab);
        PageControl1Change(index);
    });
    connect(m_pages[rkOnce], &TReminderPage::intervalChanged, this, &TfrmMain::spneditMinutesChange);

    // The entry fields as the day rollover and the last show would have left them.
    const QDate today = m_context.clock.Date();
    setEntryDayFields(today);
    resetPickers();
}

// ---- lifecycle -------------------------------------------------------------------------------------

void TfrmMain::FormCreate() {
    using namespace SettingsKeys;
    const TSettingsStore& store = m_context.settings;
    m_interval = store.read(Interval, m_interval);
    // The numbers as the interval's boxes take them; any but none overrules the stored period.
    TPageState& once = m_pageStates[rkOnce];
    once.intervalHours = std::clamp(store.read(HourInterval), 0, MaxRepeatHours);
    once.intervalMinutes = std::clamp(store.read(MinuteInterval), 0, MaxRepeatMinutes);
    if (once.intervalHours != 0 || once.intervalMinutes != 0)
        m_interval = repeatInterval(once.intervalHours, once.intervalMinutes);
    setRepeatPeriod(m_interval);

    const QDate today = m_context.clock.Date();
    m_heldDayName = dayName(today);

    // A list that cannot be read is reported; the other lists and the rest of the start still go on.
    for (TReminderKind kind : AllReminderKinds)
        runGuarded(m_context.prompts, [this, kind] { list(kind).load(); });
    watchListFiles();

    for (TReminderKind kind : AllReminderKinds) {
        m_pageStates[kind].waveFile = store.read(WaveFileName(kind));
        m_pageStates[kind].playOn = store.read(PlaySound(kind));
    }

    m_heldDayOfMonth = dayOfMonthText(today);
}

void TfrmMain::watchListFiles() {
    m_listWatcher = new TFileWatch(this);
    m_listReload = new QTimer(this);
    m_listReload->setSingleShot(true);
    // A writer's burst of changes is read once, well within two seconds of its end.
    m_listReload->setInterval(300);
    connect(m_listWatcher, &TFileWatch::changed, m_listReload, qOverload<>(&QTimer::start));
    connect(m_listReload, &QTimer::timeout, this, &TfrmMain::reloadChangedLists);
    rewatchListFiles();
}

void TfrmMain::rewatchListFiles() {
    QStringList paths{QFileInfo(list(rkOnce).filePath()).absolutePath()};
    for (TReminderKind kind : AllReminderKinds)
        if (QFileInfo::exists(list(kind).filePath()))
            paths << list(kind).filePath();
    m_listWatcher->watch(paths);
}

void TfrmMain::reloadChangedLists() {
    rewatchListFiles();
    for (TReminderKind kind : AllReminderKinds) {
        if (list(kind).editOpen())
            continue;
        try {
            if (list(kind).reloadIfChangedOutside())
                showList(kind);
            m_reloadErrors[kind].clear();
        } catch (const ETickwellError& error) {
            // Told once: the folder changes with every save, and the file stays as it is until someone mends it.
            if (error.message() != m_reloadErrors[kind]) {
                m_reloadErrors[kind] = error.message();
                showErrorBox(m_context.prompts, error.message());
            }
        }
    }
}

void TfrmMain::FormShow() {
    using namespace SettingsKeys;
    {
        const TSettingsStore& store = m_context.settings;
        // Until the first show the window has its first bounds (the keys' defaults); the frame is known only from then.
        const QRect outer = m_shownBefore ? frameGeometry()
                                          : QRect(MainLeft.defaultValue, MainTop.defaultValue, MainWidth.defaultValue,
                                                  MainHeight.defaultValue);
        m_shownBefore = true;
        const int top = store.read(MainTop, outer.top());
        const int left = store.read(MainLeft, outer.left());
        const int height = store.read(MainHeight, outer.height());
        const int width = store.read(MainWidth, outer.width());
        applyOuterBounds(left, top, width, height);

        resetPickers();
        const QDate today = m_context.clock.Date();
        setEntryDayFields(today);
        // The monthly day reference follows today at each show; the weekly one waits for the rollover.
        m_heldDayOfMonth = dayOfMonthText(today);

        const int stored = store.read(ActivePage, PageControl1->currentIndex());
        showPage(std::clamp(stored, 0, PageControl1->count() - 1));
        // Typing goes into the page's message at once.
        page(TReminderKind(PageControl1->currentIndex())).focusMessage();
    }

    for (TReminderKind kind : AllReminderKinds)
        page(kind).applyGlyph();

    for (TReminderKind kind : AllReminderKinds) {
        page(kind).restoreButtonColumn(m_context.settings.read(ButtonVisible(kind)));
    }
}

void TfrmMain::FormHide() {
    using namespace SettingsKeys;
    TSettingsChanges changes;
    changes.set(ActivePage, PageControl1->currentIndex());

    const int hours = m_pageStates[rkOnce].intervalHours;
    const int minutes = m_pageStates[rkOnce].intervalMinutes;
    m_interval = repeatInterval(hours, minutes);
    // The repeat follows the window's interval, also when the file cannot take it.
    setRepeatPeriod(m_interval);
    changes.set(Interval, m_interval);
    changes.set(HourInterval, hours);
    changes.set(MinuteInterval, minutes);

    const QRect outer = frameGeometry();
    if (windowPlacesAreKnown()) {
        changes.set(MainTop, outer.top());
        changes.set(MainLeft, outer.left());
    }
    changes.set(MainHeight, outer.height());
    changes.set(MainWidth, outer.width());

    for (TReminderKind kind : AllReminderKinds) {
        changes.set(WaveFileName(kind), m_pageStates[kind].waveFile);
        changes.set(PlaySound(kind), m_pageStates[kind].playOn);
    }
    m_context.settings.write(changes);
}

void TfrmMain::FormClose() {
    const QStringList failed = saveForEnd();
    if (!failed.isEmpty())
        throw EFCreateError(failed.join(QLatin1Char('\n')));
}

// Each list is saved on its own, so one file that cannot be written costs no other list its save.
QStringList TfrmMain::saveLists() {
    QStringList failed;
    for (TReminderKind kind : AllReminderKinds) {
        try {
            list(kind).save();
        } catch (const EFileError& e) {
            failed << e.message();
        }
    }
    return failed;
}

QStringList TfrmMain::saveForEnd() {
    QStringList failed = saveLists();
    try {
        m_context.settings.write(SettingsKeys::LastBootDate,
                                 DateToStr(m_context.clock.Date(), m_context.formatSettings));
    } catch (const ETickwellError& e) {
        failed << e.message();
    }
    return failed;
}

void TfrmMain::exitRequest() {
    // The Cancels read the files back, so they wait until the files hold every line.
    const QStringList failed = saveLists();
    if (!failed.isEmpty())
        throw EFCreateError(failed.join(QLatin1Char('\n')) +
                            QStringLiteral("\nTickwell keeps running and keeps every reminder; exit again once the "
                                           "list can be saved"));
    cancelAll();
    FormClose();
    hide();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keepOffTaskbarAndPager(windowHandle());
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        runGuarded(m_context.prompts, [this] { FormShow(); });
}

void TfrmMain::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_frameFitPending = false;
    if (!event->spontaneous())
        runGuarded(m_context.prompts, [this] { FormHide(); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // The close box only hides the window; the program goes on in the tray.
    event->ignore();
    closeRequest();
}

void TfrmMain::showWindow() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TfrmMain::closeRequest() {
    runGuarded(m_context.prompts, [this] { FormClose(); });
    hide();
}

void TfrmMain::showList(TReminderKind kind) {
    // A page not built yet shows the list as it is then.
    if (TReminderPage* page = m_pages[kind]) {
        page->showList();
        page->updateRemoveAllEnabled();
    }
}

void TfrmMain::cancelAll() {
    for (TReminderKind kind : AllReminderKinds) {
        runGuarded(m_context.prompts, [this, kind] {
            // Without its page no line can be under edit: the Cancel is then the read of the file.
            if (TReminderPage* page = m_pages[kind])
                page->Cancel();
            else
                list(kind).load();
        });
    }
}

void TfrmMain::btnHideClick() {
    hide();
}

// ---- geometry and pages ----------------------------------------------------------------------------

void TfrmMain::applyOuterBounds(int left, int top, int width, int height) {
    using namespace SettingsKeys;
    m_wantedOuter = reachableBounds(left, top, width, height, QPoint(MainLeft.defaultValue, MainTop.defaultValue));
    m_frameFitPending = true;
    fitToWantedOuter();
}

// Stored values are outer bounds. The frame a window manager adds is known only once the window is on
// the screen: until then the window is placed by its frame's corner and the last frame seen (none before
// the first show) is taken off the client size; once it is known, the client's own place and size are set.
void TfrmMain::fitToWantedOuter() {
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        m_frame = windowHandle()->frameMargins();
    const QSize frame(m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom());
    setMinimumSize(QSize(600, 470) - frame);
    if (m_frame.isNull()) {
        move(m_wantedOuter.topLeft());
        resize(m_wantedOuter.size());
    } else {
        setGeometry(
            QRect(m_wantedOuter.topLeft() + QPoint(m_frame.left(), m_frame.top()), m_wantedOuter.size() - frame));
    }
}

bool TfrmMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Once the frame is known, the bounds are set again with it, so the stored outer bounds hold.
    if (m_frameFitPending && isVisible() && windowHandle() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate)) {
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != m_frame) {
            m_frame = frame;
            m_frameFitPending = false;
            fitToWantedOuter();
        }
    }
    return handled;
}

void TfrmMain::showPage(int index) {
    if (PageControl1->currentIndex() == index) {
        // No change signal follows; the restored page is highlighted all the same.
        PageControl1Changing(m_highlightedTab);
        PageControl1Change(index);
    } else {
        PageControl1->setCurrentIndex(index);
    }
}

void TfrmMain::PageControl1Changing(int leavingIndex) {
    if (leavingIndex >= 0)
        PageControl1->tabBar()->setTabTextColor(leavingIndex, QColor());
    m_highlightedTab = -1;
}

void TfrmMain::PageControl1Change(int index) {
    PageControl1->tabBar()->setTabTextColor(index, palette().color(QPalette::Highlight));
    m_highlightedTab = index;
}

void TfrmMain::resetPickers() {
    const TDateTime now = m_context.clock.Now();
    for (TReminderKind kind : AllReminderKinds)
        page(kind).resetPickers(now.date, now.time);
}

void TfrmMain::setEntryDayFields(const QDate& today) {
    page(rkWeekly).setDayField(dayName(today));
    page(rkMonthly).setDayField(dayOfMonthText(today));
}

// ---- timers ----------------------------------------------------------------------------------------

void TfrmMain::spneditMinutesChange() {
    m_interval = repeatInterval(m_pageStates[rkOnce].intervalHours, m_pageStates[rkOnce].intervalMinutes);
    setRepeatPeriod(m_interval);
}

void TfrmMain::setRepeatPeriod(int minutes) {
    const int periodMs = repeatPeriodMSecs(minutes);
    if (periodMs == 0) {
        tmrEvent->stop();
        tmrEvent->setInterval(0);
    } else if (!tmrEvent->isActive() || tmrEvent->interval() != periodMs) {
        // Only a changed period starts a new full interval.
        tmrEvent->start(periodMs);
    }
}

int TfrmMain::msecsToNextTick(const TDateTime& now) {
    return int(TickPeriodMs - now.time.roundedMSecs() % TickPeriodMs) + TickDelayAfterSecondMs;
}

void TfrmMain::queueScan(void (TfrmMain::*scan)()) {
    // A Qt timer does not fire again while its own slot waits in a modal box, so the slot returns at once
    // and the scan runs, with its boxes, inside whatever event loop is running.
    QMetaObject::invokeMethod(
        this, [this, scan] { runGuarded(m_context.prompts, [this, scan] { (this->*scan)(); }); }, Qt::QueuedConnection);
}

void TfrmMain::tmrTimeTimer() {
    // One reading of the clock serves the second. The timer is aimed again only when a wake is off its
    // place: after the clock was set, a suspend or a late wake-up. The repeat takes the phase of the wake
    // that starts it, so only a wake within a millisecond of its place starts it; others aim once more.
    const TDateTime now = m_context.clock.Now();
    const int toNext = msecsToNextTick(now);
    const int lateMs = TickPeriodMs - toNext;
    const bool repeating = tmrTime->interval() == TickPeriodMs;
    if (std::abs(lateMs) > TickDelayAfterSecondMs || (!repeating && lateMs > 1))
        tmrTime->start(toNext);
    else if (!repeating)
        tmrTime->start(TickPeriodMs);
    const bool outer = std::exchange(m_inTickSlot, true);
    runSecondScans({now, 0});
    runTickStep([this, &now] { m_scheduling->scheduler.prepareForComingAlerts(now); });
    m_inTickSlot = outer;
}

void TfrmMain::runSecondScans(TSecondScans scans) {
    // Each kind's scan may open boxes; the scans after it then run inside the first box's loop, as if each
    // kind had its own timer, so their reminders are on time too.
    const std::optional<TSecondScans> outer = std::exchange(m_restOfSecond, std::nullopt);
    while (scans.next < int(AllReminderKinds.size())) {
        const int index = scans.next++;
        // A kind with nothing to do in the second passes it at once: nothing there can fail or open a box.
        if (m_scheduling->scheduler.passQuietSecond(AllReminderKinds[index], scans.now))
            continue;
        m_restOfSecond = scans;
        runTickStep([this, index, &scans] {
            // The one-time scan is the clock tick's, and comes first.
            if (AllReminderKinds[index] == rkOnce)
                m_scheduling->scheduler.clockTick(scans.now);
            else
                m_scheduling->scheduler.CheckAtTick(AllReminderKinds[index], scans.now);
        });
        if (!m_restOfSecond)
            break;
    }
    m_restOfSecond = outer;
}

void TfrmMain::showTickStepError(const std::exception_ptr& failure) {
    // The error box runs its own loop, like any box of a scan: the rest of the second and the next ticks
    // go on inside it.
    deferRestOfSecond();
    runGuarded(m_context.prompts, [&failure] {
        if (failure)
            std::rethrow_exception(failure);
    });
}

void TfrmMain::deferRestOfSecond() {
    // Every box and sound of a scan comes through here first. A timer does not fire while its own slot
    // waits in a box; started anew for the moment it was to wake at, it fires inside the box.
    if (std::exchange(m_inTickSlot, false))
        tmrTime->start(std::max(0, tmrTime->remainingTime()));
    if (!m_restOfSecond || m_restOfSecond->next >= int(AllReminderKinds.size()))
        return;
    const TSecondScans rest = *std::exchange(m_restOfSecond, std::nullopt);
    QMetaObject::invokeMethod(
        this, [this, rest] { runSecondScans(rest); }, Qt::QueuedConnection);
}

void TfrmMain::tmrEventTimer() {
    m_scheduling->scheduler.repeatTick();
}

// ---- alerts ----------------------------------------------------------------------------------------

void TfrmMain::runTestAlerts(TReminderKind kind) {
    m_scheduling->scheduler.TestAlerts(kind);
}

void TfrmMain::CatchUpMissed() {
    m_scheduling->scheduler.CatchUpMissed();
}

void TfrmMain::raiseAlert(TReminderKind kind, const std::optional<QString>& waveFile, const QString& alertText) {
    // Where the box is once it is open: the notification's Show brings it forward.
    const auto openBox = std::make_shared<QPointer<QWidget>>();
    try {
        if (m_context.settings.read(SettingsKeys::Notify)) {
            // The banner's words and the message: the text after the last line break.
            const QString summary = alertText.section(QLatin1Char('\r'), 0, 0).simplified();
            const QString body = alertText.mid(alertText.lastIndexOf(QLatin1Char('\r')) + 1);
            m_context.notifier.notify({summary, body, kind == rkOnce}, [openBox] {
                if (QWidget* box = *openBox) {
                    box->raise();
                    box->activateWindow();
                }
            });
        }
    } catch (const ETickwellError&) {
        // A setting that cannot be read leaves the notification out; the box is shown all the same.
    }
    // The loop runs while the sound plays: the ticks' checks (nested, as in a box), the command line, the
    // tray and the windows go on.
    if (waveFile)
        m_context.soundPlayer.playWaveFile(*waveFile);
    m_context.prompts.showAlert(alertText, [openBox](QWidget& box) { *openBox = &box; });
}
