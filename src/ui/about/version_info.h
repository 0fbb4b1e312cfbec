// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// Reads the program's version block (the standard VS_VERSIONINFO layout) and offers its strings and
// version numbers. Linux executables carry no version resource, so the build embeds the block as a Qt
// resource and this reads it from there.
class TVersionInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ExecutableFileName READ ExecutableFileName CONSTANT)
    Q_PROPERTY(QString CompanyName READ CompanyName CONSTANT)
    Q_PROPERTY(QString FileDescription READ FileDescription CONSTANT)
    Q_PROPERTY(QString FileVersion READ FileVersion CONSTANT)
    Q_PROPERTY(QString InternalName READ InternalName CONSTANT)
    Q_PROPERTY(QString LegalCopyright READ LegalCopyright CONSTANT)
    Q_PROPERTY(QString LegalTrademarks READ LegalTrademarks CONSTANT)
    Q_PROPERTY(QString OriginalFilename READ OriginalFilename CONSTANT)
    Q_PROPERTY(QString ProductName READ ProductName CONSTANT)
    Q_PROPERTY(QString ProductVersion READ ProductVersion CONSTANT)
    Q_PROPERTY(QString Comments READ Comments CONSTANT)
    Q_PROPERTY(QStringList Keys READ Keys CONSTANT)
    Q_PROPERTY(qint32 FileVersionHigh READ FileVersionHigh CONSTANT)
    Q_PROPERTY(qint32 FileVersionLow READ FileVersionLow CONSTANT)
    Q_PROPERTY(qint32 ProductVersionHigh READ ProductVersionHigh CONSTANT)
    Q_PROPERTY(qint32 ProductVersionLow READ ProductVersionLow CONSTANT)

public:
    // Where the build embeds the program's own block.
    static inline const QString ResourcePath = QStringLiteral(":/tickwell/version_info.bin");
    // What every text but the file name reads when there is no block.
    static inline const QString NotAvailable = QStringLiteral("--not available--");

    // Reads the program's own block. Throws ETickwellError "Unrecognised version block" when the
    // block's first child is not its string information.
    explicit TVersionInfo(QObject* owner = nullptr);
    // Reads the given resource data in place of the program's own block; same rules.
    explicit TVersionInfo(const QByteArray& resource, QObject* owner = nullptr);

    QString ExecutableFileName() const { return m_executableFileName; }
    QString CompanyName() const { return stringValue(QStringLiteral("CompanyName")); }
    QString FileDescription() const { return stringValue(QStringLiteral("FileDescription")); }
    QString FileVersion() const { return stringValue(QStringLiteral("FileVersion")); }
    QString InternalName() const { return stringValue(QStringLiteral("InternalName")); }
    QString LegalCopyright() const { return stringValue(QStringLiteral("LegalCopyright")); }
    QString LegalTrademarks() const { return stringValue(QStringLiteral("LegalTrademarks")); }
    QString OriginalFilename() const { return stringValue(QStringLiteral("OriginalFilename")); }
    QString ProductName() const { return stringValue(QStringLiteral("ProductName")); }
    QString ProductVersion() const { return stringValue(QStringLiteral("ProductVersion")); }
    QString Comments() const { return stringValue(QStringLiteral("Comments")); }
    // One line "key=value" per string of the first string table, in the block's order.
    QStringList Keys() const { return m_keys; }
    qint32 FileVersionHigh() const { return fixedWord(48); }
    qint32 FileVersionLow() const { return fixedWord(52); }
    qint32 ProductVersionHigh() const { return fixedWord(56); }
    qint32 ProductVersionLow() const { return fixedWord(60); }

    // The value of the first string whose key equals `key` exactly (letter case counts); empty when
    // the block has no such string, "--not available--" when there is no block.
    QString stringValue(const QString& key) const;

    bool hasBlock() const { return m_block.has_value(); }

private:
    void load(const QByteArray& resource);
    void parse();
    qint32 fixedWord(qsizetype offset) const;

    QString m_executableFileName;
    std::optional<QByteArray> m_block;
    QStringList m_keys;
};
