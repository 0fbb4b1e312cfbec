// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each language it is translated into: the language chosen as the desktop names it, every
// window's texts whole, Hebrew mirrored, one mnemonic per key in every menu and window, and day names typed
// in the user's language kept in the lists' own.
#include "model/date_time_text.h"
#include "model/reminder_line.h"
#include "scheduling/alert_text.h"
#include "support/looks.h"
#include "support/mnemonics.h"
#include "ui/about/about_box.h"
#include "ui/common/translations.h"
#include "ui/common/user_prompts.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/widget/remind_menu.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

const QStringList Translated{"de", "es", "fr", "he", "ja"};

class TSystem final : public TSystemData {
public:
    TSystemRegistration registration() const override {
        return {QStringLiteral("Alexandra Example-Longname"), QString(),
                QStringLiteral("Debian GNU/Linux 12 (bookworm) with a long edition name"),
                QStringLiteral("12.4 (6.1.0-17-amd64)")};
    }
    bool startSystemInformation() const override { return true; }
};

// What a window's keys can reach: its buttons and the captions that name a field.
QStringList windowTexts(const QWidget& window) {
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window))
            texts << button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(&window))
            texts << label->text();
    return texts;
}

// A menu as it opens: as wide as its longest item, which the screen holds; mirrored under Hebrew.
void verifyMenu(QMenu& menu, bool rightToLeft) {
    menu.ensurePolished();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(menu.sizeHint().width() <= screen.width() / 2,
             qPrintable(menu.objectName() + " is wider than half a screen"));
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            QVERIFY2(menu.actionGeometry(action).width() >=
                         menu.fontMetrics().horizontalAdvance(QString(action->text()).remove(QLatin1Char('&'))),
                     qPrintable(action->text() + " is cut"));
    QCOMPARE(menu.isRightToLeft(), rightToLeft);
}

void writeOneLinePerList(TMainWindowFixture& f) {
    f.writeFile(f.listFile("Message.lst"), "9:30:02 AM-3/7/01--Dentist at ten\r\n");
    f.writeFile(f.listFile("DayMessage.lst"), "5:00:00 PM-Friday--Put the bins out\r\n");
    f.writeFile(f.listFile("DailyMessage.lst"), "8:00:00 AM-3/1/01--Water the plants\r\n");
    f.writeFile(f.listFile("MonthMessage.lst"), "10:00:00 AM-15--Pay the rent\r\n");
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void theProgramIsTranslatedIntoItsLanguages() { QCOMPARE(TTranslations::available(), Translated); }

    void theLanguageIsTheDesktops_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << QStringList{"fr_FR"};
        QTest::newRow("LC_ALL over both")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR", "LC_ALL=ja_JP.UTF-8"} << QStringList{"ja_JP"};
        QTest::newRow("LANGUAGE first, in its order")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=he:fr_CA:de"} << QStringList{"he", "fr_CA", "de", "de_DE"};
        QTest::newRow("a modifier and an empty entry")
            << QStringList{"LANG=de_DE.UTF-8@euro", "LANGUAGE=:es:"} << QStringList{"es", "de_DE"};
        QTest::newRow("LANGUAGE under the C locale") << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << QStringList{};
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << QStringList{};
        QTest::newRow("nothing set") << QStringList{"LANGUAGE=de"} << QStringList{};
    }
    // As gettext reads the desktop's choice, so Tickwell speaks what the other programs of the session speak.
    void theLanguageIsTheDesktops() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, languages);
        QProcessEnvironment env;
        for (const QString& pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QCOMPARE(userLanguages(env), languages);
    }

    void theFirstTranslatedLanguageIsLoaded_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("confirmTitle");
        QTest::newRow("a country's") << QStringList{"de_AT"} << "de_AT"
                                     << "Bestätigen";
        QTest::newRow("one not translated, then French") << QStringList{"pt_BR", "fr"} << "fr"
                                                         << "Confirmer";
        QTest::newRow("English first") << QStringList{"en_GB", "de"} << ""
                                       << "Confirm";
        QTest::newRow("none translated") << QStringList{"pt_BR", "nl"} << ""
                                         << "Confirm";
        QTest::newRow("none") << QStringList{} << ""
                              << "Confirm";
    }
    // Qt's own texts come in the same language, and all is English again once the translations go.
    void theFirstTranslatedLanguageIsLoaded() {
        QFETCH(QStringList, languages);
        QFETCH(QString, loaded);
        QFETCH(QString, confirmTitle);
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        {
            const TTranslations translations(languages);
            QCOMPARE(translations.language(), loaded);
            QCOMPARE(QCoreApplication::translate("TUserPrompts", "Confirm"), confirmTitle);
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel") != qtCancel, !loaded.isEmpty());
        }
        QCOMPARE(QCoreApplication::translate("TUserPrompts", "Confirm"), QStringLiteral("Confirm"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void everyWindowShowsItsTextsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("fontScale");
        for (const QString& language : QStringList{"en"} + Translated) {
            QTest::addRow("%s, Fusion", qPrintable(language)) << language << "Fusion" << 1.0;
            QTest::addRow("%s, Adwaita, large font", qPrintable(language)) << language << "Adwaita" << 1.6;
        }
    }
    // The main window's pages, their menus, the tray's menu, the About box and an alert, each text whole
    // in its control; mirrored under Hebrew. English stands as the measure every language meets.
    void everyWindowShowsItsTextsWhole() {
        QFETCH(QString, language);
        QFETCH(QString, style);
        QFETCH(double, fontScale);
        if (!applyLook(style, false))
            QSKIP("this style is not installed");
        const TTranslations translations(QStringList{language});
        QCOMPARE(translations.language(), language == "en" ? QString() : language);
        const bool rightToLeft = language == "he";
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        TMainWindowFixture f;
        writeOneLinePerList(f);
        TRunningWindow window = f.makeWindow();
        scaleFont(*window, fontScale);
        window->showWindow();
        // The window makes room for what its pages need, as for a larger font of the desktop.
        window->resize(window->size().expandedTo(window->minimumSizeHint()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->isRightToLeft(), rightToLeft);
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(tabs);
        QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(), "the tabs need more room than the window has");
        for (const TReminderKind kind : AllReminderKinds) {
            tabs->setCurrentIndex(kind);
            QTest::qWait(0);
            TReminderPage& page = window->page(kind);
            verifyTextsFit(page);
            if (QTest::currentTestFailed())
                return;
            // Dates and times in the order their forms write them, whichever way the window reads.
            for (const QDateTimeEdit* picker : page.findChildren<QDateTimeEdit*>())
                QCOMPARE(picker->text(), picker->locale().toString(picker->dateTime(), picker->displayFormat()));
            auto* header = page.findChild<QHeaderView*>();
            const QString first = header->model()->headerData(0, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(0) >= header->fontMetrics().horizontalAdvance(first),
                     qPrintable(first + " is cut in its header"));
            // Mirrored: the captions stand right of their fields, the button column left of the list.
            const auto x = [&page](const QWidget* w) { return w->mapTo(&page, QPoint(0, 0)).x(); };
            const auto* caption = page.findChild<QLabel*>(QStringLiteral("lblMessage"));
            QCOMPARE(x(caption) > x(caption->buddy()), rightToLeft);
            const auto* column = page.findChild<QFrame*>(QStringLiteral("pnlButton%1").arg(kindInfo(kind).number));
            QCOMPARE(x(column) < x(page.findChild<TTabbedListBox*>()), rightToLeft);
            verifyMenu(*page.findChild<QMenu*>(), rightToLeft);
            if (QTest::currentTestFailed())
                return;
        }

        TRemindMenu menu(nullptr);
        scaleFont(menu, fontScale);
        for (const bool on : {false, true}) {
            menu.showOnDesktop(on);
            menu.showInTray(on);
            menu.showStartWithLogin(on);
            menu.showNotifications(on);
            verifyMenu(menu, rightToLeft);
        }

        TSystem system;
        TRecordingPrompts recorder;
        TAboutBox box(system, recorder);
        box.showListForms(TFormatSettings::fromLocale(QLocale(QStringLiteral("ja_JP"))).described());
        scaleFont(box, fontScale);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        verifyTextsFit(box, true, {"Comments"});
        QCOMPARE(box.isRightToLeft(), rightToLeft);
        // Mirrored: the icon right of the name, the buttons right of the registration.
        const auto at = [&box](const char* name) {
            const QWidget* w = box.findChild<QWidget*>(QLatin1String(name));
            return w->mapTo(&box, QPoint(w->width() / 2, 0)).x();
        };
        QCOMPARE(at("ProgramIcon") > at("ProductName"), rightToLeft);
        QCOMPARE(at("SendMail") > at("lblRegistered"), rightToLeft);
        if (QTest::currentTestFailed())
            return;

        // A box that came late, with its longest wording, and its Snooze.
        const TDateTime moment{QDate(2026, 9, 30), TTime::fromHMS(17, 0, 5)};
        const QString alert =
            ComposeAlertText(rkMonthly, aoCatchUp, QStringLiteral("Pay the rent"), moment, f.formatSettings,
                             TDateTime{QDate(2026, 9, 29), TTime::fromHMS(9, 0, 0)});
        TQtUserPrompts prompts;
        bool seen = false;
        prompts.showAlert(
            alert,
            [&](QWidget& shown) {
                scaleFont(shown, fontScale);
                QTimer::singleShot(0, &shown, [&] {
                    seen = true;
                    // A failed check ends only the checks: the box is closed in any case.
                    [&] {
                        verifyTextsFit(shown);
                        QCOMPARE(shown.isRightToLeft(), rightToLeft);
                        const QStringList clash = sharedMnemonics(windowTexts(shown));
                        QVERIFY2(clash.isEmpty(), qPrintable(QStringLiteral("the alert: ") + clash.join(u"; ")));
                        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().width() >= shown.width());
                    }();
                    qobject_cast<QDialog*>(&shown)->accept();
                });
            },
            10);
        QVERIFY(seen);
    }

    void mnemonicsAreOnePerKey_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringList{"en"} + Translated)
            QTest::newRow(qPrintable(language)) << language;
    }
    // In the tray's menu in every state, in each page's menu and on each page (its buttons and captions),
    // and in the About box, no two texts take the same key.
    void mnemonicsAreOnePerKey() {
        QFETCH(QString, language);
        const TTranslations translations(QStringList{language});
        TRemindMenu menu(nullptr);
        for (int states = 0; states < 16; ++states) {
            menu.showOnDesktop(states & 1);
            menu.showInTray(states & 2);
            menu.showStartWithLogin(states & 4);
            menu.showNotifications(states & 8);
            const QStringList clash = sharedMnemonics(menu);
            QVERIFY2(clash.isEmpty(), qPrintable(QStringLiteral("the tray's menu: ") + clash.join(u"; ")));
        }
        TMainWindowFixture f;
        TRunningWindow window = f.makeWindow();
        window->showWindow();
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (const TReminderKind kind : AllReminderKinds) {
            tabs->setCurrentIndex(kind);
            TReminderPage& page = window->page(kind);
            const QStringList inMenu = sharedMnemonics(*page.findChild<QMenu*>());
            QVERIFY2(inMenu.isEmpty(), qPrintable(page.objectName() + "'s menu: " + inMenu.join(u"; ")));
            const QStringList onPage = sharedMnemonics(windowTexts(*window));
            QVERIFY2(onPage.isEmpty(), qPrintable(page.objectName() + ": " + onPage.join(u"; ")));
        }
        TSystem system;
        TRecordingPrompts recorder;
        const TAboutBox box(system, recorder);
        const QStringList inBox = sharedMnemonics(windowTexts(box));
        QVERIFY2(inBox.isEmpty(), qPrintable(QStringLiteral("the About box: ") + inBox.join(u"; ")));
    }

    // A German user picks "Freitag"; the list keeps "Friday", as every other writer and reader of the list
    // expects, and the reminder comes on Friday, not on the day it was added.
    void aGermanFridayIsWrittenAsFridayAndComesOnFriday() {
        const TTranslations translations(QStringList{"de"});
        TMainWindowFixture f;
        f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(9, 30, 0)); // a Wednesday
        TRunningWindow window = f.makeWindow();
        window->showWindow();
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(rkWeekly);
        TReminderPage& page = window->page(rkWeekly);
        auto* day = page.findChild<QComboBox*>(QStringLiteral("cbDay"));
        QCOMPARE(day->itemText(5), QStringLiteral("Freitag"));
        QCOMPARE(day->currentText(), QStringLiteral("Mittwoch"));

        // Typed as an input method gives it: QTest types ASCII only.
        page.findChild<QLineEdit*>(QStringLiteral("editWeekRemind"))->insert(QStringLiteral("Müll raus"));
        day->setEditText(QStringLiteral("freitag"));
        page.findChild<QTimeEdit*>(QStringLiteral("DTPDayTime"))->setTime(QTime(17, 0));
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnDayOK")), Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        const QByteArray line =
            ComposeLine(toListText(TimeToStr(TTime::fromHMS(17, 0, 0), f.formatSettings)), "Friday", "Müll raus");
        QCOMPARE(f.readFile(f.listFile("DayMessage.lst")), line + "\r\n");
        QCOMPARE(day->currentText(), QStringLiteral("Mittwoch"));

        // Edit shows the line's day in German again.
        auto* list = page.findChild<TTabbedListBox*>();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnEdit2")), Qt::LeftButton);
        QCOMPARE(day->currentText(), QStringLiteral("Freitag"));
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnDayCancel")), Qt::LeftButton);
        QCOMPARE(f.readFile(f.listFile("DayMessage.lst")), line + "\r\n");

        f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(16, 59, 58));
        f.clock.advance(3000);
        QVERIFY(f.alerts.isEmpty());
        f.clock.set(QDate(2001, 3, 9), TTime::fromHMS(16, 59, 58)); // the Friday
        f.clock.advance(3000);
        QCOMPARE(f.alerts.size(), 1);
        QVERIFY2(f.alerts[0].contains(QStringLiteral("WÖCHENTLICHE ERINNERUNG")), qPrintable(f.alerts[0]));
        QVERIFY(f.alerts[0].endsWith(QStringLiteral("Müll raus")));
    }

    // So is the month's last day: "Letzter" on the page, "Last" in the list.
    void aGermanLastDayIsWrittenAsLast() {
        const TTranslations translations(QStringList{"de"});
        TMainWindowFixture f;
        TRunningWindow window = f.makeWindow();
        window->showWindow();
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(rkMonthly);
        TReminderPage& page = window->page(rkMonthly);
        auto* day = page.findChild<QComboBox*>(QStringLiteral("cbDays"));
        QCOMPARE(day->itemText(day->count() - 1), QStringLiteral("Letzter"));
        page.findChild<QLineEdit*>(QStringLiteral("editMonthRemind"))->insert(QStringLiteral("Miete"));
        day->setEditText(QStringLiteral("letzter"));
        page.findChild<QTimeEdit*>(QStringLiteral("DTPMonthTime"))->setTime(QTime(9, 0));
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnMonthOK")), Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(f.readFile(f.listFile("MonthMessage.lst")),
                 ComposeLine(toListText(TimeToStr(TTime::fromHMS(9, 0, 0), f.formatSettings)), "Last", "Miete") +
                     "\r\n");
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
