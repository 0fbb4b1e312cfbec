// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_keys.h"

// A key's value as the text it is stored as, whatever its type: to see what is in the file, or to put in
// a text its type would never write. Reads as `fallback` when nothing is stored.
template <typename T> TStringKey asStoredText(const TSettingsKey<T>& key, QLatin1String fallback = {}) {
    return {key.group, key.section, key.ident, fallback};
}
