// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/page/reminder_page.h"

#include "../test_support.h"
#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/folder_sync.h"
#include "model/list_lock.h"
#include "model/reminder_line.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/looks.h"
#include "support/mnemonics.h"
#include "support/recording_prompts.h"
#include "support/stored_text.h"
#include "support/test_program_folders.h"
#include "ui/common/error_box.h"
#include "ui/controls/number_spin_box.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/page/page_info.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <cerrno>
#include <memory>

namespace {

// Names of the controls that differ by more than a digit between the pages.
struct TNames {
    QString message, ok, cancel, when, time, suffix, number, menu;
};
const std::array<TNames, ReminderKindCount> Names{{
    {"editRemind", "btnOK", "btnCancel", "DTPEvents", "DTPTime", "", "1", "pmnuViewEvents"},
    {"editWeekRemind", "btnDayOK", "btnDayCancel", "cbDay", "DTPDayTime", "2", "2", "pmnuViewEvents2"},
    {"editDailyRemind", "btnDailyOK", "btnDailyCancel", "DTPDailyEvents", "DTPDailyTime", "3", "3", "pmnuViewEvents3"},
    {"editMonthRemind", "btnMonthOK", "btnMonthCancel", "cbDays", "DTPMonthTime", "4", "4", "pmuMonth"},
}};

// A valid line of each kind under the example settings.
QByteArray sampleLine(TReminderKind kind, const QByteArray& message) {
    static const std::array<QByteArray, ReminderKindCount> when{"3/7/01", "Friday", "3/7/01", "15"};
    return "9:00:00 AM-" + when[kind] + "--" + message;
}

// One page on screen over a list in a temporary folder. The settings file (in that folder unless one is
// given), the error box, the Remove All box and the file dialog are answered here.
class TPageFixture {
public:
    explicit TPageFixture(TReminderKind kind, const QList<QByteArray>& fileLines = {}, const QString& settingsFile = {})
        : kind(kind), location(dir.path()),
          settings(settingsFile.isEmpty() ? dir.filePath(QStringLiteral("Tickwell.conf")) : settingsFile),
          list(kind, location) {
        if (!fileLines.isEmpty())
            writeFile(fileLines);
        list.load();
        page = std::make_unique<TReminderPage>(kind, list, state, context());
        page->showList();
        page->updateRemoveAllEnabled();
        page->resize(765, 440);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            qFatal("page not exposed");
    }
    ~TPageFixture() { page.reset(); }

    TReminderPageContext context() { return {clock, fs, prompts, folders, settings}; }

    template <typename T> T* get(const QString& name) const {
        T* child = page->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    QAction* action(const QString& name) const { return get<QAction>(name); }
    const TNames& names() const { return Names[kind]; }
    QLineEdit* message() const { return get<QLineEdit>(names().message); }
    TTabbedListBox* listBox() const { return get<TTabbedListBox>("TabbedList" + names().number); }
    QMenu* menu() const { return get<QMenu>(names().menu); }
    QAbstractButton* button(const QString& name) const { return get<QAbstractButton>(name); }

    void click(const QString& name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void select(int row) const { QTest::mouseClick(listBox()->viewport(), Qt::LeftButton, {}, rowRect(row).center()); }
    QRect rowRect(int row) const { return listBox()->visualRect(listBox()->model()->index(row, 0)); }
    QStringList shownLines() const { return linesShownBy(*listBox()); }
    QStringList memoryLines() const {
        QStringList lines;
        for (const QByteArray& line : list.lines())
            lines << QString::fromUtf8(line);
        return lines;
    }

    QString filePath() const { return dir.filePath(QString::fromLatin1(kindInfo(kind).listFileName)); }
    bool fileExists() const { return QFile::exists(filePath()); }
    void writeFile(const QList<QByteArray>& lines) const {
        QFile file(filePath());
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the list file");
        for (const QByteArray& line : lines)
            file.write(line + "\r\n");
    }
    QByteArray fileBytes() const {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList fileLines() const {
        QStringList lines = QString::fromUtf8(fileBytes()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TReminderKind kind;
    QTemporaryDir dir;
    TFolderLocation location;
    TSettingsStore settings;
    TFakeClock clock{QDate(2026, 12, 24), TTime::fromHMS(10, 15, 42)};
    TFormatSettings fs = TFormatSettings::example();
    TReminderList list;
    TPageState state;
    TRecordingPrompts prompts;
    TTestProgramFolders folders; // the shipped glyphs beside the test executable
    std::unique_ptr<TReminderPage> page;
    QStringList& errors = prompts.errors;
};

QStringList abc() {
    return {"A", "B", "C"};
}

// The commands whose enabled states the entry panel and the list commands set, in this order:
// "Remove &All" button, its menu item, "&Remove Message ", "&Edit Message", "Delete Message",
// "Edit Message", the four move buttons, the four move items, Cancel.
QString commandStates(const TPageFixture& f) {
    const QString s = f.names().suffix, n = f.names().number;
    auto state = [](bool on) { return on ? QLatin1Char('E') : QLatin1Char('D'); };
    auto together = [&](const QList<bool>& states) {
        return states.count(states.first()) == states.size() ? state(states.first()) : QLatin1Char('x');
    };
    QString out;
    out += state(f.button("btnClearAll" + s)->isEnabled());
    out += state(f.action("RemoveAll" + n)->isEnabled());
    out += state(f.button("btnRemove" + s)->isEnabled());
    out += state(f.button("btnEdit" + s)->isEnabled());
    out += state(f.action("DeleteMessage" + n)->isEnabled());
    out += state(f.action("EditMessage" + n)->isEnabled());
    out += together({f.button("btnUp" + s)->isEnabled(), f.button("btnDown" + s)->isEnabled(),
                     f.button("btnMoveTop" + s)->isEnabled(), f.button("btnMoveBottom" + s)->isEnabled()});
    out += together({f.action("MoveUp" + n)->isEnabled(), f.action("MoveDown" + n)->isEnabled(),
                     f.action("MoveToTop" + n)->isEnabled(), f.action("MoveToBottom" + n)->isEnabled()});
    out += state(f.button(f.names().cancel)->isEnabled());
    return out;
}

void forceCommandStates(const TPageFixture& f, bool on) {
    const QString s = f.names().suffix, n = f.names().number;
    for (const QString& name : {"btnClearAll" + s, "btnRemove" + s, "btnEdit" + s, "btnUp" + s, "btnDown" + s,
                                "btnMoveTop" + s, "btnMoveBottom" + s, f.names().cancel})
        f.button(name)->setEnabled(on);
    for (const QString& name : {"RemoveAll" + n, "DeleteMessage" + n, "EditMessage" + n, "MoveUp" + n, "MoveDown" + n,
                                "MoveToTop" + n, "MoveToBottom" + n})
        f.action(name)->setEnabled(on);
}

// Every caption, field and button of the panel shows whole and inside the panel.
void verifyNothingClipped(QWidget* box) {
    for (QWidget* control : box->findChildren<QWidget*>()) {
        if (!control->isVisible() || !(qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
                                       qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)))
            continue;
        QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName() + " is clipped"));
        QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
        QVERIFY2(box->rect().contains(QRect(control->mapTo(box, QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName() + " leaves the panel"));
    }
}

// The colour of one pixel of the play button's glyph as shown.
QRgb glyphPixel(const QToolButton* button, int x, int y) {
    return button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}
const QRgb CheckGreen = qRgb(0, 128, 0); // check.bmp at (14, 3)
const QRgb UndoBlue = qRgb(0, 0, 160);   // undo.bmp at (4, 2)

} // namespace

Q_DECLARE_METATYPE(TReminderKind)

class TestReminderPage : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirNamesAndTexts_data();
    void controlsCarryTheirNamesAndTexts();
    void entryPanelShowsEveryCaptionAtTheFirstWindowSize_data();
    void entryPanelShowsEveryCaptionAtTheFirstWindowSize();
    void entryPanelAndListUnderEveryLook_data();
    void entryPanelAndListUnderEveryLook();
    void clockLabelMakesRoomForAWiderText();
    void buttonColumnStandsAsTabled();
    void headerSectionsPerPage_data();
    void headerSectionsPerPage();

    void okFollowsTheMessageField();
    void addComposesTheLineAndResetsTheFields();
    void addOnWeeklyAndMonthlyPagesResetsTheDayField();
    void enterOnAnEmptyFieldAddsNothingAndRewritesTheFile();
    void failedWriteOfAddIsReported();
    void editThenOkMovesTheLineToTheEnd();
    void editThenOkKeepsTheMessagesBytes_data();
    void editThenOkKeepsTheMessagesBytes();
    void editThenCancelBringsTheLineBack();
    void okWhileAnotherWriterHoldsTheLock();
    void heldLineSurvivesACancelWhoseReadFails();
    void editOfTheSecondOfTwoEqualLines();
    void heldLineSurvivesAWriteDuringTheEdit();
    void removeAllDuringAnEditKeepsOnlyTheTypedText();
    void editWithABadTimeStops();
    void editWithABadDateUsesToday();
    void editOfAWeeklyLineWithAnEmptyDay();
    void monthlyPickingCalendarAndCancel();
    void weeklyPickingCalendarSetsTheDayName();
    void keysOpenTheDateFieldsCalendar_data();
    void keysOpenTheDateFieldsCalendar();
    void typedDayStaysAsTyped_data();
    void typedDayStaysAsTyped();
    void monthlyLastDayIsWrittenAsShown_data();
    void monthlyLastDayIsWrittenAsShown();

    void enabledStates_data();
    void enabledStates();
    void lineCommandsStayOffWhileTheMessageFieldHoldsText();
    void deleteKeyRemovesAlsoWithTextInTheField();
    void failedWriteOfTheDeleteKeyIsReported();
    void noSelectionDoesNothing();
    void rightClickOpensTheMenuAndKeepsTheSelection();
    void moves_data();
    void moves();
    void commandsChangeOnlyTheirRows_data();
    void commandsChangeOnlyTheirRows();
    void pageOutOfSightIsFilledWhenShown();
    void removeAll_data();
    void removeAll();
    void hideAndShowButtonsWriteTheSetting();
    void failedWriteOfHideButtonsLeavesShowButtonsOn();
    void pageSwitchItems_data();
    void pageSwitchItems();
    void menuMnemonicsAreUnique();
    void testAndCloseAreReported();

    void pageShowsTheStateItIsBuiltOverAndWritesIntoIt();
    void soundSwitchFollowsTheWaveFile();
    void playToggleFromButtonThenMenu();
    void fileDialogCancelledAndConfirmed();
    void missingGlyphFile();
};

// ---- layout

void TestReminderPage::controlsCarryTheirNamesAndTexts_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one-time") << rkOnce
                              << QStringList{"grpbEvent",
                                             "pnlReminder",
                                             "HeaderControl1",
                                             "TabbedList1",
                                             "pmnuViewEvents",
                                             "pnlButton1",
                                             "DTPEvents",
                                             "stxtRemind",
                                             "btnTest",
                                             "spneditHours",
                                             "spneditMinutes",
                                             "stxtNumHours",
                                             "stxtMinutes",
                                             "btnSound",
                                             "btnPlay",
                                             "btnHide",
                                             "N1",
                                             "N6",
                                             "N2",
                                             "N7"};
    QTest::newRow("weekly") << rkWeekly << QStringList{"GroupBox2",       "Panel6",     "HeaderControl3", "TabbedList2",
                                                       "pmnuViewEvents2", "pnlButton2", "DTPWeekEvents",  "stxtWeek",
                                                       "btnDayTest",      "Button3",    "btnPlay2",       "btnHide2",
                                                       "MenuItem2",       "N5",         "MenuItem5",      "N8"};
    QTest::newRow("daily") << rkDaily << QStringList{"GroupBox1",   "Panel8",          "HeaderControl2",
                                                     "TabbedList3", "pmnuViewEvents3", "pnlButton3",
                                                     "stxtDaily",   "btnDailyTest",    "btnSound3",
                                                     "btnPlay3",    "btnHide3",        "MenuItem3",
                                                     "N4",          "MenuItem7",       "N9"};
    QTest::newRow("monthly") << rkMonthly
                             << QStringList{
                                    "GroupBox3",  "Panel10",        "HeaderControl4", "TabbedList4",  "pmuMonth",
                                    "pnlButton4", "DTPMonthEvents", "stxtMonth",      "btnMonthTest", "btnMonthSound",
                                    "btnPlay4",   "btnMonthHide",   "MenuItem1",      "N3",           "MenuItem8",
                                    "N10"};
}

void TestReminderPage::controlsCarryTheirNamesAndTexts() {
    QFETCH(TReminderKind, kind);
    QFETCH(QStringList, names);
    TPageFixture f(kind);
    for (const QString& name : names)
        QVERIFY2(f.page->findChild<QObject*>(name), qPrintable(name));
    QCOMPARE(f.message()->toolTip(), QStringLiteral("Enter Message Here"));
    QCOMPARE(f.get<QTimeEdit>(f.names().time)->toolTip(), QStringLiteral("Select Time here"));
    QCOMPARE(f.listBox()->toolTip(), QStringLiteral("Right Click for Context Menu"));
    QCOMPARE(f.listBox()->TabsString(), QStringLiteral("0;100;200;300;400;500;600;700;800;900;"));
    QVERIFY(f.listBox()->font().bold());
    QCOMPARE(f.page->findChild<TNumberSpinBox*>("spneditHours") != nullptr, kind == rkOnce);

    // The context menu: nineteen items, four of them separators.
    const QList<QAction*> items = f.menu()->actions();
    QCOMPARE(items.size(), 19);
    QStringList separators;
    for (int i : {3, 7, 12, 17}) {
        QVERIFY(items[i]->isSeparator());
        separators << items[i]->objectName();
    }
    QStringList captions;
    for (int i = 4; i < 19; ++i)
        if (!items[i]->isSeparator())
            captions << items[i]->text();
    const QString sound = kind == rkOnce ? "Alarm &Sound" : "Alarm Sound";
    const QString close = kind == rkOnce ? "&Close" : "Close";
    QCOMPARE(captions,
             (QStringList{"Delete Message", "Edit Message", "Remove &All", "Move Up", "Move Down", "Move To Top",
                          "Move To Bottom", sound, "Play Sounds", "Hide Buttons", "Show Buttons", close}));
    QCOMPARE(items[4]->objectName(), "DeleteMessage" + f.names().number);
    QCOMPARE(items[18]->objectName(), "Close" + f.names().number);

    if (kind == rkOnce) {
        QCOMPARE(f.get<TNumberSpinBox>("spneditHours")->maximum(), 24);
        QCOMPARE(f.get<TNumberSpinBox>("spneditMinutes")->maximum(), 60);
        QCOMPARE(f.get<QLabel>("stxtNumHours")->text(), QStringLiteral("Reminder Interval    (Hours)"));
        QCOMPARE(f.get<QLabel>("stxtMinutes")->text(), QStringLiteral("Reminder Interval  (Minutes)"));
        QCOMPARE(f.get<TNumberSpinBox>("spneditHours")->toolTip(), QStringLiteral("Set Reminder Interval"));
    }
    if (kind == rkWeekly) {
        auto* day = f.get<QComboBox>("cbDay");
        QCOMPARE(day->count(), 7);
        QCOMPARE(day->itemText(0), QStringLiteral("Sunday"));
        QVERIFY(day->isEditable());
        QCOMPARE(f.get<QDateEdit>("DTPWeekEvents")->toolTip(), QStringLiteral("Select Date here"));
    }
    if (kind == rkMonthly) {
        auto* day = f.get<QComboBox>("cbDays");
        QCOMPARE(day->count(), 32);
        QCOMPARE(day->itemText(30), QStringLiteral("31"));
        QCOMPARE(day->itemText(31), QStringLiteral("Last"));
    }
}

void TestReminderPage::entryPanelShowsEveryCaptionAtTheFirstWindowSize_data() {
    QTest::addColumn<TReminderKind>("kind");
    for (TReminderKind kind : AllReminderKinds)
        QTest::newRow(pageInfoOf(kind).caption) << kind;
}

void TestReminderPage::entryPanelShowsEveryCaptionAtTheFirstWindowSize() {
    QFETCH(TReminderKind, kind);
    TPageFixture f(kind);
    auto* box = f.page->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(box);
    QCOMPARE(box->height(), 100);
    verifyNothingClipped(box);
    if (QTest::currentTestFailed())
        return;
    // The captions are white on teal; no other control takes the white, or the step arrows of the spin
    // boxes and pickers would vanish on their white buttons.
    const QString clock = QString::fromLatin1(pageInfoOf(kind).clockText);
    for (QWidget* control : box->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->objectName() == clock)
            continue;
        if (qobject_cast<QLabel*>(control)) {
            QCOMPARE(control->palette().color(QPalette::WindowText), QColor(Qt::white));
        } else {
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                QVERIFY2(control->palette().color(role) != QColor(Qt::white),
                         qPrintable(control->objectName() + " draws white"));
        }
    }
}

void TestReminderPage::entryPanelAndListUnderEveryLook_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("darkPalette");
    QTest::addColumn<double>("fontScale");
    const std::array<std::tuple<const char*, const char*, bool, double>, 6> looks{
        {{"Fusion", "Fusion", false, 1.0},
         {"Windows", "Windows", false, 1.0},
         {"Adwaita", "Adwaita", false, 1.0},
         {"Adwaita-Dark", "Adwaita-Dark", false, 1.0},
         {"dark palette", "Fusion", true, 1.0},
         {"large font", "Adwaita", false, 1.6}}};
    for (TReminderKind kind : AllReminderKinds)
        for (const auto& [name, style, dark, scale] : looks)
            QTest::addRow("%s, %s", pageInfoOf(kind).caption, name)
                << kind << QString::fromLatin1(style) << dark << scale;
}

// The panel grows where the style or the font needs it, a long date shows whole, and the list keeps
// its black text on a light background whatever the palette.
void TestReminderPage::entryPanelAndListUnderEveryLook() {
    QFETCH(TReminderKind, kind);
    QFETCH(QString, style);
    QFETCH(bool, darkPalette);
    QFETCH(double, fontScale);
    if (!applyLook(style, darkPalette))
        QSKIP("this style is not installed");
    TPageFixture f(kind, {sampleLine(kind, "Dentist at ten")});
    f.page->showList();
    scaleFont(*f.page, fontScale);
    QTest::qWait(0);
    // The window makes room for what the page needs.
    f.page->resize(f.page->size().expandedTo(f.page->minimumSizeHint()));
    auto* box = f.page->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    QTest::qWait(0);
    QVERIFY(box->height() >= 100);
    verifyNothingClipped(box);
    if (QTest::currentTestFailed())
        return;

    for (auto* picker : box->findChildren<QDateEdit*>()) {
        picker->setDate(QDate(2026, 9, 30)); // the longest weekday and month in the long form
        const auto* field = picker->findChild<QLineEdit*>();
        QVERIFY(field);
        QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(picker->text()),
                 qPrintable(picker->text() + " is cut in " + picker->objectName()));
    }

    const QImage shot = f.listBox()->viewport()->grab().toImage();
    const QRect line = f.rowRect(0);
    QVERIFY(f.listBox()->font().bold());
    QVERIFY2(qGray(shot.pixel(shot.width() - 5, shot.height() - 5)) >= 200, "the list background is dark");
    int darkest = 255;
    for (int x = line.left(); x < line.right(); ++x)
        darkest = std::min(darkest, qGray(shot.pixel(x, line.center().y())));
    QVERIFY2(darkest <= 60, qPrintable(QStringLiteral("the darkest text pixel is %1").arg(darkest)));
}

// A time text wider than the label was made for (a long regional designator) shows whole.
void TestReminderPage::clockLabelMakesRoomForAWiderText() {
    TPageFixture f(rkOnce);
    auto* clock = f.get<QLabel>(QStringLiteral("stxtRemind"));
    QCOMPARE(clock->text(), QStringLiteral("10:15:42 AM"));
    const QSize usual = clock->size();
    f.page->setClockText(QStringLiteral("10:15:43 vormittags"));
    QTRY_VERIFY2(
        clock->width() > usual.width() && clock->width() >= clock->sizeHint().width(),
        qPrintable(QStringLiteral("%1 wide for a text of %2").arg(clock->width()).arg(clock->sizeHint().width())));
    verifyNothingClipped(f.page->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly));
}

void TestReminderPage::buttonColumnStandsAsTabled() {
    TPageFixture f(rkMonthly);
    const QList<std::pair<QString, int>> column{{"btnRemove4", 0},        {"btnEdit4", 25},       {"btnClearAll4", 50},
                                                {"btnUp4", 76},           {"btnDown4", 101},      {"btnMoveTop4", 126},
                                                {"btnMoveBottom4", 151},  {"btnMonthSound", 177}, {"btnPlay4", 203},
                                                {"btnHideButtons4", 228}, {"btnMonthHide", 254}};
    const QStringList captions{"&Remove Message ", "&Edit Message", "Remove &All",     "Move &Up",
                               "Move &Down",       "Move To &Top",  "Move To &Bottom", "Alarm &Sound",
                               "Play Sound",       "&Hide Buttons", "&Close"};
    auto* panel = f.get<QFrame>("pnlButton4");
    QCOMPARE(panel->width(), 98);
    QCOMPARE(f.get<QFrame>("pnlButton4")->frameShadow(), QFrame::Sunken);
    for (qsizetype i = 0; i < column.size(); ++i) {
        QAbstractButton* b = f.button(column[i].first);
        QCOMPARE(b->parentWidget(), panel);
        QCOMPARE(b->geometry(), QRect(2, column[i].second, 93, 26));
        QCOMPARE(b->text(), captions[i]);
        // The caption fits inside the button's frame; the play button's glyph stands beside it.
        const int glyph = qobject_cast<QToolButton*>(b) ? 20 : 0;
        QVERIFY2(b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + glyph <= 87,
                 qPrintable(b->text()));
    }
    QCOMPARE(f.button("btnMonthSound")->toolTip(), QStringLiteral("Choose Alarm Sound"));
    QCOMPARE(f.button("btnPlay4")->toolTip(), QStringLiteral("Click to Choose whether or not to play Alarm Sound"));
    QCOMPARE(f.button("btnPlay4")->focusPolicy(), Qt::NoFocus);

    // The order Tab takes: the chain without the widgets that take no focus from it ("Play Sound").
    QStringList order;
    for (QWidget* w = f.button("btnRemove4"); order.size() < 10; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
    QCOMPARE(order, (QStringList{"btnRemove4", "btnEdit4", "btnMonthSound", "btnMonthHide", "btnUp4", "btnDown4",
                                 "btnMoveTop4", "btnMoveBottom4", "btnClearAll4", "btnHideButtons4"}));
}

void TestReminderPage::headerSectionsPerPage_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("draggable");
    const QString indented = QString(44, ' ') + "Message";
    QTest::newRow("one-time") << rkOnce << "   Time  &  Date" << 170 << "Message" << false;
    QTest::newRow("weekly") << rkWeekly << "Time  &  Day" << 140 << indented << false;
    QTest::newRow("daily") << rkDaily << "Time  &  Beginning Date" << 170 << "Message" << true;
    QTest::newRow("monthly") << rkMonthly << "Time & Month Day" << 108 << indented << false;
}

void TestReminderPage::headerSectionsPerPage() {
    QFETCH(TReminderKind, kind);
    QFETCH(QString, first);
    QFETCH(int, width);
    QFETCH(QString, second);
    QFETCH(bool, draggable);
    TPageFixture f(kind);
    auto* header = f.page->findChild<QHeaderView*>(QStringLiteral("HeaderControl%1").arg(QList<int>{1, 3, 2, 4}[kind]));
    QVERIFY(header);
    QCOMPARE(header->height(), 25);
    QCOMPARE(header->count(), 2);
    QCOMPARE(header->model()->headerData(0, Qt::Horizontal).toString(), first);
    QCOMPARE(header->model()->headerData(1, Qt::Horizontal).toString(), second);
    QCOMPARE(header->sectionSize(0), width);
    QCOMPARE(header->sectionSize(1), 2000);
    QVERIFY(!header->sectionsClickable());
    QVERIFY(!header->sectionsMovable());
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(header->sectionResizeMode(0), draggable ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (draggable) {
        const QString stops = f.listBox()->TabsString();
        header->resizeSection(0, 250);
        QCOMPARE(header->sectionSize(0), 200);
        header->resizeSection(0, 60);
        QCOMPARE(header->sectionSize(0), 120);
        header->resizeSection(0, 150);
        QCOMPARE(header->sectionSize(0), 150);
        QCOMPARE(header->sectionSize(1), 2000);
        QCOMPARE(f.listBox()->TabsString(), stops);
    }
}

// ---- entry panel

void TestReminderPage::okFollowsTheMessageField() {
    TPageFixture f(rkWeekly);
    QAbstractButton* ok = f.button("btnDayOK");
    QAbstractButton* cancel = f.button("btnDayCancel");
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(f.message(), "x");
    QVERIFY(ok->isEnabled());
    QTest::keyClick(f.message(), Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(f.message(), " "); // blanks are text
    QVERIFY(ok->isEnabled());
    QVERIFY(!cancel->isEnabled());
}

void TestReminderPage::addComposesTheLineAndResetsTheFields() {
    TPageFixture f(rkOnce, {"8:00:00 AM-3/7/01--Earlier"});
    f.get<QTimeEdit>("DTPTime")->setTime(QTime(9, 30, 0));
    f.get<QDateEdit>("DTPEvents")->setDate(QDate(2001, 3, 7));
    QTest::keyClicks(f.message(), "Dentist at ten");
    f.click("btnOK");
    QCOMPARE(f.memoryLines(), (QStringList{"8:00:00 AM-3/7/01--Earlier", "9:30:00 AM-3/7/01--Dentist at ten"}));
    QCOMPARE(f.shownLines(), f.memoryLines());
    QCOMPARE(f.fileBytes(), QByteArray("8:00:00 AM-3/7/01--Earlier\r\n9:30:00 AM-3/7/01--Dentist at ten\r\n"));
    QCOMPARE(f.listBox()->selectedRow(), 1);
    QVERIFY(f.message()->text().isEmpty());
    QVERIFY(!f.button("btnOK")->isEnabled());
    QCOMPARE(f.get<QTimeEdit>("DTPTime")->time(), QTime(10, 15, 42));
    QCOMPARE(f.get<QDateEdit>("DTPEvents")->date(), QDate(2026, 12, 24));
    QCOMPARE(f.page->focusWidget(), f.message());
    QVERIFY(f.errors.isEmpty());

    // An equal line is a line of its own; the new, last one is selected.
    f.get<QTimeEdit>("DTPTime")->setTime(QTime(9, 30, 0));
    f.get<QDateEdit>("DTPEvents")->setDate(QDate(2001, 3, 7));
    QTest::keyClicks(f.message(), "Dentist at ten");
    QTest::keyClick(f.message(), Qt::Key_Return);
    QCOMPARE(f.fileLines().size(), 3);
    QCOMPARE(f.fileLines()[2], f.fileLines()[1]);
    QCOMPARE(f.listBox()->selectedRow(), 2);
}

void TestReminderPage::addOnWeeklyAndMonthlyPagesResetsTheDayField() {
    for (TReminderKind kind : {rkWeekly, rkMonthly}) {
        TPageFixture f(kind);
        auto* day = f.get<QComboBox>(f.names().when);
        day->setEditText(QStringLiteral("friday")); // typed text goes in unchecked
        f.get<QTimeEdit>(f.names().time)->setTime(QTime(17, 0, 0));
        QTest::keyClicks(f.message(), "Hand in");
        f.click(f.names().ok);
        QCOMPARE(f.fileLines(), QStringList{"5:00:00 PM-friday--Hand in"});
        QCOMPARE(day->currentText(), kind == rkWeekly ? QStringLiteral("Thursday") : QStringLiteral("24"));
    }
}

void TestReminderPage::enterOnAnEmptyFieldAddsNothingAndRewritesTheFile() {
    TPageFixture f(rkDaily, {sampleLine(rkDaily, "A")});
    f.list.Add(sampleLine(rkDaily, "B")); // in memory only
    f.page->showList();
    f.get<QTimeEdit>("DTPDailyTime")->setTime(QTime(1, 2, 3));
    QVERIFY(!f.button("btnDailyOK")->isEnabled());
    QTest::keyClick(f.message(), Qt::Key_Enter);
    QCOMPARE(f.fileLines(), (QStringList{sampleLine(rkDaily, "A"), sampleLine(rkDaily, "B")}));
    QCOMPARE(f.shownLines().size(), 2);
    QCOMPARE(f.get<QTimeEdit>("DTPDailyTime")->time(), QTime(10, 15, 42));
    QCOMPARE(commandStates(f), QStringLiteral("EEEEEEEED"));
}

void TestReminderPage::failedWriteOfAddIsReported() {
    TPageFixture f(rkOnce);
    QVERIFY(QDir(f.dir.path()).mkdir("Message.lst")); // a folder where the file should go
    QTest::keyClicks(f.message(), "Kept in memory");
    f.click("btnOK");
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(f.filePath()), qPrintable(f.errors[0]));
    QCOMPARE(f.list.Count(), 1);
    QVERIFY(f.message()->text().isEmpty());
    // The steps after the write did not run.
    QCOMPARE(commandStates(f), QStringLiteral("DDDDDDDED"));
}

void TestReminderPage::editThenOkMovesTheLineToTheEnd() {
    const QList<QByteArray> lines{sampleLine(rkOnce, "1"), sampleLine(rkOnce, "2"), sampleLine(rkOnce, "3"),
                                  sampleLine(rkOnce, "4"), sampleLine(rkOnce, "5")};
    TPageFixture f(rkOnce, lines);
    f.select(2);
    f.click("btnEdit");
    QCOMPARE(f.message()->text(), QStringLiteral("3"));
    QCOMPARE(f.get<QTimeEdit>("DTPTime")->time(), QTime(9, 0, 0));
    QCOMPARE(f.get<QDateEdit>("DTPEvents")->date(), QDate(2001, 3, 7));
    QCOMPARE(f.shownLines().size(), 4);
    QCOMPARE(f.listBox()->selectedRow(), -1);
    QCOMPARE(f.fileLines().size(), 5); // not written by Edit
    QVERIFY(f.button("btnCancel")->isEnabled());
    f.click("btnOK");
    QCOMPARE(f.fileLines(), (QStringList{lines[0], lines[1], lines[3], lines[4], lines[2]}));
    QCOMPARE(f.shownLines(), f.fileLines());
    QCOMPARE(f.listBox()->selectedRow(), 4);
}

void TestReminderPage::editThenOkKeepsTheMessagesBytes_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    // Bytes that are no UTF-8 (Latin-1 "\xe9\xe8\xbd") show as replacement characters; left alone they stay.
    QTest::newRow("Latin-1, unchanged") << QByteArray("caf\xe9 \xe8\xbd") << QString()
                                        << QByteArray("caf\xe9 \xe8\xbd");
    QTest::newRow("UTF-8, unchanged") << QByteArray("caf\xc3\xa9") << QString() << QByteArray("caf\xc3\xa9");
    // Changed, the text as typed is written in the files' encoding.
    QTest::newRow("Latin-1, changed") << QByteArray("caf\xe9") << "!" << QByteArray("caf\xef\xbf\xbd!");
    QTest::newRow("UTF-8, changed") << QByteArray("caf\xc3\xa9") << QStringLiteral(" \u20ac")
                                    << QByteArray("caf\xc3\xa9 \xe2\x82\xac");
}

void TestReminderPage::editThenOkKeepsTheMessagesBytes() {
    QFETCH(QByteArray, message);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    TPageFixture f(rkOnce, {sampleLine(rkOnce, message), sampleLine(rkOnce, "B")});
    f.select(0);
    f.click("btnEdit");
    // As an input method types it (the test's keys are ASCII only).
    f.message()->end(false);
    f.message()->insert(typed);
    f.click("btnOK");
    QCOMPARE(f.fileBytes(), sampleLine(rkOnce, "B") + "\r\n" + sampleLine(rkOnce, written) + "\r\n");
    QCOMPARE(f.list.lines(), (QList<QByteArray>{sampleLine(rkOnce, "B"), sampleLine(rkOnce, written)}));
}

void TestReminderPage::editThenCancelBringsTheLineBack() {
    TPageFixture f(rkWeekly, {sampleLine(rkWeekly, "A"), sampleLine(rkWeekly, "B"), sampleLine(rkWeekly, "C")});
    f.select(1);
    f.action("EditMessage2")->trigger();
    QCOMPARE(f.shownLines().size(), 2);
    QTest::keyClicks(f.message(), " changed");
    f.get<QComboBox>("cbDay")->setEditText("Monday");
    f.click("btnDayCancel");
    QCOMPARE(f.shownLines(), f.fileLines());
    QCOMPARE(f.shownLines()[1], QString(sampleLine(rkWeekly, "B")));
    QVERIFY(f.message()->text().isEmpty());
    QCOMPARE(f.get<QComboBox>("cbDay")->currentText(), QStringLiteral("Thursday"));
    QCOMPARE(f.listBox()->selectedRow(), -1);
    // The edit is over: a later write leaves the line where it is and adds nothing.
    QTest::keyClick(f.message(), Qt::Key_Return);
    QCOMPARE(f.fileLines().size(), 3);
}

// OK on an edit while another writer (another instance on the shared folder) holds the list's lock and never
// lets go: said, nothing written, and nothing typed lost: the edit is still open with the message as typed,
// so OK once the lock is free replaces the line.
void TestReminderPage::okWhileAnotherWriterHoldsTheLock() {
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        QSKIP("flock(1) is needed to hold the lock from another process");
    TPageFixture f(rkOnce, {sampleLine(rkOnce, "A"), sampleLine(rkOnce, "B")});
    const QByteArray before = f.fileBytes();
    f.select(0);
    f.click("btnEdit");
    QTest::keyClicks(f.message(), " changed");
    QProcess holder;
    holder.start(QStringLiteral("flock"), {"--no-fork", TListLock::lockPathFor(f.filePath()), "sleep", "120"});
    QTRY_VERIFY_WITH_TIMEOUT(!TListLock(f.filePath()).lock(0), 30'000);
    f.click("btnOK");
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains("being saved by another Tickwell"), qPrintable(f.errors[0]));
    QCOMPARE(f.fileBytes(), before);
    QVERIFY(f.list.editOpen());
    QCOMPARE(f.message()->text(), QStringLiteral("A changed"));
    QCOMPARE(f.shownLines(), QStringList{sampleLine(rkOnce, "B")});

    holder.kill();
    QVERIFY(holder.waitForFinished());
    f.click("btnOK");
    QCOMPARE(f.errors.size(), 1);
    QCOMPARE(f.fileBytes(), sampleLine(rkOnce, "B") + "\r\n" + sampleLine(rkOnce, "A changed") + "\r\n");
}

// The file has become unreadable (a folder in its place) when Cancel reads it back: the held line stays in
// memory at its place, so its alert still comes, and the read is reported.
void TestReminderPage::heldLineSurvivesACancelWhoseReadFails() {
    TPageFixture f(rkDaily, {sampleLine(rkDaily, "A"), sampleLine(rkDaily, "B"), sampleLine(rkDaily, "C")});
    f.select(1);
    f.click("btnEdit3");
    QTest::keyClicks(f.message(), " changed");
    QVERIFY(QFile::remove(f.filePath()));
    QVERIFY(QDir(f.dir.path()).mkdir(QFileInfo(f.filePath()).fileName()));
    f.click("btnDailyCancel");
    QCOMPARE(f.errors, QStringList{"Cannot open file " + f.filePath() + ": " + qt_error_string(EISDIR) + "."});
    const QStringList all{sampleLine(rkDaily, "A"), sampleLine(rkDaily, "B"), sampleLine(rkDaily, "C")};
    QCOMPARE(f.memoryLines(), all);
    QCOMPARE(f.shownLines(), all);
    QVERIFY(!f.list.editOpen());
    QVERIFY(f.message()->text().isEmpty());
}

void TestReminderPage::editOfTheSecondOfTwoEqualLines() {
    TPageFixture f(rkMonthly, {sampleLine(rkMonthly, "X"), sampleLine(rkMonthly, "Y"), sampleLine(rkMonthly, "X")});
    f.select(2);
    f.click("btnEdit4");
    QCOMPARE(f.shownLines(), (QStringList{sampleLine(rkMonthly, "X"), sampleLine(rkMonthly, "Y")}));
    QCOMPARE(f.get<QComboBox>("cbDays")->currentText(), QStringLiteral("15"));
}

void TestReminderPage::heldLineSurvivesAWriteDuringTheEdit() {
    TPageFixture f(rkOnce, {sampleLine(rkOnce, "A"), sampleLine(rkOnce, "B"), sampleLine(rkOnce, "C")});
    f.select(1);
    f.click("btnEdit");
    // The Delete key removes another line and writes the list while B is out for editing.
    f.select(1);
    QTest::keyClick(f.listBox(), Qt::Key_Delete);
    QCOMPARE(f.shownLines(), (QStringList{sampleLine(rkOnce, "A")}));
    QCOMPARE(f.fileLines(), (QStringList{sampleLine(rkOnce, "A"), sampleLine(rkOnce, "B")}));
    f.click("btnCancel");
    QCOMPARE(f.shownLines(), (QStringList{sampleLine(rkOnce, "A"), sampleLine(rkOnce, "B")}));
}

void TestReminderPage::removeAllDuringAnEditKeepsOnlyTheTypedText() {
    TPageFixture f(rkMonthly, {sampleLine(rkMonthly, "A"), sampleLine(rkMonthly, "B")});
    f.select(1);
    f.click("btnEdit4");
    f.prompts.confirmAnswer = true;
    f.action("RemoveAll4")->trigger();
    QVERIFY(f.shownLines().isEmpty());
    QVERIFY(!QFile::exists(f.filePath()));
    // The user asked for every line to go, the one under edit too; what was typed stays for OK.
    QCOMPARE(f.message()->text(), QStringLiteral("B"));
    f.click("btnMonthCancel");
    QVERIFY(f.shownLines().isEmpty());
    QVERIFY(!QFile::exists(f.filePath()));
}

void TestReminderPage::editWithABadTimeStops() {
    TPageFixture f(rkOnce, {sampleLine(rkOnce, "A"), "25:99:00 XM-3/7/01--Late"});
    f.select(1);
    const QString before = commandStates(f);
    f.click("btnEdit");
    QCOMPARE(f.errors, QStringList{"'25:99:00 XM' is not a valid time."});
    QCOMPARE(f.message()->text(), QStringLiteral("Late"));
    QCOMPARE(f.shownLines().size(), 2);
    QCOMPARE(f.listBox()->selectedRow(), 1);
    QCOMPARE(commandStates(f), before);
    QVERIFY(!f.list.editOpen());
}

void TestReminderPage::editWithABadDateUsesToday() {
    TPageFixture f(rkDaily, {"7:45:10 PM-31/31/31--Odd date"});
    f.get<QDateEdit>("DTPDailyEvents")->setDate(QDate(2020, 1, 1));
    f.select(0);
    f.click("btnEdit3");
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(f.get<QDateEdit>("DTPDailyEvents")->date(), QDate(2026, 12, 24));
    QCOMPARE(f.get<QTimeEdit>("DTPDailyTime")->time(), QTime(19, 45, 10));
    QCOMPARE(f.shownLines().size(), 0);
}

void TestReminderPage::editOfAWeeklyLineWithAnEmptyDay() {
    TPageFixture f(rkWeekly, {"5:00:00 PM---Hand in"});
    const QDate calendarBefore = f.get<QDateEdit>("DTPWeekEvents")->date();
    f.select(0);
    f.click("btnEdit2");
    QCOMPARE(f.get<QComboBox>("cbDay")->currentText(), QString());
    QCOMPARE(f.message()->text(), QStringLiteral("-Hand in"));
    QCOMPARE(f.get<QDateEdit>("DTPWeekEvents")->date(), calendarBefore);
}

namespace {
// Opens a picking calendar's drop-down, picks a date and closes it with Enter, as the user does.
void pickFromCalendar(QDateEdit* picker, const QDate& date) {
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2)); // the arrow
    QCalendarWidget* calendar = picker->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    calendar->setSelectedDate(date);
    auto* view = calendar->findChild<QTableView*>();
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
}
} // namespace

void TestReminderPage::monthlyPickingCalendarAndCancel() {
    TPageFixture f(rkMonthly, {sampleLine(rkMonthly, "A")});
    auto* calendar = f.get<QDateEdit>("DTPMonthEvents");
    auto* day = f.get<QComboBox>("cbDays");
    f.select(0);
    f.click("btnEdit4"); // Cancel is on once an edit began
    pickFromCalendar(calendar, QDate(2026, 3, 15));
    QCOMPARE(day->currentText(), QStringLiteral("15"));
    // Cancel takes the calendar's day before it resets the calendar to today.
    f.click("btnMonthCancel");
    QCOMPARE(day->currentText(), QStringLiteral("15"));
    QCOMPARE(calendar->date(), QDate(2026, 12, 24));
    QCOMPARE(f.shownLines(), QStringList{sampleLine(rkMonthly, "A")});
    // OK sets the day field to today's day of the month.
    QTest::keyClicks(f.message(), "Rent");
    f.click("btnMonthOK");
    QCOMPARE(day->currentText(), QStringLiteral("24"));
    QCOMPARE(f.fileLines().last(), QStringLiteral("10:15:42 AM-15--Rent"));
}

void TestReminderPage::weeklyPickingCalendarSetsTheDayName() {
    TPageFixture f(rkWeekly);
    pickFromCalendar(f.get<QDateEdit>("DTPWeekEvents"), QDate(2026, 3, 15));
    QCOMPARE(f.get<QComboBox>("cbDay")->currentText(), QStringLiteral("Sunday"));
}

// The keys of a drop-down list open a focused date field's calendar too, at the field's date; Escape
// closes it again with the date as it was.
void TestReminderPage::keysOpenTheDateFieldsCalendar_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("one-time, F4") << rkOnce << "DTPEvents" << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("one-time, Alt+Down") << rkOnce << "DTPEvents" << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("weekly's calendar, F4") << rkWeekly << "DTPWeekEvents" << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("daily, Alt+Down") << rkDaily << "DTPDailyEvents" << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("monthly's calendar, Alt+Down")
        << rkMonthly << "DTPMonthEvents" << int(Qt::Key_Down) << int(Qt::AltModifier);
}

void TestReminderPage::keysOpenTheDateFieldsCalendar() {
    QFETCH(TReminderKind, kind);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TPageFixture f(kind);
    auto* picker = f.get<QDateEdit>(field);
    const QDate date(2027, 3, 10);
    picker->setDate(date);
    picker->setFocus();
    QTRY_VERIFY(picker->hasFocus());
    QCalendarWidget* calendar = picker->calendarWidget();
    QVERIFY(!calendar->isVisible());
    QTest::keyClick(picker, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), date);
    QCOMPARE(picker->date(), date); // not stepped
    QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(picker->date(), date);
    // Up and Down alone still step the date.
    picker->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(picker->date(), date.addYears(-1));
    QVERIFY(!calendar->isVisible());
}

// The weekly day field keeps what the user typed, whatever choice it begins like; the line holds it so.
void TestReminderPage::typedDayStaysAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enterFirst"); // Enter in the field before Tab leaves it
    QTest::newRow("lower case name") << "friday" << false;
    QTest::newRow("beginning of a name") << "Fri" << false;
    QTest::newRow("upper case name, Enter") << "FRIDAY" << true;
    QTest::newRow("first letters in lower case, Enter") << "sat" << true;
}

void TestReminderPage::typedDayStaysAsTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, enterFirst);
    TPageFixture f(rkWeekly);
    auto* day = f.get<QComboBox>("cbDay");
    day->setFocus();
    QTRY_VERIFY(day->hasFocus());
    day->lineEdit()->selectAll();
    QTest::keyClicks(day, typed);
    QCOMPARE(day->currentText(), typed);
    if (enterFirst)
        QTest::keyClick(day, Qt::Key_Return);
    QTest::keyClick(day, Qt::Key_Tab);
    QCOMPARE(day->currentText(), typed);
    QTest::keyClicks(f.message(), "Gym");
    f.click("btnDayOK");
    QCOMPARE(ParseLine(f.list.lines().last()).WhenText, typed.toUtf8());
}

// The month's last day, typed in any case or chosen, is written as the list shows it.
void TestReminderPage::monthlyLastDayIsWrittenAsShown_data() {
    QTest::addColumn<QString>("typed"); // empty: chosen from the list
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("chosen") << QString() << QByteArray("Last");
    QTest::newRow("lower case") << "last" << QByteArray("Last");
    QTest::newRow("upper case, blanks") << " LAST " << QByteArray("Last");
    QTest::newRow("a number stays as typed") << "05" << QByteArray("05");
}

void TestReminderPage::monthlyLastDayIsWrittenAsShown() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    TPageFixture f(rkMonthly);
    auto* day = f.get<QComboBox>("cbDays");
    if (typed.isEmpty()) {
        day->setCurrentIndex(day->count() - 1);
    } else {
        day->setFocus();
        QTRY_VERIFY(day->hasFocus());
        day->lineEdit()->selectAll();
        QTest::keyClicks(day, typed);
        QTest::keyClick(day, Qt::Key_Tab);
    }
    QTest::keyClicks(f.message(), "Rent");
    f.click("btnMonthOK");
    QCOMPARE(ParseLine(f.list.lines().last()).WhenText, written);
    QCOMPARE(f.shownLines().last(), QString::fromLatin1(f.list.lines().last()));
}

// ---- enabled states

namespace {
enum TStep {
    stAdd,                // text typed, Enter
    stEnterEmpty,         // Enter in the empty field, nothing selected
    stEnterEmptySelected, // Enter in the empty field with a line selected
    stEdit,               // "Edit Message" on a selected line
    stEditNothing,        // "Edit Message" with no line selected
    stCancel,
    stSelectEmptyField,
    stSelectWithText,
    stRemove,    // Delete key on a selected line
    stMove,      // Move Up of the second line
    stMoveAtEnd, // Move Up of the first line
    stRemoveAllYes
};
} // namespace
Q_DECLARE_METATYPE(TStep)

void TestReminderPage::enabledStates_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<TStep>("step");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("expected"); // as commandStates(); '-' where the state stays as it was

    for (TReminderKind kind : AllReminderKinds) {
        const bool monthly = kind == rkMonthly;
        const bool keepsMoves = kind == rkOnce || kind == rkMonthly;
        const QList<std::tuple<const char*, TStep, QString>> rows{
            {"add", stAdd, "EEEEEEEE-"},
            {"enter, empty", stEnterEmpty, monthly ? "EEDEEEEE-" : "EEEEEEEE-"},
            {"enter, empty, selected", stEnterEmptySelected, "EEEEEEEE-"},
            {"edit", stEdit, "--DDDDDDE"},
            {"edit, no selection", stEditNothing, "--DDDDDDE"},
            {"cancel", stCancel, keepsMoves ? "--DDDD---" : "--DDDDDD-"},
            {"select, empty field", stSelectEmptyField, "--EEEEEE-"},
            {"select, text in field", stSelectWithText, "--DDDDDD-"},
            {"remove", stRemove, "--DDDDDD-"},
            {"move", stMove, "--DDDDDD-"},
            {"move at the end", stMoveAtEnd, "---------"},
            {"remove all, yes", stRemoveAllYes, "D--------"},
        };
        for (const auto& [name, step, expected] : rows)
            for (bool before : {false, true})
                QTest::addRow("%s: %s, %s before", pageInfoOf(kind).caption, name, before ? "on" : "off")
                    << kind << step << before << expected;
    }
}

void TestReminderPage::enabledStates() {
    QFETCH(TReminderKind, kind);
    QFETCH(TStep, step);
    QFETCH(bool, before);
    QFETCH(QString, expected);
    TPageFixture f(kind, {sampleLine(kind, "A"), sampleLine(kind, "B"), sampleLine(kind, "C")});
    f.prompts.confirmAnswer = true;

    // Bring the page to the moment before the step, then set every command to one state.
    if (step == stAdd || step == stSelectWithText)
        QTest::keyClicks(f.message(), "text");
    if (step == stEnterEmptySelected || step == stEdit || step == stRemove)
        f.select(1);
    if (step == stMove)
        f.select(1);
    if (step == stMoveAtEnd)
        f.select(0);
    forceCommandStates(f, before);

    switch (step) {
    case stAdd:
    case stEnterEmpty:
    case stEnterEmptySelected:
        QTest::keyClick(f.message(), Qt::Key_Return);
        break;
    case stEdit:
    case stEditNothing:
        f.page->Edit();
        break;
    case stCancel:
        f.page->Cancel();
        break;
    case stSelectEmptyField:
    case stSelectWithText:
        f.select(2);
        break;
    case stRemove:
        QTest::keyClick(f.listBox(), Qt::Key_Delete);
        break;
    case stMove:
    case stMoveAtEnd:
        f.page->MoveUp();
        break;
    case stRemoveAllYes:
        f.page->RemoveAll();
        break;
    }
    QVERIFY(f.errors.isEmpty());
    const QChar unchanged = before ? QLatin1Char('E') : QLatin1Char('D');
    QCOMPARE(commandStates(f), QString(expected).replace(QLatin1Char('-'), unchanged));
}

void TestReminderPage::lineCommandsStayOffWhileTheMessageFieldHoldsText() {
    TPageFixture f(rkOnce, {sampleLine(rkOnce, "A"), sampleLine(rkOnce, "B")});
    // Right after start: moves from the menu are on, the buttons off.
    QCOMPARE(commandStates(f), QStringLiteral("EEDDDDDED"));
    QTest::keyClicks(f.message(), "typing");
    f.select(0);
    QCOMPARE(commandStates(f), QStringLiteral("EEDDDDDDD"));
    f.message()->clear();
    QCOMPARE(commandStates(f), QStringLiteral("EEDDDDDDD")); // only a selection change looks again
    f.listBox()->setFocus();
    QTest::keyClick(f.listBox(), Qt::Key_Down);
    QCOMPARE(f.listBox()->selectedRow(), 1);
    QCOMPARE(commandStates(f), QStringLiteral("EEEEEEEED"));
}

void TestReminderPage::deleteKeyRemovesAlsoWithTextInTheField() {
    TPageFixture f(rkWeekly, {sampleLine(rkWeekly, "A"), sampleLine(rkWeekly, "B")});
    QTest::keyClicks(f.message(), "typing");
    f.select(0);
    QVERIFY(!f.button("btnRemove2")->isEnabled());
    QTest::keyClick(f.listBox(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(f.fileLines(), QStringList{sampleLine(rkWeekly, "B")});
    QCOMPARE(f.shownLines(), f.fileLines());
    QCOMPARE(f.listBox()->selectedRow(), -1);
    QCOMPARE(f.message()->text(), QStringLiteral("typing"));
    // Removing the only line leaves an empty file and "Remove &All" as it was.
    f.select(0);
    f.click("btnRemove2"); // still off: text in the field
    QCOMPARE(f.list.Count(), 1);
    QTest::keyClick(f.listBox(), Qt::Key_Delete);
    QVERIFY(f.fileExists());
    QCOMPARE(f.fileBytes(), QByteArray());
    QVERIFY(f.button("btnClearAll2")->isEnabled());
}

void TestReminderPage::failedWriteOfTheDeleteKeyIsReported() {
    TPageFixture f(rkOnce);
    f.list.Add(sampleLine(rkOnce, "A"));
    f.list.Add(sampleLine(rkOnce, "B"));
    f.page->showList();
    QVERIFY(QDir(f.dir.path()).mkdir("Message.lst"));
    f.select(0);
    QTest::keyClick(f.listBox(), Qt::Key_Delete);
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(f.filePath()), qPrintable(f.errors[0]));
    // The change stays in the list and on screen.
    QCOMPARE(f.shownLines(), QStringList{sampleLine(rkOnce, "B")});
    QCOMPARE(f.memoryLines(), f.shownLines());
}

void TestReminderPage::noSelectionDoesNothing() {
    TPageFixture f(rkOnce, {sampleLine(rkOnce, "A"), sampleLine(rkOnce, "B")});
    QFile::remove(f.filePath());
    const QString states = commandStates(f);
    for (const char* item : {"MoveUp1", "MoveDown1", "MoveToTop1", "MoveToBottom1", "DeleteMessage1"})
        f.page->findChild<QAction*>(item)->activate(QAction::Trigger);
    f.page->Remove();
    f.page->MoveDown();
    QTest::keyClick(f.listBox(), Qt::Key_Delete);
    QCOMPARE(f.list.Count(), 2);
    QVERIFY(!f.fileExists());
    QCOMPARE(commandStates(f), states);
    QVERIFY(f.errors.isEmpty());
}

void TestReminderPage::rightClickOpensTheMenuAndKeepsTheSelection() {
    TPageFixture f(rkDaily, {sampleLine(rkDaily, "A"), sampleLine(rkDaily, "B")});
    f.select(0);
    const QPoint onSecond = f.rowRect(1).center();
    QTest::mousePress(f.listBox()->viewport(), Qt::RightButton, {}, onSecond);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, onSecond, f.listBox()->viewport()->mapToGlobal(onSecond));
    QApplication::sendEvent(f.listBox()->viewport(), &menuEvent);
    QTest::mouseRelease(f.listBox()->viewport(), Qt::RightButton, {}, onSecond);
    QTRY_VERIFY(f.menu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), f.menu());
    QCOMPARE(f.listBox()->selectedRow(), 0);
    f.menu()->close();
}

void TestReminderPage::moves_data() {
    QTest::addColumn<QString>("control"); // a button or a menu item of the daily page
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after"); // empty: nothing moves, nothing is written
    QTest::newRow("up, first") << "btnUp3" << 0 << QStringList{};
    QTest::newRow("up") << "btnUp3" << 2 << QStringList{"A", "C", "B"};
    QTest::newRow("up, menu") << "MoveUp3" << 1 << QStringList{"B", "A", "C"};
    QTest::newRow("down, last") << "btnDown3" << 2 << QStringList{};
    QTest::newRow("down") << "MoveDown3" << 0 << QStringList{"B", "A", "C"};
    QTest::newRow("to top, first") << "MoveToTop3" << 0 << QStringList{};
    QTest::newRow("to top") << "btnMoveTop3" << 2 << QStringList{"C", "A", "B"};
    QTest::newRow("to bottom, last") << "btnMoveBottom3" << 2 << QStringList{};
    QTest::newRow("to bottom") << "MoveToBottom3" << 0 << QStringList{"B", "C", "A"};
}

void TestReminderPage::moves() {
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    TPageFixture f(rkDaily, {"A", "B", "C"});
    // A save replaces the file: a write shows as another file in its place.
    const TFileState before = fileStateAt(f.filePath());
    f.select(row);
    if (control.startsWith("btn"))
        f.click(control);
    else
        f.action(control)->trigger();
    if (after.isEmpty()) {
        QCOMPARE(f.shownLines(), abc());
        QVERIFY(fileStateAt(f.filePath()) == before);
        QCOMPARE(f.listBox()->selectedRow(), row);
        QCOMPARE(commandStates(f), QStringLiteral("EEEEEEEED"));
    } else {
        QCOMPARE(f.shownLines(), after);
        QCOMPARE(f.fileLines(), after);
        QCOMPARE(f.listBox()->selectedRow(), -1);
        QCOMPARE(commandStates(f), QStringLiteral("EEDDDDDDD"));
    }
}

void TestReminderPage::commandsChangeOnlyTheirRows_data() {
    QTest::addColumn<QStringList>("steps"); // "select n", a control of the daily page, "type", "file", "cancel"
    QTest::addColumn<QStringList>("after"); // the messages shown
    QTest::addColumn<int>("newRows");       // rows not shown before the steps
    const QStringList abcd{"A", "B", "C", "D"};
    QTest::newRow("remove") << QStringList{"select 1", "btnRemove3"} << QStringList{"A", "C", "D"} << 0;
    QTest::newRow("up") << QStringList{"select 2", "btnUp3"} << QStringList{"A", "C", "B", "D"} << 0;
    QTest::newRow("to top") << QStringList{"select 3", "MoveToTop3"} << QStringList{"D", "A", "B", "C"} << 0;
    QTest::newRow("to bottom") << QStringList{"select 0", "btnMoveBottom3"} << QStringList{"B", "C", "D", "A"} << 0;
    QTest::newRow("edit") << QStringList{"select 1", "btnEdit3"} << QStringList{"A", "C", "D"} << 0;
    QTest::newRow("edit, cancel") << QStringList{"select 1", "btnEdit3", "btnDailyCancel"} << abcd << 1;
    QTest::newRow("cancel alone (the exit command)") << QStringList{"cancel"} << abcd << 0;
    QTest::newRow("add") << QStringList{"type", "btnDailyOK"} << abcd + QStringList{"E"} << 1;
    // A file changed by someone else is read back whole.
    QTest::newRow("cancel, file changed") << QStringList{"file", "cancel"} << QStringList{"X", "Y"} << 2;
}

// A command changes the rows it concerns and leaves every other row of the control as it is.
void TestReminderPage::commandsChangeOnlyTheirRows() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    QFETCH(int, newRows);
    TPageFixture f(rkDaily, {sampleLine(rkDaily, "A"), sampleLine(rkDaily, "B"), sampleLine(rkDaily, "C"),
                             sampleLine(rkDaily, "D")});
    // A row the control still shows keeps its index; a row shown anew has none from before.
    const QAbstractItemModel* shown = f.listBox()->model();
    QList<QPersistentModelIndex> before;
    for (int row = 0; row < shown->rowCount(); ++row)
        before.append(shown->index(row, 0));
    for (const QString& step : steps) {
        if (step.startsWith("select"))
            f.select(step.section(' ', 1).toInt());
        else if (step == "type")
            f.message()->setText("E");
        else if (step == "file")
            f.writeFile({sampleLine(rkDaily, "X"), sampleLine(rkDaily, "Y")});
        else if (step == "cancel")
            f.page->Cancel();
        else if (step.startsWith("btn"))
            f.click(step);
        else
            f.action(step)->trigger();
    }
    QStringList messages;
    for (const QString& line : f.shownLines())
        messages << QString::fromUtf8(ParseLine(line.toUtf8()).MessageText);
    QCOMPARE(messages, after);
    QCOMPARE(f.shownLines(), f.memoryLines());
    int fresh = 0;
    for (int row = 0; row < shown->rowCount(); ++row)
        fresh += before.contains(shown->index(row, 0)) ? 0 : 1;
    QCOMPARE(fresh, newRows);
}

// The main window's pages are filled at their first showing, not at the start.
void TestReminderPage::pageOutOfSightIsFilledWhenShown() {
    TPageFixture f(rkWeekly, {"A", "B", "C"});
    TReminderPage hidden(rkWeekly, f.list, f.state, f.context());
    auto* hiddenList = hidden.findChild<TTabbedListBox*>("TabbedList2");
    hidden.showList();
    QCOMPARE(linesShownBy(*hiddenList), QStringList{});
    f.list.Delete(0);
    hidden.showList();
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QCOMPARE(linesShownBy(*hiddenList), (QStringList{"B", "C"}));
}

void TestReminderPage::removeAll_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("one-time") << rkOnce << "Reminders";
    QTest::newRow("weekly") << rkWeekly << "Weekly Reminders";
    QTest::newRow("daily") << rkDaily << "Daily Reminders";
    QTest::newRow("monthly") << rkMonthly << "Monthly Reminders";
}

void TestReminderPage::removeAll() {
    QFETCH(TReminderKind, kind);
    QFETCH(QString, what);
    TPageFixture f(kind, {sampleLine(kind, "A"), sampleLine(kind, "B")});
    const QString s = f.names().suffix, n = f.names().number;
    f.select(0);

    // No: the confirmation box's look is the real prompts' (test_user_prompts).
    f.prompts.confirmAnswer = false;
    f.click("btnClearAll" + s);
    const QString question = "Are you sure that you want to remove all your " + what + " from this page?";
    QCOMPARE(f.prompts.questions, QStringList{question});
    QCOMPARE(f.shownLines().size(), 2);
    QCOMPARE(f.fileLines().size(), 2);

    f.prompts.confirmAnswer = true;
    f.action("RemoveAll" + n)->trigger();
    QCOMPARE(f.prompts.questions, (QStringList{question, question}));
    QVERIFY(f.shownLines().isEmpty());
    QVERIFY(!f.fileExists());
    QVERIFY(!f.button("btnClearAll" + s)->isEnabled());
    QVERIFY(f.action("RemoveAll" + n)->isEnabled());
    // The line commands that were on stay on and do nothing without a selection.
    QVERIFY(f.button("btnRemove" + s)->isEnabled());
    f.click("btnUp" + s);
    QVERIFY(!f.fileExists());

    // The next line added switches "Remove &All" on again.
    QTest::keyClicks(f.message(), "new");
    f.click(f.names().ok);
    QVERIFY(f.button("btnClearAll" + s)->isEnabled());
    QCOMPARE(f.fileLines().size(), 1);
}

void TestReminderPage::hideAndShowButtonsWriteTheSetting() {
    const TBoolKey& key = SettingsKeys::ButtonVisible(rkWeekly);
    QTemporaryDir settingsDir;
    const QString settingsFile = settingsDir.filePath("Tickwell.conf");
    const TSettingsStore store(settingsFile);
    auto stored = [&store](const auto& key) { return store.read(asStoredText(key, QLatin1String("absent"))); };
    {
        TPageFixture f(rkWeekly, {}, settingsFile);
        QCOMPARE(stored(key), QStringLiteral("absent"));
        QVERIFY(f.action("HideButtons2")->isEnabled());
        QVERIFY(!f.action("ShowButtons2")->isEnabled());
        const int listWidth = f.listBox()->width();
        f.click("btnHideButtons2");
        QVERIFY(f.get<QFrame>("pnlButton2")->isHidden());
        QCOMPARE(stored(key), QStringLiteral("0"));
        QVERIFY(!f.action("HideButtons2")->isEnabled());
        QVERIFY(f.action("ShowButtons2")->isEnabled());
        QTRY_VERIFY(f.listBox()->width() > listWidth); // the list reaches the right edge
    }
    {
        // A new page object gets the column back as the window restores it from the setting.
        TPageFixture f(rkWeekly, {}, settingsFile);
        f.page->restoreButtonColumn(store.read(key));
        QVERIFY(f.get<QFrame>("pnlButton2")->isHidden());
        QVERIFY(f.action("ShowButtons2")->isEnabled());
        f.action("ShowButtons2")->trigger();
        QVERIFY(!f.get<QFrame>("pnlButton2")->isHidden());
        QCOMPARE(stored(key), QStringLiteral("1"));
        QVERIFY(f.action("HideButtons2")->isEnabled());
        QVERIFY(!f.action("ShowButtons2")->isEnabled());
        f.action("HideButtons2")->trigger();
        QCOMPARE(stored(key), QStringLiteral("0"));
        // Only the weekly page's section was written.
        QCOMPARE(stored(SettingsKeys::ButtonVisible(rkOnce)), QStringLiteral("absent"));
    }
}

void TestReminderPage::failedWriteOfHideButtonsLeavesShowButtonsOn() {
    // The settings file would lie below a plain file: no write can succeed.
    QTemporaryDir settingsDir;
    const QString blocker = settingsDir.filePath("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TPageFixture f(rkDaily, {}, blocker + "/Tickwell.conf");
    f.click("btnHideButtons3");
    QCOMPARE(f.errors.size(), 1);
    QVERIFY(f.get<QFrame>("pnlButton3")->isHidden());
    QVERIFY(f.action("ShowButtons3")->isEnabled());
    QVERIFY(!f.action("HideButtons3")->isEnabled());
}

void TestReminderPage::pageSwitchItems_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("targets");
    QTest::newRow("one-time") << rkOnce << QStringList{"WeeklyReminder2", "DailyReminder1", "MonthlyReminder1"}
                              << QStringList{"Weekly Reminder", "Daily Reminder", "Monthly Reminder"}
                              << QList<int>{1, 2, 3};
    QTest::newRow("weekly") << rkWeekly << QStringList{"Reminder2", "DailyReminder2", "MonthlyReminder2"}
                            << QStringList{"&Reminder", "&Daily Reminder", "Monthly Reminder"} << QList<int>{0, 2, 3};
    QTest::newRow("daily") << rkDaily << QStringList{"Reminder3", "WeeklyReminder1", "MonthlyReminder3"}
                           << QStringList{"Reminder", "Weekly Reminder", "Monthly Reminder"} << QList<int>{0, 1, 3};
    QTest::newRow("monthly") << rkMonthly << QStringList{"Reminder1", "WeeklyReminder3", "DailyReminder3"}
                             << QStringList{"Reminder", "Weekly Reminder", "Daily Reminder"} << QList<int>{0, 1, 2};
}

void TestReminderPage::pageSwitchItems() {
    QFETCH(TReminderKind, kind);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, targets);
    TPageFixture f(kind, {sampleLine(kind, "A")});
    const QList<QAction*> menu = f.menu()->actions();
    QSignalSpy spy(f.page.get(), &TReminderPage::pageSwitchRequested);
    const QString states = commandStates(f);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(menu[i]->objectName(), items[i]);
        QCOMPARE(menu[i]->text(), captions[i]);
        menu[i]->trigger();
        QCOMPARE(spy.takeFirst().at(0).toInt(), targets[i]);
    }
    QCOMPARE(commandStates(f), states);
}

// Alt and a letter opens one item of a page's menu, on every page.
void TestReminderPage::menuMnemonicsAreUnique() {
    for (TReminderKind kind : AllReminderKinds) {
        TPageFixture f(kind);
        const QStringList shared = sharedMnemonics(*f.menu());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
    }
}

void TestReminderPage::testAndCloseAreReported() {
    TPageFixture f(rkDaily);
    QSignalSpy test(f.page.get(), &TReminderPage::testRequested);
    QSignalSpy close(f.page.get(), &TReminderPage::closeRequested);
    f.click("btnDailyTest");
    QCOMPARE(test.size(), 1);
    QCOMPARE(test[0][0].value<TReminderKind>(), rkDaily);
    f.click("btnHide3");
    f.action("Close3")->trigger();
    QCOMPARE(close.size(), 2);
}

// ---- alarm sound

// The window keeps the state before the page exists: the page, built later, starts from it, and what
// is typed or chosen on the page is in the state at once.
void TestReminderPage::pageShowsTheStateItIsBuiltOverAndWritesIntoIt() {
    TPageFixture f(rkOnce);
    TPageState state{QStringLiteral("/snd/bell.wav"), false, 2, 15};
    TReminderPage page(rkOnce, f.list, state, f.context());
    auto* hours = page.findChild<TNumberSpinBox*>(QStringLiteral("spneditHours"));
    auto* minutes = page.findChild<TNumberSpinBox*>(QStringLiteral("spneditMinutes"));
    auto* playItem = page.findChild<QAction*>(QStringLiteral("PlaySound1"));
    QCOMPARE(hours->value(), 2);
    QCOMPARE(minutes->value(), 15);
    QVERIFY(!playItem->isChecked());
    QVERIFY(playItem->isEnabled());
    QVERIFY(page.findChild<QToolButton*>(QStringLiteral("btnPlay"))->isEnabled());

    QSignalSpy changed(&page, &TReminderPage::intervalChanged);
    minutes->setValue(40);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(state.intervalMinutes, 40);
    QCOMPARE(state.intervalHours, 2);
    playItem->trigger();
    QVERIFY(state.playOn);
    QVERIFY(playItem->isChecked());
    f.prompts.chosenFile = QStringLiteral("/snd/gong.wav");
    page.chooseSound();
    QCOMPARE(state.waveFile, QStringLiteral("/snd/gong.wav"));
    QVERIFY(f.errors.isEmpty());
}

void TestReminderPage::soundSwitchFollowsTheWaveFile() {
    TPageFixture f(rkOnce);
    QVERIFY(!f.button("btnPlay")->isEnabled());
    QVERIFY(!f.action("PlaySound1")->isEnabled());
    QVERIFY(f.page->playOn());
    f.page->setWaveFile("/tmp/bell.wav");
    QVERIFY(f.button("btnPlay")->isEnabled());
    QVERIFY(f.action("PlaySound1")->isEnabled());
    QCOMPARE(f.page->waveFile(), QStringLiteral("/tmp/bell.wav"));
    f.page->setWaveFile({});
    QVERIFY(!f.button("btnPlay")->isEnabled());
    QVERIFY(!f.action("PlaySound1")->isEnabled());
}

void TestReminderPage::playToggleFromButtonThenMenu() {
    TPageFixture f(rkMonthly);
    f.page->setWaveFile("/tmp/bell.wav");
    auto* play = f.get<QToolButton>("btnPlay4");
    f.page->applyGlyph(); // the shipped glyphs, found beside the program
    QCOMPARE(glyphPixel(play, 14, 3), CheckGreen);
    QCOMPARE(qAlpha(glyphPixel(play, 0, 15)), 0); // the bottom-left colour is transparent

    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!f.page->playOn());
    QVERIFY(!f.action("PlaySound4")->isChecked());
    QCOMPARE(glyphPixel(play, 4, 2), UndoBlue);

    f.action("PlaySound4")->trigger();
    QVERIFY(f.page->playOn());
    QVERIFY(f.action("PlaySound4")->isChecked());
    QCOMPARE(glyphPixel(play, 14, 3), CheckGreen);
    QVERIFY(f.errors.isEmpty());
}

void TestReminderPage::fileDialogCancelledAndConfirmed() {
    TPageFixture f(rkWeekly);
    TReminderList otherList(rkDaily, f.location);
    TPageState otherState;
    TReminderPage other(rkDaily, otherList, otherState, f.context());
    f.page->setWaveFile("/sounds/old.wav");
    f.prompts.chosenFile.clear();
    f.click("Button3");
    QCOMPARE(f.prompts.fileRequests.size(), 1);
    QCOMPARE(f.prompts.fileRequests[0].nameFilter, QStringLiteral("Wave files (*.wav)"));
    QCOMPARE(f.prompts.fileRequests[0].startFolder, QStringLiteral("/sounds"));
    QCOMPARE(f.page->waveFile(), QStringLiteral("/sounds/old.wav"));
    QVERIFY(f.button("btnPlay2")->isEnabled());

    f.prompts.chosenFile = "/sounds/new.wav";
    f.action("AlarmSound2")->trigger();
    QCOMPARE(f.prompts.fileRequests.size(), 2);
    QCOMPARE(f.page->waveFile(), QStringLiteral("/sounds/new.wav"));
    QVERIFY(other.waveFile().isEmpty());
    QVERIFY(!other.findChild<QToolButton*>("btnPlay3")->isEnabled());
}

void TestReminderPage::missingGlyphFile() {
    TPageFixture f(rkOnce);
    f.page->setWaveFile("/tmp/bell.wav");
    QTemporaryDir glyphs;
    f.folders.folder = glyphs.path();
    auto* play = f.get<QToolButton>("btnPlay");

    // Neither glyph: the click changes nothing.
    QTest::mouseClick(play, Qt::LeftButton);
    QCOMPARE(f.errors, QStringList{"Cannot open file " + glyphs.filePath("check.bmp") + "."});
    QVERIFY(f.page->playOn());
    QVERIFY_THROWS_EXCEPTION(EFOpenError, f.page->applyGlyph());

    // Only the glyph of the new state is missing: the switch flips, the old glyph stays.
    QFile notABitmap(glyphs.filePath("undo.bmp"));
    QVERIFY(notABitmap.open(QIODevice::WriteOnly));
    notABitmap.write("not a bitmap");
    notABitmap.close();
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/check.bmp", glyphs.filePath("check.bmp")));
    f.page->applyGlyph();
    f.errors.clear();
    f.action("PlaySound1")->trigger();
    QCOMPARE(f.errors, QStringList{"Cannot open file " + glyphs.filePath("undo.bmp") + "."});
    QVERIFY(!f.page->playOn());
    QVERIFY(!f.action("PlaySound1")->isChecked());
    QCOMPARE(glyphPixel(play, 14, 3), CheckGreen);
}

QTEST_MAIN(TestReminderPage)
#include "test_reminder_page.moc"
