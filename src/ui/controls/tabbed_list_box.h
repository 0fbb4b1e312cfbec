// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QListView>
#include <QPersistentModelIndex>
#include <QString>
#include <array>

// A single-selection list whose lines expand TAB characters at ten tab positions given in pixels.
// The positions convert to tab stops in quarters of the font's average character width, measured on
// the 52 letters A-Z a-z, with integer divisions; the lines are drawn at those stops.
// The lines come from a model, all of one height: a row is placed by its number alone, so a change of
// rows costs the rows on screen, not the rows of the list. A line that the list's edges cut shows whole in a
// tool tip.
class TTabbedListBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(QString TabsString READ TabsString WRITE setTabsString)
public:
    static constexpr int TabCount = 10;
    using TPositions = std::array<int, TabCount>;
    // A line is measured and drawn by this many characters at most: more is never on screen.
    static constexpr qsizetype ShownChars = 4096;

    explicit TTabbedListBox(QWidget* parent = nullptr);

    // "0;100;200;...;900;": each position in decimal followed by ";".
    QString TabsString() const;
    // Position i is the i-th piece before a ";" (0 when empty or not an integer); pieces missing, or
    // left without their ";", give 0; text after the tenth ";" is ignored. Applies and repaints.
    // Each creation of the list's window resets the positions to 0, 100, ..., 900, also over a text
    // given before it.
    void setTabsString(const QString& text);

    // Width of the 52-letter sample divided by 52, at least 1: a font so small that the sample is
    // narrower than 52 pixels counts as one pixel per character, so the stops stay at their pixels.
    int averageCharWidth() const;
    // The stops as the list keeps them: position * 4 / average width, in quarters of that width.
    const TPositions& tabStops() const { return m_stops; }

    // One run of a line's text and the pixel from the line's left edge where it starts.
    struct TRun {
        int x;
        QString text;
        friend bool operator==(const TRun&, const TRun&) = default;
    };
    // Text after a TAB starts at the first stop right of the text drawn so far; past the last stop
    // a TAB counts as one blank.
    QList<TRun> layoutLine(const QString& line) const;

    // The selected line, -1 when none.
    int selectedRow() const;
    // Makes the row current and the one selected; -1 leaves none current and none selected.
    void setCurrentRow(int row);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

signals:
    // The user picked a line with the mouse or moved the selection with the keyboard.
    void userSelectionChanged();
    // A key went down while the list had the focus, before the list reacted to it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void resetPositions();
    void applyTabStops();
    int rowCount() const;
    // The size of every line: the last line's, as it is laid out (the last line is likely the longest).
    QSize itemSize() const;
    int rowHeight() const { return itemSize().height(); }
    // Rows that fit whole in the viewport, at least one.
    int rowsPerPage() const;
    bool scrollsPerItem() const { return verticalScrollMode() == ScrollPerItem; }
    int rowAtContentsY(int y) const;
    // The line is in view from its first character to its last.
    bool shownWhole(const QModelIndex& index) const;
    void notifyAccessibility(int event, const QModelIndex& index);

    TPositions m_positions{};
    TPositions m_stops{};
    std::array<int, TabCount> m_stopPixels{};
    bool m_windowCreated = false; // the window the positions were last reset for exists
    mutable QSize m_itemSize;     // invalid until measured after the last layout
    QPersistentModelIndex m_hover;
};
