// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stand-ins the main window and its pages are built over in tests and in the screenshot tool.

#include "model/date_time.h"
#include "model/reminder_list.h"
#include "support/fake_clock.h"
#include "support/folder_location.h"
#include "support/recording_platform.h"

#include <QAbstractItemView>
#include <QString>
#include <QStringList>

// The lines a list control shows, top to bottom.
inline QStringList linesShownBy(const QAbstractItemView& list) {
    QStringList lines;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        lines << list.model()->index(row, 0).data().toString();
    return lines;
}
