// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_list.h"

#include <QAbstractListModel>

// The lines of a reminder list for its list control, read from the list itself: the lines are kept
// once, by the list. The model shows the list as it was at its last follow(); the page follows after
// every change, before anything can be drawn again.
class TReminderListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    TReminderListModel(const TReminderList& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    // A line as far as the list control can show it (its first TTabbedListBox::ShownChars characters).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Until first followed, the model shows no line.
    bool following() const { return m_following; }
    // Tells the views of the list's changes since the last follow, row by row when the list knows them,
    // else as the list anew.
    void follow();

private:
    const TReminderList& m_list;
    int m_rows = 0;         // the rows as the views know them
    quint64 m_revision = 0; // of the list as last followed
    bool m_following = false;
};
