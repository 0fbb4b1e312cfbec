// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/tabbed_list_box.h"

#include "support/looks.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <array>
#include <memory>

namespace {
const QString Sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// The first and last column in a band of rows whose pixels stand out from the band's background,
// sampled at its right end; {-1, -1} when nothing does.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom, int right) {
    const QRgb background = image.pixel(right, (top + bottom) / 2);
    int first = -1;
    int last = -1;
    for (int x = 0; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 80) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}
// Gives the list its lines, in a model the list owns.
void setLines(TTabbedListBox& list, const QStringList& lines) {
    list.setModel(new QStringListModel(lines, &list));
}

QRect rowRect(const TTabbedListBox& list, int row) {
    return list.visualRect(list.model()->index(row, 0));
}
// Per column of a row, how many of its pixels are ink: the row's drawing, wherever it stands.
QList<int> inkProfile(const QImage& image, const QRect& row) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1); // below the lines
    QList<int> profile;
    for (int x = row.left(); x < row.right(); ++x) {
        int ink = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            ink += std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 80;
        profile << ink;
    }
    while (!profile.isEmpty() && profile.first() == 0)
        profile.removeFirst();
    while (!profile.isEmpty() && profile.last() == 0)
        profile.removeLast();
    return profile;
}

} // namespace

class TestTabbedListBox : public QObject {
    Q_OBJECT
private slots:
    void newControlReadsTheTenDefaultPositions();
    void settingTabsString_data();
    void settingTabsString();
    void textGivenBeforeTheWindowIsReplacedAtItsCreation_data();
    void textGivenBeforeTheWindowIsReplacedAtItsCreation();
    void positionsConvertToStopsByIntegerDivision();
    void linesExpandTabsAtTheStops();
    void lineWithoutTabsIsOneRunFromTheLeftEdge();
    void tabPastTheLastStopCountsAsOneBlank();
    void fontNarrowerThanTheSampleDoesNotDivideByZero();
    void fontChangeReappliesTheStops();
    void everyLineIsDrawnWholeUnderEveryLook_data();
    void everyLineIsDrawnWholeUnderEveryLook();
    void rightToLeftCountsTheStopsFromTheRight_data();
    void rightToLeftCountsTheStopsFromTheRight();
    void lineOfMegabytesIsLaidOutAsFarAsItCanBeSeen_data();
    void lineOfMegabytesIsLaidOutAsFarAsItCanBeSeen();
    void clickOnALineSelectsItAndIsReported();
    void rightClickKeepsTheSelection();
    void arrowKeysMoveTheSelectionAndAreReported();
    void keysAreReportedBeforeTheListReacts();
    void keysMoveThroughALongListAndKeepTheLineInSight_data();
    void keysMoveThroughALongListAndKeepTheLineInSight();
    void lineAddedAndSelectedComesIntoSight();
    void cutLineShowsWholeInAToolTip_data();
    void cutLineShowsWholeInAToolTip();
};

void TestTabbedListBox::newControlReadsTheTenDefaultPositions() {
    TTabbedListBox list;
    QCOMPARE(list.TabsString(), QStringLiteral("0;100;200;300;400;500;600;700;800;900;"));
    QCOMPARE(list.property("TabsString").toString(), list.TabsString());
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
}

void TestTabbedListBox::settingTabsString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("two numbers") << "10;20;"
                                 << "10;20;0;0;0;0;0;0;0;0;";
    QTest::newRow("letters first") << "abc;50;"
                                   << "0;50;0;0;0;0;0;0;0;0;";
    QTest::newRow("empty pieces") << ";;30;"
                                  << "0;0;30;0;0;0;0;0;0;0;";
    QTest::newRow("last piece without semicolon") << "10;20"
                                                  << "10;0;0;0;0;0;0;0;0;0;";
    QTest::newRow("empty text") << ""
                                << "0;0;0;0;0;0;0;0;0;0;";
    QTest::newRow("beyond the tenth") << "1;2;3;4;5;6;7;8;9;10;11;12;"
                                      << "1;2;3;4;5;6;7;8;9;10;";
    QTest::newRow("negative") << "-5;7;"
                              << "-5;7;0;0;0;0;0;0;0;0;";
    QTest::newRow("out of range") << "99999999999;2147483647;"
                                  << "0;2147483647;0;0;0;0;0;0;0;0;";
    QTest::newRow("the window's value") << "0;100;200;300;400;500;600;700;800;900;"
                                        << "0;100;200;300;400;500;600;700;800;900;";
}

void TestTabbedListBox::settingTabsString() {
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    TTabbedListBox list;
    list.setProperty("TabsString", text);
    QCOMPARE(list.TabsString(), readBack);
}

void TestTabbedListBox::textGivenBeforeTheWindowIsReplacedAtItsCreation_data() {
    QTest::addColumn<bool>("insideAWindow");
    QTest::newRow("list as its own window") << false;
    QTest::newRow("list inside a window") << true;
}

void TestTabbedListBox::textGivenBeforeTheWindowIsReplacedAtItsCreation() {
    QFETCH(bool, insideAWindow);
    const QString reset = QStringLiteral("0;100;200;300;400;500;600;700;800;900;");
    const QString given = QStringLiteral("10;20;0;0;0;0;0;0;0;0;");
    QWidget window;
    auto* list = new TTabbedListBox(insideAWindow ? &window : nullptr);
    std::unique_ptr<TTabbedListBox> own(insideAWindow ? nullptr : list);
    QWidget* shown = insideAWindow ? &window : list;
    list->setTabsString(QStringLiteral("10;20;"));
    QCOMPARE(list->TabsString(), given);

    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(list->TabsString(), reset);
    QCOMPARE(list->layoutLine(QStringLiteral("a\tb")).last().x,
             (400 / list->averageCharWidth()) * list->averageCharWidth() / 4);

    // Once the window exists a text given stays, also when the window is hidden and shown again.
    list->setTabsString(QStringLiteral("10;20;"));
    shown->hide();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(list->TabsString(), given);
}

void TestTabbedListBox::positionsConvertToStopsByIntegerDivision() {
    TTabbedListBox list;
    QFont font = list.font();
    font.setPixelSize(13);
    font.setBold(true);
    list.setFont(font);
    const int average = QFontMetrics(font).horizontalAdvance(Sample) / 52;
    QVERIFY(average > 1);
    QCOMPARE(list.averageCharWidth(), average);
    list.setTabsString(QStringLiteral("0;100;-100;7;"));
    QCOMPARE(list.tabStops()[0], 0);
    QCOMPARE(list.tabStops()[1], 400 / average);
    QCOMPARE(list.tabStops()[2], -(400 / average)); // towards zero
    QCOMPARE(list.tabStops()[3], 28 / average);
}

void TestTabbedListBox::linesExpandTabsAtTheStops() {
    TTabbedListBox list;
    const int average = list.averageCharWidth();
    const QFontMetrics fm(list.font());
    // A stop in quarters of the average width lands on the pixel it stands for, less the remainder.
    const int stop100 = (100 * 4 / average) * average / 4;
    const int stop200 = (200 * 4 / average) * average / 4;
    QVERIFY(stop100 <= 100 && stop100 > 100 - average);

    const QList<TTabbedListBox::TRun> runs = list.layoutLine(QStringLiteral("ab\tcd\tef"));
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs[0], (TTabbedListBox::TRun{0, QStringLiteral("ab")}));
    QCOMPARE(runs[1], (TTabbedListBox::TRun{stop100, QStringLiteral("cd")}));
    QCOMPARE(runs[2], (TTabbedListBox::TRun{stop200, QStringLiteral("ef")}));

    // A leading TAB skips the stop at 0: the text starts at the next stop to its right.
    QCOMPARE(list.layoutLine(QStringLiteral("\tx")).first().x, stop100);
    // Text longer than a column goes to the first stop beyond its end.
    const QString wide(120 / fm.horizontalAdvance(QLatin1Char('W')) + 1, QLatin1Char('W'));
    QVERIFY(fm.horizontalAdvance(wide) > stop100);
    QCOMPARE(list.layoutLine(wide + QStringLiteral("\tx")).last().x, stop200);
}

void TestTabbedListBox::lineWithoutTabsIsOneRunFromTheLeftEdge() {
    TTabbedListBox list;
    list.setTabsString(QStringLiteral("37;53;"));
    const QString line = QStringLiteral("9:30:00 AM-3/7/01--Dentist at ten");
    QCOMPARE(list.layoutLine(line), (QList<TTabbedListBox::TRun>{{0, line}}));
}

void TestTabbedListBox::tabPastTheLastStopCountsAsOneBlank() {
    TTabbedListBox list;
    list.setTabsString(QStringLiteral("0;40;"));
    const QFontMetrics fm(list.font());
    const QList<TTabbedListBox::TRun> runs = list.layoutLine(QStringLiteral("a\tb\tc"));
    QCOMPARE(runs.size(), 3);
    const int bAt = runs[1].x;
    QVERIFY(bAt > 0 && bAt <= 40);
    QCOMPARE(runs[2].x, bAt + fm.horizontalAdvance(QLatin1Char('b')) + fm.horizontalAdvance(QLatin1Char(' ')));
}

void TestTabbedListBox::fontNarrowerThanTheSampleDoesNotDivideByZero() {
    TTabbedListBox list;
    QFont font = list.font();
    font.setPixelSize(1);
    list.setFont(font);
    if (QFontMetrics(font).horizontalAdvance(Sample) >= 52)
        QSKIP("no font on this system renders the sample narrower than 52 pixels");
    QCOMPARE(list.averageCharWidth(), 1);
    list.setTabsString(QStringLiteral("0;100;250;"));
    QCOMPARE(list.tabStops()[1], 400);
    // One pixel per character: the stops stay at the pixels they were given.
    QCOMPARE(list.layoutLine(QStringLiteral("a\tb")).last().x, 100);
}

void TestTabbedListBox::fontChangeReappliesTheStops() {
    TTabbedListBox list;
    QFont small = list.font();
    small.setPixelSize(10);
    list.setFont(small);
    const int smallStop = list.tabStops()[1];
    QFont large = small;
    large.setPixelSize(30);
    list.setFont(large);
    QVERIFY(list.averageCharWidth() > 1);
    QCOMPARE(list.tabStops()[1], 400 / list.averageCharWidth());
    QVERIFY(list.tabStops()[1] < smallStop);
}

void TestTabbedListBox::everyLineIsDrawnWholeUnderEveryLook_data() {
    addLookRows();
}

// Each line drawn in the list spans what its runs span when drawn alone at their stops, selected or not.
void TestTabbedListBox::everyLineIsDrawnWholeUnderEveryLook() {
    QFETCH(QString, style);
    QFETCH(bool, darkPalette);
    QFETCH(double, fontScale);
    if (!applyLook(style, darkPalette))
        QSKIP("this style is not installed");
    TTabbedListBox list;
    QFont font = list.font();
    font.setPixelSize(int(13 * fontScale));
    font.setBold(true);
    list.setFont(font);
    const QStringList lines{QStringLiteral("9:00:00 AM-3/7/01--Dentist at ten"), QStringLiteral("a\tb\tlast column W"),
                            QStringLiteral("\tindented line")};
    setLines(list, lines);
    list.resize(700, 120);
    list.setCurrentRow(1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage shot = list.viewport()->grab().toImage();

    for (int row = 0; row < lines.size(); ++row) {
        const QRect itemRect = rowRect(list, row);
        QImage alone(itemRect.size(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const TTabbedListBox::TRun& run : list.layoutLine(lines[row]))
            painter.drawText(QRect(run.x, 0, alone.width() - run.x, alone.height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run.text);
        painter.end();
        const auto [aloneFirst, aloneLast] = inkColumns(alone, 0, alone.height() - 1, alone.width() - 1);
        const auto [first, last] = inkColumns(shot, itemRect.top(), itemRect.bottom(), itemRect.right() - 1);
        QVERIFY2(first >= 0, qPrintable(QStringLiteral("line %1 not drawn").arg(row)));
        QVERIFY2(std::abs((last - first) - (aloneLast - aloneFirst)) <= 2,
                 qPrintable(QStringLiteral("line %1 spans %2 pixels, alone %3")
                                .arg(row)
                                .arg(last - first)
                                .arg(aloneLast - aloneFirst)));
    }
}

// Mirrored for a right-to-left language: the first column at the right, the next at its stop counted from the
// right, never one over the other; a line of Latin text reads in its own order, as in a left-to-right list.
void TestTabbedListBox::rightToLeftCountsTheStopsFromTheRight_data() {
    addLookRows();
}

void TestTabbedListBox::rightToLeftCountsTheStopsFromTheRight() {
    QFETCH(QString, style);
    QFETCH(bool, darkPalette);
    if (!applyLook(style, darkPalette))
        QSKIP("this style is not installed");
    const QStringList lines{QStringLiteral("9:00:00 AM-3/7/01--Dentist at ten"), QStringLiteral("WWWW\ti")};
    std::array<TTabbedListBox, 2> lists;
    lists[1].setLayoutDirection(Qt::RightToLeft);
    std::array<QImage, 2> shots;
    for (size_t i = 0; i < lists.size(); ++i) {
        setLines(lists[i], lines);
        lists[i].resize(500, 80);
        lists[i].show();
        QVERIFY(QTest::qWaitForWindowExposed(&lists[i]));
        // No row current: the first window shown takes the focus, which marks its current row.
        lists[i].setCurrentIndex(QModelIndex());
        shots[i] = lists[i].viewport()->grab().toImage();
    }
    // The same drawing, glyph for glyph, counted in slices of ten columns: a glyph may fall elsewhere within a
    // pixel, the order of the words may not change.
    const QList<int> mirrored = inkProfile(shots[1], rowRect(lists[1], 0));
    const QList<int> plain = inkProfile(shots[0], rowRect(lists[0], 0));
    QVERIFY(std::abs(mirrored.size() - plain.size()) <= 2);
    int ink = 0;
    int difference = 0;
    for (qsizetype slice = 0; slice < plain.size(); slice += 10) {
        int inPlain = 0;
        int inMirrored = 0;
        for (qsizetype x = slice; x < slice + 10; ++x) {
            inPlain += plain.value(x);
            inMirrored += mirrored.value(x);
        }
        ink += inPlain;
        difference += std::abs(inPlain - inMirrored);
    }
    QVERIFY2(difference * 5 <= ink, qPrintable(QStringLiteral("%1 of %2 ink pixels differ").arg(difference).arg(ink)));
    const QRect first = rowRect(lists[1], 0);
    int last = first.right();
    while (last > first.left() && inkProfile(shots[1], QRect(last, first.top(), 2, first.height())).isEmpty())
        --last;
    QVERIFY2(last > first.right() - 20, "the line does not start at the right");

    // Two runs apart: the wide first one at the right, the narrow one left of it past a gap.
    const QRect row = rowRect(lists[1], 1);
    QList<std::pair<int, int>> runs; // ink spans, left to right
    for (int x = row.left(); x < row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y)
            ink = std::abs(qGray(shots[1].pixel(x, y)) - qGray(shots[1].pixel(x, shots[1].height() - 1))) > 80;
        if (ink && (runs.isEmpty() || runs.last().second < x - 4))
            runs.append({x, x});
        else if (ink)
            runs.last().second = x;
    }
    QCOMPARE(runs.size(), 2);
    QVERIFY2(runs[1].second - runs[1].first > 3 * (runs[0].second - runs[0].first),
             "the first column is not at the right");
    QVERIFY2(runs[1].first - runs[0].second > 20, "the columns stand together");
}

void TestTabbedListBox::lineOfMegabytesIsLaidOutAsFarAsItCanBeSeen_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("laidOut"); // the characters measured and drawn
    QTest::newRow("short") << 100 << 100;
    QTest::newRow("at the limit") << 4096 << 4096;
    QTest::newRow("5 MB") << 5'000'000 << 4096;
}

// A line far wider than any screen is measured and drawn by its first characters, without laying out the
// rest at every paint (which takes seconds and gigabytes for a line of megabytes).
void TestTabbedListBox::lineOfMegabytesIsLaidOutAsFarAsItCanBeSeen() {
    QFETCH(int, length);
    QFETCH(int, laidOut);
    std::array<TTabbedListBox, 2> lists; // the line, and a line of the characters laid out
    setLines(lists[0], {QString(length, QLatin1Char('x'))});
    setLines(lists[1], {QString(laidOut, QLatin1Char('x'))});
    for (TTabbedListBox& list : lists) {
        list.resize(300, 60);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!list.viewport()->grab().isNull());
    }
    // The same width to scroll through: the line is measured by its first characters.
    QVERIFY(lists[1].horizontalScrollBar()->maximum() > 0);
    QCOMPARE(lists[0].horizontalScrollBar()->maximum(), lists[1].horizontalScrollBar()->maximum());
    QCOMPARE(lists[0].model()->index(0, 0).data().toString().size(), length);
}

void TestTabbedListBox::clickOnALineSelectsItAndIsReported() {
    TTabbedListBox list;
    setLines(list, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.selectedRow(), -1);
    QSignalSpy spy(&list, &TTabbedListBox::userSelectionChanged);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowRect(list, 1).center());
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(spy.count(), 1);
    // A click on the empty area below the lines is no selection of a line.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 190));
    QCOMPARE(spy.count(), 1);
}

void TestTabbedListBox::rightClickKeepsTheSelection() {
    TTabbedListBox list;
    setLines(list, {QStringLiteral("one"), QStringLiteral("two")});
    list.resize(300, 200);
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(0);
    QSignalSpy selection(&list, &TTabbedListBox::userSelectionChanged);
    const QPoint onSecond = rowRect(list, 1).center();
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, onSecond);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, onSecond);
    QCOMPARE(list.selectedRow(), 0);
    QCOMPARE(selection.count(), 0);
}

void TestTabbedListBox::arrowKeysMoveTheSelectionAndAreReported() {
    TTabbedListBox list;
    setLines(list, {QStringLiteral("one"), QStringLiteral("two")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(0);
    QSignalSpy spy(&list, &TTabbedListBox::userSelectionChanged);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(spy.count(), 1);
    QTest::keyClick(&list, Qt::Key_Down); // already at the end
    QCOMPARE(spy.count(), 1);
}

void TestTabbedListBox::keysAreReportedBeforeTheListReacts() {
    TTabbedListBox list;
    setLines(list, {QStringLiteral("one"), QStringLiteral("two")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(1);
    int rowSeen = -2;
    connect(&list, &TTabbedListBox::keyDown, &list, [&](int key, Qt::KeyboardModifiers modifiers) {
        if (key == Qt::Key_Delete && modifiers == Qt::ShiftModifier)
            rowSeen = list.selectedRow();
    });
    QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(rowSeen, 1);
}

void TestTabbedListBox::keysMoveThroughALongListAndKeepTheLineInSight_data() {
    QTest::addColumn<bool>("perPixel"); // how the list scrolls: by lines, or by pixels as some styles ask
    QTest::newRow("by lines") << false;
    QTest::newRow("by pixels") << true;
}

// In a list far longer than the window, the selected line is where it is drawn and where a click finds it.
void TestTabbedListBox::keysMoveThroughALongListAndKeepTheLineInSight() {
    QFETCH(bool, perPixel);
    TTabbedListBox list;
    if (perPixel)
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Only the line the keys go to has ink, so the picture shows where it is drawn.
    constexpr int lines = 1000;
    QStringList texts(lines);
    setLines(list, texts);
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus();
    list.setCurrentRow(0);

    const auto inSightAt = [&list](int row) {
        auto* model = list.model();
        for (int other = 0; other < model->rowCount(); ++other)
            model->setData(model->index(other, 0), other == row ? QStringLiteral("WWWWWWWW") : QString());
        QApplication::processEvents();
        QCOMPARE(list.selectedRow(), row);
        const QRect rect = rowRect(list, row);
        QVERIFY2(list.viewport()->rect().contains(rect), qPrintable(QStringLiteral("line %1 out of sight").arg(row)));
        QCOMPARE(list.indexAt(rect.center()).row(), row);
        const QImage shot = list.viewport()->grab().toImage();
        const int right = shot.width() - 1;
        QVERIFY(inkColumns(shot, rect.top(), rect.bottom(), right).first >= 0);
        if (rect.top() > 0)
            QCOMPARE(inkColumns(shot, 0, rect.top() - 1, right).first, -1);
        if (rect.bottom() < shot.height() - 1)
            QCOMPARE(inkColumns(shot, rect.bottom() + 1, shot.height() - 1, right).first, -1);
    };
    QTest::keyClick(&list, Qt::Key_End);
    inSightAt(lines - 1);
    QCOMPARE(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
    const int page = list.viewport()->height() / rowRect(list, 0).height();
    QTest::keyClick(&list, Qt::Key_PageUp);
    inSightAt(lines - 1 - (page - 1));
    QTest::keyClick(&list, Qt::Key_Up);
    inSightAt(lines - 1 - page);
    QTest::keyClick(&list, Qt::Key_Home);
    inSightAt(0);
    QCOMPARE(list.verticalScrollBar()->value(), 0);
    QTest::keyClick(&list, Qt::Key_PageDown);
    inSightAt(page - 1);

    // A click finds the line drawn under it.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    const QModelIndex under = list.indexAt(QPoint(10, list.viewport()->height() / 2));
    QVERIFY(under.row() > page);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowRect(list, under.row()).center());
    inSightAt(under.row());
}

// A line added at the end and selected at once is scrolled to, though the list has not been laid out since.
void TestTabbedListBox::lineAddedAndSelectedComesIntoSight() {
    TTabbedListBox list;
    setLines(list, QStringList(200, QStringLiteral("line")));
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTest::keyClick(&list, Qt::Key_End);
    auto* model = list.model();
    for (int added = 0; added < 3; ++added) {
        model->insertRow(model->rowCount());
        list.setCurrentRow(model->rowCount() - 1);
        QVERIFY(list.viewport()->rect().contains(rowRect(list, model->rowCount() - 1)));
    }
}

// A line cut at the list's edge shows whole in a tool tip, its blanks, tabs and markup as typed; over a
// line in full view, the list's own tip.
void TestTabbedListBox::cutLineShowsWholeInAToolTip_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("scrolled"); // to the right, by the other line's length
    QTest::addColumn<bool>("whole");    // the tip shows the line, else the list's own
    const QString words = QStringLiteral("Call the plumber about the sink ").repeated(10);
    QTest::newRow("in full view") << QStringLiteral("Dentist at ten") << false << false;
    QTest::newRow("words") << words << false << true;
    QTest::newRow("no blank") << QStringLiteral("0123456789").repeated(30) << false << true;
    QTest::newRow("tabs and markup") << "9:00:00 AM\t<b>Pay</b> &amp; rent  " + words << false << true;
    QTest::newRow("start scrolled away") << QStringLiteral("Dentist at ten") << true << true;
}

void TestTabbedListBox::cutLineShowsWholeInAToolTip() {
    QFETCH(QString, line);
    QFETCH(bool, scrolled);
    QFETCH(bool, whole);
    TTabbedListBox list;
    list.setToolTip(QStringLiteral("Right Click for Context Menu"));
    setLines(list, {line, scrolled ? QStringLiteral("x").repeated(400) : QString()});
    list.resize(240, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (scrolled)
        list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    const QPoint at(20, rowRect(list, 0).center().y());
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument tip;
    tip.setHtml(QToolTip::text());
    QCOMPARE(tip.toPlainText().remove(QChar(0x200B)), whole ? line : list.toolTip());
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestTabbedListBox)
#include "test_tabbed_list_box.moc"
