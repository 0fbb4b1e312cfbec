// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the version block reader: it must never read outside the block, and every
// property must answer.
#include "model/errors.h"
#include "ui/about/version_info.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray resource(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const TVersionInfo info(resource);
        qint64 sum = qint64(info.FileVersionHigh()) + info.FileVersionLow() + info.ProductVersionHigh() +
                     info.ProductVersionLow();
        for (const QString& line : info.Keys())
            sum += info.stringValue(line.section(QLatin1Char('='), 0, 0)).size();
        sum += info.ProductName().size() + info.Comments().size() + info.LegalTrademarks().size();
        // A reader without a block has no key lines.
        if (!info.hasBlock() && !info.Keys().isEmpty())
            __builtin_trap();
        (void)sum;
    } catch (const ETickwellError&) {
        // The one error the reader raises, for a block without string information first.
    }
    return 0;
}
