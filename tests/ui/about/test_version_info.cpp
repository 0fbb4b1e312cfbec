// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/errors.h"
#include "ui/about/version_info.h"
#include "version_blocks.h"

#include <QCoreApplication>
#include <QTest>

using namespace VersionBlocks;

class TestVersionInfo : public QObject {
    Q_OBJECT

private slots:
    void ownBlockIsStandard() {
        const QByteArray block = own();
        QVERIFY(!block.isEmpty());
        QCOMPARE(qsizetype(wordAt(block, 0)), block.size()); // the root's length covers the whole block
        QCOMPARE(int(wordAt(block, 2)), 52);                 // the fixed information follows the key
        QCOMPARE(qFromLittleEndian<quint32>(block.constData() + 40), 0xFEEF04BDu);
        QVERIFY(block.contains(utf16(QStringLiteral("VarFileInfo"))));
    }

    void ownBlockTexts_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ProductName") << QByteArray("ProductName") << "Tickwell";
        QTest::newRow("FileVersion") << QByteArray("FileVersion") << "3.0.1.7";
        QTest::newRow("ProductVersion") << QByteArray("ProductVersion") << "3.0.1";
        QTest::newRow("CompanyName") << QByteArray("CompanyName") << "Orvanesoft";
        QTest::newRow("empty value") << QByteArray("LegalCopyright") << "";
        QTest::newRow("key not in the block") << QByteArray("LegalTrademarks") << "";
    }
    void ownBlockTexts() {
        QFETCH(QByteArray, property);
        QFETCH(QString, expected);
        const TVersionInfo info;
        QCOMPARE(info.property(property.constData()).toString(), expected);
    }

    void ownBlockNumbers_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("FileVersionHigh") << QByteArray("FileVersionHigh") << 196608;
        QTest::newRow("FileVersionLow") << QByteArray("FileVersionLow") << 65543;
        QTest::newRow("ProductVersionHigh") << QByteArray("ProductVersionHigh") << 196608;
        QTest::newRow("ProductVersionLow") << QByteArray("ProductVersionLow") << 65543;
    }
    void ownBlockNumbers() {
        QFETCH(QByteArray, property);
        QFETCH(qint32, expected);
        const TVersionInfo info;
        QCOMPARE(info.property(property.constData()).value<qint32>(), expected);
    }

    void ownBlockOthers() {
        const TVersionInfo info;
        QVERIFY(info.Comments().startsWith(QStringLiteral("Written by ")));
        QCOMPARE(info.ExecutableFileName(), QCoreApplication::applicationFilePath());
        QCOMPARE(info.Keys().size(), 9);
        QCOMPARE(info.Keys().first(), QStringLiteral("CompanyName=Orvanesoft"));
        QVERIFY(info.Keys().contains(QStringLiteral("LegalCopyright=")));
    }

    void lookupCountsLetterCase() {
        const TVersionInfo info;
        QCOMPARE(info.stringValue(QStringLiteral("CompanyName")), QStringLiteral("Orvanesoft"));
        QCOMPARE(info.stringValue(QStringLiteral("companyname")), QString());
        QCOMPARE(info.stringValue(QStringLiteral("COMPANYNAME")), QString());
    }

    void walkEndsAtTableLength() {
        // A table whose length covers only its first entry yields only that entry.
        const QByteArray block = own();
        const quint16 firstEntry = wordAt(block, 152);
        const TVersionInfo info(withWord(block, 128, 24 + firstEntry));
        QCOMPARE(info.Keys(), QStringList{QStringLiteral("CompanyName=Orvanesoft")});
        QCOMPARE(info.ProductName(), QString());
        QCOMPARE(info.FileVersionHigh(), 196608);
    }

    void noBlock_data() {
        QTest::addColumn<QByteArray>("resource");
        const QByteArray block = own();
        QByteArray otherKey = block;
        otherKey.replace(6, 30, utf16(QStringLiteral("VS_VERSION_INFX")));
        QByteArray lowerKey = block;
        lowerKey.replace(6, 30, utf16(QStringLiteral("vs_version_info")));

        // Cut inside the last value, with the table length made to agree so only the missing zero
        // is wrong.
        const qsizetype lastValue = block.indexOf(utf16(QStringLiteral("Written by")));
        QVERIFY(lastValue > 0);
        const qsizetype cut = lastValue + 6;
        const QByteArray openValue = withWord(block.left(cut), 128, quint16(cut - 128));

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("key not VS_VERSION_INFO") << otherKey;
        QTest::newRow("key in lower case") << lowerKey;
        QTest::newRow("cut inside the key") << block.left(20);
        QTest::newRow("cut before the table length") << block.left(129);
        QTest::newRow("string table longer than the block") << block.left(300);
        QTest::newRow("table length past the end") << withWord(block, 128, 0xFFFF);
        // Here the walk would end on its own, after the last entry, without reading outside.
        const qsizetype lastEntry = block.indexOf(utf16(QStringLiteral("Comments"))) - 6;
        QTest::newRow("table and last entry past the end") << withWord(withWord(block, 128, 0xFFFF), lastEntry, 0xFFFF);
        QTest::newRow("entry of length zero") << withWord(block, 152, 0);
        QTest::newRow("value without its zero") << openValue;
        QTest::newRow("odd size, cut inside a unit") << withWord(block.left(cut + 1), 128, quint16(cut + 1 - 128));
    }
    void noBlock() {
        QFETCH(QByteArray, resource);
        const TVersionInfo info(resource);
        QVERIFY(!info.hasBlock());
        const QString na = QStringLiteral("--not available--");
        for (const QString& text : {info.CompanyName(), info.FileDescription(), info.FileVersion(), info.InternalName(),
                                    info.LegalCopyright(), info.LegalTrademarks(), info.OriginalFilename(),
                                    info.ProductName(), info.ProductVersion(), info.Comments()})
            QCOMPARE(text, na);
        QCOMPARE(info.stringValue(QStringLiteral("Anything")), na);
        QVERIFY(info.Keys().isEmpty());
        for (const qint32 number :
             {info.FileVersionHigh(), info.FileVersionLow(), info.ProductVersionHigh(), info.ProductVersionLow()})
            QCOMPARE(number, -1);
        QCOMPARE(info.ExecutableFileName(), QCoreApplication::applicationFilePath());
    }

    void unrecognisedBlock_data() {
        QTest::addColumn<QByteArray>("resource");
        QTest::newRow("first child is the variable information") << withFirstChildKey(QStringLiteral("VarFileInfo"));
        QTest::newRow("key differs in one letter") << withFirstChildKey(QStringLiteral("StringFileInfO"));
        QTest::newRow("cut after the block's key") << own().left(40);
        QTest::newRow("cut inside the fixed information") << own().left(60);
        QTest::newRow("cut before the first child's key") << own().left(96);
        QTest::newRow("cut inside the first child's key") << own().left(110);
    }
    void unrecognisedBlock() {
        QFETCH(QByteArray, resource);
        try {
            TVersionInfo info(resource);
            QFAIL("the block was read");
        } catch (const ETickwellError& e) {
            QCOMPARE(e.message(), QStringLiteral("Unrecognised version block"));
        }
    }
};

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "test_version_info.moc"
