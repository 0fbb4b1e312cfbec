// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs `answer` on the first modal window that opens. A modal window still open long after the answer (the
// answer did not close it, or it opened another) is closed here, so no dialog holds a test up; stuck() names it.
class TModalAnswer : public QObject {
public:
    static constexpr int StuckMs = 15000;
    explicit TModalAnswer(std::function<void(QWidget&)> answer) : m_answer(std::move(answer)) {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (!m_answered) {
                m_answered = true;
                m_closeBy.setRemainingTime(StuckMs);
                m_answer(*modal);
            } else if (m_closeBy.hasExpired()) {
                m_stuck << QStringLiteral("%1 '%2'").arg(QLatin1String(modal->metaObject()->className()),
                                                         modal->windowTitle());
                modal->close();
            }
        });
        m_timer.start();
    }
    bool answered() const { return m_answered; }
    QString stuck() const { return m_stuck.join(QStringLiteral(", ")); }

private:
    std::function<void(QWidget&)> m_answer;
    QTimer m_timer;
    QDeadlineTimer m_closeBy;
    QStringList m_stuck;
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
        QVERIFY2(answering.stuck().isEmpty(),
                 qPrintable(QStringLiteral("left open after the answer: ") + answering.stuck()));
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
        QVERIFY2(answering.stuck().isEmpty(),
                 qPrintable(QStringLiteral("left open after the answer: ") + answering.stuck()));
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
        QVERIFY2(answering.stuck().isEmpty(),
                 qPrintable(QStringLiteral("left open after the answer: ") + answering.stuck()));
        QVERIFY(shownHandedOut);
        // Gone once answered: a later raise through it does nothing.
        QVERIFY(handedOut.isNull());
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
                // Typed, as a user does: selectFile() leaves the name field alone once it has the focus.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(wave);
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                dialog->reject();
            }
        });
        TQtUserPrompts prompts;
        const QString chosen = prompts.chooseFileToOpen(QStringLiteral("Wave files (*.wav)"), dir.path(), &page);
        QVERIFY(answering.answered());
        QVERIFY2(answering.stuck().isEmpty(),
                 qPrintable(QStringLiteral("left open after the answer: ") + answering.stuck()));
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
