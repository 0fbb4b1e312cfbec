// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QStringList>

// The mnemonics that more than one of the texts answers to, each as "X: caption, caption"; empty when every
// key reaches one text. Qt finds the key as the text's "&X".
inline QStringList sharedMnemonics(const QStringList& texts) {
    QMap<QString, QStringList> byKey;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key.toString()] << text;
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it->size() > 1)
            shared << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return shared;
}

// Those of the menu's items, as it stands now.
inline QStringList sharedMnemonics(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return sharedMnemonics(texts);
}
