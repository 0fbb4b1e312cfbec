// SPDX-License-Identifier: GPL-3.0-or-later
// The list file reader takes any bytes; what it reads is written and read again unchanged.
#include "fuzz_support.h"
#include "model/reminder_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lines = parseListFile(bytes);
    qsizetype kept = 0;
    for (const QByteArray& line : lines) {
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
        kept += line.size();
    }
    // No byte is lost but the line ends.
    FUZZ_CHECK(kept == bytes.size() - bytes.count('\r') - bytes.count('\n'));
    const QByteArray written = composeListFile(lines);
    FUZZ_CHECK(parseListFile(written) == lines);
    return 0;
}
