// SPDX-License-Identifier: GPL-3.0-or-later
// Stored texts of integers and booleans: any text either parses to exactly the number a plain decimal
// reader finds, or gives nothing; a parsed number written back reads as the same number.
#include "settings/settings_text.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The reference: an optional "+" or "-", then decimal digits, all of the text, within 32 bits.
std::optional<int> referenceParse(const QString& text) {
    std::string ascii;
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii += char(c.unicode());
    }
    std::string_view digits = ascii;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

void check(const QString& text) {
    const std::optional<int> parsed = SettingsText::parseInteger(text);
    if (parsed != referenceParse(text))
        std::abort();
    const std::optional<bool> flag = SettingsText::parseBool(text);
    if (flag.has_value() != parsed.has_value() || (parsed && *flag != (*parsed != 0)))
        std::abort();
    if (parsed && SettingsText::parseInteger(SettingsText::fromInteger(*parsed)) != parsed)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes as the file's UTF-8 text, and as UTF-16 code units.
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * sizeof(QChar));
    check(units);
    return 0;
}
