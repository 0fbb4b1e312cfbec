// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

const QString ProgramFolder = QStringLiteral(":/i18n");

// "de_DE.UTF-8@euro" is "de_DE".
QString languageOf(const QString& locale) {
    QString name = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return name.trimmed();
}

bool isCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QStringList userLanguages(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    const QString messages = languageOf(locale);
    if (messages.isEmpty() || isCLocale(messages))
        return {};
    QStringList languages;
    for (const QString& name :
         environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString language = languageOf(name); !language.isEmpty())
            languages << language;
    languages << messages;
    languages.removeDuplicates();
    return languages;
}

QStringList TTranslations::available() {
    QStringList languages;
    for (const QString& file :
         QDir(ProgramFolder).entryList({QStringLiteral("tickwell_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(9).chopped(3);
    return languages;
}

TTranslations::TTranslations(const QStringList& languages) {
    for (const QString& language : languages) {
        // English is the source: a user who puts it before another language reads the texts as written.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) || isCLocale(language))
            return;
        // "de_AT" finds tickwell_de_AT.qm, else tickwell_de.qm.
        if (m_program.load(QStringLiteral("tickwell_") + language, ProgramFolder)) {
            m_language = language;
            break;
        }
    }
    if (m_language.isEmpty())
        return;
    QCoreApplication::installTranslator(&m_program);
    // Qt's own texts (the file dialog, the context menu of a field) in the same language, where installed.
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_directionBefore = QGuiApplication::layoutDirection();
        //: Qt reads this text to lay windows out: "RTL" in a language written from right to left, else "LTR".
        const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
        if (direction == QLatin1String("RTL"))
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
}

TTranslations::~TTranslations() {
    if (m_language.isEmpty())
        return;
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(m_directionBefore);
}
