// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/about/version_info.h"

#include <QFile>
#include <QtEndian>

// The program's own block as the build embedded it, and damaged copies of it.
namespace VersionBlocks {

inline QByteArray own() {
    QFile file(TVersionInfo::ResourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QByteArray utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

inline QByteArray withWord(QByteArray block, qsizetype offset, quint16 value) {
    qToLittleEndian(value, block.data() + offset);
    return block;
}

inline quint16 wordAt(const QByteArray& block, qsizetype offset) {
    return qFromLittleEndian<quint16>(block.constData() + offset);
}

// The first child renamed, so it is no longer the string information.
inline QByteArray withFirstChildKey(const QString& key) {
    QByteArray block = own();
    const QByteArray text = utf16(key + QChar(0));
    block.replace(98, text.size(), text);
    return block;
}

} // namespace VersionBlocks
