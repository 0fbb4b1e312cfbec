// SPDX-License-Identifier: GPL-3.0-or-later
// FormatDateTime writes any mask of any characters without harm; text without tokens stands as written.
#include "fuzz_support.h"
#include "model/date_time_text.h"

namespace {

bool holdsNoToken(const QString& mask) {
    // Tokens are ASCII letters in either case, the two separators and the quotes.
    for (const QChar c : mask)
        if (QStringView(u"dmyhnsaDMYHNSA/:'\"").contains(c))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzInput in(data, size);
    const auto& all = fuzzSettings();
    const TFormatSettings& fs = all[in.take8() % all.size()];
    const qint64 first = QDate(1, 1, 1).toJulianDay();
    const QDate date = QDate::fromJulianDay(first + in.take32() % (QDate(9999, 12, 31).toJulianDay() - first + 1));
    const TTime time = TTime::fromUSecs(qint64(in.take32()) * 20'117 % 86'400'000'000LL);
    const QString mask = QString::fromUtf8(in.rest(), qsizetype(in.restSize()));
    const QString text = FormatDateTime(mask, date, time, fs);
    if (holdsNoToken(mask))
        FUZZ_CHECK(text == mask);
    return 0;
}
