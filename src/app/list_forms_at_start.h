// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"

#include <QDate>
#include <functional>
#include <optional>

class TSettingsStore;
class TUserPrompts;

// The forms every writer of this run writes new lines in: the desktop's forms with the lists' date and time
// forms as the settings keep them, the desktop's own then read too. With none kept: the desktop's.
TFormatSettings formsOfTheLists(const TSettingsStore& settings);
// Without settings: the desktop's forms.
TFormatSettings formsOfTheLists(std::nullopt_t);
// With no forms of the lists kept yet (a first start, an install from before they were kept), the desktop's
// become theirs, so lines written so far read as they always have. Throws ESettingsError when the write fails.
void rememberListForms(TSettingsStore& settings);

// Started under another language than the lists are written in: tells the user once for the pair of forms
// which forms the lists use and offers to write them in the desktop's. A Yes rewrites every list and saves
// it; when all are saved the desktop's forms become the lists' and `converted` is called. A list that
// cannot be saved keeps its lines and the old forms stay the lists' (the question comes again at the next
// start); the user is told.
void offerListFormsConversion(TUserPrompts& prompts, TSettingsStore& settings,
                              const std::function<TReminderList&(TReminderKind)>& lists, const TFormatSettings& current,
                              const QDate& today, const std::function<void()>& converted);
