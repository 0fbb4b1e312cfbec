// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_kind.h"

#include <array>

// What the entry panel's operations leave behind among the page's commands.
enum TStateChange : char { scKeep, scOn, scOff, scOnIfSelected };
struct TEntryStates {
    TStateChange removeAll;    // "Remove &All" button and menu item
    TStateChange removeButton; // "&Remove Message "
    TStateChange editDelete;   // "&Edit Message", "Delete Message", "Edit Message"
    TStateChange moves;        // the four move buttons and menu items
    TStateChange cancel;       // the Cancel button
};
// Edit leaves the same on every page.
inline constexpr TEntryStates EditStates{scKeep, scOff, scOff, scOff, scOn};

// A page-switching item of the context menu.
struct TSwitchItem {
    const char* name;
    const char* caption;
    TReminderKind page;
};

// A kind's page as the interface has it: names, captions and sizes, and the small ways its operations
// differ from the other pages'. Names of the line commands follow one pattern (btnRemove, btnRemove2 ...;
// DeleteMessage1 ...), so only the irregular ones stand here.
struct TPageInfo {
    const char* tabSheet;
    const char* caption; // the tab's
    const char* entryBox;
    const char* listPanel;
    const char* header;
    const char* firstSectionText;
    int firstSectionWidth;
    bool firstSectionDraggable; // between 120 and 200 pixels
    int messageIndent;          // blanks before "Message" in the second section
    const char* listControl;
    const char* menu;
    int buttonColumnWidth;
    const char* buttonSuffix; // "" on the first page, then "2", "3", "4"
    const char* messageField;
    const char* whenField;
    const char* whenLabel;
    const char* pickingCalendar; // the pages with a day field only
    const char* timePicker;
    const char* clockText;
    const char* okButton;
    const char* cancelButton;
    const char* testButton;
    const char* soundButton;
    const char* closeButton;
    const char* alarmSoundItemCaption;
    const char* closeItemCaption;
    // Context-menu separators, top to bottom.
    std::array<const char*, 4> separators;
    // The menu's items for the other pages, in page order.
    std::array<TSwitchItem, ReminderKindCount - 1> switchItems;
    TEntryStates addStates;
    TEntryStates cancelStates;
    // Cancel sets the day field to the picking calendar's day, else to today's.
    bool cancelDayFromCalendar;
};

const TPageInfo& pageInfoOf(TReminderKind kind);
