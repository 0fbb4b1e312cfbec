// SPDX-License-Identifier: GPL-3.0-or-later
// The entry panel's operations: OK (Add), "&Edit Message" (Edit) and Cancel.
#include "ui/main_window/page/reminder_page.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/line_moment.h"
#include "model/reminder_line.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/page/page_info.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <utility>

QString TReminderPage::whenText() const {
    if (m_dayField) {
        // A day's name or the last day in the user's language is written as the lists keep it.
        const QString typed = dayForList(m_kind, m_dayField->currentText());
        // The last day, typed in any case, is written as the list shows it; other days stay as typed.
        const qint32 day = readWhen(m_kind, typed, m_formatSettings, m_clock.Date());
        return day == TLineMoment::LastDayOfMonth ? writeWhen(m_kind, day, m_formatSettings) : typed;
    }
    return DateToStr(m_datePicker->date(), m_formatSettings);
}

void TReminderPage::resetEntryFields() {
    m_message->clear();
    const TDateTime now = m_clock.Now();
    resetPickers(now.date, now.time);
}

void TReminderPage::Add() {
    const QString message = m_message->text();
    const TEditedMessage edited = std::exchange(m_editedMessage, {});
    std::optional<QByteArray> added;
    // A line under edit is replaced by this one; the edit ends with the save, which needs to know it.
    const bool replacesEdit = !message.isEmpty() && m_list.editOpen();
    if (!message.isEmpty()) {
        // A message left as Edit showed it keeps its bytes, whatever text they would not read back as.
        const QByteArray messageText = message == edited.shown ? edited.bytes : toListText(message);
        const QByteArray line =
            ComposeLine(toListText(TimeToStr(TTime::fromQTime(m_timePicker->time()), m_formatSettings)),
                        toListText(whenText()), messageText);
        m_list.Add(line);
        added = line;
        showList();
        m_listBox->setCurrentRow(m_list.Count() - 1);
    }
    bool readAnew = false;
    try {
        readAnew = replacesEdit ? saveReplacingEdit(m_list, *added) : saveAdded(m_list, added);
    } catch (const EFBusyError&) {
        // Nothing was written: the line leaves the list again, and the fields keep what was typed, to be
        // tried again.
        if (added && m_list.Count() > 0 && m_list.line(m_list.Count() - 1) == *added)
            m_list.Delete(m_list.Count() - 1);
        showList();
        m_editedMessage = edited;
        throw;
    } catch (...) {
        resetEntryFields();
        throw;
    }
    resetEntryFields();
    if (readAnew) {
        // Read anew, as it was changed outside, and the line added to what the file holds now.
        showList();
        if (added)
            m_listBox->setCurrentRow(m_list.Count() - 1);
    }
    applyEntryStates(TEntryOperation::eoAdd);
    m_message->setFocus();
    setDayFieldTo(m_clock.Date());
    tellNotes();
}

void TReminderPage::Edit() {
    const int position = m_listBox->selectedRow();
    if (position >= 0) {
        const TReminderLine line = ParseLine(m_list.line(position));
        m_editedMessage = {fromListText(line.MessageText), line.MessageText};
        m_message->setText(m_editedMessage.shown);
        // Read in every form a line may be in, as the checks read it.
        const QString timeText = fromListText(line.TimeText);
        const std::optional<TTime> time = readLineTime(timeText, m_formatSettings);
        if (!time)
            throw EConvertError(QCoreApplication::translate("TErrors", "'%1' is not a valid time").arg(timeText));
        m_timePicker->setTime(time->toQTime());
        if (m_datePicker) {
            const QDate today = m_clock.Date();
            // A date that does not read back shows today, without a message.
            m_datePicker->setDate(readLineDate(fromListText(line.WhenText), m_formatSettings, today).value_or(today));
        } else {
            setDayField(fromListText(line.WhenText));
        }
        m_list.takeOutForEdit(position);
        showList();
    }
    applyEntryStates(TEntryOperation::eoEdit);
}

void TReminderPage::Cancel() {
    if (m_dayField)
        setDayFieldTo(pageInfoOf(m_kind).cancelDayFromCalendar ? m_pickingCalendar->date() : m_clock.Date());
    // The edit ends first so the file is read back whole, the held line at its place included; a read
    // that fails keeps the lines in memory, that line among them.
    m_editedMessage = {};
    m_list.putBackHeldLine();
    const auto cancelled = [this] {
        showList();
        resetEntryFields();
        applyEntryStates(TEntryOperation::eoCancel);
    };
    try {
        m_list.load();
    } catch (...) {
        cancelled();
        throw;
    }
    cancelled();
    tellNotes();
}

void TReminderPage::tellNotes() {
    // Told as errors are, once the operation is done.
    if (const QStringList notes = m_list.takeNotes(); !notes.isEmpty())
        throw ETickwellError(notes.join(QLatin1Char('\n')));
}

void TReminderPage::pickingCalendarClosed() {
    if (!m_pickingCalendar)
        return;
    setDayFieldTo(m_pickingCalendar->date());
}

void TReminderPage::applyEntryStates(TEntryOperation operation) {
    const TPageInfo& info = pageInfoOf(m_kind);
    const TEntryStates& states = operation == TEntryOperation::eoAdd    ? info.addStates
                                 : operation == TEntryOperation::eoEdit ? EditStates
                                                                        : info.cancelStates;
    auto apply = [this](TStateChange change, std::initializer_list<QObject*> controls) {
        if (change == scKeep)
            return;
        const bool on = change == scOn || (change == scOnIfSelected && m_listBox->selectedRow() >= 0);
        for (QObject* control : controls) {
            if (auto* widget = qobject_cast<QWidget*>(control))
                widget->setEnabled(on);
            else if (auto* action = qobject_cast<QAction*>(control))
                action->setEnabled(on);
        }
    };
    apply(states.removeAll, {m_btnClearAll, m_mnuRemoveAll});
    apply(states.removeButton, {m_btnRemove});
    apply(states.editDelete, {m_btnEdit, m_mnuDelete, m_mnuEdit});
    apply(states.moves, {m_btnUp, m_btnDown, m_btnMoveTop, m_btnMoveBottom, m_mnuUp, m_mnuDown, m_mnuTop, m_mnuBottom});
    apply(states.cancel, {m_cancel});
}
