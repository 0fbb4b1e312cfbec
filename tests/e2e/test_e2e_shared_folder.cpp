// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the program for one user, each with a home and a runtime folder of its own, sharing the
// folder of the lists, as a file-sync tool or a network folder makes it for two machines: Adds on both at
// once, through the pages and the command line, keep every line once.
#include "e2e/x_session.h"
#include "model/reminder_list.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

using XSession::xdotool;

namespace {

constexpr int StartTimeoutMs = 30000; // a sanitized build starts slowly

bool isWidget(const TXWindow& w) {
    return w.topLevel && !w.overrideRedirect && w.geometry.size() == QSize(32, 32);
}
bool isMainWindow(const TXWindow& w) {
    return w.topLevel && !w.overrideRedirect && w.name == "Tickwell" && !w.type.endsWith(QLatin1String("DIALOG")) &&
           w.geometry.width() > 100;
}
bool isBox(const TXWindow& w) {
    return w.topLevel && w.type.endsWith(QLatin1String("DIALOG"));
}

std::optional<TXWindow> findIn(const QList<TXWindow>& windows, bool (*pred)(const TXWindow&)) {
    for (const TXWindow& w : windows)
        if (pred(w))
            return w;
    return std::nullopt;
}

// The second user's world: its own home and runtime folder beside the first's, the same program and lists.
QProcessEnvironment secondHome(const QProcessEnvironment& first, const QString& root) {
    QProcessEnvironment env = first;
    for (const char* folder : {"/home2/.config/Orvanesoft", "/home2/.local/share", "/run2"})
        QDir().mkpath(root + folder);
    QFile::setPermissions(root + "/run2", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("HOME", root + "/home2");
    env.insert("XDG_CONFIG_HOME", root + "/home2/.config");
    env.insert("XDG_DATA_HOME", root + "/home2/.local/share");
    env.insert("XDG_RUNTIME_DIR", root + "/run2");
    return env;
}

} // namespace

class TestSharedFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(!builtProgram().isEmpty() && onXDisplay(),
                 "TICKWELL_EXE names the built program, run on an X display");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 30000);
    }

    void concurrentAddsOnTwoInstancesKeepEveryLine() {
        const TProgramCopy copy = copyProgram(builtProgram());
        QVERIFY(!copy.exe.isEmpty());
        const std::array<QProcessEnvironment, 2> homes{copy.env, secondHome(copy.env, copy.root->path())};
        const QString file = copy.appDir + "/Message.lst";
        std::vector<std::unique_ptr<TProgramProcess>> instances;
        for (const QProcessEnvironment& home : homes) {
            instances.push_back(std::make_unique<TProgramProcess>(copy.exe, home));
            TProgramProcess& instance = *instances.back();
            QVERIFY(instance.waitUntil([&] { return findIn(XSession::visibleWindows(instance.pid()), isWidget); },
                                       StartTimeoutMs));
        }
        // Each started as the first of its user: two instances, not one brought forward.
        for (const auto& instance : instances)
            QVERIFY(instance->running());

        // Ten command-line Adds through each instance, all at once.
        QList<QByteArray> expected;
        std::vector<std::unique_ptr<QProcess>> commands;
        for (int i = 0; i < 20; ++i) {
            const QString message = QStringLiteral("command %1 on instance %2").arg(i).arg(i % 2);
            auto command = std::make_unique<QProcess>();
            command->setProcessEnvironment(homes[size_t(i % 2)]);
            command->start(copy.exe, {"--add", "once", "1/3/20", "10:00", message});
            commands.push_back(std::move(command));
            expected << message.toUtf8();
        }
        // Meanwhile Adds on both pages, one window after the other (one keyboard), each typed and sent with
        // Enter into the one-time page's message field.
        // (The messages alone are compared: the lines' forms are the desktop's.)
        for (int round = 0; round < 2; ++round) {
            for (size_t which = 0; which < instances.size(); ++which) {
                QProcess show;
                show.setProcessEnvironment(homes[which]);
                show.start(copy.exe, {"--show"});
                QVERIFY(show.waitForFinished(60000));
                QCOMPARE(show.exitCode(), 0);
                TProgramProcess& instance = *instances[which];
                const auto window = instance.waitUntil(
                    [&] { return findIn(XSession::visibleWindows(instance.pid()), isMainWindow); }, 10000);
                QVERIFY(window);
                const QPoint message = window->geometry.topLeft() + QPoint(250, 50);
                xdotool({"mousemove", QString::number(message.x()), QString::number(message.y())});
                QTest::qWait(100);
                xdotool({"click", "1"});
                QTest::qWait(100);
                const QString text = QStringLiteral("page %1 of instance %2").arg(round).arg(which);
                xdotool({"type", "--delay", "20", text});
                xdotool({"key", "Return"});
                expected << text.toUtf8();
                // Hidden again (Escape), so the other instance's window is the only one for the next Add.
                xdotool({"key", "Escape"});
                QVERIFY(instance.waitUntilGone(
                    [&] { return findIn(XSession::visibleWindows(instance.pid()), isMainWindow); }, 10000));
            }
        }
        for (const auto& command : commands) {
            QVERIFY(command->state() == QProcess::NotRunning || command->waitForFinished(60000));
            QCOMPARE(command->exitStatus(), QProcess::NormalExit);
            QCOMPARE(command->exitCode(), 0);
            QCOMPARE(command->readAllStandardError(), QByteArray());
        }

        // Every line once in the file, and each instance lists them all once it has read the other's.
        const auto linesOf = [](const QByteArray& bytes) { return parseListFile(bytes); };
        const auto complete = [&](const QList<QByteArray>& lines) {
            for (const QByteArray& message : expected)
                if (std::count_if(lines.begin(), lines.end(),
                                  [&](const QByteArray& line) { return line.endsWith("--" + message); }) != 1)
                    return false;
            return lines.size() == expected.size();
        };
        const auto fileLines = [&] {
            QFile list(file);
            return list.open(QIODevice::ReadOnly) ? linesOf(list.readAll()) : QList<QByteArray>{};
        };
        QTRY_VERIFY2_WITH_TIMEOUT(complete(fileLines()), fileLines().join('\n').constData(), 30000);
        for (const QProcessEnvironment& home : homes) {
            const auto listed = [&] {
                QProcess list;
                list.setProcessEnvironment(home);
                list.start(copy.exe, {"--list", "once"});
                list.waitForFinished(60000);
                return list.readAllStandardOutput().split('\n').size() - 1;
            };
            QTRY_COMPARE_WITH_TIMEOUT(listed(), expected.size(), 30000);
        }
        // No box said anything went wrong meanwhile.
        for (const auto& instance : instances)
            QVERIFY(!findIn(XSession::visibleWindows(instance->pid()), isBox));
    }
};

QTEST_MAIN(TestSharedFolder)
#include "test_e2e_shared_folder.moc"
