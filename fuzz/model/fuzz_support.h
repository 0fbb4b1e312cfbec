// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/format_settings.h"

#include <QLocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// The settings the texts are written and read under: the examples, hand-made variants and a few real
// locales (day-first, year-first, designator first, dots as time separator, decimal comma).
inline const std::vector<TFormatSettings>& fuzzSettings() {
    static const std::vector<TFormatSettings> all = [] {
        std::vector<TFormatSettings> v{TFormatSettings::example(), TFormatSettings::fallback()};
        TFormatSettings dots = TFormatSettings::example();
        dots.shortDateFormat = "dd/mm/yy";
        dots.dateSeparator = u'.';
        dots.timeSeparator = u'.';
        dots.decimalSeparator = u',';
        dots.timeAMString = "vorm.";
        dots.timePMString = "nachm.";
        dots.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, true, false);
        v.push_back(dots);
        TFormatSettings iso = TFormatSettings::example();
        iso.shortDateFormat = "yyyy/mm/dd";
        iso.dateSeparator = u'-';
        iso.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, true, true);
        v.push_back(iso);
        for (const char* name : {"en_US", "de_DE", "fi_FI", "ko_KR", "ja_JP", "hu_HU", "es_ES", "en_GB"})
            v.push_back(TFormatSettings::fromLocale(QLocale(name)));
        return v;
    }();
    return all;
}

// Reads fuzz input from the front, giving zeros once it runs out.
class TFuzzInput {
public:
    TFuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint32_t take32() {
        uint32_t value = 0;
        const size_t n = m_size < 4 ? m_size : 4;
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }
    uint8_t take8() {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }
    const char* rest() const { return reinterpret_cast<const char*>(m_data); }
    size_t restSize() const { return m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
};

// A property that does not hold ends the run as a finding.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            std::abort();                                                                                              \
    } while (false)
