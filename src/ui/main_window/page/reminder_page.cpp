// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a whole and what the main window asks of it. Its parts: page_layout.cpp (building),
// entry_panel.cpp, list_commands.cpp, alarm_sound.cpp.
#include "ui/main_window/page/reminder_page.h"

#include "model/date_time_text.h"
#include "model/line_moment.h"
#include "ui/controls/number_spin_box.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/page/page_info.h"
#include "ui/main_window/page/reminder_list_model.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int EntryBoxHeight = 100;

// The entry panel: the drawn height, or what a roomier style or a larger font needs.
class TEntryBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QSize sizeHint() const override { return QGroupBox::sizeHint().expandedTo(QSize(0, EntryBoxHeight)); }
    QSize minimumSizeHint() const override { return QGroupBox::minimumSizeHint().expandedTo(QSize(0, EntryBoxHeight)); }
};

} // namespace

TReminderPage::TReminderPage(TReminderKind kind, TReminderList& list, TPageState& state,
                             const TReminderPageContext& context, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_list(list), m_state(state), m_clock(context.clock),
      m_formatSettings(context.formatSettings), m_prompts(context.prompts), m_folders(context.folders),
      m_settings(context.settings) {
    const TPageInfo& info = pageInfoOf(kind);
    // The window's font, 8 points at 96 dots per inch.
    QFont pageFont = font();
    pageFont.setPixelSize(11);
    setFont(pageFont);

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto* entryBox = new TEntryBox(this);
    entryBox->setObjectName(QString::fromLatin1(info.entryBox));
    entryBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buildEntryPanel(entryBox);
    pageLayout->addWidget(entryBox);

    auto* listPanel = new QFrame(this);
    listPanel->setObjectName(QString::fromLatin1(info.listPanel));
    buildListPanel(listPanel);
    pageLayout->addWidget(listPanel, 1);

    buildContextMenu();

    // Focus order: the entry panel, the list, then the column's own order.
    QWidget* previous = m_message;
    for (QWidget* next : std::initializer_list<QWidget*>{
             m_dayField, m_datePicker, m_pickingCalendar, m_timePicker,    m_hours,       m_minutes,       m_ok,
             m_cancel,   m_test,       m_listBox,         m_btnRemove,     m_btnEdit,     m_btnSound,      m_btnClose,
             m_btnUp,    m_btnDown,    m_btnMoveTop,      m_btnMoveBottom, m_btnClearAll, m_btnHideButtons}) {
        if (next) {
            setTabOrder(previous, next);
            previous = next;
        }
    }

    // The state when the window is created.
    setLineCommandsEnabled(false);
    setMovesEnabled(false);
    for (QAction* move : {m_mnuUp, m_mnuDown, m_mnuTop, m_mnuBottom})
        move->setEnabled(true);
    m_btnClearAll->setEnabled(false);
    m_mnuRemoveAll->setEnabled(false);
    waveFileChanged();
    restoreButtonColumn(true);
    showList();
    nameForAssistiveTechnology();
}

TReminderPage::~TReminderPage() {
    // A drop-down calendar still open hides while its picker is torn down; nothing is to follow then.
    m_pickingCalendar = nullptr;
    m_dayField = nullptr;
}

void TReminderPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_listModel->following())
        showList();
    setClockText(TimeToStr(m_clock.Time(), m_formatSettings));
}

void TReminderPage::showList() {
    // A page out of sight is filled when it is first shown; once filled, it follows the list row by row.
    if (!m_listModel->following() && !isVisible())
        return;
    m_listModel->follow();
    m_listBox->setCurrentRow(-1);
}

void TReminderPage::updateRemoveAllEnabled() {
    const bool any = m_list.Count() > 0;
    m_btnClearAll->setEnabled(any);
    m_mnuRemoveAll->setEnabled(any);
}

void TReminderPage::resetPickers(const QDate& today, const TTime& now) {
    setEntryDate(today);
    m_timePicker->setTime(now.toQTime());
}

void TReminderPage::setEntryDate(const QDate& date) {
    (m_datePicker ? m_datePicker : m_pickingCalendar)->setDate(date);
}

void TReminderPage::setDayField(const QString& text) {
    if (m_dayField)
        m_dayField->setEditText(dayForField(m_kind, text));
}

void TReminderPage::setDayFieldTo(const QDate& date) {
    if (m_dayField)
        setDayField(kindInfo(m_kind).when == wkDayName ? dayName(date) : dayOfMonthText(date));
}

void TReminderPage::focusMessage() {
    m_message->setFocus();
}

void TReminderPage::setClockText(const QString& text) {
    m_clockText->setText(text);
}
