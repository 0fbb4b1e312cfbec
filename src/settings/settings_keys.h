// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_kind.h"

#include <QLatin1String>
#include <algorithm>
#include <array>

// Every key, section, ident and default the program reads or writes, so no name is typed twice.
// A key names the group it lives in (the store looks for it there and nowhere else), its section and ident, and
// the default read when nothing usable is stored. Where the caller's current value is the default
// (window and widget positions), `defaultValue` is the first-start value.
template <typename T> struct TSettingsKey {
    QLatin1String group;
    QLatin1String section;
    QLatin1String ident;
    T defaultValue;
};

using TIntegerKey = TSettingsKey<int>;
using TBoolKey = TSettingsKey<bool>;
using TStringKey = TSettingsKey<QLatin1String>;

namespace SettingsKeys {

// Key paths below the per-user root.
inline constexpr QLatin1String ProgramKey{"Software\\Orvanesoft\\Tickwell"};
inline constexpr QLatin1String EventsKey{"Software\\Orvanesoft\\Tickwell\\Events"};
inline constexpr QLatin1String ButtonsKey{"Software\\Orvanesoft\\Tickwell\\Buttons"};
inline constexpr QLatin1String TrayKey{"Software\\Orvanesoft\\Tickwell\\Tray"};

// Sections.
inline constexpr QLatin1String TimeSection{"Time"};
inline constexpr QLatin1String AlarmSoundSection{"Alarm Sound"};
inline constexpr QLatin1String PositionSection{"Position"};
inline constexpr QLatin1String SizeSection{"Size"};
inline constexpr QLatin1String PageSection{"Page"};
inline constexpr QLatin1String LastBootSection{"Last Boot"};
inline constexpr QLatin1String TrayIconSection{"TrayIcon"};
inline constexpr QLatin1String StartSection{"Start"};
inline constexpr QLatin1String CurrentVersionSection{"Current Version"};
inline constexpr QLatin1String ListFormsSection{"Forms"};
inline constexpr QLatin1String ToldFormsSection{"Forms Told"};

// Events: the main window, the interval and the day of the last close (the alarm sounds are per kind, below).
inline constexpr TIntegerKey Interval{EventsKey, TimeSection, QLatin1String{"Interval"}, 0};
inline constexpr TIntegerKey HourInterval{EventsKey, TimeSection, QLatin1String{"HourInterval"}, 0};
inline constexpr TIntegerKey MinuteInterval{EventsKey, TimeSection, QLatin1String{"MinuteInterval"}, 0};
// The minutes an alert box's Snooze last reminded again in (1 to 1440).
inline constexpr TIntegerKey SnoozeMinutes{EventsKey, TimeSection, QLatin1String{"SnoozeMinutes"}, 10};
inline constexpr TIntegerKey MainTop{EventsKey, PositionSection, QLatin1String{"Top"}, 114};
inline constexpr TIntegerKey MainLeft{EventsKey, PositionSection, QLatin1String{"Left"}, 67};
inline constexpr TIntegerKey MainHeight{EventsKey, SizeSection, QLatin1String{"Height"}, 506};
inline constexpr TIntegerKey MainWidth{EventsKey, SizeSection, QLatin1String{"Width"}, 775};
inline constexpr TIntegerKey ActivePage{EventsKey, PageSection, QLatin1String{"Active Page"}, 0};
// The ident starts with a blank; stored files rely on it.
inline constexpr TStringKey LastBootDate{EventsKey, LastBootSection, QLatin1String{" Date"}, QLatin1String{""}};

// Events: a set of date and time forms, one row per form, and the name of the locale they came from. "Forms"
// holds the forms the lists are written in, kept through changes of the desktop's language; "Forms Told" the
// desktop's forms the user was last told of beside them.
struct TFormKeys {
    TStringKey shortDateFormat;
    TStringKey dateSeparator;
    TStringKey longTimeFormat;
    TStringKey timeSeparator;
    TStringKey decimalSeparator;
    TStringKey amDesignator;
    TStringKey pmDesignator;
    TStringKey locale;
};
constexpr TFormKeys formKeys(QLatin1String section) {
    const auto key = [section](const char* ident) {
        return TStringKey{EventsKey, section, QLatin1String{ident}, QLatin1String{""}};
    };
    return {key("ShortDate"),
            key("DateSeparator"),
            key("LongTime"),
            key("TimeSeparator"),
            key("DecimalSeparator"),
            key("AM"),
            key("PM"),
            key("Locale")};
}
inline constexpr TFormKeys ListForms = formKeys(ListFormsSection);
inline constexpr TFormKeys ToldForms = formKeys(ToldFormsSection);

// Tray: the desktop widget and the tray icon. The widget reads "NotShowOnDeskTop" and the desktop
// toggle writes "NotShowOnDesktop"; names are compared without case, so both are one value.
inline constexpr TBoolKey NotShowOnDeskTopRead{TrayKey, TrayIconSection, QLatin1String{"NotShowOnDeskTop"}, false};
inline constexpr TBoolKey NotShowOnDesktopWritten{TrayKey, TrayIconSection, QLatin1String{"NotShowOnDesktop"}, false};
inline constexpr TBoolKey TrayShow{TrayKey, TrayIconSection, QLatin1String{"TrayShow"}, true};
// Every alert also as a desktop notification; off unless the user switches it on.
inline constexpr TBoolKey Notify{TrayKey, TrayIconSection, QLatin1String{"Notify"}, false};
inline constexpr TBoolKey StartWithWindows{TrayKey, StartSection, QLatin1String{"StartWithWindows"}, false};
inline constexpr TIntegerKey WidgetTop{TrayKey, PositionSection, QLatin1String{"Top"}, 154};
inline constexpr TIntegerKey WidgetLeft{TrayKey, PositionSection, QLatin1String{"Left"}, 430};

// The program key: where the program lives, written at every start and never read.
inline constexpr TStringKey PathName{ProgramKey, CurrentVersionSection, QLatin1String{"PathName"}, QLatin1String{""}};
// The file name "PathName" records after the executable's folder, whatever the executable is called.
inline constexpr QLatin1String PathNameFile{"Tickwell.exe"};

// A kind's keys carry its number after a fixed name: "WaveFileName2", "Play Sound2", "Button2".
namespace Detail {
template <std::size_t N> struct TNumberedNames {
    static_assert(ReminderKindCount <= 9, "one digit");
    std::array<std::array<char, N + 1>, ReminderKindCount> names{};
    constexpr explicit TNumberedNames(const char (&name)[N]) {
        for (const TReminderKindInfo& info : ReminderKinds) {
            std::copy_n(name, N - 1, names[info.kind].begin());
            names[info.kind][N - 1] = char('0' + info.number);
        }
    }
    constexpr QLatin1String operator[](TReminderKind kind) const { return QLatin1String(names[kind].data(), N); }
};
inline constexpr TNumberedNames WaveFileIdents{"WaveFileName"};
inline constexpr TNumberedNames PlaySoundSections{"Play Sound"};
inline constexpr TNumberedNames ButtonSections{"Button"};
} // namespace Detail

// Events: the kind's alarm sound and its play flag.
constexpr TStringKey WaveFileName(TReminderKind kind) {
    return {EventsKey, AlarmSoundSection, Detail::WaveFileIdents[kind], QLatin1String{""}};
}
constexpr TBoolKey PlaySound(TReminderKind kind) {
    return {EventsKey, Detail::PlaySoundSections[kind], QLatin1String{"Play"}, true};
}
// Buttons: whether the kind's page shows its button column.
constexpr TBoolKey ButtonVisible(TReminderKind kind) {
    return {ButtonsKey, Detail::ButtonSections[kind], QLatin1String{"Visible"}, true};
}

} // namespace SettingsKeys
