// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <Qt>

// The languages the user reads, most wanted first, as gettext takes them: the list in LANGUAGE, then the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG). Under the C locale the list is empty (English),
// whatever LANGUAGE says, as for every other program of the desktop. Names as given ("de_DE", "pt_BR", "fr").
QStringList userLanguages(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The program's translation and Qt's own for the first of `languages` that Tickwell is translated into,
// installed for the life of this object; English, the language of the source, where none is. Under a
// language written from right to left the application's layout is mirrored.
class TTranslations {
public:
    explicit TTranslations(const QStringList& languages = userLanguages());
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The language loaded, as the user named it ("de_AT"), empty for English.
    QString language() const { return m_language; }
    // The languages the program is translated into.
    static QStringList available();

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
    bool m_qtLoaded = false;
    Qt::LayoutDirection m_directionBefore = Qt::LeftToRight;
};
