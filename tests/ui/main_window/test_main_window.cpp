// SPDX-License-Identifier: GPL-3.0-or-later
// Creation, show, hide and close of the main window, against settings and list files in a temporary folder.
#include "main_window_fixture.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "settings/settings_keys.h"
#include "support/file_size_limit.h"
#include "support/stored_text.h"
#include "ui/common/error_box.h"
#include "ui/common/one_box_per_fault.h"
#include "ui/controls/number_spin_box.h"
#include "ui/main_window/page/page_info.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>

#include <sys/stat.h>

using namespace SettingsKeys;

namespace {

int storedInteger(const TMainWindowFixture& f, const TIntegerKey& key) {
    return f.settings.read(key, -12345);
}
void storeInteger(TMainWindowFixture& f, const TIntegerKey& key, int value) {
    f.settings.write(key, value);
}
bool stored(const TMainWindowFixture& f, const TStringKey& key) {
    return f.settings.read(key, QStringLiteral("<none>")) != QLatin1String("<none>");
}

template <typename T> T* child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Shows the weekly page and takes its second line out for editing, through the controls.
QAbstractItemView* editSecondWeeklyLine(TfrmMain& window) {
    window.showWindow();
    child<QTabWidget>(window, "PageControl1")->setCurrentIndex(1);
    auto* list = child<QAbstractItemView>(window, "TabbedList2");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QTest::mouseClick(child<QPushButton>(window, "btnEdit2"), Qt::LeftButton);
    return list;
}

// The tab drawn highlighted, or -1; fails when more than one is.
int highlightedTab(const TfrmMain& window) {
    const QTabBar* bar = child<QTabWidget>(window, "PageControl1")->tabBar();
    int found = -1;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabTextColor(i).isValid()) {
            if (found != -1)
                return -2;
            found = i;
        }
    }
    return found;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstShowUsesTheFirstBounds();
    void boundsWrittenOnHideComeBackOnShow();
    void storedSizeBelowMinimumOpensAtMinimum();
    void storedBoundsAreBroughtOntoTheScreen_data();
    void storedBoundsAreBroughtOntoTheScreen();
    void escapeHidesLikeClose();
    void focusStartsInTheMessageField();
    void everyControlHasAnAccessibleName();
    void storedActivePageIsClampedToAPage_data();
    void storedActivePageIsClampedToAPage();
    void tabHighlightFollowsThePage();
    void hideStoresTheIntervalAndSetsTheRepeat_data();
    void hideStoresTheIntervalAndSetsTheRepeat();
    void hideOnAFullDisk();
    void creationTakesTheIntervalFromTheStore_data();
    void creationTakesTheIntervalFromTheStore();
    void typedIntervalNumbers_data();
    void typedIntervalNumbers();
    void sameIntervalLeavesTheRunningRepeatAlone();
    void creationLoadsListsSoundsAndDayReferences();
    void unreadableListIsReportedAndTheRestLoads();
    void settingThatIsNotTextCostsNoLine_data();
    void settingThatIsNotTextCostsNoLine();
    void refusedSettingsFileIsToldOnce();
    void hideStoresSoundsAndPlayFlags();
    void closeRequestSavesListsAndLastBoot();
    void closeRequestSavesTheOtherListsWhenOneFails();
    void closeBoxHidesAndSaves();
    void lineUnderEditSurvivesCloseAndExit_data();
    void lineUnderEditSurvivesCloseAndExit();
    void exitWhoseSaveFailsKeepsEveryLine();
    void closeCommandOnlyHides();
    void eachShowResetsThePickers();
    void buttonColumnsRestoredAtShow();
    void missingGlyphReportedAndColumnsKept();
    void cancelAllGoesBackToTheFiles();
    void testButtonPlaysThePagesSoundThenShowsTheBox_data();
    void testButtonPlaysThePagesSoundThenShowsTheBox();
    void alertBoxOnScreen();
    void notificationBeforeEachBoxWhenSwitchedOn_data();
    void notificationBeforeEachBoxWhenSwitchedOn();
    void notificationAtTheAlertsMomentThenSoundThenBox();
    void notificationOfALineRepeatedAndWithdrawnWithItsBox();
    void notificationOfALateAlertSaysWhenItWasDue();
    void catchUpShowsTodaysMissedReminders();
    void hiddenWindowBuildsNoControls();
    void clockTickRepaintsTheLabelAlone_data();
    void clockTickRepaintsTheLabelAlone();
    void handEditsAreReadLive();
    void faultMetByACommandIsOneBox_data();
    void faultMetByACommandIsOneBox();
    void editOpenWhileTheFileChanges();
};

void TestMainWindow::firstShowUsesTheFirstBounds() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    QVERIFY(!window->isVisible());
    window->showWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tickwell"));
    QCOMPARE(window->frameGeometry(), QRect(67, 114, 775, 506));
    QCOMPARE(child<QTabWidget>(*window, "PageControl1")->currentIndex(), 0);
    QCOMPARE(highlightedTab(*window), 0);
    QStringList captions;
    for (int i = 0; i < child<QTabWidget>(*window, "PageControl1")->count(); ++i)
        captions << child<QTabWidget>(*window, "PageControl1")->tabText(i);
    QCOMPARE(captions, (QStringList{"Reminder", "Weekly Reminder", "Daily Reminder", "Monthly Reminder"}));
    QCOMPARE(child<QTabWidget>(*window, "PageControl1")->tabBar()->font().pixelSize(), 13);
    QVERIFY(f.errors.isEmpty());
}

void TestMainWindow::boundsWrittenOnHideComeBackOnShow() {
    TMainWindowFixture f;
    QRect outer;
    {
        auto window = f.makeWindow();
        window->showWindow();
        window->move(140, 90);
        window->resize(820, 540);
        child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
        outer = window->frameGeometry();
        window->hide();
        QCOMPARE(storedInteger(f, MainLeft), outer.left());
        QCOMPARE(storedInteger(f, MainTop), outer.top());
        QCOMPARE(storedInteger(f, MainWidth), outer.width());
        QCOMPARE(storedInteger(f, MainHeight), outer.height());
        QCOMPARE(storedInteger(f, ActivePage), 2);
    }
    auto window = f.makeWindow();
    window->showWindow();
    QCOMPARE(window->frameGeometry(), outer);
    QCOMPARE(child<QTabWidget>(*window, "PageControl1")->currentIndex(), 2);
    QCOMPARE(highlightedTab(*window), 2);
    // A second cycle neither moves nor grows the window.
    window->hide();
    window->showWindow();
    QCOMPARE(window->frameGeometry(), outer);
}

void TestMainWindow::storedSizeBelowMinimumOpensAtMinimum() {
    TMainWindowFixture f;
    storeInteger(f, MainWidth, 300);
    storeInteger(f, MainHeight, 200);
    auto window = f.makeWindow();
    window->showWindow();
    QCOMPARE(window->frameGeometry().size(), QSize(600, 470));
}

void TestMainWindow::storedBoundsAreBroughtOntoTheScreen_data() {
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("shown"); // outer bounds, on the tests' one 1280 x 800 screen
    QTest::newRow("on the screen") << QRect(100, 80, 700, 500) << QRect(100, 80, 700, 500);
    QTest::newRow("far left") << QRect(-99999, 114, 775, 506) << QRect(67, 114, 775, 506);
    QTest::newRow("far above") << QRect(67, -32767, 775, 506) << QRect(67, 114, 775, 506);
    QTest::newRow("far off both ways") << QRect(99999, 99999, 775, 506) << QRect(67, 114, 775, 506);
    QTest::newRow("partly off the right") << QRect(1000, 100, 775, 506) << QRect(505, 100, 775, 506);
    QTest::newRow("partly above") << QRect(300, -200, 775, 506) << QRect(300, 0, 775, 506);
    QTest::newRow("huge") << QRect(67, 114, 99999, 99999) << QRect(0, 0, 1280, 800);
    QTest::newRow("extreme numbers") << QRect(-2147483647, 2147483647, 2147483647, -2147483647)
                                     << QRect(0, 114, 1280, 470);
}

// Whatever the settings hold, the window opens where it can be reached and no larger than the screen;
// what is written back is where it was.
void TestMainWindow::storedBoundsAreBroughtOntoTheScreen() {
    QFETCH(QRect, stored);
    QFETCH(QRect, shown);
    TMainWindowFixture f;
    storeInteger(f, MainLeft, stored.left());
    storeInteger(f, MainTop, stored.top());
    storeInteger(f, MainWidth, stored.width());
    storeInteger(f, MainHeight, stored.height());
    auto window = f.makeWindow();
    window->showWindow();
    QCOMPARE(window->frameGeometry(), shown);
    window->hide();
    QCOMPARE(QRect(storedInteger(f, MainLeft), storedInteger(f, MainTop), storedInteger(f, MainWidth),
                   storedInteger(f, MainHeight)),
             shown);
}

void TestMainWindow::escapeHidesLikeClose() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    // Hidden as by "&Close": the settings are written, the lists and "Last Boot" are not.
    QCOMPARE(storedInteger(f, ActivePage), 1);
    QVERIFY(!stored(f, LastBootDate));
    QVERIFY(f.errors.isEmpty());
}

void TestMainWindow::focusStartsInTheMessageField() {
    TMainWindowFixture f;
    storeInteger(f, ActivePage, 2);
    auto window = f.makeWindow();
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(*window, "editDailyRemind"));
    QTest::keyClicks(QApplication::focusWidget(), "Call Sam");
    QCOMPARE(child<QLineEdit>(*window, "editDailyRemind")->text(), QStringLiteral("Call Sam"));
}

// Screen readers name each control by its caption or its label, as assistive technology reads it.
void TestMainWindow::everyControlHasAnAccessibleName() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool operable = control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(control);
        // The tabs carry the pages' captions; drop-down lists and calendars are windows of their own.
        if (!operable || control->isHidden() || qobject_cast<QTabWidget*>(control) || control->window() != window.get())
            continue;
        // The inner field of a spin box or picker is named through its box.
        if (qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
            qobject_cast<QComboBox*>(control->parentWidget()))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << control->objectName() + "(" + control->metaObject()->className() + ")";
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TestMainWindow::storedActivePageIsClampedToAPage_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("last page") << 3 << 3;
    QTest::newRow("past the last") << 7 << 3;
    QTest::newRow("negative") << -1 << 0;
}

void TestMainWindow::storedActivePageIsClampedToAPage() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    TMainWindowFixture f;
    storeInteger(f, ActivePage, stored);
    auto window = f.makeWindow();
    window->showWindow();
    QCOMPARE(child<QTabWidget>(*window, "PageControl1")->currentIndex(), shown);
    QCOMPARE(highlightedTab(*window), shown);
}

void TestMainWindow::tabHighlightFollowsThePage() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    QTabBar* bar = child<QTabWidget>(*window, "PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(child<QTabWidget>(*window, "PageControl1")->currentIndex(), 2);
    QCOMPARE(highlightedTab(*window), 2);

    // The page-switching item of the daily page's context menu.
    QMenu* menu = child<QMenu>(window->page(rkDaily), "pmnuViewEvents3");
    QAction* weekly = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("WeeklyReminder1"))
            weekly = action;
    QVERIFY(weekly);
    weekly->trigger();
    QCOMPARE(child<QTabWidget>(*window, "PageControl1")->currentIndex(), 1);
    QCOMPARE(highlightedTab(*window), 1);
}

void TestMainWindow::hideStoresTheIntervalAndSetsTheRepeat_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("interval");
    QTest::newRow("1 h 30 min") << 1 << 30 << 90;
    QTest::newRow("off") << 0 << 0 << 0;
    QTest::newRow("largest") << 24 << 60 << 1500;
}

void TestMainWindow::hideStoresTheIntervalAndSetsTheRepeat() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, interval);
    TMainWindowFixture f;
    storeInteger(f, Interval, 7);
    auto window = f.makeWindow();
    window->showWindow();
    child<TNumberSpinBox>(*window, "spneditHours")->setValue(hours);
    child<TNumberSpinBox>(*window, "spneditMinutes")->setValue(minutes);
    window->hide();
    QCOMPARE(storedInteger(f, Interval), interval);
    QCOMPARE(storedInteger(f, HourInterval), hours);
    QCOMPARE(storedInteger(f, MinuteInterval), minutes);
    QCOMPARE(window.engine->interval(), interval);
    QCOMPARE(child<TClockTimer>(*window.engine, "tmrEvent")->isActive(), interval != 0);
    if (interval != 0)
        QCOMPARE(child<TClockTimer>(*window.engine, "tmrEvent")->interval(), interval * 60000);
}

// A disk with no room for the settings: the hide says so once, the file stays as it was, and the repeat
// follows the typed interval all the same. The next hide, with room again, stores it.
void TestMainWindow::hideOnAFullDisk() {
    TMainWindowFixture f;
    storeInteger(f, Interval, 7);
    auto window = f.makeWindow();
    window->showWindow();
    child<TNumberSpinBox>(*window, "spneditMinutes")->setValue(30);
    const QByteArray before = f.readFile(f.settings.fileName());
    {
        const TFileSizeLimit full(rlim_t(before.size()));
        window->hide();
    }
    QCOMPARE(f.errors, QStringList{QStringLiteral("Failed to create key Page: the settings file %1 cannot be written "
                                                  "(File too large); settings are not saved until it can be.")
                                       .arg(f.settings.fileName())});
    QCOMPARE(f.readFile(f.settings.fileName()), before);
    QCOMPARE(window.engine->interval(), 30);
    QCOMPARE(child<TClockTimer>(*window.engine, "tmrEvent")->interval(), 30 * 60000);

    window->showWindow();
    window->hide();
    QCOMPARE(storedInteger(f, Interval), 30);
    QCOMPARE(storedInteger(f, MinuteInterval), 30);
    QCOMPARE(f.errors.size(), 1);
}

void TestMainWindow::creationTakesTheIntervalFromTheStore_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("period");
    QTest::newRow("only Interval") << 0 << 0 << 45 << 45;
    QTest::newRow("boxes win") << 1 << 0 << 45 << 60;
    QTest::newRow("minutes only") << 0 << 20 << 0 << 20;
    QTest::newRow("all off") << 0 << 0 << 0 << 0;
    QTest::newRow("out of range hours") << 30 << 0 << 0 << 24 * 60;
}

void TestMainWindow::creationTakesTheIntervalFromTheStore() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, interval);
    QFETCH(int, period);
    TMainWindowFixture f;
    storeInteger(f, HourInterval, hours);
    storeInteger(f, MinuteInterval, minutes);
    storeInteger(f, Interval, interval);
    auto window = f.makeWindow();
    QCOMPARE(window.engine->interval(), period);
    QCOMPARE(child<TClockTimer>(*window.engine, "tmrEvent")->isActive(), period != 0);
    if (period != 0)
        QCOMPARE(child<TClockTimer>(*window.engine, "tmrEvent")->interval(), period * 60000);
    // The boxes, built later, show the numbers the period was taken from, and leave the period as it is.
    window->page(rkOnce);
    QCOMPARE(child<TNumberSpinBox>(*window, "spneditHours")->value(), std::min(hours, 24));
    QCOMPARE(child<TNumberSpinBox>(*window, "spneditMinutes")->value(), minutes);
    QCOMPARE(window.engine->interval(), period);
}

// Start with 1 hour 30 minutes stored; type into the boxes, leave them, hide the window.
void TestMainWindow::typedIntervalNumbers_data() {
    QTest::addColumn<QString>("hoursTyped"); // null: the box is not touched
    QTest::addColumn<QString>("minutesTyped");
    QTest::addColumn<int>("intervalWhileTyping");
    QTest::addColumn<QString>("hoursLeft"); // the texts once the boxes are left; null: hidden before
    QTest::addColumn<QString>("minutesLeft");
    QTest::addColumn<QList<int>>("stored"); // Interval, HourInterval, MinuteInterval
    QTest::newRow("cleared hours count as 0") << "" << QString() << 30 << "0"
                                              << "30" << QList<int>{30, 0, 30};
    QTest::newRow("cleared minutes count as 0") << QString() << "" << 60 << "1"
                                                << "0" << QList<int>{60, 1, 0};
    QTest::newRow("above the limits, brought to them when left") << "99"
                                                                 << "75" << 24 * 60 + 60 << "24"
                                                                 << "60" << QList<int>{1500, 24, 60};
    QTest::newRow("above the limits, window hidden before they are left")
        << "99"
        << "75" << 24 * 60 + 60 << QString() << QString() << QList<int>{1500, 24, 60};
    QTest::newRow("a sign alone counts as 0") << "-" << QString() << 30 << "0"
                                              << "30" << QList<int>{30, 0, 30};
    QTest::newRow("below the range") << "-5"
                                     << "+7" << 7 << "0"
                                     << "7" << QList<int>{7, 0, 7};
    QTest::newRow("leading zeros") << "002"
                                   << "05" << 125 << "2"
                                   << "5" << QList<int>{125, 2, 5};
    QTest::newRow("letters cannot be typed") << "4x"
                                             << "x" << 240 << "4"
                                             << "0" << QList<int>{240, 4, 0};
}

void TestMainWindow::typedIntervalNumbers() {
    QFETCH(QString, hoursTyped);
    QFETCH(QString, minutesTyped);
    QFETCH(int, intervalWhileTyping);
    QFETCH(QString, hoursLeft);
    QFETCH(QString, minutesLeft);
    QFETCH(QList<int>, stored);
    TMainWindowFixture f;
    storeInteger(f, HourInterval, 1);
    storeInteger(f, MinuteInterval, 30);
    auto window = f.makeWindow();
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TNumberSpinBox* hours = child<TNumberSpinBox>(*window, "spneditHours");
    TNumberSpinBox* minutes = child<TNumberSpinBox>(*window, "spneditMinutes");
    const auto typeInto = [](TNumberSpinBox* box, const QString& text) {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    };
    const auto shown = [](const TNumberSpinBox* box) { return box->findChild<QLineEdit*>()->text(); };

    // Typed as it stands, letters left out.
    if (!hoursTyped.isNull()) {
        typeInto(hours, hoursTyped);
        QCOMPARE(shown(hours), QString(hoursTyped).remove(u'x'));
    }
    if (!minutesTyped.isNull()) {
        typeInto(minutes, minutesTyped);
        QCOMPARE(shown(minutes), QString(minutesTyped).remove(u'x'));
    }
    QCOMPARE(window.engine->interval(), intervalWhileTyping);
    // Leaving the box brings its number into the range.
    if (!hoursLeft.isNull()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(shown(hours), hoursLeft);
        QCOMPARE(shown(minutes), minutesLeft);
    }

    window->hide();
    QCOMPARE((QList<int>{storedInteger(f, Interval), storedInteger(f, HourInterval), storedInteger(f, MinuteInterval)}),
             stored);
    QCOMPARE(child<TClockTimer>(*window.engine, "tmrEvent")->interval(), stored[0] * 60000);
}

void TestMainWindow::sameIntervalLeavesTheRunningRepeatAlone() {
    TMainWindowFixture f;
    storeInteger(f, MinuteInterval, 1);
    auto window = f.makeWindow();
    QVERIFY(child<TClockTimer>(*window.engine, "tmrEvent")->isActive());
    f.clock.advance(300);
    const int left = child<TClockTimer>(*window.engine, "tmrEvent")->remainingTime();
    QVERIFY(left < 60000 - 200);
    // Show and hide write and read back the same minute: the running interval keeps its count.
    window->showWindow();
    window->hide();
    QVERIFY(child<TClockTimer>(*window.engine, "tmrEvent")->remainingTime() <= left);
    // A changed period starts a new full interval.
    child<TNumberSpinBox>(*window, "spneditMinutes")->setValue(2);
    QVERIFY(child<TClockTimer>(*window.engine, "tmrEvent")->remainingTime() > 2 * 60000 - 200);
    child<TNumberSpinBox>(*window, "spneditMinutes")->setValue(0);
    QVERIFY(!child<TClockTimer>(*window.engine, "tmrEvent")->isActive());
}

void TestMainWindow::creationLoadsListsSoundsAndDayReferences() {
    TMainWindowFixture f;
    f.writeFile(f.listFile("DayMessage.lst"), "5:00:00 PM-Friday--Pay rent\r\n9:00:00 AM-Monday--Call\r\n");
    f.writeFile(f.listFile("MonthMessage.lst"), "8:00:00 AM-15--Bills\r\n");
    f.settings.write(WaveFileName(rkDaily), QStringLiteral("/snd/daily.wav"));
    f.settings.write(PlaySound(rkDaily), false);
    f.clock.set(QDate(2001, 3, 9), TTime::fromHMS(14, 5, 0)); // a Friday

    auto window = f.makeWindow();
    QCOMPARE(window.engine->list(rkOnce).Count(), 0);
    QCOMPARE(window.engine->list(rkWeekly).Count(), 2);
    QCOMPARE(window.engine->list(rkMonthly).Count(), 1);
    QCOMPARE(window.engine->heldDayName(), QStringLiteral("Friday"));
    QCOMPARE(window.engine->heldDayOfMonth(), QStringLiteral("9"));
    // The pages, built later, show what the creation read.
    QCOMPARE(window->page(rkDaily).waveFile(), QStringLiteral("/snd/daily.wav"));
    QVERIFY(!window->page(rkDaily).playOn());
    QVERIFY(!child<QAction>(*window, "PlaySound3")->isChecked());
    QVERIFY(child<QAction>(*window, "PlaySound3")->isEnabled());
    QVERIFY(window->page(rkOnce).playOn());
    QVERIFY(child<QAction>(*window, "PlaySound1")->isChecked());
    QCOMPARE(child<QComboBox>(*window, "cbDay")->currentText(), QStringLiteral("Friday"));
    QCOMPARE(child<QComboBox>(*window, "cbDays")->currentText(), QStringLiteral("9"));
    QVERIFY(!child<QPushButton>(*window, "btnClearAll")->isEnabled());
    QVERIFY(child<QPushButton>(*window, "btnClearAll2")->isEnabled());
    QVERIFY(!child<QPushButton>(*window, "btnClearAll3")->isEnabled());
    QVERIFY(child<QPushButton>(*window, "btnClearAll4")->isEnabled());
    QCOMPARE(child<QTimeEdit>(*window, "DTPDailyTime")->time(), QTime(14, 5, 0));
    QCOMPARE(child<QDateEdit>(*window, "DTPMonthEvents")->date(), QDate(2001, 3, 9));
    QVERIFY(f.errors.isEmpty());
}

void TestMainWindow::unreadableListIsReportedAndTheRestLoads() {
    TMainWindowFixture f;
    QDir().mkpath(f.listFile("DayMessage.lst")); // exists, cannot be read as a file
    f.writeFile(f.listFile("MonthMessage.lst"), "8:00:00 AM-15--Bills\r\n");
    f.settings.write(WaveFileName(rkMonthly), QStringLiteral("/snd/m.wav"));
    auto window = f.makeWindow();
    QCOMPARE(f.errors.size(), 1);
    QVERIFY(f.errors[0].contains(f.listFile("DayMessage.lst")));
    QCOMPARE(window.engine->list(rkMonthly).Count(), 1);
    QCOMPARE(window->page(rkMonthly).waveFile(), QStringLiteral("/snd/m.wav"));
    QCOMPARE(window.engine->heldDayOfMonth(), QStringLiteral("7"));
}

// Hand-typed or foreign values the store cannot read as text: each is told once and read as its default, and
// every other step of the creation runs: the lists, held days, interval and sounds load, so the next Add
// keeps every line of the file.
void TestMainWindow::settingThatIsNotTextCostsNoLine_data() {
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("ident");
    QTest::newRow("interval as a list") << QByteArray("Time\\Interval=1, 2\n") << "Interval";
    QTest::newRow("hours as bytes") << QByteArray("Time\\HourInterval=@ByteArray(\\x1\\x2)\n") << "HourInterval";
    QTest::newRow("wave file as bytes") << QByteArray("Alarm%20Sound\\WaveFileName1=@ByteArray(a.wav)\n")
                                        << "WaveFileName1";
    QTest::newRow("play flag as a variant")
        << QByteArray("Play%20Sound1\\Play=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n") << "Play";
}

void TestMainWindow::settingThatIsNotTextCostsNoLine() {
    QFETCH(QByteArray, setting);
    QFETCH(QString, ident);
    TMainWindowFixture f;
    f.writeFile(f.settings.fileName(), "[Events]\nTime\\MinuteInterval=5\nAlarm%20Sound\\WaveFileName3=/snd/d.wav\n"
                                       "Play%20Sound4\\Play=0\n" +
                                           setting);
    const QByteArray lines = "8:00:00 AM-3/7/01--One\r\n9:00:00 AM-3/7/01--Two\r\n10:00:00 AM-3/7/01--Three\r\n";
    f.writeFile(f.listFile("Message.lst"), lines);
    f.writeFile(f.listFile("MonthMessage.lst"), "8:00:00 AM-15--Bills\r\n");
    f.clock.set(QDate(2001, 3, 9), TTime::fromHMS(14, 5, 0)); // a Friday
    auto window = f.makeWindow();
    QCOMPARE(f.errors, QStringList{QStringLiteral("Invalid data type for '%1'.").arg(ident)});
    QCOMPARE(window.engine->list(rkOnce).Count(), 3);
    QCOMPARE(window.engine->list(rkMonthly).Count(), 1);
    QCOMPARE(window.engine->heldDayName(), QStringLiteral("Friday"));
    QCOMPARE(window.engine->heldDayOfMonth(), QStringLiteral("9"));
    QCOMPARE(window.engine->interval(), 5);
    window->page(rkOnce);
    QCOMPARE(child<TNumberSpinBox>(*window, "spneditHours")->value(), 0);
    QCOMPARE(window->page(rkOnce).waveFile(), QString());
    QCOMPARE(window->page(rkDaily).waveFile(), QStringLiteral("/snd/d.wav"));
    QVERIFY(window->page(rkOnce).playOn());
    QVERIFY(!window->page(rkMonthly).playOn());
    QVERIFY(child<QPushButton>(*window, "btnClearAll")->isEnabled());

    child<QLineEdit>(*window, "editRemind")->setText(QStringLiteral("Four"));
    window->page(rkOnce).Add();
    QVERIFY(f.readFile(f.listFile("Message.lst")).startsWith(lines));
    QCOMPARE(window.engine->list(rkOnce).Count(), 4);
    QCOMPARE(f.errors.size(), 1);
}

// A settings file that is a FIFO is refused: that it is not saved is told once, not again at every hide of
// the window; the FIFO stays as it was.
void TestMainWindow::refusedSettingsFileIsToldOnce() {
    TMainWindowFixture f;
    const QString file = f.settings.fileName();
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    auto window = f.makeWindow();
    for (int i = 0; i < 3; ++i) {
        window->showWindow();
        window->hide();
    }
    QCOMPARE(f.errors, QStringList{QStringLiteral("The settings file %1 is not a regular file: settings are read "
                                                  "as their defaults and not saved.")
                                       .arg(file)});
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void TestMainWindow::hideStoresSoundsAndPlayFlags() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    window->page(rkWeekly).setWaveFile(QStringLiteral("/snd/week.wav"));
    window->page(rkMonthly).setPlayOn(false);
    window->hide();
    const TSettingsStore& store = f.settings;
    QCOMPARE(store.read(WaveFileName(rkWeekly), QString()), QStringLiteral("/snd/week.wav"));
    QCOMPARE(store.read(WaveFileName(rkOnce), QStringLiteral("x")), QString());
    QVERIFY(!store.read(PlaySound(rkMonthly), true));
    QVERIFY(store.read(PlaySound(rkWeekly), false));
}

void TestMainWindow::closeRequestSavesListsAndLastBoot() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    window.engine->list(rkOnce).Add("9:30:00 AM-3/7/01--Dentist at ten");
    window.engine->list(rkDaily).Add("7:00:00 AM-3/1/01--Walk");
    window->closeRequest();
    QVERIFY(!window->isVisible());
    QCOMPARE(f.readFile(f.listFile("Message.lst")), QByteArray("9:30:00 AM-3/7/01--Dentist at ten\r\n"));
    QCOMPARE(f.readFile(f.listFile("DailyMessage.lst")), QByteArray("7:00:00 AM-3/1/01--Walk\r\n"));
    // Empty lists are written as empty files.
    QVERIFY(QFile::exists(f.listFile("DayMessage.lst")));
    QVERIFY(QFile::exists(f.listFile("MonthMessage.lst")));
    QCOMPARE(f.settings.read(LastBootDate, QString()), QStringLiteral("3/7/01"));
    // The hide handler ran too.
    QCOMPARE(storedInteger(f, MainWidth), 775);
}

void TestMainWindow::closeRequestSavesTheOtherListsWhenOneFails() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window.engine->list(rkOnce).Add("9:30:00 AM-3/7/01--Dentist at ten");
    window.engine->list(rkMonthly).Add("8:00:00 AM-15--Bills");
    QDir().mkpath(f.listFile("Message.lst")); // the first list cannot be written
    window->closeRequest();
    QCOMPARE(f.errors.size(), 1);
    QVERIFY(f.errors[0].contains(f.listFile("Message.lst")));
    QCOMPARE(f.readFile(f.listFile("MonthMessage.lst")), QByteArray("8:00:00 AM-15--Bills\r\n"));
    QVERIFY(stored(f, LastBootDate));
}

void TestMainWindow::closeBoxHidesAndSaves() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    window.engine->list(rkMonthly).Add("8:00:00 AM-15--Bills");
    QVERIFY(!window->close());
    QVERIFY(!window->isVisible());
    QCOMPARE(f.readFile(f.listFile("MonthMessage.lst")), QByteArray("8:00:00 AM-15--Bills\r\n"));
    QVERIFY(stored(f, LastBootDate));
    // Still alive and showable.
    window->showWindow();
    QVERIFY(window->isVisible());
}

void TestMainWindow::lineUnderEditSurvivesCloseAndExit_data() {
    QTest::addColumn<bool>("exit");
    QTest::newRow("close box") << false;
    QTest::newRow("exit command") << true;
}

void TestMainWindow::lineUnderEditSurvivesCloseAndExit() {
    QFETCH(bool, exit);
    TMainWindowFixture f;
    const QByteArray file = "5:00:00 PM-Friday--A\r\n9:00:00 AM-Monday--B\r\n8:00:00 AM-Sunday--C\r\n";
    f.writeFile(f.listFile("DayMessage.lst"), file);
    auto window = f.makeWindow();
    editSecondWeeklyLine(*window);
    QCOMPARE(window.engine->list(rkWeekly).Count(), 2);
    if (exit) {
        window->exitRequest();
        QCOMPARE(window.engine->list(rkWeekly).Count(), 3);
        QVERIFY(child<QLineEdit>(*window, "editWeekRemind")->text().isEmpty());
    } else {
        QVERIFY(!window->close());
        // The edit stays open for the next showing.
        QCOMPARE(child<QLineEdit>(*window, "editWeekRemind")->text(), QStringLiteral("B"));
    }
    QVERIFY(!window->isVisible());
    QCOMPARE(f.readFile(f.listFile("DayMessage.lst")), file);
    QVERIFY(f.errors.isEmpty());
}

// A failed exit is no exit: with no room for the list files the exit says which files and why, and keeps
// running with every line in memory: the one under edit, and one typed after the last good save. Once there
// is room again, the exit writes them all.
void TestMainWindow::exitWhoseSaveFailsKeepsEveryLine() {
    TMainWindowFixture f;
    const QByteArray weeklyFile = "5:00:00 PM-Friday--A\r\n9:00:00 AM-Monday--B\r\n";
    f.writeFile(f.listFile("DayMessage.lst"), weeklyFile);
    auto window = f.makeWindow();
    editSecondWeeklyLine(*window);
    const QByteArray typed = "9:30:00 AM-3/7/01--Typed while the disk was full";
    {
        const TFileSizeLimit full(8);
        window.engine->list(rkOnce).Add(typed);
        QVERIFY_THROWS_EXCEPTION(EFCreateError, window.engine->list(rkOnce).save());
        QString message;
        try {
            window->exitRequest();
        } catch (const EFCreateError& e) {
            message = e.message();
        }
        for (const char* name : {"Message.lst", "DayMessage.lst"})
            QVERIFY2(message.contains("Cannot create file " + f.listFile(name) + ": " + qt_error_string(EFBIG)),
                     qPrintable(message));
        QVERIFY2(message.contains("keeps running"), qPrintable(message));
    }
    QVERIFY(window->isVisible());
    QCOMPARE(window.engine->list(rkOnce).lines(), QList<QByteArray>{typed});
    QVERIFY(window.engine->list(rkWeekly).editOpen());
    QCOMPARE(child<QLineEdit>(*window, "editWeekRemind")->text(), QStringLiteral("B"));
    QCOMPARE(f.readFile(f.listFile("DayMessage.lst")), weeklyFile);
    QVERIFY(!stored(f, LastBootDate));

    window->exitRequest();
    QVERIFY(!window->isVisible());
    QCOMPARE(f.readFile(f.listFile("Message.lst")), typed + "\r\n");
    QCOMPARE(f.readFile(f.listFile("DayMessage.lst")), weeklyFile);
    QVERIFY(child<QLineEdit>(*window, "editWeekRemind")->text().isEmpty());
    QVERIFY(stored(f, LastBootDate));
    QVERIFY(f.errors.isEmpty());
}

void TestMainWindow::closeCommandOnlyHides() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    window.engine->list(rkOnce).Add("9:30:00 AM-3/7/01--Dentist at ten");
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>(*window, "btnMonthHide"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!QFile::exists(f.listFile("Message.lst")));
    QVERIFY(!stored(f, LastBootDate));
    QCOMPARE(storedInteger(f, ActivePage), 3);
}

void TestMainWindow::eachShowResetsThePickers() {
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    auto* time = child<QTimeEdit>(*window, "DTPTime");
    auto* date = child<QDateEdit>(*window, "DTPEvents");
    auto* day = child<QComboBox>(*window, "cbDays");
    time->setTime(QTime(18, 0, 0));
    date->setDate(QDate(2001, 12, 24));
    f.clock.set(QDate(2001, 3, 8), TTime::fromHMS(10, 15, 30));

    window->showWindow(); // already visible: only brought to the front
    QCOMPARE(time->time(), QTime(18, 0, 0));
    QCOMPARE(date->date(), QDate(2001, 12, 24));

    window->hide();
    window->showWindow();
    QCOMPARE(time->time(), QTime(10, 15, 30));
    QCOMPARE(date->date(), QDate(2001, 3, 8));
    QCOMPARE(child<QTimeEdit>(*window, "DTPMonthTime")->time(), QTime(10, 15, 30));
    QCOMPARE(child<QDateEdit>(*window, "DTPWeekEvents")->date(), QDate(2001, 3, 8));
    QCOMPARE(day->currentText(), QStringLiteral("8"));
    QCOMPARE(window.engine->heldDayOfMonth(), QStringLiteral("8"));
    // The weekly day box follows today; its day reference waits for the rollover.
    QCOMPARE(child<QComboBox>(*window, "cbDay")->currentText(), QStringLiteral("Thursday"));
    QCOMPARE(window.engine->heldDayName(), QStringLiteral("Wednesday"));
}

void TestMainWindow::buttonColumnsRestoredAtShow() {
    TMainWindowFixture f;
    f.settings.write(ButtonVisible(rkWeekly), false);
    auto window = f.makeWindow();
    window->showWindow();
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    QVERIFY(!child<QWidget>(*window, "pnlButton2")->isVisible());
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(0);
    QVERIFY(child<QWidget>(*window, "pnlButton1")->isVisible());
}

void TestMainWindow::missingGlyphReportedAndColumnsKept() {
    TMainWindowFixture f;
    f.settings.write(ButtonVisible(rkOnce), false);
    QFile::remove(f.glyphFolder() + QStringLiteral("/undo.bmp"));
    auto window = f.makeWindow();
    window->page(rkOnce).setPlayOn(false);
    window->showWindow();
    QCOMPARE(f.errors, QStringList{QStringLiteral("Cannot open file %1/undo.bmp.").arg(f.glyphFolder())});
    // The show stopped before the columns were restored.
    QVERIFY(child<QWidget>(*window, "pnlButton1")->isVisible());
}

void TestMainWindow::cancelAllGoesBackToTheFiles() {
    TMainWindowFixture f;
    f.writeFile(f.listFile("Message.lst"), "9:30:00 AM-3/7/01--Dentist at ten\r\n");
    f.writeFile(f.listFile("DailyMessage.lst"), "7:00:00 AM-3/1/01--Walk\r\n");
    auto window = f.makeWindow();
    window.engine->list(rkOnce).Add("1:00:00 PM-3/7/01--Lunch");
    window.engine->list(rkDaily).clear();
    window.engine->list(rkMonthly).Add("8:00:00 AM-15--Bills");
    window->cancelAll();
    QCOMPARE(window.engine->list(rkOnce).lines(), QList<QByteArray>{"9:30:00 AM-3/7/01--Dentist at ten"});
    QCOMPARE(window.engine->list(rkDaily).lines(), QList<QByteArray>{"7:00:00 AM-3/1/01--Walk"});
    QCOMPARE(window.engine->list(rkMonthly).Count(), 0);
}

void TestMainWindow::testButtonPlaysThePagesSoundThenShowsTheBox_data() {
    QTest::addColumn<QString>("wave");
    QTest::addColumn<bool>("playOn");
    QTest::addColumn<bool>("played");
    QTest::newRow("on with a file") << "/snd/a.wav" << true << true;
    QTest::newRow("off") << "/snd/a.wav" << false << false;
    QTest::newRow("on without a file") << "" << true << false;
}

void TestMainWindow::testButtonPlaysThePagesSoundThenShowsTheBox() {
    QFETCH(QString, wave);
    QFETCH(bool, playOn);
    QFETCH(bool, played);
    TMainWindowFixture f;
    f.writeFile(f.listFile("DayMessage.lst"), "5:00:00 PM-Friday--Pay rent\r\n9:00:00 AM-Monday--Call\r\n");
    QStringList events;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        events << QStringLiteral("box %1 after %2 sounds")
                      .arg(text.section(QLatin1Char('\r'), -1))
                      .arg(f.sound.played.size());
    };
    auto window = f.makeWindow();
    window->showWindow();
    // The sound is read from the page at each alert.
    window->page(rkWeekly).setWaveFile(wave);
    window->page(rkWeekly).setPlayOn(playOn);
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(*window, "btnDayTest"), Qt::LeftButton);
    QCOMPARE(events, played ? (QStringList{"box Pay rent after 1 sounds", "box Call after 2 sounds"})
                            : (QStringList{"box Pay rent after 0 sounds", "box Call after 0 sounds"}));
    QCOMPARE(f.sound.played, played ? (QStringList{wave, wave}) : QStringList());
}

void TestMainWindow::alertBoxOnScreen() {
    TMainWindowFixture f;
    f.writeFile(f.listFile("Message.lst"), "9:30:00 AM-3/7/01--Dentist <b>at</b> ten\r\n");
    // The real boxes: nothing else is to show one here.
    TQtUserPrompts desktop;
    auto window = f.makeWindow(desktop);
    QString title, text;
    bool noIcon = false, onlyOk = false, onTop = false, modal = false;
    // Answers the box once it is open.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, window.get(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        auto* shown = box ? box->findChild<QTextEdit*>(QStringLiteral("AlertText")) : nullptr;
        auto* buttons = box ? box->findChild<QDialogButtonBox*>(QStringLiteral("AlertButtons")) : nullptr;
        if (!shown || !buttons)
            return;
        answer.stop();
        title = box->windowTitle();
        text = shown->toPlainText();
        noIcon = box->findChildren<QLabel*>().isEmpty();
        onlyOk = buttons->buttons().size() == 1 && buttons->standardButtons() == QDialogButtonBox::Ok;
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        modal = box->windowModality() == Qt::ApplicationModal;
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    answer.start();
    window->showWindow();
    QTest::mouseClick(child<QPushButton>(*window, "btnTest"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Tickwell"));
    QVERIFY(noIcon);
    QVERIFY(onlyOk);
    QVERIFY(onTop);
    QVERIFY(modal);
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("                    REMINDER                  "));
    // Plain text: the tags show as typed.
    QVERIFY(text.endsWith(QStringLiteral("\n\nDentist <b>at</b> ten")));
}

void TestMainWindow::notificationBeforeEachBoxWhenSwitchedOn_data() {
    QTest::addColumn<QString>("stored"); // Tray/TrayIcon/Notify; empty for none
    QTest::addColumn<bool>("sent");
    QTest::newRow("never set") << "" << false;
    QTest::newRow("off") << "0" << false;
    QTest::newRow("on") << "1" << true;
    QTest::newRow("not a flag") << "yes" << false;
}

void TestMainWindow::notificationBeforeEachBoxWhenSwitchedOn() {
    QFETCH(QString, stored);
    QFETCH(bool, sent);
    TMainWindowFixture f;
    if (!stored.isEmpty())
        f.settings.write(asStoredText(SettingsKeys::Notify), stored);
    f.writeFile(f.listFile("Message.lst"), "9:30:00 AM-3/7/01--Dentist -- at ten\r\n");
    f.writeFile(f.listFile("MonthMessage.lst"), "8:00:00 AM-7--Rent\r\n");
    QStringList events;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        events
            << QStringLiteral("box %1 after %2").arg(text.section(QLatin1Char('\r'), -1)).arg(f.notifier.sent.size());
    };
    auto window = f.makeWindow();
    window->showWindow();
    QTest::mouseClick(child<QPushButton>(*window, "btnTest"), Qt::LeftButton);
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>(*window, "btnMonthTest"), Qt::LeftButton);
    QCOMPARE(events, sent ? (QStringList{"box Dentist -- at ten after 1", "box Rent after 2"})
                          : (QStringList{"box Dentist -- at ten after 0", "box Rent after 0"}));
    if (!sent)
        return;
    QCOMPARE(f.notifier.sent[0].summary, QStringLiteral("REMINDER"));
    QCOMPARE(f.notifier.sent[0].body, QStringLiteral("Dentist -- at ten"));
    QVERIFY(f.notifier.sent[0].critical);
    QCOMPARE(f.notifier.sent[1].summary, QStringLiteral("MONTHLY REMINDER"));
    QCOMPARE(f.notifier.sent[1].body, QStringLiteral("Rent"));
    QVERIFY(!f.notifier.sent[1].critical);
    // Show after the box has gone does nothing.
    QVERIFY(f.notifier.invoke(1, QStringLiteral("show")));
}

// The notification goes out as the alert comes, while the sound plays; the box opens after the sound.
void TestMainWindow::notificationAtTheAlertsMomentThenSoundThenBox() {
    TMainWindowFixture f;
    f.settings.write(SettingsKeys::Notify, true);
    f.settings.write(SettingsKeys::WaveFileName(rkOnce), QStringLiteral("/snd/a.wav"));
    f.settings.write(SettingsKeys::PlaySound(rkOnce), true);
    f.writeFile(f.listFile("Message.lst"), "9:30:02 AM-3/7/01--Dentist\r\n");
    QStringList events;
    f.sound.whilePlaying = [&](const QString& file) {
        events << QStringLiteral("%1 plays after %2 notifications").arg(file).arg(f.notifier.sent.size());
    };
    f.prompts.whileAlertOpen = [&](const QString& text) {
        events << QStringLiteral("box %1 after %2 sounds")
                      .arg(text.section(QLatin1Char('\r'), -1))
                      .arg(f.sound.played.size());
    };
    auto window = f.makeWindow();
    f.clock.advance(3000);
    QCOMPARE(events, (QStringList{"/snd/a.wav plays after 1 notifications", "box Dentist after 1 sounds"}));
    QVERIFY(f.errors.isEmpty());
}

// One notification per line: the interval repeat's (in the line's open box) has the first one's tag, another
// line its own; each is withdrawn as its box closes, not before.
void TestMainWindow::notificationOfALineRepeatedAndWithdrawnWithItsBox() {
    TMainWindowFixture f;
    f.settings.write(SettingsKeys::Notify, true);
    storeInteger(f, MinuteInterval, 1);
    f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(9, 29, 59));
    f.writeFile(f.listFile("Message.lst"), "9:30:00 AM-3/7/01--Dentist\r\n9:31:30 AM-3/7/01--Gym\r\n");
    QStringList events;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        events << QStringLiteral("%1 open, %2 withdrawn")
                      .arg(text.section(QLatin1Char('\r'), -1))
                      .arg(f.notifier.withdrawn.size());
        if (events.size() == 1)
            f.clock.advance(95'000); // the repeat (Dentist), then Gym's own second, both in this box
    };
    auto window = f.makeWindow();
    f.clock.advance(1500);
    QCOMPARE(events, (QStringList{"Dentist open, 0 withdrawn", "Dentist open, 0 withdrawn", "Gym open, 1 withdrawn"}));
    QCOMPARE(f.notifier.sent.size(), size_t(3));
    QCOMPARE(f.notifier.sent[1].tag, f.notifier.sent[0].tag);
    QVERIFY(f.notifier.sent[2].tag != f.notifier.sent[0].tag);
    // Last opened, first closed.
    QCOMPARE(f.notifier.withdrawn, (std::vector<quint64>{2, 3, 1}));
}

// A box shown late says when it was due; its notification says so in the same words.
void TestMainWindow::notificationOfALateAlertSaysWhenItWasDue() {
    TMainWindowFixture f;
    f.settings.write(SettingsKeys::Notify, true);
    f.writeFile(f.listFile("DayMessage.lst"), "9:00:00 AM-Wednesday--Standup & <b>review</b>\r\n");
    f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(10, 0, 0)); // a Wednesday
    auto window = f.makeWindow();
    window.engine->CatchUpMissed();
    QCOMPARE(f.alerts.size(), 1);
    const QString lateLine = QStringLiteral(" It was due at 9:00:00 AM.");
    QVERIFY2(f.alerts[0].split(QLatin1Char('\r')).contains(lateLine), qPrintable(f.alerts[0]));
    QCOMPARE(f.notifier.sent.size(), size_t(1));
    QCOMPARE(f.notifier.sent[0].body, QStringLiteral("Standup & <b>review</b>\nIt was due at 9:00:00 AM."));
}

void TestMainWindow::catchUpShowsTodaysMissedReminders() {
    TMainWindowFixture f;
    f.writeFile(f.listFile("DayMessage.lst"), "9:00:00 AM-Wednesday--Standup\r\n11:00:00 AM-Wednesday--Later\r\n");
    f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(10, 0, 0)); // a Wednesday
    auto window = f.makeWindow();
    window.engine->CatchUpMissed();
    QCOMPARE(f.alerts.size(), 1);
    QVERIFY(f.alerts[0].contains(QStringLiteral("WEEKLY REMINDER")));
    QVERIFY(f.alerts[0].endsWith(QStringLiteral("\r\rStandup")));

    // Once the window was closed today, nothing is caught up.
    window->closeRequest();
    f.alerts.clear();
    auto next = f.makeWindow();
    next.engine->CatchUpMissed();
    QVERIFY(f.alerts.isEmpty());
}

// Until its first show the window has no controls: the catch-up with its sound, a command of a later start,
// the Cancels of the exit and the saves work on what the window holds.
void TestMainWindow::hiddenWindowBuildsNoControls() {
    TMainWindowFixture f;
    const QByteArray weekly = "9:00:00 AM-Wednesday--Standup\r\n";
    f.writeFile(f.listFile("DayMessage.lst"), weekly);
    f.settings.write(WaveFileName(rkWeekly), QStringLiteral("/snd/week.wav"));
    f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(10, 0, 0)); // a Wednesday
    auto window = f.makeWindow();
    window.engine->CatchUpMissed();
    QCOMPARE(f.sound.played, QStringList{"/snd/week.wav"});
    QCOMPARE(f.alerts.size(), 1);

    window.engine->list(rkOnce).Add("9:30:00 AM-3/7/01--Dentist at ten");
    window->showList(rkOnce);
    window->exitRequest();
    QCOMPARE(f.readFile(f.listFile("Message.lst")), QByteArray("9:30:00 AM-3/7/01--Dentist at ten\r\n"));
    QCOMPARE(f.readFile(f.listFile("DayMessage.lst")), weekly);
    QVERIFY(stored(f, LastBootDate));
    QVERIFY(f.errors.isEmpty());
    QStringList built;
    for (const QWidget* control : window->findChildren<QWidget*>())
        built << control->objectName() + "(" + control->metaObject()->className() + ")";
    QVERIFY2(built.isEmpty(), qPrintable(built.join(", ")));

    // The first show builds the pages over what the window holds by then.
    window->showWindow();
    QCOMPARE(linesShownBy(*child<QAbstractItemView>(*window, "TabbedList1")),
             QStringList{"9:30:00 AM-3/7/01--Dentist at ten"});
    QCOMPARE(child<QComboBox>(*window, "cbDay")->currentText(), QStringLiteral("Wednesday"));
    QCOMPARE(window->page(rkWeekly).waveFile(), QStringLiteral("/snd/week.wav"));
}

namespace {

// The widgets of a window that paint over a control other than the control itself, and whether it painted.
class TPaintsOver final : public QObject {
public:
    explicit TPaintsOver(QWidget& control) : m_control(control) { qApp->installEventFilter(this); }
    void clear() {
        others.clear();
        controlPainted = false;
    }
    QStringList others;
    bool controlPainted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (widget == &m_control) {
            controlPainted = true;
        } else if (widget->window() == m_control.window()) {
            QWidget* window = widget->window();
            const QRect painted = static_cast<QPaintEvent*>(event)->region().boundingRect().translated(
                widget->mapTo(window, QPoint(0, 0)));
            const QRect control(m_control.mapTo(window, QPoint(0, 0)), m_control.size());
            if (painted.intersects(control))
                others << widget->objectName() + "(" + widget->metaObject()->className() + ")";
        }
        return false;
    }

private:
    QWidget& m_control;
};

} // namespace

void TestMainWindow::clockTickRepaintsTheLabelAlone_data() {
    QTest::addColumn<int>("kind");
    for (TReminderKind kind : AllReminderKinds)
        QTest::newRow(pageInfoOf(kind).caption) << int(kind);
}

// A new second repaints the page's clock label, nothing behind it or around it: no pane, no window.
void TestMainWindow::clockTickRepaintsTheLabelAlone() {
    QFETCH(int, kind);
    TMainWindowFixture f;
    auto window = f.makeWindow();
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    child<QTabWidget>(*window, "PageControl1")->setCurrentIndex(kind);
    TReminderPage& page = window->page(TReminderKind(kind));
    auto* label = child<QLabel>(*window, pageInfoOf(TReminderKind(kind)).clockText);
    TPaintsOver paints(*label);
    // A change of text asks for a new layout in posted events, each posting the next one up the window, and
    // for the repaints they cause; these rounds deliver them all.
    auto deliverPostedEvents = [] {
        for (int round = 0; round < 20; ++round)
            QCoreApplication::sendPostedEvents();
    };
    // The page's first paint.
    deliverPostedEvents();
    // The same width, a narrower and a wider text.
    for (const char* text : {"10:00:01 AM", "10:00:02 AM", "9:59:59 AM", "12:00:00 PM"}) {
        paints.clear();
        page.setClockText(QLatin1String(text));
        QTRY_VERIFY(paints.controlPainted);
        deliverPostedEvents();
        QVERIFY2(paints.others.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(text, paints.others.join(", "))));
        QCOMPARE(label->text(), QLatin1String(text));
    }
}

namespace {

// Another program writes the file: in place, or as an editor saves, into a new file renamed over it.
void writeOutside(const QString& file, const QByteArray& bytes, bool replace) {
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FILE", file);
    env.insert("NEW", QString::fromUtf8(bytes));
    shell.setProcessEnvironment(env);
    shell.start("sh", {"-c", replace ? "printf '%s' \"$NEW\" > \"$FILE.new\" && mv \"$FILE.new\" \"$FILE\""
                                     : "printf '%s' \"$NEW\" > \"$FILE\""});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitCode(), 0);
}

} // namespace

// The page, the scans and the file follow a file another program changed, within two seconds; a
// command on lines the file no longer holds is refused, the file left as it is.
void TestMainWindow::handEditsAreReadLive() {
    TMainWindowFixture f;
    const QString file = f.listFile("Message.lst");
    f.writeFile(file, "9:00:00 AM-3/8/01--A\r\n");
    auto window = f.makeWindow();
    window->showWindow();
    auto* list = child<QAbstractItemView>(*window, "TabbedList1");
    QCOMPARE(linesShownBy(*list), QStringList{"9:00:00 AM-3/8/01--A"});

    writeOutside(file, "9:00:00 AM-3/8/01--A\r\n10:00:00 AM-3/8/01--B\r\n", false);
    QTRY_COMPARE_WITH_TIMEOUT(linesShownBy(*list), (QStringList{"9:00:00 AM-3/8/01--A", "10:00:00 AM-3/8/01--B"}),
                              2000);
    // An editor's save replaces the file, and again: each is read.
    writeOutside(file, "11:00:00 AM-3/8/01--C\n", true);
    QTRY_COMPARE_WITH_TIMEOUT(linesShownBy(*list), QStringList{"11:00:00 AM-3/8/01--C"}, 2000);
    writeOutside(file, "11:00:00 AM-3/8/01--C\n12:00:00 PM-3/8/01--D\n", true);
    QTRY_COMPARE_WITH_TIMEOUT(linesShownBy(*list), (QStringList{"11:00:00 AM-3/8/01--C", "12:00:00 PM-3/8/01--D"}),
                              2000);
    QCOMPARE(window.engine->list(rkOnce).Count(), 2);
    QVERIFY(f.errors.isEmpty());

    // Remove of a line shown before the file changed (no time for the watch to read it): refused, told.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    writeOutside(file, "8:00:00 AM-3/8/01--E\r\n", false);
    QTest::mouseClick(child<QPushButton>(*window, "btnRemove"), Qt::LeftButton);
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains("was changed outside Tickwell"), qPrintable(f.errors[0]));
    QCOMPARE(f.readFile(file), QByteArray("8:00:00 AM-3/8/01--E\r\n"));
    QCOMPARE(linesShownBy(*list), QStringList{"8:00:00 AM-3/8/01--E"});
}

// One fault, one box: a list file that became a folder is met by a Cancel or by the Exit, and the file watch
// reads it while that box is open; the watch's box of the same fault does not come on top of it.
void TestMainWindow::faultMetByACommandIsOneBox_data() {
    QTest::addColumn<bool>("exit");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Exit") << true;
}

void TestMainWindow::faultMetByACommandIsOneBox() {
    QFETCH(bool, exit);
    TMainWindowFixture f;
    const QString file = f.listFile("Message.lst");
    f.writeFile(file, "9:00:00 AM-3/8/01--A\r\n");
    TOneBoxPerFault boxes(f.prompts);
    auto window = f.makeWindow(boxes);
    window->showWindow();
    QVERIFY(QFile::remove(file) && QDir().mkpath(file));
    bool watchRead = false;
    f.prompts.whileErrorOpen = [&](const QString&) {
        f.prompts.whileErrorOpen = nullptr;
        // Read in a pass of the watch over every list, after the folder: once it shows, the folder was read.
        f.writeFile(f.listFile("MonthMessage.lst"), "8:00:00 AM-15--read\r\n");
        watchRead = QTest::qWaitFor([&] { return window.engine->list(rkMonthly).Count() == 1; }, 5000);
    };
    runGuarded(boxes, [&] {
        if (exit)
            window->exitRequest();
        else
            window->page(rkOnce).Cancel();
    });
    QVERIFY(watchRead);
    const QString fault = "Cannot open file " + file + ": " + qt_error_string(EISDIR);
    QCOMPARE(f.errors.size(), 1);
    QCOMPARE(f.errors[0], fault + (exit ? "\nTickwell keeps running and keeps every reminder; exit again once the list "
                                          "can be saved."
                                        : "."));
    QVERIFY(window->isVisible());
}

// While an edit is open the page is not read anew; its OK then replaces the edited line in what the file holds
// by then.
void TestMainWindow::editOpenWhileTheFileChanges() {
    TMainWindowFixture f;
    const QString file = f.listFile("DayMessage.lst");
    f.writeFile(file, "5:00:00 PM-Friday--A\r\n9:00:00 AM-Monday--B\r\n");
    auto window = f.makeWindow();
    auto* list = editSecondWeeklyLine(*window);
    QCOMPARE(linesShownBy(*list), QStringList{"5:00:00 PM-Friday--A"});

    const QByteArray outside = "5:00:00 PM-Friday--A\r\n9:00:00 AM-Monday--B\r\n7:00:00 AM-Sunday--synced\r\n";
    bool monthlyRead = false;
    QObject::connect(window.engine.get(), &TAlarmEngine::listReloaded,
                     [&](TReminderKind kind) { monthlyRead = monthlyRead || kind == rkMonthly; });
    writeOutside(file, outside, true);
    // Another list changed after it: the reload that reads that one has passed over this one too.
    writeOutside(f.listFile("MonthMessage.lst"), "8:00:00 AM-15--Bills\r\n", false);
    QTRY_VERIFY_WITH_TIMEOUT(monthlyRead, 10000);
    QCOMPARE(linesShownBy(*list), QStringList{"5:00:00 PM-Friday--A"});
    QCOMPARE(f.readFile(file), outside);

    child<QLineEdit>(*window, "editWeekRemind")->setText("B later");
    QTest::mouseClick(child<QPushButton>(*window, "btnDayOK"), Qt::LeftButton);
    QVERIFY(f.errors.isEmpty());
    const QByteArray added = window.engine->list(rkWeekly).line(window.engine->list(rkWeekly).Count() - 1);
    QVERIFY(added.endsWith("--B later"));
    // Nothing lost: the synced line stays, and the edited B, still in the file, is replaced, not kept beside it.
    QCOMPARE(f.readFile(file), "5:00:00 PM-Friday--A\r\n7:00:00 AM-Sunday--synced\r\n" + added + "\r\n");
    QCOMPARE(linesShownBy(*list).size(), 3);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
