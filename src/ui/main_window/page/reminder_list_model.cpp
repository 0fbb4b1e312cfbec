// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/page/reminder_list_model.h"

#include "model/reminder_line.h"
#include "ui/controls/tabbed_list_box.h"

TReminderListModel::TReminderListModel(const TReminderList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {}

int TReminderListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant TReminderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_list.Count() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    // Only what the control can show is converted: a line of many megabytes would be read whole at every
    // paint. No character takes more than four bytes.
    constexpr qsizetype shownBytes = 4 * TTabbedListBox::ShownChars;
    const QByteArray& line = m_list.line(index.row());
    return fromListText(line.size() > shownBytes ? QByteArray::fromRawData(line.constData(), shownBytes) : line);
}

void TReminderListModel::follow() {
    const auto changes = m_following ? m_list.changesSince(m_revision) : std::nullopt;
    if (changes) {
        for (const TReminderList::TLineChange& change : *changes) {
            switch (change.type) {
            case TReminderList::TLineChange::Inserted:
                beginInsertRows({}, change.row, change.row);
                ++m_rows;
                endInsertRows();
                break;
            case TReminderList::TLineChange::Removed:
                beginRemoveRows({}, change.row, change.row);
                --m_rows;
                endRemoveRows();
                break;
            case TReminderList::TLineChange::Moved:
                // Qt names the row before which the moved one lands, counted before the move.
                if (beginMoveRows({}, change.row, change.row, {}, change.to > change.row ? change.to + 1 : change.to))
                    endMoveRows();
                break;
            }
        }
    }
    if (!changes) {
        beginResetModel();
        m_rows = m_list.Count();
        endResetModel();
    }
    m_revision = m_list.revision();
    m_following = true;
}
