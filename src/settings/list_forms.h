// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/format_settings.h"
#include "settings/settings_store.h"

#include <optional>

// A set of date and time forms kept in the settings (the lists' own, or those the user was told of): the
// desktop's forms, names and all, with the stored date and time forms in place of its own. Nothing when
// no complete set is stored, or one whose texts would not read back.
std::optional<TFormatSettings> readForms(const TSettingsStore& settings, const SettingsKeys::TFormKeys& keys,
                                         const TFormatSettings& desktop);
void writeForms(TSettingsStore& settings, const SettingsKeys::TFormKeys& keys, const TFormatSettings& forms);

// The process's forms: the desktop's, with the lists' date and time forms where those differ; the desktop's
// own are then read too, as forms new lines of another writer may have come in.
TFormatSettings withListForms(const TFormatSettings& desktop, const TFormatSettings& lists);
