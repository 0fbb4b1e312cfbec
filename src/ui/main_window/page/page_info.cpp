// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/page/page_info.h"

#include <QtGlobal>

namespace {

constexpr TEntryStates AddStates{scOn, scOn, scOn, scOn, scKeep};
constexpr TEntryStates AddMonthlyStates{scOn, scOnIfSelected, scOn, scOn, scKeep};
constexpr TEntryStates CancelKeepMovesStates{scKeep, scOff, scOff, scKeep, scKeep};
constexpr TEntryStates CancelStates{scKeep, scOff, scOff, scOff, scKeep};

// The captions are translated where they are shown (context TReminderPage).
constexpr auto PageInfo = std::to_array<TPageInfo>({
    {
        .tabSheet = "tbsReminder",
        //: The tab of the one-time reminders, and the item of the other pages' menus that opens it.
        .caption = QT_TRANSLATE_NOOP("TReminderPage", "Reminder"),
        .entryBox = "grpbEvent",
        .listPanel = "pnlReminder",
        .header = "HeaderControl1",
        //: The list's header over its first column, the time and the day or date; "&" is "and", no mnemonic.
        .firstSectionText = QT_TRANSLATE_NOOP("TReminderPage", "   Time  &  Date"),
        .firstSectionWidth = 170,
        .firstSectionDraggable = false,
        .messageIndent = 0,
        .listControl = "TabbedList1",
        .menu = "pmnuViewEvents",
        .buttonColumnWidth = 97,
        .buttonSuffix = "",
        .messageField = "editRemind",
        .whenField = "DTPEvents",
        .whenLabel = QT_TRANSLATE_NOOP("TReminderPage", "Reminder Date"),
        .pickingCalendar = nullptr,
        .timePicker = "DTPTime",
        .clockText = "stxtRemind",
        .okButton = "btnOK",
        .cancelButton = "btnCancel",
        .testButton = "btnTest",
        .soundButton = "btnSound",
        .closeButton = "btnHide",
        .alarmSoundItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Alarm &Sound"),
        .closeItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "&Close"),
        .separators = {"N1", "N6", "N2", "N7"},
        .switchItems = {{{"WeeklyReminder2", QT_TRANSLATE_NOOP("TReminderPage", "Weekly Reminder"), rkWeekly},
                         {"DailyReminder1", QT_TRANSLATE_NOOP("TReminderPage", "Daily Reminder"), rkDaily},
                         {"MonthlyReminder1", QT_TRANSLATE_NOOP("TReminderPage", "Monthly Reminder"), rkMonthly}}},
        .addStates = AddStates,
        .cancelStates = CancelKeepMovesStates,
        .cancelDayFromCalendar = false,
    },
    {
        .tabSheet = "tbsWeekReminder",
        .caption = QT_TRANSLATE_NOOP("TReminderPage", "Weekly Reminder"),
        .entryBox = "GroupBox2",
        .listPanel = "Panel6",
        .header = "HeaderControl3",
        //: The list's header over its first column, the time and the day or date; "&" is "and", no mnemonic.
        .firstSectionText = QT_TRANSLATE_NOOP("TReminderPage", "Time  &  Day"),
        .firstSectionWidth = 140,
        .firstSectionDraggable = false,
        .messageIndent = 44,
        .listControl = "TabbedList2",
        .menu = "pmnuViewEvents2",
        .buttonColumnWidth = 97,
        .buttonSuffix = "2",
        .messageField = "editWeekRemind",
        .whenField = "cbDay",
        .whenLabel = QT_TRANSLATE_NOOP("TReminderPage", "Day Of Week"),
        .pickingCalendar = "DTPWeekEvents",
        .timePicker = "DTPDayTime",
        .clockText = "stxtWeek",
        .okButton = "btnDayOK",
        .cancelButton = "btnDayCancel",
        .testButton = "btnDayTest",
        .soundButton = "Button3",
        .closeButton = "btnHide2",
        .alarmSoundItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Alarm Sound"),
        .closeItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Close"),
        .separators = {"MenuItem2", "N5", "MenuItem5", "N8"},
        .switchItems = {{{"Reminder2", QT_TRANSLATE_NOOP("TReminderPage", "&Reminder"), rkOnce},
                         {"DailyReminder2", QT_TRANSLATE_NOOP("TReminderPage", "&Daily Reminder"), rkDaily},
                         {"MonthlyReminder2", QT_TRANSLATE_NOOP("TReminderPage", "Monthly Reminder"), rkMonthly}}},
        .addStates = AddStates,
        .cancelStates = CancelStates,
        .cancelDayFromCalendar = false,
    },
    {
        .tabSheet = "tbsDailyReminder",
        .caption = QT_TRANSLATE_NOOP("TReminderPage", "Daily Reminder"),
        .entryBox = "GroupBox1",
        .listPanel = "Panel8",
        .header = "HeaderControl2",
        //: The list's header over its first column, the time and the day or date; "&" is "and", no mnemonic.
        .firstSectionText = QT_TRANSLATE_NOOP("TReminderPage", "Time  &  Beginning Date"),
        .firstSectionWidth = 170,
        .firstSectionDraggable = true,
        .messageIndent = 0,
        .listControl = "TabbedList3",
        .menu = "pmnuViewEvents3",
        .buttonColumnWidth = 97,
        .buttonSuffix = "3",
        .messageField = "editDailyRemind",
        .whenField = "DTPDailyEvents",
        .whenLabel = QT_TRANSLATE_NOOP("TReminderPage", " Beginning Reminder Date"),
        .pickingCalendar = nullptr,
        .timePicker = "DTPDailyTime",
        .clockText = "stxtDaily",
        .okButton = "btnDailyOK",
        .cancelButton = "btnDailyCancel",
        .testButton = "btnDailyTest",
        .soundButton = "btnSound3",
        .closeButton = "btnHide3",
        .alarmSoundItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Alarm Sound"),
        .closeItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Close"),
        .separators = {"MenuItem3", "N4", "MenuItem7", "N9"},
        .switchItems = {{{"Reminder3", QT_TRANSLATE_NOOP("TReminderPage", "Reminder"), rkOnce},
                         {"WeeklyReminder1", QT_TRANSLATE_NOOP("TReminderPage", "Weekly Reminder"), rkWeekly},
                         {"MonthlyReminder3", QT_TRANSLATE_NOOP("TReminderPage", "Monthly Reminder"), rkMonthly}}},
        .addStates = AddStates,
        .cancelStates = CancelStates,
        .cancelDayFromCalendar = false,
    },
    {
        .tabSheet = "tbsMonth",
        .caption = QT_TRANSLATE_NOOP("TReminderPage", "Monthly Reminder"),
        .entryBox = "GroupBox3",
        .listPanel = "Panel10",
        .header = "HeaderControl4",
        //: The list's header over its first column, the time and the day or date; "&" is "and", no mnemonic.
        .firstSectionText = QT_TRANSLATE_NOOP("TReminderPage", "Time & Month Day"),
        .firstSectionWidth = 108,
        .firstSectionDraggable = false,
        .messageIndent = 44,
        .listControl = "TabbedList4",
        .menu = "pmuMonth",
        .buttonColumnWidth = 98,
        .buttonSuffix = "4",
        .messageField = "editMonthRemind",
        .whenField = "cbDays",
        .whenLabel = QT_TRANSLATE_NOOP("TReminderPage", "Day Of Month "),
        .pickingCalendar = "DTPMonthEvents",
        .timePicker = "DTPMonthTime",
        .clockText = "stxtMonth",
        .okButton = "btnMonthOK",
        .cancelButton = "btnMonthCancel",
        .testButton = "btnMonthTest",
        .soundButton = "btnMonthSound",
        .closeButton = "btnMonthHide",
        .alarmSoundItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Alarm Sound"),
        .closeItemCaption = QT_TRANSLATE_NOOP("TReminderPage", "Close"),
        .separators = {"MenuItem1", "N3", "MenuItem8", "N10"},
        .switchItems = {{{"Reminder1", QT_TRANSLATE_NOOP("TReminderPage", "Reminder"), rkOnce},
                         {"WeeklyReminder3", QT_TRANSLATE_NOOP("TReminderPage", "Weekly Reminder"), rkWeekly},
                         {"DailyReminder3", QT_TRANSLATE_NOOP("TReminderPage", "Daily Reminder"), rkDaily}}},
        .addStates = AddMonthlyStates,
        .cancelStates = CancelKeepMovesStates,
        .cancelDayFromCalendar = true,
    },
});

constexpr bool wellFormed() {
    if (PageInfo.size() != ReminderKindCount)
        return false;
    for (std::size_t index = 0; index < ReminderKindCount; ++index) {
        const TPageInfo& info = PageInfo[index];
        const bool hasDayField = kindInfo(TReminderKind(index)).when != wkDate;
        if (!info.tabSheet || !info.caption || !info.listControl || !info.messageField || !info.okButton ||
            bool(info.pickingCalendar) != hasDayField)
            return false;
        for (const TSwitchItem& item : info.switchItems)
            if (!item.name || item.page == TReminderKind(index))
                return false;
    }
    return true;
}
static_assert(wellFormed(), "one page row per kind, with the day field's controls where the kind has one");

} // namespace

const TPageInfo& pageInfoOf(TReminderKind kind) {
    return PageInfo[kind];
}
