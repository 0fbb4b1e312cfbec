// SPDX-License-Identifier: GPL-3.0-or-later
// ParseLine is total over every text, and gives back the joined parts for every line that keeps the rules.
#include "fuzz_support.h"
#include "model/reminder_line.h"

namespace {

bool keepsTheRules(const QByteArray& timeText, const QByteArray& whenText) {
    return !timeText.contains('-') && !whenText.isEmpty() && !whenText.startsWith('-') && !whenText.endsWith('-') &&
           !whenText.contains("--");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));

    // Any text: the parts are the pieces around the first "-" and the first "--".
    const TReminderLine parts = ParseLine(line);
    const qsizetype dash = line.indexOf('-');
    const qsizetype doubleDash = line.indexOf("--");
    if (dash < 0) {
        FUZZ_CHECK(parts.TimeText == line && parts.WhenText == line && parts.MessageText == line.mid(1));
    } else if (doubleDash < 0) {
        FUZZ_CHECK(parts.TimeText + '-' + parts.WhenText == line && parts.MessageText == line.mid(1));
    } else if (doubleDash == dash) {
        FUZZ_CHECK(parts.WhenText.isEmpty() && parts.TimeText + "--" + parts.MessageText == line);
    } else {
        FUZZ_CHECK(parts.TimeText + '-' + parts.WhenText + "--" + parts.MessageText == line);
    }
    FUZZ_CHECK(!parts.TimeText.contains('-') || dash < 0);

    // The same bytes as three parts (split at the first two NUL bytes), composed and split again.
    const qsizetype first = line.indexOf('\0');
    const qsizetype second = first < 0 ? -1 : line.indexOf('\0', first + 1);
    if (second >= 0) {
        const QByteArray timeText = line.left(first);
        const QByteArray whenText = line.mid(first + 1, second - first - 1);
        const QByteArray messageText = line.mid(second + 1);
        const TReminderLine back = ParseLine(ComposeLine(timeText, whenText, messageText));
        if (keepsTheRules(timeText, whenText))
            FUZZ_CHECK(back.TimeText == timeText && back.WhenText == whenText && back.MessageText == messageText);
    }
    return 0;
}
