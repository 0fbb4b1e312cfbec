// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// How integers and booleans are kept as text in the settings file.
namespace SettingsText {
// A decimal integer: an optional sign and one or more ASCII digits, nothing else, within 32 bits.
std::optional<int> parseInteger(QStringView text);
// The integer read as a boolean: any number but 0 is true; nullopt when the text is not a number.
std::optional<bool> parseBool(QStringView text);
QString fromInteger(int value);
// "1" or "0".
QString fromBool(bool value);
} // namespace SettingsText
