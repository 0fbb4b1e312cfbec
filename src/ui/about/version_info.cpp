// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/version_info.h"

#include "model/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace {

// Fixed places of the standard layout, counted from the block's start.
constexpr qsizetype BlockKeyAt = 6;
constexpr qsizetype FirstChildKeyAt = 98;
constexpr qsizetype TableLengthAt = 128;
constexpr qsizetype FirstEntryAt = 152;
constexpr qsizetype EntryKeyAt = 6;

qsizetype alignTo4(qsizetype offset) {
    return (offset + 3) & ~qsizetype(3);
}

quint16 wordAt(const QByteArray& block, qsizetype offset) {
    return qFromLittleEndian<quint16>(block.constData() + offset);
}

// The zero-terminated UTF-16 text at `offset`, or nothing when the block ends before its zero.
// `end` receives the offset just after the zero.
std::optional<QString> textAt(const QByteArray& block, qsizetype offset, qsizetype* end = nullptr) {
    QString text;
    for (qsizetype at = offset; at >= 0 && at + 2 <= block.size(); at += 2) {
        const quint16 unit = wordAt(block, at);
        if (unit == 0) {
            if (end)
                *end = at + 2;
            return text;
        }
        text.append(QChar(unit));
    }
    return std::nullopt;
}

bool textIs(const QByteArray& block, qsizetype offset, QStringView expected) {
    const std::optional<QString> text = textAt(block, offset);
    return text && *text == expected;
}

// The program's own block; empty when the build did not embed one, which reads as no block.
QByteArray embeddedBlock() {
    QFile resource(TVersionInfo::ResourcePath);
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

} // namespace

TVersionInfo::TVersionInfo(QObject* owner) : TVersionInfo(embeddedBlock(), owner) {}

TVersionInfo::TVersionInfo(const QByteArray& resource, QObject* owner) : QObject(owner) {
    if (QCoreApplication::instance())
        m_executableFileName = QCoreApplication::applicationFilePath();
    load(resource);
}

void TVersionInfo::load(const QByteArray& resource) {
    m_block.reset();
    m_keys.clear();
    if (!textIs(resource, BlockKeyAt, u"VS_VERSION_INFO"))
        return;
    // Kept only if parsing accepts it, which needs the string information beyond the fixed
    // information: so the version numbers always lie inside the block.
    m_block = resource;
    parse();
}

void TVersionInfo::parse() {
    const QByteArray& block = *m_block;
    if (!textIs(block, FirstChildKeyAt, u"StringFileInfo"))
        throw ETickwellError(QCoreApplication::translate("TErrors", "Unrecognised version block"));

    // A table that runs past the block's end, or an entry that cannot be read within it, makes the
    // whole block unreadable: it then reads as no block rather than as part of one.
    const auto unreadable = [this] {
        m_block.reset();
        m_keys.clear();
    };
    if (block.size() < TableLengthAt + 2)
        return unreadable();
    const qsizetype tableEnd = TableLengthAt + wordAt(block, TableLengthAt);
    if (tableEnd > block.size())
        return unreadable();
    for (qsizetype entry = FirstEntryAt; entry < tableEnd;) {
        qsizetype keyEnd = 0;
        const std::optional<QString> key = textAt(block, entry + EntryKeyAt, &keyEnd);
        const std::optional<QString> value = key ? textAt(block, alignTo4(keyEnd)) : std::nullopt;
        if (!value)
            return unreadable();
        m_keys.append(*key + QLatin1Char('=') + *value);
        const qsizetype next = alignTo4(entry + wordAt(block, entry));
        // A zero length would name the same entry again, for ever.
        if (next <= entry)
            return unreadable();
        entry = next;
    }
}

QString TVersionInfo::stringValue(const QString& key) const {
    if (!m_block)
        return NotAvailable;
    for (const QString& line : m_keys) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (QStringView(line).left(eq) == key)
            return line.mid(eq + 1);
    }
    return {};
}

qint32 TVersionInfo::fixedWord(qsizetype offset) const {
    if (!m_block)
        return -1;
    return qFromLittleEndian<qint32>(m_block->constData() + offset);
}
