// SPDX-License-Identifier: GPL-3.0-or-later
// StrToTime and StrToDate read any text without harm, and every text the writers produce reads back
// as the value written.
#include "fuzz_support.h"
#include "model/date_time_text.h"
#include "model/errors.h"

namespace {

constexpr qint64 DayMicros = 86'400'000'000LL;
const qint64 FirstDay = QDate(1, 1, 1).toJulianDay();
const qint64 LastDay = QDate(9999, 12, 31).toJulianDay();

bool shortYears(const TFormatSettings& fs) {
    return !fs.shortDateFormat.contains("yyy", Qt::CaseInsensitive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzInput in(data, size);
    const auto& all = fuzzSettings();
    const TFormatSettings& fs = all[in.take8() % all.size()];
    const QDate today = QDate(1900, 1, 1).addDays(in.take32() % (201 * 366));
    const TTime time = TTime::fromUSecs(qint64(in.take32()) * 1'000'003 % DayMicros);
    qint64 day = FirstDay + qint64(in.take32()) % (LastDay - FirstDay + 1);
    if (shortYears(fs)) {
        // Two-digit years read back within the fifty-year window only.
        const qint64 first = QDate(today.year() - 50, 1, 1).toJulianDay();
        day = first + (day - FirstDay) % (QDate(today.year() + 49, 12, 31).toJulianDay() - first + 1);
    }
    const QDate date = QDate::fromJulianDay(day);

    const TTime timeBack = StrToTime(TimeToStr(time, fs), fs);
    FUZZ_CHECK(timeBack.usecs() == time.wholeSeconds() * 1'000'000LL);
    FUZZ_CHECK(StrToDate(DateToStr(date, fs), fs, today) == date);

    // Any other text: either not a time (not a date) or a value in range that writes and reads back.
    const QString text = QString::fromUtf8(in.rest(), qsizetype(in.restSize()));
    try {
        const TTime t = StrToTime(text, fs);
        FUZZ_CHECK(t.usecs() >= 0 && t.usecs() < DayMicros);
        FUZZ_CHECK(StrToTime(TimeToStr(t, fs), fs).wholeSeconds() == t.wholeSeconds());
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message().endsWith("' is not a valid time"));
    }
    try {
        const QDate d = StrToDate(text, fs, today);
        FUZZ_CHECK(d.isValid() && d.year() >= 1 && d.year() <= 9999);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message().endsWith("' is not a valid date"));
    }
    return 0;
}
