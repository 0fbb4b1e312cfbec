// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include "support/scoped_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

void writeOpener(const QString& fileName, const QByteArray& script) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Lets a stand-in that waits on the FIFO `go` end, once it has opened it.
void letEnd(const QString& go) {
    int fd = -1;
    // Opened without blocking: fails until the stand-in has its end open.
    QTRY_VERIFY((fd = ::open(QFile::encodeName(go).constData(), O_WRONLY | O_NONBLOCK)) >= 0);
    QCOMPARE(::write(fd, "go\n", 3), ssize_t(3));
    ::close(fd);
}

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
            if (auto* buttons = window.findChild<QDialogButtonBox*>(QStringLiteral("AlertButtons")))
                buttons->button(QDialogButtonBox::Ok)->click();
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
            QWidget* box = &window;
            auto* snooze = window.findChild<QPushButton*>(QStringLiteral("btnSnooze"));
            auto* minutes = window.findChild<QSpinBox*>(QStringLiteral("spnSnoozeMinutes"));
            auto* buttons = window.findChild<QDialogButtonBox*>(QStringLiteral("AlertButtons"));
            QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (!snooze || !minutes || !ok) {
                window.close();
                return;
            }
            looked = snooze->text() == QStringLiteral("&Snooze") && snooze->isVisible() && minutes->isVisible() &&
                     minutes->minimum() == 1 && minutes->maximum() == 1440 && ok->isDefault() && ok->isVisible() &&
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
                ok->click();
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

    // The desktop's opener (a stand-in on PATH) gets the URL and is not waited for: it notes the URL, then
    // holds until the test lets it end as the row says. How it went comes after that: opened, or why not,
    // the same for an opener that is missing, finds no browser (xdg-open's code 3) or is killed.
    void openUrlTellsHowTheOpenerEnded_data() {
        QTest::addColumn<QByteArray>("ending"); // the stand-in's last line; empty: no opener on PATH
        QTest::addColumn<QString>("failure");
        QTest::newRow("opened") << QByteArray("exit 0") << QString();
        QTest::newRow("no browser") << QByteArray("exit 3") << "xdg-open could not open it (exit code 3)";
        QTest::newRow("killed") << QByteArray("kill -KILL $$") << "xdg-open ended before it opened it";
        QTest::newRow("no opener") << QByteArray()
                                   << "a program that opens it in the browser, such as xdg-open, is needed";
    }
    void openUrlTellsHowTheOpenerEnded() {
        QFETCH(QByteArray, ending);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString noted = dir.filePath(QStringLiteral("noted"));
        const QString go = dir.filePath(QStringLiteral("go"));
        QCOMPARE(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
        const TScopedEnvironment environment{{"PATH", QFile::encodeName(dir.path())},
                                             {"BROWSER", {}},
                                             {"DEFAULT_BROWSER", {}},
                                             {"NOTED", QFile::encodeName(noted)},
                                             {"GO", QFile::encodeName(go)}};
        if (!ending.isEmpty())
            writeOpener(dir.filePath(QStringLiteral("xdg-open")),
                        "printf '%s' \"$1\" > \"$NOTED\"\nread line < \"$GO\"\n" + ending + "\n");
        const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("Help page.html")));
        QObject context;
        std::optional<QString> told;
        TQtUserPrompts().openUrl(url, &context, [&](const QString& said) { told = said; });
        if (ending.isEmpty()) {
            QCOMPARE(told, std::optional(failure));
            return;
        }
        // Returned while the opener runs.
        QVERIFY(!told);
        QTRY_VERIFY(QFileInfo(noted).size() > 0);
        QFile notedFile(noted);
        QVERIFY(notedFile.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromLocal8Bit(notedFile.readAll())), url);
        QVERIFY(!told);
        letEnd(go);
        QTRY_VERIFY(told);
        QCOMPARE(*told, failure);
    }

    // A window gone before its opener ended hears nothing of it.
    void openUrlTellsNoWindowThatIsGone() {
        QTemporaryDir dir;
        const QString go = dir.filePath(QStringLiteral("go"));
        QCOMPARE(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
        const TScopedEnvironment environment{{"PATH", QFile::encodeName(dir.path())}, {"GO", QFile::encodeName(go)}};
        writeOpener(dir.filePath(QStringLiteral("xdg-open")), "read line < \"$GO\"\nexit 3\n");
        bool told = false;
        {
            QObject context;
            TQtUserPrompts().openUrl(QUrl(QStringLiteral("https://example.org/")), &context,
                                     [&](const QString&) { told = true; });
        }
        letEnd(go);
        // The opener's process is the application's until it has ended and been heard.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        QVERIFY(!told);
    }

    // Every character of the alert is laid out on a line of its own box, no line wider than the text's
    // room, the box inside the screen's free area, and what does not fit in it reachable by scrolling.
    void alertShowsEveryCharacter_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("scrolls");
        const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.:/-");
        const auto noBlank = [&](int length) {
            QString text;
            while (text.size() < length)
                text += alphabet;
            return text.left(length);
        };
        QTest::newRow("short") << QStringLiteral("Dentist at ten") << false;
        QTest::newRow("400 characters, no blank") << noBlank(400) << false;
        QTest::newRow("2,000 characters, no blank") << noBlank(2000) << false;
        QTest::newRow("words") << QStringLiteral("Call the plumber about the kitchen sink again ").repeated(30)
                               << false;
        QTest::newRow("taller than the screen") << noBlank(100000) << true;
    }
    void alertShowsEveryCharacter() {
        QFETCH(QString, message);
        QFETCH(bool, scrolls);
        const QString alert = QStringLiteral("                    REMINDER                  \r\rToday is... Tuesday, "
                                             "January 5, 2027 The Time is... 9:30:00 AM\r\r") +
                              message;
        QStringList shownLines; // each layout line's text, a block's lines joined
        QString look;
        QRect frame, screenFree;
        qreal textRoom = 0, widestLine = 0;
        int scrollRange = 0, hiddenHeight = 0;
        TModalAnswer answering([&](QWidget& box) {
            auto* text = box.findChild<QTextEdit*>(QStringLiteral("AlertText"));
            auto* buttons = box.findChild<QDialogButtonBox*>(QStringLiteral("AlertButtons"));
            if (!text || !buttons) {
                box.close();
                return;
            }
            // Under a window manager, framed by then.
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            look = box.windowTitle() + (box.windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? " on top" : "") +
                   (box.windowModality() == Qt::ApplicationModal ? " modal" : "") +
                   QStringLiteral(" %1 button(s)").arg(buttons->buttons().size()) +
                   (box.findChildren<QLabel*>().isEmpty() ? "" : " with a label or icon");
            QTextDocument* document = text->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                QString joined;
                const QTextLayout* layout = block.layout();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    // Lines follow one another: no character is left out between two.
                    if (line.textStart() != joined.size())
                        joined += QStringLiteral("<gap>");
                    joined += block.text().mid(line.textStart(), line.textLength());
                    widestLine = std::max(widestLine, line.naturalTextWidth());
                }
                shownLines << joined;
            }
            textRoom = text->viewport()->width() - 2 * document->documentMargin();
            scrollRange = text->verticalScrollBar()->maximum();
            hiddenHeight = std::max(0, int(std::ceil(document->size().height())) - text->viewport()->height());
            frame = box.frameGeometry();
            qInfo("box %dx%d, framed %dx%d at %d,%d", box.width(), box.height(), frame.width(), frame.height(),
                  frame.x(), frame.y());
            screenFree = box.screen()->availableGeometry();
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        TQtUserPrompts().showAlert(alert, {});
        QVERIFY(answering.answered());
        QCOMPARE(look, QStringLiteral("Tickwell on top modal 1 button(s)"));
        QCOMPARE(shownLines.join(QLatin1Char('\n')), QString(alert).replace(u'\r', u'\n'));
        QVERIFY2(widestLine <= textRoom + 0.5, qPrintable(QStringLiteral("%1 > %2").arg(widestLine).arg(textRoom)));
        QVERIFY2(
            screenFree.contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QCOMPARE(hiddenHeight > 0, scrolls);
        QVERIFY(scrollRange >= hiddenHeight);
    }

    // OK has the focus: Enter, Space and Escape close the box, as a message box's.
    void alertClosesFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void alertClosesFromTheKeyboard() {
        QFETCH(int, key);
        QString focused;
        bool stillOpen = false;
        TModalAnswer answering([&](QWidget& box) {
            QVERIFY(QTest::qWaitForWindowActive(&box));
            QWidget* focus = QApplication::focusWidget();
            focused = focus ? focus->metaObject()->className() + (": " + focus->property("text").toString()) : "none";
            QTest::keyClick(focus ? focus : &box, Qt::Key(key));
            // The key is handled before keyClick returns; a box it left open is closed here, not waited on.
            stillOpen = box.isVisible();
            box.close();
        });
        TQtUserPrompts().showAlert(QStringLiteral("REMINDER\r\rDentist"), {});
        QVERIFY(answering.answered());
        QCOMPARE(focused, QStringLiteral("QPushButton: OK"));
        QVERIFY(!stillOpen);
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
