// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_text.h"

#include <limits>

namespace SettingsText {

std::optional<int> parseInteger(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative || (!text.isEmpty() && text.front() == u'+'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    // Accumulate towards the limit of the sign so that the most negative value parses too.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : static_cast<long long>(std::numeric_limits<int>::max());
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::optional<bool> parseBool(QStringView text) {
    const std::optional<int> number = parseInteger(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

QString fromInteger(int value) {
    return QString::number(value);
}

QString fromBool(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace SettingsText
