// SPDX-License-Identifier: GPL-3.0-or-later
// The lists' forms as the settings keep them, and the process's forms made of them and the desktop's.
#include "model/date_time_text.h"
#include "settings/list_forms.h"

#include <QTemporaryDir>
#include <QTest>

using namespace SettingsKeys;

namespace {

TFormatSettings forms(const char* locale) {
    return TFormatSettings::fromLocale(QLocale(QString::fromLatin1(locale)));
}

} // namespace

class TestListForms : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TSettingsStore> m_settings;

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_settings = std::make_unique<TSettingsStore>(m_dir->filePath(QStringLiteral("Tickwell.conf")));
    }

    // Kept under one language, read under another: the kept date and time forms, the desktop's names.
    void keptFormsReadBackUnderAnotherDesktop() {
        const TFormatSettings us = forms("en_US"), de = forms("de_DE");
        QVERIFY(!readForms(*m_settings, ListForms, de));
        writeForms(*m_settings, ListForms, us);
        const std::optional<TFormatSettings> read = readForms(*m_settings, ListForms, de);
        QVERIFY(read);
        QVERIFY(read->sameTextForms(us));
        QCOMPARE(read->localeName, QStringLiteral("en_US"));
        QCOMPARE(read->longDayNames, de.longDayNames);
        QCOMPARE(m_settings->read(ListForms.shortDateFormat), QStringLiteral("m/d/yy"));
        // The other set of rows is apart.
        QVERIFY(!readForms(*m_settings, ToldForms, de));
    }

    void designatorsOutsideLatin1() {
        const TFormatSettings ja = forms("ja_JP");
        writeForms(*m_settings, ListForms, ja);
        const std::optional<TFormatSettings> read = readForms(*m_settings, ListForms, forms("en_US"));
        QVERIFY(read);
        QVERIFY(read->sameTextForms(ja));
        QCOMPARE(TimeToStr(TTime::fromHMS(9, 0, 0), *read), TimeToStr(TTime::fromHMS(9, 0, 0), ja));
    }

    // A set edited by hand into something that would not read back counts as none: the desktop's forms then
    // take its place, as on a first start.
    void unusableSetIsNone_data() {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("text");
        QTest::newRow("separator of two characters") << "DateSeparator"
                                                     << "//";
        QTest::newRow("no time separator") << "TimeSeparator"
                                           << "";
        QTest::newRow("no date form") << "ShortDate"
                                      << "";
        QTest::newRow("a date form that does not read back") << "ShortDate"
                                                             << "m/m/m";
        QTest::newRow("a time form that does not read back") << "LongTime"
                                                             << "ss";
    }
    void unusableSetIsNone() {
        QFETCH(QString, ident);
        QFETCH(QString, text);
        writeForms(*m_settings, ListForms, forms("de_DE"));
        const QByteArray latin1 = ident.toLatin1();
        m_settings->write(TStringKey{EventsKey, ListFormsSection, QLatin1String(latin1), QLatin1String()}, text);
        QVERIFY(!readForms(*m_settings, ListForms, forms("en_US")));
    }

    void processFormsOfListsAndDesktop() {
        const TFormatSettings us = forms("en_US"), de = forms("de_DE");
        // The lists in the desktop's own forms: nothing else to read.
        TFormatSettings same = withListForms(de, de);
        QVERIFY(same.sameTextForms(de));
        QVERIFY(same.otherLineForms.empty());
        // Lists kept in en_US under a German desktop: written in en_US forms, German names, German forms read.
        const TFormatSettings mixed = withListForms(de, us);
        QVERIFY(mixed.sameTextForms(us));
        QCOMPARE(mixed.longMonthNames, de.longMonthNames);
        QCOMPARE(mixed.otherLineForms.size(), size_t(1));
        QVERIFY(mixed.otherLineForms.front().sameTextForms(de));
        QCOMPARE(DateToStr(QDate(2027, 3, 4), mixed), QStringLiteral("3/4/27"));
    }
};

QTEST_GUILESS_MAIN(TestListForms)
#include "test_list_forms.moc"
