// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the program's version block in the standard VS_VERSIONINFO layout, since
// Linux executables carry no version resource. The version reader reads the block back at its fixed
// offsets, so the layout here must stay the standard one.
//
// make_version_block <output> <file version a.b.c.d> <product version a.b.c.d> <Key=Value>...
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

enum : quint16 { BinaryValue = 0, TextValue = 1 };

struct TNode {
    QString key;
    QByteArray value;
    quint16 valueLength = 0; // bytes for a binary value, UTF-16 units (with the zero) for a text
    quint16 type = TextValue;
    std::vector<TNode> children;
};

void putWord(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putDword(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putText(QByteArray& out, const QString& text) {
    for (const QChar c : text)
        putWord(out, c.unicode());
    putWord(out, 0);
}

void padTo4(QByteArray& out) {
    while (out.size() % 4 != 0)
        out.append('\0');
}

// Every node starts on a multiple of 4 from the block's start, so padding within a node's own bytes
// is padding relative to the block. The length word leaves out the padding after the node; main()
// checks that the whole block fits in one, so every node's length does.
QByteArray serialize(const TNode& node) {
    QByteArray out;
    putWord(out, 0);
    putWord(out, node.valueLength);
    putWord(out, node.type);
    putText(out, node.key);
    padTo4(out);
    out.append(node.value);
    for (const TNode& child : node.children) {
        padTo4(out);
        out.append(serialize(child));
    }
    qToLittleEndian(static_cast<quint16>(out.size()), out.data());
    return out;
}

bool parseVersion(const QString& text, quint32& high, quint32& low) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint16 words[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        words[i] = parts[i].toUShort(&ok);
        if (!ok)
            return false;
    }
    high = (quint32(words[0]) << 16) | words[1];
    low = (quint32(words[2]) << 16) | words[3];
    return true;
}

TNode textEntry(const QString& key, const QString& value) {
    TNode entry;
    entry.key = key;
    // The terminating zero is written also for an empty value: the reader expects a text there.
    putText(entry.value, value);
    entry.valueLength = static_cast<quint16>(value.size() + 1);
    return entry;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <output> <file version> <product version> [Key=Value]...\n", argv[0]);
        return 2;
    }
    quint32 fileHigh = 0, fileLow = 0, productHigh = 0, productLow = 0;
    if (!parseVersion(QString::fromUtf8(argv[2]), fileHigh, fileLow) ||
        !parseVersion(QString::fromUtf8(argv[3]), productHigh, productLow)) {
        std::fprintf(stderr, "%s: versions must have four numbers a.b.c.d\n", argv[0]);
        return 2;
    }

    TNode root;
    root.key = QStringLiteral("VS_VERSION_INFO");
    root.type = BinaryValue;
    putDword(root.value, 0xFEEF04BD); // signature
    putDword(root.value, 0x00010000); // structure version 1.0
    putDword(root.value, fileHigh);
    putDword(root.value, fileLow);
    putDword(root.value, productHigh);
    putDword(root.value, productLow);
    putDword(root.value, 0x3F); // flags mask
    putDword(root.value, 0);    // flags
    putDword(root.value, 0);    // operating system: unknown
    putDword(root.value, 1);    // file type: application
    putDword(root.value, 0);    // subtype
    putDword(root.value, 0);    // date, high
    putDword(root.value, 0);    // date, low
    root.valueLength = static_cast<quint16>(root.value.size());

    TNode table;
    table.key = QStringLiteral("040904B0"); // U.S. English, Unicode
    for (int i = 4; i < argc; ++i) {
        const QString pair = QString::fromUtf8(argv[i]);
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            std::fprintf(stderr, "%s: expected Key=Value, got '%s'\n", argv[0], argv[i]);
            return 2;
        }
        table.children.push_back(textEntry(pair.left(eq), pair.mid(eq + 1)));
    }
    TNode strings;
    strings.key = QStringLiteral("StringFileInfo");
    strings.children.push_back(std::move(table));

    TNode translation;
    translation.key = QStringLiteral("Translation");
    translation.type = BinaryValue;
    putWord(translation.value, 0x0409);
    putWord(translation.value, 0x04B0);
    translation.valueLength = static_cast<quint16>(translation.value.size());
    TNode vars;
    vars.key = QStringLiteral("VarFileInfo");
    vars.children.push_back(std::move(translation));

    root.children.push_back(std::move(strings));
    root.children.push_back(std::move(vars));

    const QByteArray block = serialize(root);
    if (block.size() > 0xFFFF) {
        std::fprintf(stderr, "%s: the version block is larger than 64 KiB\n", argv[0]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
