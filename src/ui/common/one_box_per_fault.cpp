// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/one_box_per_fault.h"

#include <QScopeGuard>

namespace {
QStringView withoutStop(QStringView text) {
    return text.endsWith(u'.') ? text.chopped(1) : text;
}
} // namespace

void TOneBoxPerFault::showError(const QString& text) {
    const QStringView said = withoutStop(text);
    for (const QString& open : std::as_const(m_openErrors))
        for (const QStringView line : QStringView(open).split(u'\n'))
            if (withoutStop(line) == said)
                return;
    m_openErrors << text;
    const auto closed = qScopeGuard([this] { m_openErrors.removeLast(); });
    m_prompts.showError(text);
}
