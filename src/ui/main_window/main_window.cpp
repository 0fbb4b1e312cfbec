// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/main_window.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "platform/window_hints.h"
#include "scheduling/alarm_engine.h"
#include "scheduling/repeat_interval.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/common/error_box.h"
#include "ui/common/screen_place.h"
#include "ui/common/user_prompts.h"
#include "ui/main_window/page/page_info.h"
#include "ui/main_window/page/reminder_page.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHideEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

class TfrmMain::TSchedulingSide final : public TSchedulingWindow {
public:
    explicit TSchedulingSide(TfrmMain& window) : m_window(window) {}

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
    TAlarmSound alarmSound(TReminderKind kind) const override {
        return {m_window.m_pageStates[kind].waveFile, m_window.m_pageStates[kind].playOn};
    }
    QString lastCloseDate() const override { return m_window.m_context.settings.read(SettingsKeys::LastBootDate); }
    bool runGuarded(THandlerRef handler) override { return ::runGuarded(m_window.m_context.prompts, handler); }
    bool hasReports() const override { return TSettingsStore::hasReports(); }
    void showError(const QString& message) override { showErrorBox(m_window.m_context.prompts, message); }

private:
    TfrmMain& m_window;
};

TfrmMain::TfrmMain(const TMainWindowContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_engine(context.engine),
      m_scheduling(std::make_unique<TSchedulingSide>(*this)),
      m_frameWatch(std::make_unique<TXFrameWatch>([this] { fitOnceFrameKnown(); })) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tickwell"));
    setMinimumSize(600, 470);
    resize(SettingsKeys::MainWidth.defaultValue, SettingsKeys::MainHeight.defaultValue);

    // Escape hides the window like "&Close".
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TfrmMain::btnHideClick);
    connect(&m_engine, &TAlarmEngine::listReloaded, this, &TfrmMain::showList);

    m_engine.setWindow(m_scheduling.get());
    runGuarded(m_context.prompts, [this] { FormCreate(); });
    // The second timer runs from creation, whatever the creation handler managed.
    m_engine.start();
}

TfrmMain::~TfrmMain() {
    m_engine.setWindow(nullptr);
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
        auto* page = new TReminderPage(kind, m_engine.list(kind), m_pageStates[kind], pageContext, PageControl1);
        page->setObjectName(QLatin1String(pageInfoOf(kind).tabSheet));
        PageControl1->addTab(page, QCoreApplication::translate("TReminderPage", pageInfoOf(kind).caption));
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
    int interval = store.read(Interval, m_engine.interval());
    // The numbers as the interval's boxes take them; any but none overrules the stored period.
    TPageState& once = m_pageStates[rkOnce];
    once.intervalHours = std::clamp(store.read(HourInterval), 0, MaxRepeatHours);
    once.intervalMinutes = std::clamp(store.read(MinuteInterval), 0, MaxRepeatMinutes);
    if (once.intervalHours != 0 || once.intervalMinutes != 0)
        interval = repeatInterval(once.intervalHours, once.intervalMinutes);
    m_engine.setRepeatPeriod(interval);

    const QDate today = m_context.clock.Date();
    m_engine.setHeldDayName(dayName(today));

    // A list that cannot be read is reported; the other lists and the rest of the start still go on.
    m_engine.loadLists();

    for (TReminderKind kind : AllReminderKinds) {
        m_pageStates[kind].waveFile = store.read(WaveFileName(kind));
        m_pageStates[kind].playOn = store.read(PlaySound(kind));
    }

    m_engine.setHeldDayOfMonth(dayOfMonthText(today));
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
        m_engine.setHeldDayOfMonth(dayOfMonthText(today));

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
    const int interval = repeatInterval(hours, minutes);
    // The repeat follows the window's interval, also when the file cannot take it.
    m_engine.setRepeatPeriod(interval);
    changes.set(Interval, interval);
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

QStringList TfrmMain::saveForEnd() {
    QStringList failed = m_engine.saveLists();
    try {
        writeLastBoot();
    } catch (const ETickwellError& e) {
        failed << e.message();
    }
    return failed;
}

void TfrmMain::writeLastBoot() {
    m_context.settings.write(SettingsKeys::LastBootDate, DateToStr(m_context.clock.Date(), m_context.formatSettings));
}

void TfrmMain::saveListsToGoOn() {
    const QStringList failed = m_engine.saveLists();
    if (!failed.isEmpty())
        throw EFCreateError(tr("%1\nTickwell keeps running and keeps every reminder; exit again once the list can "
                               "be saved")
                                .arg(failed.join(QLatin1Char('\n'))));
}

void TfrmMain::exitRequest() {
    // The Cancels read the files back, so they wait until the files hold every line.
    saveListsToGoOn();
    cancelAll();
    saveListsToGoOn();
    // With every line on disk nothing justifies staying: a setting that cannot be written is said, once.
    runGuarded(m_context.prompts, [this] { writeLastBoot(); });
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
                m_engine.list(kind).load();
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

// Stored values are outer bounds. The frame a window manager adds is known only once it has framed the
// window: until then the window is placed by its frame's corner and the last frame seen (none before
// the first show) is taken off the client size; once it is known, the client's own place and size are set.
void TfrmMain::fitToWantedOuter() {
    if (const std::optional<QMargins> frame = reportedFrame(windowHandle()); frame && !frame->isNull())
        m_frame = *frame;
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
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate)
        fitOnceFrameKnown();
    return handled;
}

// Once the frame of this show is known, the bounds are set again with it, so the stored outer bounds hold.
void TfrmMain::fitOnceFrameKnown() {
    if (!m_frameFitPending || !isVisible() || !windowHandle())
        return;
    const std::optional<QMargins> frame = reportedFrame(windowHandle());
    if (frame && *frame != m_frame) {
        m_frame = *frame;
        m_frameFitPending = false;
        fitToWantedOuter();
    }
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

// ---- the engine's ---------------------------------------------------------------------------------

void TfrmMain::spneditMinutesChange() {
    m_engine.setRepeatPeriod(repeatInterval(m_pageStates[rkOnce].intervalHours, m_pageStates[rkOnce].intervalMinutes));
}

void TfrmMain::runTestAlerts(TReminderKind kind) {
    m_engine.TestAlerts(kind);
}
