// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files against the sources: lupdate, run on a copy of each, finds nothing new, gone or
// unfinished, so a text added to the code without its translations fails here; each translation keeps its
// source's place markers, mnemonic and lines; the desktop entry, the AppStream file and the help page carry every
// language.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct TMessage {
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// context + source + comment, each message of a .ts file.
using TMessages = QMap<QString, TMessage>;

TMessages readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    TMessages messages;
    QString context;
    TMessage message;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.insert(context + QLatin1Char('\x1f') + message.source + QLatin1Char('\x1f') + comment,
                                message);
                message = {};
                comment.clear();
            }
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList languages() {
    QStringList found;
    for (const QString& name :
         QDir(QStringLiteral(TICKWELL_TS_DIR)).entryList({QStringLiteral("tickwell_*.ts")}, QDir::Files, QDir::Name))
        found << name.mid(9).chopped(3);
    return found;
}

QString readText(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The markers a text fills in, "%1" to "%9", sorted.
QStringList markers(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// A mnemonic's "&" stands before a character of the text; "&&" is an ampersand, "&" before a blank a word.
int mnemonics(const QString& text) {
    return int(text.count(QRegularExpression(QStringLiteral("&[^&\\s]"))) - text.count(QLatin1String("&&")));
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT
private slots:
    void eachFileHoldsTheSourcesTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            QTest::newRow(qPrintable(language)) << language;
        QVERIFY2(languages().size() >= 5, "the translation files are missing");
    }
    void eachFileHoldsTheSourcesTranslated() {
        QFETCH(QString, language);
        const QString original = QStringLiteral(TICKWELL_TS_DIR "/tickwell_%1.ts").arg(language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QFileInfo(original).fileName());
        QVERIFY(QFile::copy(original, copy));

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList options = QStringLiteral(TICKWELL_LUPDATE_OPTIONS).split(QLatin1Char('|'));
        lupdate.start(QStringLiteral(TICKWELL_LUPDATE),
                      options + QStringList{QStringLiteral(TICKWELL_SOURCE_DIR), QStringLiteral("-ts"), copy});
        QVERIFY2(lupdate.waitForFinished(120'000), "lupdate did not end within two minutes");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        const TMessages before = readTs(original);
        const TMessages after = readTs(copy);
        QStringList faults;
        for (const TMessage& message : after)
            if (!message.type.isEmpty())
                faults << QStringLiteral("%1: \"%2\"").arg(message.type, message.source);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("the code and tickwell_%1.ts differ; run the target update_translations "
                                           "and translate:\n")
                                .arg(language) +
                            faults.join(QLatin1Char('\n'))));
        QCOMPARE(after.keys(), before.keys());

        for (const TMessage& message : before) {
            const QString where = QStringLiteral("\"%1\" -> \"%2\"").arg(message.source, message.translation);
            QVERIFY2(message.type.isEmpty() && !message.translation.isEmpty(), qPrintable(where + " is unfinished"));
            QVERIFY2(markers(message.translation) == markers(message.source),
                     qPrintable(where + " does not fill the same markers"));
            QVERIFY2(mnemonics(message.translation) == mnemonics(message.source),
                     qPrintable(where + " does not keep its mnemonic"));
            QVERIFY2(message.translation.count(QLatin1Char('\n')) == message.source.count(QLatin1Char('\n')),
                     qPrintable(where + " does not keep its lines"));
        }
    }

    void theDesktopFilesSpeakEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    // The launcher and the software centre show the program in the languages its windows speak.
    void theDesktopFilesSpeakEveryLanguage() {
        QFETCH(QString, language);
        const QString entry = readText(TICKWELL_DESKTOP_ENTRY);
        QVERIFY(!entry.isEmpty());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QRegularExpression line(QStringLiteral("^%1\\[%2\\]=(.+)$").arg(QLatin1String(key), language),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = line.match(entry);
            QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("no %1[%2]").arg(QLatin1String(key), language)));
            if (QLatin1String(key) == QLatin1String("Keywords"))
                QVERIFY2(match.captured(1).endsWith(QLatin1Char(';')), "a list of keywords ends with ;");
        }
        const QString metainfo = readText(TICKWELL_METAINFO);
        const QString lang = QStringLiteral("xml:lang=\"%1\"").arg(language);
        QCOMPARE(metainfo.count(QStringLiteral("<summary ") + lang + QLatin1Char('>')), 1);
        // Every paragraph of the description.
        QCOMPARE(metainfo.count(QStringLiteral("<p ") + lang + QLatin1Char('>')), metainfo.count(QLatin1String("<p>")));
    }

    // The guide is English; each language has its first section and every heading, linked to the English one.
    void theHelpPageSpeaksEveryLanguage() {
        const QString page = readText(TICKWELL_HELP_PAGE);
        // The guide's headings, after the sections of the languages; each has its anchor.
        const QString guide = page.mid(page.lastIndexOf(QLatin1String("</section>")));
        QStringList anchors;
        for (const QRegularExpressionMatch& match :
             QRegularExpression(QStringLiteral("<h2( id=\"(\\w+)\")?>([^<]*)")).globalMatch(guide)) {
            QVERIFY2(!match.captured(2).isEmpty(), qPrintable(match.captured(3) + " has no anchor"));
            anchors << match.captured(2);
        }
        QVERIFY(anchors.size() >= 8);
        for (const QString& language : languages()) {
            const qsizetype start =
                page.indexOf(QStringLiteral("<section class=\"translated\" lang=\"%1\"").arg(language));
            QVERIFY2(start >= 0, qPrintable(QStringLiteral("no section in %1").arg(language)));
            const QString section = page.mid(start, page.indexOf(QLatin1String("</section>"), start) - start);
            QVERIFY2(section.contains(QLatin1String("<p>")), qPrintable(language + " has no first section"));
            QStringList linked;
            for (const QRegularExpressionMatch& match :
                 QRegularExpression(QStringLiteral("<a href=\"#(\\w+)\">")).globalMatch(section))
                linked << match.captured(1);
            QCOMPARE(linked, anchors);
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
