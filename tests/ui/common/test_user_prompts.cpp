// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

namespace {

// Runs `answer` on the first modal window that opens, then stops looking.
class TModalAnswer : public QObject {
public:
    explicit TModalAnswer(std::function<void(QWidget&)> answer) : m_answer(std::move(answer)) {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_timer.stop();
                m_answered = true;
                m_answer(*modal);
            }
        });
        m_timer.start();
    }
    bool answered() const { return m_answered; }

private:
    std::function<void(QWidget&)> m_answer;
    QTimer m_timer;
    bool m_answered = false;
};

// What a message box showed.
struct TBoxLook {
    QString type, title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton, escapeButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
    bool modal = false;
};

TBoxLook lookOf(QWidget& window) {
    TBoxLook look;
    look.type = QLatin1String(window.metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        look.title = box->windowTitle();
        look.text = box->text();
        look.icon = box->icon();
        look.buttons = box->standardButtons();
        look.defaultButton = box->standardButton(box->defaultButton());
        look.escapeButton = box->standardButton(qobject_cast<QAbstractButton*>(box->escapeButton()));
        look.parent = box->parentWidget();
        look.modal = box->windowModality() == Qt::ApplicationModal;
    }
    return look;
}

} // namespace

class TestUserPrompts : public QObject {
    Q_OBJECT
private slots:
    void confirmation_data() {
        QTest::addColumn<QString>("answer"); // the button clicked, or the key pressed
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("Enter") << "Enter" << true;
    }
    void confirmation() {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        QWidget page;
        page.show();
        TBoxLook look;
        TModalAnswer answering([&](QWidget& window) {
            look = lookOf(window);
            auto* box = qobject_cast<QMessageBox*>(&window);
            if (!box) {
                window.close();
                return;
            }
            if (answer == "Yes")
                box->button(QMessageBox::Yes)->click();
            else if (answer == "No")
                box->button(QMessageBox::No)->click();
            else
                QTest::keyClick(box, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        });
        TQtUserPrompts prompts;
        QCOMPARE(prompts.confirm(QStringLiteral("Are you sure?"), &page), yes);
        QVERIFY(answering.answered());
        QCOMPARE(look.type, QStringLiteral("QMessageBox"));
        QCOMPARE(look.title, QStringLiteral("Confirm"));
        QCOMPARE(look.text, QStringLiteral("Are you sure?"));
        QCOMPARE(look.icon, QMessageBox::Question);
        QCOMPARE(look.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(look.defaultButton, QMessageBox::Yes);
        QCOMPARE(look.escapeButton, QMessageBox::No);
        QCOMPARE(look.parent, &page);
        QVERIFY(look.modal);
    }

    void errorBox() {
        TBoxLook look;
        TModalAnswer answering([&](QWidget& window) {
            look = lookOf(window);
            if (auto* box = qobject_cast<QMessageBox*>(&window))
                box->button(QMessageBox::Ok)->click();
            else
                window.close();
        });
        TQtUserPrompts prompts;
        // Shown as given: the full stop is the guard's.
        prompts.showError(QStringLiteral("Cannot open file /x/y"));
        QVERIFY(answering.answered());
        QCOMPARE(look.type, QStringLiteral("QMessageBox"));
        QCOMPARE(look.title, QStringLiteral("Tickwell"));
        QCOMPARE(look.text, QStringLiteral("Cannot open file /x/y"));
        QCOMPARE(look.icon, QMessageBox::Critical);
        QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(look.modal);
    }

    // The alert's look is checked where the main window raises one; here, that the box is handed out
    // before it opens and is the box that then shows.
    void alertHandsOutItsBox() {
        QPointer<QWidget> handedOut;
        bool shownHandedOut = false;
        TModalAnswer answering([&](QWidget& window) {
            shownHandedOut = &window == handedOut.data();
            if (auto* box = qobject_cast<QMessageBox*>(&window))
                box->button(QMessageBox::Ok)->click();
            else
                window.close();
        });
        TQtUserPrompts prompts;
        prompts.showAlert(QStringLiteral("REMINDER\r\rDentist"), [&](QWidget& box) {
            QVERIFY(!box.isVisible());
            handedOut = &box;
        });
        QVERIFY(answering.answered());
        QVERIFY(shownHandedOut);
        // Gone once answered: a later raise through it does nothing.
        QVERIFY(handedOut.isNull());
    }

    // A reminder's box: Snooze with its minutes beside OK, which stays the default; Enter and Escape close it
    // as OK, Snooze with the minutes the field shows then.
    void alertSnooze_data() {
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("answer"); // the key pressed, or "Snooze" after typing into the field
        QTest::addColumn<QString>("typed");  // into the minutes field first
        QTest::addColumn<int>("snoozed");    // 0: closed as OK
        QTest::newRow("OK") << 10 << "OK" << QString() << 0;
        QTest::newRow("Enter") << 10 << "Enter" << QString() << 0;
        QTest::newRow("Escape") << 10 << "Escape" << QString() << 0;
        QTest::newRow("Snooze") << 10 << "Snooze" << QString() << 10;
        QTest::newRow("Snooze with the remembered minutes") << 45 << "Snooze" << QString() << 45;
        QTest::newRow("Snooze with typed minutes") << 10 << "Snooze"
                                                   << "25" << 25;
        QTest::newRow("typed minutes, then Enter: OK") << 10 << "Enter"
                                                       << "25" << 0;
        QTest::newRow("a whole day") << 10 << "Snooze"
                                     << "1440" << 1440;
        QTest::newRow("remembered minutes out of range") << 0 << "Snooze" << QString() << 1;
    }
    void alertSnooze() {
        QFETCH(int, offered);
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(int, snoozed);
        bool looked = false;
        TModalAnswer answering([&](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            auto* snooze = window.findChild<QPushButton*>(QStringLiteral("btnSnooze"));
            auto* minutes = window.findChild<QSpinBox*>(QStringLiteral("spnSnoozeMinutes"));
            if (!box || !snooze || !minutes) {
                window.close();
                return;
            }
            looked = snooze->text() == QStringLiteral("&Snooze") && snooze->isVisible() && minutes->isVisible() &&
                     minutes->minimum() == 1 && minutes->maximum() == 1440 &&
                     box->defaultButton() == box->button(QMessageBox::Ok) &&
                     box->escapeButton() == box->button(QMessageBox::Ok) &&
                     // Beside its button, in the row of buttons.
                     std::abs(minutes->mapTo(box, QPoint()).y() + minutes->height() / 2 -
                              (snooze->mapTo(box, QPoint()).y() + snooze->height() / 2)) <= 2 &&
                     minutes->mapTo(box, QPoint()).x() < snooze->mapTo(box, QPoint()).x();
            if (!typed.isEmpty()) {
                minutes->setFocus();
                minutes->selectAll();
                QTest::keyClicks(minutes, typed);
            }
            if (answer == "OK")
                box->button(QMessageBox::Ok)->click();
            else if (answer == "Snooze")
                snooze->click();
            else
                QTest::keyClick(typed.isEmpty() ? static_cast<QWidget*>(box) : minutes,
                                answer == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        TQtUserPrompts prompts;
        const std::optional<int> result = prompts.showAlert(QStringLiteral("REMINDER\r\rDentist"), {}, offered);
        QVERIFY(answering.answered());
        QVERIFY(looked);
        QCOMPARE(result.value_or(0), snoozed);
    }

    // Without minutes (a Test's box) there is no Snooze.
    void alertWithoutSnooze() {
        bool snoozeShown = true;
        TModalAnswer answering([&](QWidget& window) {
            snoozeShown = window.findChild<QPushButton*>(QStringLiteral("btnSnooze")) ||
                          window.findChild<QSpinBox*>(QStringLiteral("spnSnoozeMinutes"));
            QTest::keyClick(&window, Qt::Key_Return);
        });
        TQtUserPrompts prompts;
        QCOMPARE(prompts.showAlert(QStringLiteral("REMINDER\r\rTest"), {}), std::nullopt);
        QVERIFY(answering.answered());
        QVERIFY(!snoozeShown);
    }

    void fileDialog_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void fileDialog() {
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString wave = dir.filePath(QStringLiteral("bell.wav"));
        QFile file(wave);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QWidget page;
        page.show();
        QStringList filters;
        QString folder;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
        QWidget* parent = nullptr;
        TModalAnswer answering([&](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            if (!dialog) {
                window.close();
                return;
            }
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            mode = dialog->fileMode();
            acceptMode = dialog->acceptMode();
            parent = dialog->parentWidget();
            if (accepted) {
                dialog->selectFile(wave);
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                dialog->reject();
            }
        });
        TQtUserPrompts prompts;
        const QString chosen = prompts.chooseFileToOpen(QStringLiteral("Wave files (*.wav)"), dir.path(), &page);
        QVERIFY(answering.answered());
        QCOMPARE(chosen, accepted ? wave : QString());
        QCOMPARE(filters, QStringList{"Wave files (*.wav)"});
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(parent, &page);
    }
};

QTEST_MAIN(TestUserPrompts)
#include "test_user_prompts.moc"
