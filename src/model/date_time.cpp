// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include <ctime>

TDateTime localDateTimeAt(qint64 utcUSecs) {
    // Rounded to the nearest millisecond, halves up, also before 1970.
    const qint64 msecs = utcUSecs >= 0 ? (utcUSecs + 500) / 1000 : -((-utcUSecs + 499) / 1000);
    const qint64 msOfSecond = ((msecs % 1000) + 1000) % 1000;
    const time_t seconds = time_t((msecs - msOfSecond) / 1000);
    // localtime_r, unlike localtime and Qt's local time, does not look at the zone file again.
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            TTime::fromHMS(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(msOfSecond))};
}

TSystemClock::TSystemClock(const QString& zoneFile) : m_zoneFile(zoneFile) {
    tzset();
    watchZone();
}

TSystemClock::~TSystemClock() = default;

void TSystemClock::watchZone() {
    // The zone is changed by replacing the file (a link, usually) or by writing it: the folder sees the
    // one, the file the other. A watch is set up again after each change, as a replaced file drops it.
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        const auto changed = [this] {
            tzset();
            watchZone();
        };
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(), changed);
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(), changed);
    }
    const QString folder = QFileInfo(m_zoneFile).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (QFileInfo::exists(m_zoneFile) && !m_watcher->files().contains(m_zoneFile))
        m_watcher->addPath(m_zoneFile);
}

TDateTime TSystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return localDateTimeAt(qint64(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000);
}

qint64 TClock::monotonicMSecs() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
