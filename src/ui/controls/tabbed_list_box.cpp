// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/tabbed_list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <limits>

namespace {

const QString AverageWidthSample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr int MinimumItemHeight = 16;

int clampToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Laying out a line of many megabytes would take seconds and gigabytes at every paint.
QString shownText(const QString& line) {
    return line.size() > TTabbedListBox::ShownChars ? line.left(TTabbedListBox::ShownChars) : line;
}

// A tool tip wraps its rich text at blanks only: the line goes in as escaped text, its blanks and tabs kept,
// and a word too long for a tip's line gets a zero-width space after each character, where it may wrap.
QString wholeLineTip(const QString& line) {
    constexpr qsizetype LongWord = 40;
    const QString text = shownText(line);
    QString wrappable;
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QString word = text.mid(wordStart, i - wordStart);
        if (word.size() > LongWord) {
            for (const QChar c : word)
                wrappable += QString(c).toHtmlEscaped() + QChar(0x200B);
        } else {
            wrappable += word.toHtmlEscaped();
        }
        if (i < text.size())
            wrappable += text.at(i);
        wordStart = i + 1;
    }
    if (line.size() > text.size())
        wrappable += QChar(0x2026);
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + wrappable + QStringLiteral("</p>");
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
        // A run ends where the line does, not where the style thinks its text ends. Under a right-to-left
        // layout the stops count from the right; each run reads in its own text's direction, so a line of
        // Latin text keeps its order in a Hebrew window.
        const bool mirrored = opt.direction == Qt::RightToLeft;
        // The style gives the text's place as seen; the runs are laid out from the line's start.
        const QRect lineStart = QStyle::visualRect(opt.direction, opt.rect, textRect);
        for (const TTabbedListBox::TRun& run : m_list->layoutLine(text)) {
            const int left = lineStart.left() + run.x;
            const QRect runRect = QStyle::visualRect(
                opt.direction, opt.rect,
                QRect(left, lineStart.top(), std::max(0, opt.rect.right() + 1 - left), lineStart.height()));
            painter->setLayoutDirection(run.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            style->drawItemText(painter, runRect,
                                (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter |
                                    Qt::TextSingleLine,
                                opt.palette, opt.state & QStyle::State_Enabled, run.text,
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

TTabbedListBox::TTabbedListBox(QWidget* parent) : QListView(parent) {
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
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TTabbedListBox::setCurrentRow(int row) {
    if (!selectionModel())
        return;
    selectionModel()->setCurrentIndex(model()->index(row, modelColumn(), rootIndex()),
                                      QItemSelectionModel::ClearAndSelect);
}

int TTabbedListBox::rowCount() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QSize TTabbedListBox::itemSize() const {
    if (!m_itemSize.isValid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int rows = rowCount();
        const QModelIndex last = rows > 0 ? model()->index(rows - 1, modelColumn(), rootIndex()) : QModelIndex();
        m_itemSize = itemDelegate()->sizeHint(option, last);
        m_itemSize.setHeight(std::max(1, m_itemSize.height()));
        if (rows == 0)
            m_itemSize.setWidth(0);
    }
    return m_itemSize;
}

int TTabbedListBox::rowsPerPage() const {
    return std::max(1, viewport()->height() / rowHeight());
}

int TTabbedListBox::rowAtContentsY(int y) const {
    if (y < 0)
        return -1;
    const int row = y / rowHeight();
    return row < rowCount() ? row : -1;
}

void TTabbedListBox::doItemsLayout() {
    // Nothing is laid out row by row: the rows' places follow from their numbers.
    m_itemSize = QSize();
    QAbstractItemView::doItemsLayout();
}

QRect TTabbedListBox::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
        index.row() >= rowCount())
        return {};
    const QSize item = itemSize();
    // The line reaches across the list, as wide as the widest of it and the list.
    return {-horizontalOffset(), int(std::min<qint64>(qint64(index.row()) * item.height() - verticalOffset(), INT_MAX)),
            std::max(item.width(), viewport()->width()), item.height()};
}

QModelIndex TTabbedListBox::indexAt(const QPoint& point) const {
    const int row = rowAtContentsY(point.y() + verticalOffset());
    if (row < 0)
        return {};
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    return visualRect(index).contains(point) ? index : QModelIndex();
}

int TTabbedListBox::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int TTabbedListBox::verticalOffset() const {
    const int value = verticalScrollBar()->value();
    return scrollsPerItem() ? int(std::min<qint64>(qint64(value) * rowHeight(), INT_MAX)) : value;
}

void TTabbedListBox::updateGeometries() {
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    const int rows = rowCount();
    if (geometry().isEmpty() || rows <= 0) {
        horizontal->setRange(0, 0);
        vertical->setRange(0, 0);
    } else {
        const QSize item = itemSize();
        const qint64 contentsHeight = qint64(rows) * item.height();
        if (scrollsPerItem()) {
            vertical->setSingleStep(1);
            vertical->setPageStep(rowsPerPage());
            vertical->setRange(0, std::max(0, rows - rowsPerPage()));
        } else {
            vertical->setSingleStep(item.height());
            vertical->setPageStep(viewport()->height());
            vertical->setRange(0, int(std::clamp<qint64>(contentsHeight - viewport()->height(), 0, INT_MAX)));
        }
        horizontal->setSingleStep(std::max(1, averageCharWidth()) * 2);
        horizontal->setPageStep(viewport()->width());
        // With both bars shown as needed, a line that fits beside the vertical bar's room alone must not
        // show the horizontal bar, or each bar would bring the other back in turn.
        const QSize room = maximumViewportSize();
        const bool verticalShown = contentsHeight > room.height();
        const int width = room.width() - (verticalShown ? vertical->sizeHint().width() : 0);
        const bool bothAsNeeded =
            verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        horizontal->setRange(
            0, bothAsNeeded && item.width() <= width ? 0 : std::max(0, item.width() - viewport()->width()));
    }
    QAbstractItemView::updateGeometries();
}

void TTabbedListBox::scrollContentsBy(int dx, int dy) {
    QAbstractItemView::scrollContentsBy(dx, scrollsPerItem() ? dy * rowHeight() : dy);
}

void TTabbedListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!visualRect(index).isValid())
        return;
    // Rows may have come since the bars were last set.
    updateGeometries();
    const int row = index.row();
    const int height = rowHeight();
    // Where the top of the view goes, in rows or in pixels.
    const int page = scrollsPerItem() ? rowsPerPage() : viewport()->height();
    const int itemTop = scrollsPerItem() ? row : int(std::min<qint64>(qint64(row) * height, INT_MAX));
    const int itemSpan = scrollsPerItem() ? 1 : height;
    QScrollBar* bar = verticalScrollBar();
    int top = bar->value();
    switch (hint) {
    case EnsureVisible:
        if (itemTop < top)
            top = itemTop;
        else if (itemTop + itemSpan > top + page)
            top = itemTop + itemSpan - page;
        break;
    case PositionAtTop:
        top = itemTop;
        break;
    case PositionAtBottom:
        top = itemTop + itemSpan - page;
        break;
    case PositionAtCenter:
        top = itemTop - (page - itemSpan) / 2;
        break;
    }
    bar->setValue(top);
}

QModelIndex TTabbedListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = rowCount();
    auto at = [this](int row) { return model()->index(row, modelColumn(), rootIndex()); };
    const QModelIndex current = currentIndex();
    if (rows == 0)
        return {};
    if (!current.isValid())
        return at(0);
    const int row = current.row();
    const int pageRows = std::max(1, rowsPerPage() - 1);
    switch (action) {
    case MoveUp:
    case MovePrevious:
        return at(std::max(0, row - 1));
    case MoveDown:
    case MoveNext:
        return at(std::min(rows - 1, row + 1));
    case MovePageUp:
        return at(std::max(0, row - pageRows));
    case MovePageDown:
        return at(std::min(rows - 1, row + pageRows));
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(rows - 1);
    case MoveLeft:
    case MoveRight:
        break;
    }
    return current;
}

void TTabbedListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel())
        return;
    const int first = rowAtContentsY(rect.top() + verticalOffset());
    const int last = rowAtContentsY(rect.bottom() + verticalOffset());
    QItemSelection selection;
    if (first >= 0 && last >= 0)
        selection.select(model()->index(std::min(first, last), modelColumn(), rootIndex()),
                         model()->index(std::max(first, last), modelColumn(), rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion TTabbedListBox::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QRect top = visualRect(model()->index(range.top(), modelColumn(), rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), modelColumn(), rootIndex()));
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(viewport()->rect());
    }
    return region;
}

void TTabbedListBox::paintEvent(QPaintEvent* event) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const int rows = rowCount();
    if (rows == 0)
        return;
    const int height = rowHeight();
    const int offset = verticalOffset();
    const int first = std::max(0, (event->rect().top() + offset) / height);
    const int last = std::min(rows - 1, (event->rect().bottom() + offset) / height);

    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, itemEnabled);
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && current == index)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool TTabbedListBox::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    case QEvent::ToolTip: {
        // A line the list cuts shows whole in a tip; over a line in full view the list's own tip shows.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && !shownWhole(index)) {
            QToolTip::showText(help->globalPos(), wholeLineTip(index.data(Qt::DisplayRole).toString()), viewport(),
                               visualRect(index));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

bool TTabbedListBox::shownWhole(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int width = itemDelegateForIndex(index)->sizeHint(option, index).width();
    return horizontalOffset() == 0 && width <= viewport()->width() &&
           index.data(Qt::DisplayRole).toString().size() <= ShownChars;
}

void TTabbedListBox::notifyAccessibility(int type, const QModelIndex& index) {
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive() && index.isValid()) {
        // In a list the row is the item's number among the list's children.
        QAccessibleEvent event(this, QAccessible::Event(type));
        event.setChild(index.row());
        QAccessible::updateAccessibility(&event);
    }
#else
    Q_UNUSED(type);
    Q_UNUSED(index);
#endif
}

void TTabbedListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        notifyAccessibility(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void TTabbedListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    notifyAccessibility(QAccessible::SelectionAdd, selected.indexes().value(0));
    notifyAccessibility(QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

void TTabbedListBox::mousePressEvent(QMouseEvent* event) {
    // A right click opens the context menu and leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit userSelectionChanged();
}

void TTabbedListBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    const int before = selectedRow();
    QListView::keyPressEvent(event);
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
    return QListView::event(event);
}

void TTabbedListBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyTabStops();
}
