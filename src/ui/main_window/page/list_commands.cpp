// SPDX-License-Identifier: GPL-3.0-or-later
// The list commands of the button column and the context menu, and the column's hiding and showing.
#include "ui/main_window/page/reminder_page.h"

#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/common/error_box.h"
#include "ui/common/user_prompts.h"
#include "ui/controls/tabbed_list_box.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Remove All asks through the page's prompts.
class TPromptConfirmation final : public TConfirmation {
public:
    TPromptConfirmation(TUserPrompts& prompts, QWidget* parent) : m_prompts(prompts), m_parent(parent) {}
    bool confirm(const QString& question) override { return m_prompts.confirm(question, m_parent); }

private:
    TUserPrompts& m_prompts;
    QWidget* m_parent;
};

} // namespace

void TReminderPage::setLineCommandsEnabled(bool enabled) {
    for (QWidget* button : {static_cast<QWidget*>(m_btnRemove), static_cast<QWidget*>(m_btnEdit)})
        button->setEnabled(enabled);
    m_mnuDelete->setEnabled(enabled);
    m_mnuEdit->setEnabled(enabled);
    setMovesEnabled(enabled);
}

void TReminderPage::setMovesEnabled(bool enabled) {
    for (QPushButton* button : {m_btnUp, m_btnDown, m_btnMoveTop, m_btnMoveBottom})
        button->setEnabled(enabled);
    for (QAction* action : {m_mnuUp, m_mnuDown, m_mnuTop, m_mnuBottom})
        action->setEnabled(enabled);
}

void TReminderPage::selectionChanged() {
    setLineCommandsEnabled(m_message->text().isEmpty());
}

void TReminderPage::listKeyDown(int key) {
    // The Delete key removes the selected line whatever the state of the button; a failed write is
    // reported like the button's.
    if (key == Qt::Key_Delete)
        runGuarded(m_prompts, [this] { Remove(); });
}

void TReminderPage::runLineCommand(bool (*command)(TReminderList&, int)) {
    const int position = m_listBox->selectedRow();
    if (position < 0)
        return;
    bool changed = false;
    try {
        changed = command(m_list, position);
    } catch (...) {
        // The change stays in the list and reaches the file with its next good write.
        showList();
        setLineCommandsEnabled(false);
        throw;
    }
    if (changed) {
        showList();
        setLineCommandsEnabled(false);
    }
}

void TReminderPage::Remove() {
    runLineCommand(&removeLine);
}

void TReminderPage::MoveUp() {
    runLineCommand(&moveLineUp);
}

void TReminderPage::MoveDown() {
    runLineCommand(&moveLineDown);
}

void TReminderPage::MoveToTop() {
    runLineCommand(&moveLineToTop);
}

void TReminderPage::MoveToBottom() {
    runLineCommand(&moveLineToBottom);
}

void TReminderPage::RemoveAll() {
    TPromptConfirmation confirmation(m_prompts, this);
    bool removed = false;
    try {
        removed = removeAllLines(m_list, confirmation);
    } catch (...) {
        showList();
        throw;
    }
    showList();
    if (removed)
        m_btnClearAll->setEnabled(false);
}

void TReminderPage::setButtonColumn(bool visible, bool store) {
    m_buttonColumn->setVisible(visible);
    // The items follow the column before the write, so a failed write cannot leave the column hidden
    // with "Show Buttons" disabled.
    m_mnuShowButtons->setEnabled(!visible);
    m_mnuHideButtons->setEnabled(visible);
    if (store)
        m_settings.write(SettingsKeys::ButtonVisible(m_kind), visible);
}

void TReminderPage::HideButtons() {
    setButtonColumn(false, true);
}

void TReminderPage::ShowButtons() {
    setButtonColumn(true, true);
}

void TReminderPage::restoreButtonColumn(bool visible) {
    setButtonColumn(visible, false);
}
