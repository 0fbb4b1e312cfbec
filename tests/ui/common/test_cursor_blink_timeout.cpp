// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/cursor_blink_timeout.h"

#include "support/fake_clock.h"

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

namespace {

// A short flash time, so that the blink Qt runs on real time shows within moments.
constexpr int QuickFlashMs = 40;

class TField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Whether the text cursor is drawn now: the field is empty, so the only text-coloured pixels where the
    // cursor stands are the cursor's.
    bool cursorDrawn() {
        const QImage image = grab().toImage();
        const QColor text = palette().color(QPalette::Text);
        const QRect where = cursorRect().intersected(image.rect());
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (qAbs(pixel.red() - text.red()) + qAbs(pixel.green() - text.green()) +
                        qAbs(pixel.blue() - text.blue()) <
                    60)
                    return true;
            }
        return false;
    }
};

int flashTime() {
    return QGuiApplication::styleHints()->cursorFlashTime();
}

// A window with two empty fields, the first focused, and the timeout watching the program's input.
struct TFixture {
    explicit TFixture(int userFlashTime = QuickFlashMs) {
        QGuiApplication::styleHints()->setCursorFlashTime(userFlashTime);
        timeout = std::make_unique<TCursorBlinkTimeout>(clock);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first = new TField);
        layout->addWidget(second = new TField);
        window.show();
        window.activateWindow();
        first->setFocus();
    }
    // Lets the timeout pass since the last input.
    void rest() { clock.advance(TCursorBlinkTimeout::TimeoutMs); }

    TFakeClock clock;
    std::unique_ptr<TCursorBlinkTimeout> timeout;
    QWidget window;
    TField* first = nullptr;
    TField* second = nullptr;
};

TField* focusedField() {
    return dynamic_cast<TField*>(QApplication::focusWidget());
}

// The cursor stays drawn over many of the blink's periods.
bool staysDrawn(TField& field) {
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(QuickFlashMs);
        if (!field.cursorDrawn())
            return false;
    }
    return true;
}

enum TInput { inKeyPress, inMousePress, inInputMethod, inFocusIn };
enum TOther { otKeyRelease, otMouseMove, otWheel, otRepaint };

} // namespace

class TestCursorBlinkTimeout : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QGuiApplication::styleHints()->setCursorFlashTime(-1); }

    void stopsBlinkingWithTheCursorShown() {
        TFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTRY_VERIFY(f.first->hasFocus());
        QTest::keyClick(f.first, Qt::Key_Left);
        // It blinks, on Qt's own timer.
        QTRY_VERIFY(!f.first->cursorDrawn());
        f.clock.advance(TCursorBlinkTimeout::TimeoutMs - 1);
        QCOMPARE(flashTime(), QuickFlashMs);
        f.clock.advance(1);
        QCOMPARE(flashTime(), 0);
        QVERIFY(staysDrawn(*f.first));
        // Resting costs nothing: no timer waits for the next input.
        QCOMPARE(f.clock.activeTimers(), 0);
    }

    void inputBlinksAgain_data() {
        QTest::addColumn<int>("input");
        QTest::newRow("key press") << int(inKeyPress);
        QTest::newRow("mouse press") << int(inMousePress);
        QTest::newRow("input method") << int(inInputMethod);
        QTest::newRow("another field takes the focus") << int(inFocusIn);
    }
    void inputBlinksAgain() {
        QFETCH(int, input);
        TFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTRY_VERIFY(f.first->hasFocus());
        f.rest();
        QCOMPARE(flashTime(), 0);
        QVERIFY(f.first->cursorDrawn());
        switch (TInput(input)) {
        case inKeyPress:
            QTest::keyClick(f.first, Qt::Key_Left);
            break;
        case inMousePress:
            QTest::mouseClick(f.first, Qt::LeftButton);
            break;
        case inInputMethod: {
            QInputMethodEvent event(QStringLiteral(""), {});
            QApplication::sendEvent(f.first, &event);
            break;
        }
        case inFocusIn:
            f.second->setFocus();
            QTRY_VERIFY(f.second->hasFocus());
            break;
        }
        QCOMPARE(flashTime(), QuickFlashMs);
        // The field with the focus blinks at once, without waiting for its own input.
        TField* field = focusedField();
        QVERIFY(field);
        QTRY_VERIFY(!field->cursorDrawn());
        // The count starts again from that input.
        f.clock.advance(TCursorBlinkTimeout::TimeoutMs - 1);
        QCOMPARE(flashTime(), QuickFlashMs);
        f.clock.advance(1);
        QCOMPARE(flashTime(), 0);
    }

    // Events that are no input of the user's leave the cursor resting.
    void otherEventsLeaveItResting_data() {
        QTest::addColumn<int>("other");
        QTest::newRow("key release") << int(otKeyRelease);
        QTest::newRow("mouse move") << int(otMouseMove);
        QTest::newRow("wheel") << int(otWheel);
        QTest::newRow("repaint") << int(otRepaint);
    }
    void otherEventsLeaveItResting() {
        QFETCH(int, other);
        TFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTRY_VERIFY(f.first->hasFocus());
        f.rest();
        switch (TOther(other)) {
        case otKeyRelease:
            QTest::keyRelease(f.first, Qt::Key_Left);
            break;
        case otMouseMove:
            QTest::mouseMove(f.first, QPoint(5, 5));
            QTest::mouseMove(f.first, QPoint(9, 7));
            break;
        case otWheel: {
            QWheelEvent event(QPointF(5, 5), f.first->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.first, &event);
            break;
        }
        case otRepaint:
            f.window.repaint();
            break;
        }
        QCoreApplication::processEvents();
        QCOMPARE(flashTime(), 0);
        QVERIFY(f.first->cursorDrawn());
    }

    void noTimerWithoutInput() {
        QGuiApplication::styleHints()->setCursorFlashTime(QuickFlashMs);
        TFakeClock clock;
        TCursorBlinkTimeout timeout(clock);
        QCOMPARE(clock.activeTimers(), 0);
        clock.advance(6 * TCursorBlinkTimeout::TimeoutMs);
        QCOMPARE(flashTime(), QuickFlashMs);
    }

    // The flash time that comes back is the user's: the platform theme's, one set by the program, or none.
    void keepsTheUsersFlashTime_data() {
        QTest::addColumn<int>("userFlashTime");
        QTest::newRow("the theme's") << -1;
        QTest::newRow("set") << 1500;
        QTest::newRow("no blink") << 0;
    }
    void keepsTheUsersFlashTime() {
        QFETCH(int, userFlashTime);
        TFixture f(userFlashTime);
        const int own = flashTime();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTRY_VERIFY(f.first->hasFocus());
        f.rest();
        QCOMPARE(flashTime(), 0);
        QTest::keyClick(f.first, Qt::Key_Left);
        QCOMPARE(flashTime(), own);
        // Again after a second rest, and when the program ends while it rests.
        f.rest();
        QTest::keyClick(f.first, Qt::Key_Left);
        QCOMPARE(flashTime(), own);
        f.rest();
        f.timeout.reset();
        QCOMPARE(flashTime(), own);
    }

    // A flash time set while the cursor rests is the user's from then on.
    void flashTimeSetWhileResting() {
        TFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTRY_VERIFY(f.first->hasFocus());
        f.rest();
        QGuiApplication::styleHints()->setCursorFlashTime(700);
        QTest::keyClick(f.first, Qt::Key_Left);
        QCOMPARE(flashTime(), 700);
        f.rest();
        QCOMPARE(flashTime(), 0);
        QTest::keyClick(f.first, Qt::Key_Left);
        QCOMPARE(flashTime(), 700);
    }
};

QTEST_MAIN(TestCursorBlinkTimeout)
#include "test_cursor_blink_timeout.moc"
