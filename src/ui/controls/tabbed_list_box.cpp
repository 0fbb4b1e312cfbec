// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/tabbed_list_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>

namespace {

const QString AverageWidthSample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr int MinimumItemHeight = 16;

int clampToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A line is drawn and measured up to this many characters: more is never on screen, and laying out a line
// of many megabytes would take seconds and gigabytes at every paint.
constexpr qsizetype MaxShownChars = 4096;

QString shownText(const QString& line) {
    return line.size() > MaxShownChars ? line.left(MaxShownChars) : line;
}

// Draws each line as the runs the list lays out, over the style's item background, through the style.
class TTabbedItemDelegate final : public QStyledItemDelegate {
public:
    explicit TTabbedItemDelegate(TTabbedListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = shownText(opt.text);
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        // Some styles fit the text area to the text it holds, so it is measured with the whole line.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const QString text = opt.text;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        // A run ends where the line does, not where the style thinks its text ends.
        for (const TTabbedListBox::TRun& run : m_list->layoutLine(text)) {
            const int left = textRect.left() + run.x;
            const QRect runRect(left, textRect.top(), std::max(0, opt.rect.right() + 1 - left), textRect.height());
            style->drawItemText(painter, runRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.palette,
                                opt.state & QStyle::State_Enabled, run.text,
                                selected ? QPalette::HighlightedText : QPalette::Text);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = shownText(opt.text);
        const QFontMetrics fm(m_list->font());
        const QList<TTabbedListBox::TRun> runs = m_list->layoutLine(opt.text);
        const int width = runs.isEmpty() ? 0 : runs.last().x + fm.horizontalAdvance(runs.last().text);
        // As the base class measures, over the shown text.
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        const QSize base = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
        return {std::max(base.width(), width + 8), std::max(MinimumItemHeight, fm.height())};
    }

private:
    TTabbedListBox* m_list;
};

} // namespace

TTabbedListBox::TTabbedListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TTabbedItemDelegate(this));
    resetPositions();
}

void TTabbedListBox::resetPositions() {
    for (int i = 0; i < TabCount; ++i)
        m_positions[i] = i * 100;
    applyTabStops();
    viewport()->update();
}

QString TTabbedListBox::TabsString() const {
    QString text;
    for (const int position : m_positions)
        text += QString::number(position) + QLatin1Char(';');
    return text;
}

void TTabbedListBox::setTabsString(const QString& text) {
    QString rest = text;
    for (int& position : m_positions) {
        const qsizetype end = rest.indexOf(QLatin1Char(';'));
        if (end < 0) {
            position = 0;
            continue;
        }
        bool ok = false;
        const int value = rest.left(end).toInt(&ok);
        position = ok ? value : 0;
        rest.remove(0, end + 1);
    }
    applyTabStops();
    viewport()->update();
}

int TTabbedListBox::averageCharWidth() const {
    return std::max(1, QFontMetrics(font()).horizontalAdvance(AverageWidthSample) / 52);
}

void TTabbedListBox::applyTabStops() {
    const int average = averageCharWidth();
    for (int i = 0; i < TabCount; ++i) {
        m_stops[i] = clampToInt(qint64(m_positions[i]) * 4 / average);
        m_stopPixels[i] = clampToInt(qint64(m_stops[i]) * average / 4);
    }
    // The item delegate's sizes depend on the stops.
    doItemsLayout();
}

QList<TTabbedListBox::TRun> TTabbedListBox::layoutLine(const QString& line) const {
    const QFontMetrics fm(font());
    QList<TRun> runs;
    int x = 0;
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].isEmpty())
            runs.append({x, pieces[i]});
        x += fm.horizontalAdvance(pieces[i]);
        if (i + 1 == pieces.size())
            break;
        int next = std::numeric_limits<int>::max();
        for (const int stop : m_stopPixels)
            if (stop > x)
                next = std::min(next, stop);
        x = next == std::numeric_limits<int>::max() ? x + fm.horizontalAdvance(QLatin1Char(' ')) : next;
    }
    return runs;
}

int TTabbedListBox::selectedRow() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void TTabbedListBox::mousePressEvent(QMouseEvent* event) {
    // A right click opens the context menu and leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit userSelectionChanged();
}

void TTabbedListBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    if (selectedRow() != before)
        emit userSelectionChanged();
}

bool TTabbedListBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WinIdChange:
        // The window comes into being when the list is first shown (or given a native handle).
        if (!m_windowCreated && testAttribute(Qt::WA_WState_Created)) {
            m_windowCreated = true;
            resetPositions();
        }
        break;
    case QEvent::ParentChange:
        // Moved to a window that does not exist yet: its creation resets the positions again.
        m_windowCreated = testAttribute(Qt::WA_WState_Created);
        break;
    default:
        break;
    }
    return QListWidget::event(event);
}

void TTabbedListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyTabStops();
}
