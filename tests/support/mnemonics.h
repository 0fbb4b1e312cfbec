// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QStringList>

// The mnemonics that more than one item of the menu (as it stands now) answers to, each as
// "X: caption, caption"; empty when every key opens one item. Qt finds the key as the text's "&X".
inline QStringList sharedMnemonics(const QMenu& menu) {
    QMap<QString, QStringList> byKey;
    for (const QAction* action : menu.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!action->isSeparator() && !key.isEmpty())
            byKey[key.toString()] << action->text();
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it->size() > 1)
            shared << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return shared;
}
