// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

QRect fittedInto(QRect bounds, const QRect& area) {
    bounds.setSize(bounds.size().boundedTo(area.size()));
    bounds.moveLeft(std::clamp(bounds.left(), area.left(), area.right() + 1 - bounds.width()));
    bounds.moveTop(std::clamp(bounds.top(), area.top(), area.bottom() + 1 - bounds.height()));
    return bounds;
}

} // namespace

QRect reachableBounds(int left, int top, int width, int height, const QPoint& defaultPlace) {
    // Far beyond any screen, but small enough that no sum of them overflows.
    constexpr int Far = 1000000;
    const QRect bounds(std::clamp(left, -Far, Far), std::clamp(top, -Far, Far), std::clamp(width, 1, Far),
                       std::clamp(height, 1, Far));
    const QScreen* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 shared = overlap(bounds, screen->availableGeometry());
        if (shared > bestOverlap) {
            best = screen;
            bestOverlap = shared;
        }
    }
    if (best)
        return fittedInto(bounds, best->availableGeometry());
    const QRect atDefault(defaultPlace, bounds.size());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(atDefault.topLeft()))
            return fittedInto(atDefault, screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? fittedInto(atDefault, primary->availableGeometry()) : atDefault;
}

bool windowPlacesAreKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
