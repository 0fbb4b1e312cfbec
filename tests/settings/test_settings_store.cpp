// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/errors.h"
#include "model/unprivileged.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/file_size_limit.h"
#include "support/stored_text.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <sys/stat.h>

using namespace SettingsKeys;

namespace {

enum class ValueType { Integer, Bool, String };
} // namespace

Q_DECLARE_METATYPE(ValueType)

class TestSettingsStore : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;

    TSettingsStore store() const { return TSettingsStore(m_file); }

    // The file as another program would read it.
    QVariant rawValue(const QString& key) const { return QSettings(m_file, QSettings::IniFormat).value(key); }
    void setRawValue(const QString& key, const QVariant& value) const {
        QSettings raw(m_file, QSettings::IniFormat);
        raw.setValue(key, value);
        raw.sync();
        QCOMPARE(raw.status(), QSettings::NoError);
    }
    // Bytes as a person or another program left them; QSettings serves what this process wrote from its
    // cache, so the file is written around it.
    void writeFile(const QByteArray& bytes) const {
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray readFile() const {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { dropRootPrivileges(); }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_file = m_dir->filePath(QStringLiteral("Orvanesoft/Tickwell.conf"));
        TSettingsStore::takeReports();
    }

    void cleanup() {
        // Let the next test, or a failed one, clean up a folder made read-only.
        QFile::setPermissions(m_dir->filePath(QStringLiteral("Orvanesoft")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    }

    void fileFollowsXdgConfigHome() {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
        const QString name = TSettingsStore::userFileName();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(name, m_dir->filePath(QStringLiteral("Orvanesoft/Tickwell.conf")));
    }

    // From cron or `env -i` only HOME is set: the same file as the desktop's session uses.
    void fileFollowsHomeWithoutXdg() {
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME"), savedHome = qgetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_dir->path().toUtf8());
        const QString name = TSettingsStore::userFileName();
        qputenv("HOME", savedHome);
        if (!savedConfig.isNull())
            qputenv("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(name, m_dir->filePath(QStringLiteral(".config/Orvanesoft/Tickwell.conf")));
    }

    // Every row of the key table, written out here once more so that a wrong name or default in the
    // table shows up; read from an empty store, each gives its default.
    void keyTableDefaults_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<ValueType>("type");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("keyGroup");
        QTest::addColumn<QString>("keySection");
        QTest::addColumn<QString>("keyIdent");
        QTest::addColumn<QString>("keyDefault");

        const QString events = QStringLiteral("Software\\Orvanesoft\\Tickwell\\Events");
        const QString buttons = QStringLiteral("Software\\Orvanesoft\\Tickwell\\Buttons");
        const QString tray = QStringLiteral("Software\\Orvanesoft\\Tickwell\\Tray");
        const QString program = QStringLiteral("Software\\Orvanesoft\\Tickwell");
        auto row = [](const char* name, const QString& group, const char* section, const char* ident, ValueType type,
                      const char* expected, const auto& key) {
            QString keyDefault;
            if constexpr (std::is_same_v<std::decay_t<decltype(key.defaultValue)>, bool>)
                keyDefault = key.defaultValue ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<std::decay_t<decltype(key.defaultValue)>, int>)
                keyDefault = QString::number(key.defaultValue);
            else
                keyDefault = key.defaultValue;
            QTest::newRow(name) << group << QString::fromLatin1(section) << QString::fromLatin1(ident) << type
                                << QString::fromLatin1(expected) << QString(key.group) << QString(key.section)
                                << QString(key.ident) << keyDefault;
        };
        using VT = ValueType;
        row("Interval", events, "Time", "Interval", VT::Integer, "0", Interval);
        row("HourInterval", events, "Time", "HourInterval", VT::Integer, "0", HourInterval);
        row("MinuteInterval", events, "Time", "MinuteInterval", VT::Integer, "0", MinuteInterval);
        row("SnoozeMinutes", events, "Time", "SnoozeMinutes", VT::Integer, "10", SnoozeMinutes);
        constexpr const char* waveIdents[] = {"WaveFileName1", "WaveFileName2", "WaveFileName3", "WaveFileName4"};
        constexpr const char* playSections[] = {"Play Sound1", "Play Sound2", "Play Sound3", "Play Sound4"};
        constexpr const char* buttonSections[] = {"Button1", "Button2", "Button3", "Button4"};
        static_assert(std::size(waveIdents) == ReminderKindCount && std::size(playSections) == ReminderKindCount &&
                      std::size(buttonSections) == ReminderKindCount);
        for (TReminderKind kind : AllReminderKinds) {
            row(waveIdents[kind], events, "Alarm Sound", waveIdents[kind], VT::String, "", WaveFileName(kind));
            row(playSections[kind], events, playSections[kind], "Play", VT::Bool, "1", PlaySound(kind));
            row(buttonSections[kind], buttons, buttonSections[kind], "Visible", VT::Bool, "1", ButtonVisible(kind));
        }
        row("main Top", events, "Position", "Top", VT::Integer, "114", MainTop);
        row("main Left", events, "Position", "Left", VT::Integer, "67", MainLeft);
        row("main Height", events, "Size", "Height", VT::Integer, "506", MainHeight);
        row("main Width", events, "Size", "Width", VT::Integer, "775", MainWidth);
        row("Active Page", events, "Page", "Active Page", VT::Integer, "0", ActivePage);
        row("Last Boot", events, "Last Boot", " Date", VT::String, "", LastBootDate);
        row("NotShowOnDeskTop read", tray, "TrayIcon", "NotShowOnDeskTop", VT::Bool, "0", NotShowOnDeskTopRead);
        row("NotShowOnDesktop written", tray, "TrayIcon", "NotShowOnDesktop", VT::Bool, "0", NotShowOnDesktopWritten);
        row("TrayShow", tray, "TrayIcon", "TrayShow", VT::Bool, "1", TrayShow);
        row("StartWithWindows", tray, "Start", "StartWithWindows", VT::Bool, "0", StartWithWindows);
        row("widget Top", tray, "Position", "Top", VT::Integer, "154", WidgetTop);
        row("widget Left", tray, "Position", "Left", VT::Integer, "430", WidgetLeft);
        row("PathName", program, "Current Version", "PathName", VT::String, "", PathName);
    }

    void keyTableDefaults() {
        QFETCH(QString, group);
        QFETCH(QString, section);
        QFETCH(QString, ident);
        QFETCH(ValueType, type);
        QFETCH(QString, expected);
        QFETCH(QString, keyGroup);
        QFETCH(QString, keySection);
        QFETCH(QString, keyIdent);
        QFETCH(QString, keyDefault);

        QCOMPARE(keyGroup, group);
        QCOMPARE(keySection, section);
        QCOMPARE(keyIdent, ident);
        QCOMPARE(keyDefault, expected);

        const QByteArray g = group.toLatin1(), s = section.toLatin1(), i = ident.toLatin1();
        const QLatin1String names[] = {QLatin1String(g), QLatin1String(s), QLatin1String(i)};
        const TSettingsStore settings = store();
        switch (type) {
        case ValueType::Integer: {
            const TIntegerKey key{names[0], names[1], names[2], expected.toInt()};
            QCOMPARE(settings.read(key), expected.toInt());
            // A missing value gives whatever current value the caller passes, not a stored zero.
            QCOMPARE(settings.read(key, -17), -17);
            break;
        }
        case ValueType::Bool: {
            const TBoolKey key{names[0], names[1], names[2], expected == QLatin1String("1")};
            QCOMPARE(settings.read(key), expected == QLatin1String("1"));
            QCOMPARE(settings.read(key, expected != QLatin1String("1")), expected != QLatin1String("1"));
            break;
        }
        case ValueType::String:
            QCOMPARE(settings.read(TStringKey{names[0], names[1], names[2], QLatin1String("fallback")}),
                     QStringLiteral("fallback"));
            break;
        }
    }

    // Reading is enough: after the first start the groups and the program key exist.
    void readingCreatesTheKey() {
        store().read(Interval);
        store().read(TrayShow);
        QVERIFY(QFile::exists(m_file));
        QSettings raw(m_file, QSettings::IniFormat);
        QCOMPARE(raw.status(), QSettings::NoError);
        const QStringList groups = raw.childGroups();
        QVERIFY2(groups.contains(QStringLiteral("Events")), qPrintable(groups.join(u',')));
        QVERIFY2(groups.contains(QStringLiteral("Tray")), qPrintable(groups.join(u',')));

        // The mark of an empty key stays out of the way of sections and values.
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(store().read(
                     TStringKey{EventsKey, QLatin1String("Created"), QLatin1String("Created"), QLatin1String("none")}),
                 QStringLiteral("none"));
    }

    void readingTheProgramKeyCreatesTheFile() {
        store().read(PathName);
        QVERIFY(QFile::exists(m_file));
    }

    void readingAKeyWithValuesAddsNothing() {
        setRawValue(QStringLiteral("Tray/Start/StartWithWindows"), QStringLiteral("1"));
        store().read(TrayShow);
        QSettings raw(m_file, QSettings::IniFormat);
        QCOMPARE(raw.allKeys(), QStringList{QStringLiteral("Tray/Start/StartWithWindows")});
    }

    // Each write has reached the file when it returns.
    void writeReachesTheFileAtOnce() {
        store().write(TrayShow, false);
        QCOMPARE(rawValue(QStringLiteral("Tray/TrayIcon/TrayShow")), QVariant(QStringLiteral("0")));
        TSettingsChanges changes;
        changes.set(Interval, 5);
        changes.set(LastBootDate, QStringLiteral("12/24/2026"));
        store().write(changes);
        QCOMPARE(rawValue(QStringLiteral("Events/Time/Interval")), QVariant(QStringLiteral("5")));
        QCOMPARE(rawValue(QStringLiteral("Events/Last Boot/ Date")), QVariant(QStringLiteral("12/24/2026")));
    }

    // Keys of two groups with the same section and ident are two values: each is read and written in
    // its own group only.
    void keysOfTwoGroupsStayApart() {
        setRawValue(QStringLiteral("Tray/Position/Left"), QStringLiteral("5"));
        QCOMPARE(store().read(MainLeft), MainLeft.defaultValue);
        QCOMPARE(store().read(WidgetLeft), 5);
        store().write(MainTop, 1);
        store().write(WidgetTop, 2);
        QCOMPARE(store().read(MainTop), 1);
        QCOMPARE(store().read(WidgetTop), 2);
        QCOMPARE(rawValue(QStringLiteral("Events/Position/Top")), QVariant(QStringLiteral("1")));
        QCOMPARE(rawValue(QStringLiteral("Tray/Position/Top")), QVariant(QStringLiteral("2")));
    }

    void keyPathInTheFile() {
        store().write(Interval, 15);
        QCOMPARE(rawValue(QStringLiteral("Events/Time/Interval")), QVariant(QStringLiteral("15")));
    }

    // Every value is text in the file, and reads back through a new store as it was written.
    void roundTrip_data() {
        QTest::addColumn<ValueType>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("storedText");

        QTest::newRow("integer") << ValueType::Integer << QVariant(15) << "15";
        QTest::newRow("negative integer") << ValueType::Integer << QVariant(-42) << "-42";
        QTest::newRow("zero") << ValueType::Integer << QVariant(0) << "0";
        QTest::newRow("most negative") << ValueType::Integer << QVariant(INT_MIN) << "-2147483648";
        QTest::newRow("largest") << ValueType::Integer << QVariant(INT_MAX) << "2147483647";
        QTest::newRow("true") << ValueType::Bool << QVariant(true) << "1";
        QTest::newRow("false") << ValueType::Bool << QVariant(false) << "0";
        QTest::newRow("path") << ValueType::String << QVariant(QStringLiteral("/home/ann/My Sounds/bell.wav"))
                              << "/home/ann/My Sounds/bell.wav";
        QTest::newRow("comma and semicolon")
            << ValueType::String << QVariant(QStringLiteral("a, b; c=d")) << "a, b; c=d";
        QTest::newRow("leading at sign") << ValueType::String << QVariant(QStringLiteral("@Variant(x)"))
                                         << "@Variant(x)";
        QTest::newRow("digits as string") << ValueType::String << QVariant(QStringLiteral("007")) << "007";
        QTest::newRow("empty") << ValueType::String << QVariant(QString()) << "";
        QTest::newRow("non-ASCII") << ValueType::String << QVariant(QStringLiteral("Grüße \u20ac"))
                                   << QStringLiteral("Grüße \u20ac");
        QTest::newRow("quotes and backslash")
            << ValueType::String << QVariant(QStringLiteral("\"a\\b\" 'c'")) << "\"a\\b\" 'c'";
    }

    void roundTrip() {
        QFETCH(ValueType, type);
        QFETCH(QVariant, value);
        QFETCH(QString, storedText);
        const QLatin1String section("Alarm Sound");
        const QLatin1String ident("Value");
        const TIntegerKey integerKey{EventsKey, section, ident, 99};
        const TBoolKey boolKey{EventsKey, section, ident, !value.toBool()};
        const TStringKey stringKey{EventsKey, section, ident, QLatin1String("default")};
        switch (type) {
        case ValueType::Integer:
            store().write(integerKey, value.toInt());
            break;
        case ValueType::Bool:
            store().write(boolKey, value.toBool());
            break;
        case ValueType::String:
            store().write(stringKey, value.toString());
            break;
        }
        const QVariant raw = rawValue(QStringLiteral("Events/Alarm Sound/Value"));
        QCOMPARE(raw.typeId(), int(QMetaType::QString));
        QCOMPARE(raw.toString(), storedText);

        switch (type) {
        case ValueType::Integer:
            QCOMPARE(store().read(integerKey), value.toInt());
            break;
        case ValueType::Bool:
            QCOMPARE(store().read(boolKey), value.toBool());
            break;
        case ValueType::String:
            QCOMPARE(store().read(stringKey), value.toString());
            break;
        }
    }

    // Texts put in the file by hand or by another program.
    void readingStoredText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("asInteger"); // read with the default 7
        QTest::addColumn<bool>("asBoolTrueDefault");
        QTest::addColumn<bool>("asBoolFalseDefault");

        QTest::newRow("0") << "0" << 0 << false << false;
        QTest::newRow("1") << "1" << 1 << true << true;
        QTest::newRow("2 is true") << "2" << 2 << true << true;
        QTest::newRow("-1 is true") << "-1" << -1 << true << true;
        QTest::newRow("yes") << "yes" << 7 << true << false;
        QTest::newRow("true") << "true" << 7 << true << false;
        QTest::newRow("empty") << "" << 7 << true << false;
        QTest::newRow("plus sign") << "+3" << 3 << true << true;
        QTest::newRow("leading zeros") << "0015" << 15 << true << true;
        QTest::newRow("blank before") << " 5" << 7 << true << false;
        QTest::newRow("blank after") << "5 " << 7 << true << false;
        QTest::newRow("sign only") << "-" << 7 << true << false;
        QTest::newRow("hex") << "0x10" << 7 << true << false;
        QTest::newRow("decimal point") << "1.5" << 7 << true << false;
        QTest::newRow("above 32 bits") << "2147483648" << 7 << true << false;
        QTest::newRow("below 32 bits") << "-2147483649" << 7 << true << false;
        QTest::newRow("huge") << "99999999999999999999999" << 7 << true << false;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << 7 << true << false;
    }

    void readingStoredText() {
        QFETCH(QString, text);
        QFETCH(int, asInteger);
        QFETCH(bool, asBoolTrueDefault);
        QFETCH(bool, asBoolFalseDefault);
        setRawValue(QStringLiteral("Tray/TrayIcon/TrayShow"), text);

        const TSettingsStore settings = store();
        QCOMPARE(settings.read(TIntegerKey{TrayKey, TrayShow.section, TrayShow.ident, 7}), asInteger);
        QCOMPARE(settings.read(TrayShow, true), asBoolTrueDefault);
        QCOMPARE(settings.read(TrayShow, false), asBoolFalseDefault);
        QCOMPARE(settings.read(asStoredText(TrayShow, QLatin1String("x"))), text);
    }

    // The desktop toggle writes "NotShowOnDesktop", the widget reads "NotShowOnDeskTop" at the next start.
    void namesIgnoreCase() {
        store().write(NotShowOnDesktopWritten, true);
        QCOMPARE(store().read(NotShowOnDeskTopRead), true);
        QCOMPARE(store().read(TBoolKey{TrayKey, QLatin1String("TRAYICON"), QLatin1String("notshowondesktop"), false}),
                 true);
        // A write under another case changes the one value, keeping the name it was created with.
        store().write(NotShowOnDeskTopRead, false);
        store().write(TIntegerKey{TrayKey, QLatin1String("trayicon"), QLatin1String("NewValue"), 0}, 3);
        QSettings raw(m_file, QSettings::IniFormat);
        raw.beginGroup(QStringLiteral("Tray"));
        QCOMPARE(raw.childGroups(), QStringList{QStringLiteral("TrayIcon")});
        raw.beginGroup(QStringLiteral("TrayIcon"));
        QStringList keys = raw.childKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("NewValue"), QStringLiteral("NotShowOnDesktop")}));
        QCOMPARE(raw.value(QStringLiteral("NotShowOnDesktop")).toString(), QStringLiteral("0"));
    }

    void groupKeyIgnoresCase() {
        setRawValue(QStringLiteral("events/time/interval"), QStringLiteral("30"));
        const TIntegerKey key{QLatin1String("SOFTWARE\\orvanesoft\\TICKWELL\\Events"), Interval.section, Interval.ident,
                              0};
        QCOMPARE(store().read(key), 30);
    }

    void identWithLeadingBlank() {
        store().write(LastBootDate, QStringLiteral("12/24/2026"));
        QCOMPARE(store().read(LastBootDate), QStringLiteral("12/24/2026"));
        QCOMPARE(store().read(TStringKey{EventsKey, LastBootSection, QLatin1String("Date"), QLatin1String("none")}),
                 QStringLiteral("none"));
        QCOMPARE(rawValue(QStringLiteral("Events/Last Boot/ Date")).toString(), QStringLiteral("12/24/2026"));
    }

    // Values the file format reads as something other than text, typed by hand or left by another program:
    // each reads as its default, is told once, and costs no other value.
    void valueThatIsNotText_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("list") << QByteArray("1, 2");
        QTest::newRow("bytes") << QByteArray("@ByteArray(15)");
        QTest::newRow("variant") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\xf)");
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)");
    }

    void valueThatIsNotText() {
        QFETCH(QByteArray, stored);
        writeFile("[Events]\nTime\\Interval=" + stored + "\nTime\\HourInterval=2\n");
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(store().read(Interval, 9), 9);
        QCOMPARE(store().read(asStoredText(Interval, QLatin1String("x"))), QStringLiteral("x"));
        QCOMPARE(store().read(HourInterval), 2);
        QCOMPARE(TSettingsStore::takeReports(), QStringList{QStringLiteral("Invalid data type for 'Interval'")});
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(TSettingsStore::takeReports(), QStringList());
        // Writing the value mends it.
        store().write(Interval, 30);
        QCOMPARE(store().read(Interval), 30);
        QCOMPARE(store().read(HourInterval), 2);
    }

    // A settings file that is not a regular file, or far larger than this program writes, is neither
    // read (a FIFO would hold the start for good) nor written over; every read gives its default.
    void fileThatMustNotBeTouched_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "is not a regular file";
        QTest::newRow("device") << "device"
                                << "is not a regular file";
        QTest::newRow("over 1 MB") << "large"
                                   << "is larger than 1 MB";
    }

    void fileThatMustNotBeTouched() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        QByteArray before;
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(m_file));
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_file));
        } else {
            before = "[Events]\nTime\\Interval=5\n" + QByteArray(1024 * 1024, '#') + '\n';
            writeFile(before);
        }
        const QFileInfo info(m_file);
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(store().read(PlaySound(rkOnce)), true);
        QVERIFY(TSettingsStore::hasReports());
        // The write's failure says it all: the read's report is not told again.
        try {
            store().write(Interval, 7);
            QFAIL("the write reported success");
        } catch (const ESettingsError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Failed to create key Time: the settings file %1 %2: settings are read "
                                    "as their defaults and not saved")
                         .arg(m_file, reason));
        }
        QCOMPARE(TSettingsStore::takeReports(), QStringList());
        QCOMPARE(store().read(TrayShow), true);
        QCOMPARE(TSettingsStore::takeReports(), QStringList());
        // Told that nothing is saved, a write is no news any more; it still writes nothing.
        store().write(TrayShow, false);
        TSettingsChanges changes;
        changes.set(Interval, 8);
        store().write(changes);
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(TSettingsStore::takeReports(), QStringList());
        // Still what it was.
        const QFileInfo after(m_file);
        QCOMPARE(after.isFile(), info.isFile());
        QCOMPARE(after.isDir(), info.isDir());
        QCOMPARE(after.isSymLink(), info.isSymLink());
        if (!before.isEmpty())
            QCOMPARE(readFile(), before);
    }

    // The same section in two spellings: every value is read from either, and a write folds them into one.
    void sectionInTwoSpellings() {
        writeFile("[TRAY]\nTrayIcon\\TrayShow=0\n"
                  "[Tray]\nStart\\StartWithWindows=1\nTrayIcon\\TrayShow=1\ntrayicon\\NotShowOnDesktop=1\n");
        QCOMPARE(store().read(TrayShow), false);
        QCOMPARE(store().read(StartWithWindows), true);
        QCOMPARE(store().read(NotShowOnDeskTopRead), true);
        store().write(WidgetLeft, 12);
        QSettings raw(m_file, QSettings::IniFormat);
        QCOMPARE(raw.childGroups(), QStringList{QStringLiteral("TRAY")});
        raw.beginGroup(QStringLiteral("TRAY"));
        QStringList keys = raw.allKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"Position/Left", "Start/StartWithWindows", "TrayIcon/NotShowOnDesktop",
                                    "TrayIcon/TrayShow"}));
        QCOMPARE(raw.value(QStringLiteral("TrayIcon/TrayShow")).toString(), QStringLiteral("0"));
        QCOMPARE(store().read(TrayShow), false);
        QCOMPARE(store().read(StartWithWindows), true);
        QCOMPARE(store().read(WidgetLeft), 12);
    }

    // Where the file cannot be written, a write fails with the first change, the file and why, once: while
    // the fault lasts, later writes are dropped unsaid (each would be one more box); once a write reaches the
    // file again, a new fault is told again. Reads give their defaults.
    void unwritableFile_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("sectionExists");
        QTest::addColumn<QString>("message"); // %1 the file, %2 its folder
        const QString cannot = QStringLiteral(": the settings file %1 cannot be written (%3); settings are not saved "
                                              "until it can be");
        QTest::newRow("folder is a file")
            << "folder is a file" << false << "Failed to create key Time" + cannot.arg("%1", "%2 is not a folder");
        QTest::newRow("file is a folder") << "file is a folder" << false
                                          << "Failed to create key Time: the settings file %1 is not a regular file: "
                                             "settings are read as their defaults and not saved";
        QTest::newRow("read-only file, new section")
            << "read-only file" << false << "Failed to create key Time" + cannot.arg("%1", "Permission denied");
        QTest::newRow("read-only file, existing section")
            << "read-only file" << true << "Failed to set data for 'Interval'" + cannot.arg("%1", "Permission denied");
        QTest::newRow("unreadable file") << "unreadable file" << true
                                         << "Failed to set data for 'Interval'" + cannot.arg("%1", "Permission denied");
        QTest::newRow("read-only folder")
            << "read-only folder" << true
            << "Failed to set data for 'Interval'" + cannot.arg("%1", "no file can be made in %2: Permission denied");
    }

    void unwritableFile() {
        QFETCH(QString, how);
        QFETCH(bool, sectionExists);
        QFETCH(QString, message);
        const QString folder = m_dir->filePath(QStringLiteral("Orvanesoft"));
        message = message.arg(m_file, folder);
        if (sectionExists)
            setRawValue(QStringLiteral("Events/Time/HourInterval"), QStringLiteral("2"));
        else if (how != QLatin1String("folder is a file") && how != QLatin1String("file is a folder"))
            setRawValue(QStringLiteral("Tray/Start/StartWithWindows"), QStringLiteral("1"));
        const auto permissions = [&](QFile::Permissions file, QFile::Permissions inFolder) {
            return QFile::setPermissions(m_file, file) && QFile::setPermissions(folder, inFolder);
        };
        const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions rwx = rw | QFile::ExeOwner;
        const auto makeFault = [&] {
            if (how == QLatin1String("folder is a file"))
                return QDir(folder).removeRecursively() && QFile(folder).open(QIODevice::WriteOnly);
            if (how == QLatin1String("file is a folder"))
                return (!QFile::exists(m_file) || QFile::remove(m_file)) && QDir().mkpath(m_file);
            if (how == QLatin1String("read-only file"))
                return permissions(QFile::ReadOwner, rwx);
            if (how == QLatin1String("unreadable file"))
                return permissions({}, rwx);
            return permissions(rw, QFile::ReadOwner | QFile::ExeOwner);
        };
        const auto mend = [&] {
            if (how == QLatin1String("folder is a file"))
                return QFile::remove(folder);
            if (how == QLatin1String("file is a folder"))
                return QDir(m_file).removeRecursively();
            return permissions(rw, rwx);
        };

        QVERIFY(makeFault());
        try {
            store().write(Interval, 5);
            QFAIL("the write reported success");
        } catch (const ESettingsError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(store().read(HourInterval), sectionExists ? 2 : 0);
        // Said once: the same fault again is no news, and still nothing is written.
        store().write(Interval, 6);
        store().write(TrayShow, false);
        QCOMPARE(TSettingsStore::takeReports(), QStringList());
        QVERIFY(mend());
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(store().read(TrayShow), true);
        store().write(Interval, 7);
        QCOMPARE(store().read(Interval), 7);
        // Mended once, the fault is news when it comes back.
        QVERIFY(makeFault());
        QVERIFY_THROWS_EXCEPTION(ESettingsError, store().write(Interval, 8));
        QVERIFY(mend());
    }

    // A full disk: the folder and the file take a new file, but not all of the new contents (or nothing at
    // all). Changes written together fail together, the file stays as it was (not cut short where the disk
    // ran out), and the error names the first change.
    void changesOnAFullDisk_data() {
        QTest::addColumn<bool>("sectionExists");
        QTest::addColumn<int>("room"); // bytes the file may grow by
        QTest::addColumn<QString>("message");
        const QString cannot = QStringLiteral(": the settings file %1 cannot be written (File too large); settings "
                                              "are not saved until it can be");
        QTest::newRow("new section") << false << 0 << "Failed to create key Time" + cannot;
        QTest::newRow("existing section") << true << 0 << "Failed to set data for 'Interval'" + cannot;
        QTest::newRow("room for a part") << true << 300 << "Failed to set data for 'Interval'" + cannot;
    }

    void changesOnAFullDisk() {
        QFETCH(bool, sectionExists);
        QFETCH(int, room);
        QFETCH(QString, message);
        setRawValue(sectionExists ? QStringLiteral("Events/Time/HourInterval")
                                  : QStringLiteral("Tray/Start/StartWithWindows"),
                    QStringLiteral("1"));
        setRawValue(QStringLiteral("Tray/Position/Left"), QStringLiteral("12"));
        const QByteArray before = readFile();
        TSettingsChanges changes;
        changes.set(Interval, 5);
        changes.set(WaveFileName(rkOnce), QStringLiteral("/home/ann/") + QString(2000, QLatin1Char('s')) + ".wav");
        {
            const TFileSizeLimit full(rlim_t(before.size() + room));
            try {
                store().write(changes);
                QFAIL("the write reported success");
            } catch (const ESettingsError& e) {
                QCOMPARE(e.message(), message.arg(m_file));
            }
        }
        QCOMPARE(readFile(), before);
    }

    void unreadableFileReadsDefaults() {
        // Written as bytes: a file this process wrote through QSettings would be served from its cache.
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Events]\nTime\\Interval=3\n");
        file.close();
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::Permissions()));
        QCOMPARE(store().read(Interval), 0);
    }

    // Random bytes in place of the file: defaults, and the store can still be written.
    void corruptFile_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void corruptFile() {
        QFETCH(quint32, seed);
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QRandomGenerator random(seed);
        QByteArray bytes(8192, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.generate() & 0xff);
        file.write(bytes);
        file.close();
        QCOMPARE(store().read(Interval), 0);
        QCOMPARE(store().read(PlaySound(rkDaily)), true);
        QCOMPARE(store().read(LastBootDate), QString());
        QCOMPARE(store().read(WidgetLeft), 430);
        store().write(Interval, 45);
        QCOMPARE(store().read(Interval), 45);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
