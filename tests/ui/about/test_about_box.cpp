// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/looks.h"
#include "support/recording_prompts.h"
#include "ui/about/about_box.h"
#include "version_blocks.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

class TFakeSystemData : public TSystemData {
public:
    TSystemRegistration registration() const override {
        return {QStringLiteral("Pat Example"), QStringLiteral("Example Works"), QStringLiteral("Debian GNU/Linux 12"),
                QStringLiteral("12.4")};
    }
    bool startSystemInformation() const override {
        ++starts;
        return toolFound;
    }
    mutable int starts = 0;
    bool toolFound = true;
};

// A system whose name and version run long, as some distributions' do.
class TLongNamedSystem : public TFakeSystemData {
public:
    TSystemRegistration registration() const override {
        return {QStringLiteral("Alexandra Example-Longname"), QStringLiteral("Example Works International"),
                QStringLiteral("Debian GNU/Linux 12 (bookworm) with a long edition name"),
                QStringLiteral("12.4 (6.1.0-17-amd64)")};
    }
};

QString textOf(const QWidget& box, const char* name) {
    const QWidget* child = box.findChild<QWidget*>(QLatin1String(name));
    return child ? child->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QPushButton* buttonOf(const QWidget& box, const char* name) {
    return box.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_system.starts = 0;
        m_system.toolFound = true;
    }

    void texts_data() {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ProductName") << QByteArray("ProductName") << "Tickwell";
        QTest::newRow("Version") << QByteArray("Version") << "File Version   3.0.1.7";
        QTest::newRow("Comments") << QByteArray("Comments") << "Tickwell was Written by the Tickwell developers";
        QTest::newRow("CompanyName") << QByteArray("CompanyName") << "Orvanesoft";
        QTest::newRow("SendMail") << QByteArray("SendMail") << "Send Mail";
        QTest::newRow("btnSysInfo") << QByteArray("btnSysInfo") << "System Information";
        QTest::newRow("lblRegistered") << QByteArray("lblRegistered") << "This Program is Registered To:";
        QTest::newRow("lblUser") << QByteArray("lblUser") << "Pat Example";
        QTest::newRow("lblCompany") << QByteArray("lblCompany") << "Example Works";
        QTest::newRow("lblWinVersion") << QByteArray("lblWinVersion") << "System Version:  Debian GNU/Linux 12";
        QTest::newRow("lblVerNumber") << QByteArray("lblVerNumber") << "Version Number:  12.4";
        QTest::newRow("OKButton") << QByteArray("OKButton") << "OK";
    }
    void texts() {
        QFETCH(QByteArray, control);
        QFETCH(QString, expected);
        TRecordingPrompts recorder;
        const TAboutBox box(m_system, recorder);
        QCOMPARE(textOf(box, control.constData()), expected);
    }

    void frame() {
        TRecordingPrompts recorder;
        const TAboutBox box(m_system, recorder);
        QCOMPARE(box.windowTitle(), QStringLiteral("About  Tickwell"));
        QCOMPARE(buttonOf(box, "CompanyName")->toolTip(), QStringLiteral("Orvanesoft Web Page"));
        // The drawn size, taller only by what this system's fonts need for the five lines of the panel.
        QCOMPARE(box.width(), 371);
        QVERIFY(box.height() >= 204 && box.height() <= 214);
        QCOMPARE(box.pos(), QPoint(281, 188));
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        // The comments line spans the panel, whatever the length of its text.
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Comments"))->geometry(), QRect(10, 52, 351, 25));
        const QRect ok = buttonOf(box, "OKButton")->geometry();
        QCOMPARE(ok.size(), QSize(75, 25));
        QCOMPARE(ok.x(), 134);
        QCOMPARE(box.height() - ok.y(), 204 - 167);
    }

    void nothingIsClippedUnderEveryLook_data() { addLookRows(); }
    // Every caption fits its control, every control its panel, and no two overlap, also with a long
    // system name under a roomy style and a larger font.
    void nothingIsClippedUnderEveryLook() {
        QFETCH(QString, style);
        QFETCH(bool, darkPalette);
        QFETCH(double, fontScale);
        if (!applyLook(style, darkPalette))
            QSKIP("this style is not installed");
        TRecordingPrompts recorder;
        TLongNamedSystem system;
        TAboutBox box(system, recorder);
        // As the program shows it: with the forms of the lists, the box grows by a line.
        box.showListForms(QStringLiteral("ja_JP (Japanese, Japan): dates as 2027/03/10, times as 17:00:00"));
        scaleFont(box, fontScale);
        QVERIFY(box.width() >= 371 && box.height() > 204);
        QCOMPARE(textOf(box, "lblForms"),
                 QStringLiteral("Lists' Forms:  ja_JP (Japanese, Japan): dates as 2027/03/10, times as 17:00:00"));
        const QList<QWidget*> controls = box.findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QPushButton*>(control))
                continue;
            const QString name = control->objectName();
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                QStyleOptionButton opt;
                opt.initFrom(button);
                opt.text = button->text();
                if (button->isDefault())
                    opt.features |= QStyleOptionButton::DefaultButton;
                const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
                const QSize caption(button->fontMetrics().horizontalAdvance(button->text()),
                                    button->fontMetrics().tightBoundingRect(button->text()).height());
                QVERIFY2(inside.width() >= caption.width() && inside.height() >= caption.height(),
                         qPrintable(name + " cuts its caption"));
            } else {
                QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name + " is cut at the right"));
                QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(name + " is cut at the bottom"));
            }
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(name + " leaves its panel"));
            for (QWidget* other : controls)
                if (other != control && other->parentWidget() == control->parentWidget() &&
                    (qobject_cast<QLabel*>(other) || qobject_cast<QPushButton*>(other)) && other != control)
                    QVERIFY2(!control->geometry().intersects(other->geometry()) ||
                                 (name == "Comments" || other->objectName() == "Comments"),
                             qPrintable(name + " overlaps " + other->objectName()));
        }
    }

    void withoutReadableBlock_data() {
        QTest::addColumn<QByteArray>("resource");
        QTest::newRow("no block") << QByteArray();
        QTest::newRow("unrecognised block") << VersionBlocks::withFirstChildKey(QStringLiteral("VarFileInfo"));
    }
    void withoutReadableBlock() {
        QFETCH(QByteArray, resource);
        TRecordingPrompts recorder;
        const TAboutBox box(m_system, recorder, nullptr, resource);
        QCOMPARE(box.windowTitle(), QStringLiteral("About  --not available--"));
        QCOMPARE(textOf(box, "ProductName"), QStringLiteral("--not available--"));
        QCOMPARE(textOf(box, "Version"), QStringLiteral("File Version   --not available--"));
        QCOMPARE(textOf(box, "Comments"), QStringLiteral("--not available-- was --not available--"));
        QCOMPARE(textOf(box, "CompanyName"), QStringLiteral("--not available--"));
        // The registration data does not depend on the block.
        QCOMPARE(textOf(box, "lblUser"), QStringLiteral("Pat Example"));
        QVERIFY(recorder.errors.isEmpty());
    }

    void buttonRequests() {
        TRecordingPrompts recorder;
        TAboutBox box(m_system, recorder);
        QTest::mouseClick(buttonOf(box, "CompanyName"), Qt::LeftButton);
        QCOMPARE(recorder.opened, QList<QUrl>{TAboutBox::webPageUrl()});
        QVERIFY(recorder.opened.last().scheme().startsWith(QLatin1String("http")));

        QTest::mouseClick(buttonOf(box, "SendMail"), Qt::LeftButton);
        QCOMPARE(recorder.opened.size(), 2);
        QCOMPARE(recorder.opened.last(), TAboutBox::mailUrl());
        QCOMPARE(recorder.opened.last().scheme(), QStringLiteral("mailto"));

        QCOMPARE(m_system.starts, 0);
        QTest::mouseClick(buttonOf(box, "btnSysInfo"), Qt::LeftButton);
        QCOMPARE(m_system.starts, 1);
        QCOMPARE(recorder.opened.size(), 2);
    }

    void failedRequestsShowNothing() {
        TRecordingPrompts recorder;
        recorder.openFailure = QStringLiteral("xdg-open could not open it (exit code 3)");
        m_system.toolFound = false;
        TAboutBox box(m_system, recorder);
        box.show();
        for (const char* name : {"CompanyName", "SendMail", "btnSysInfo"})
            QTest::mouseClick(buttonOf(box, name), Qt::LeftButton);
        QCOMPARE(recorder.opened.size(), 2);
        QCOMPARE(m_system.starts, 1);
        QVERIFY(recorder.errors.isEmpty());
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        QVERIFY(box.isVisible());
    }

    void shownWithoutBlocking() {
        TRecordingPrompts recorder;
        TAboutBox box(m_system, recorder);
        QVERIFY(!box.isVisible());
        box.show();
        QVERIFY(box.isVisible());
        QVERIFY(!box.isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void closedByOkEnterEscape_data() {
        QTest::addColumn<int>("key"); // 0: click on OK
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closedByOkEnterEscape() {
        QFETCH(int, key);
        TRecordingPrompts recorder;
        TAboutBox box(m_system, recorder);
        for (int round = 0; round < 2; ++round) {
            box.show();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            if (key == 0)
                QTest::mouseClick(buttonOf(box, "OKButton"), Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QVERIFY2(!box.isVisible(), "the box is still shown");
        }
        // Hiding is all it does: nothing was requested.
        QVERIFY(recorder.opened.isEmpty());
        QCOMPARE(m_system.starts, 0);
    }

private:
    TFakeSystemData m_system;
};

QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
