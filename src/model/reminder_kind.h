// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>

// The four kinds, in page order.
enum TReminderKind { rkOnce, rkWeekly, rkDaily, rkMonthly };

// What the when-part of a kind's lines holds, and so which field the page offers for it.
enum TWhenKind { wkDate, wkDayName, wkDayOfMonth };

// Everything that is data about a kind. What a kind does is its due test (scheduling/due_tests.cpp);
// how its page looks is the page's own row (ui/main_window/page/page_info.cpp).
struct TReminderKindInfo {
    TReminderKind kind;
    int number;               // page order plus one; setting and control names carry it ("WaveFileName2")
    const char* name;         // on the command line
    const char* listFileName; // beside the program
    TWhenKind when;
    // The alert's banner: the kind's word between blanks.
    int bannerIndent;
    const char* bannerWord; // translated where shown (context TReminderKind), as is the question below
    int bannerTrail;
    const char* removeAllConfirmation; // asked by Remove All
    int catchUpRank;                   // the start-up catch-up shows the kinds by this rank, from 0
};

inline constexpr auto ReminderKinds = std::to_array<TReminderKindInfo>({
    {
        .kind = rkOnce,
        .number = 1,
        .name = "once",
        .listFileName = "Message.lst",
        .when = wkDate,
        .bannerIndent = 20,
        .bannerWord = QT_TRANSLATE_NOOP("TReminderKind", "REMINDER"),
        .bannerTrail = 18,
        .removeAllConfirmation = QT_TRANSLATE_NOOP(
            "TReminderKind", "Are you sure that you want to remove all your Reminders from this page?"),
        .catchUpRank = 3,
    },
    {
        .kind = rkWeekly,
        .number = 2,
        .name = "weekly",
        .listFileName = "DayMessage.lst",
        .when = wkDayName,
        .bannerIndent = 18,
        .bannerWord = QT_TRANSLATE_NOOP("TReminderKind", "WEEKLY REMINDER"),
        .bannerTrail = 18,
        .removeAllConfirmation = QT_TRANSLATE_NOOP(
            "TReminderKind", "Are you sure that you want to remove all your Weekly Reminders from this page?"),
        .catchUpRank = 0,
    },
    {
        .kind = rkDaily,
        .number = 3,
        .name = "daily",
        .listFileName = "DailyMessage.lst",
        .when = wkDate,
        .bannerIndent = 18,
        .bannerWord = QT_TRANSLATE_NOOP("TReminderKind", "DAILY REMINDER"),
        .bannerTrail = 18,
        .removeAllConfirmation = QT_TRANSLATE_NOOP(
            "TReminderKind", "Are you sure that you want to remove all your Daily Reminders from this page?"),
        .catchUpRank = 1,
    },
    {
        .kind = rkMonthly,
        .number = 4,
        .name = "monthly",
        .listFileName = "MonthMessage.lst",
        .when = wkDayOfMonth,
        .bannerIndent = 18,
        .bannerWord = QT_TRANSLATE_NOOP("TReminderKind", "MONTHLY  REMINDER"),
        .bannerTrail = 14,
        .removeAllConfirmation = QT_TRANSLATE_NOOP(
            "TReminderKind", "Are you sure that you want to remove all your Monthly Reminders from this page?"),
        .catchUpRank = 2,
    },
});

inline constexpr std::size_t ReminderKindCount = ReminderKinds.size();

constexpr const TReminderKindInfo& kindInfo(TReminderKind kind) {
    return ReminderKinds[kind];
}

namespace ReminderKindDetail {
constexpr bool wellFormed() {
    std::array<bool, ReminderKindCount> ranked{};
    for (std::size_t index = 0; index < ReminderKindCount; ++index) {
        const TReminderKindInfo& info = ReminderKinds[index];
        if (info.kind != TReminderKind(index) || info.number != int(index) + 1 || !info.name || !info.listFileName ||
            !info.bannerWord || !info.removeAllConfirmation || info.catchUpRank < 0 ||
            std::size_t(info.catchUpRank) >= ReminderKindCount || ranked[info.catchUpRank])
            return false;
        ranked[info.catchUpRank] = true;
    }
    return true;
}
template <typename Order> constexpr std::array<TReminderKind, ReminderKindCount> kinds(Order position) {
    std::array<TReminderKind, ReminderKindCount> kinds{};
    for (const TReminderKindInfo& info : ReminderKinds)
        kinds[position(info)] = info.kind;
    return kinds;
}
} // namespace ReminderKindDetail
static_assert(ReminderKindDetail::wellFormed(), "one row per kind, in enum order, numbered from 1, each rank once");

// The kinds in page order, and in the order the start-up catch-up shows them.
inline constexpr std::array<TReminderKind, ReminderKindCount> AllReminderKinds =
    ReminderKindDetail::kinds([](const TReminderKindInfo& info) { return std::size_t(info.kind); });
inline constexpr std::array<TReminderKind, ReminderKindCount> CatchUpOrder =
    ReminderKindDetail::kinds([](const TReminderKindInfo& info) { return std::size_t(info.catchUpRank); });
