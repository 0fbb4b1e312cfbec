// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/list_forms_at_start.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/line_moment.h"
#include "settings/list_forms.h"
#include "settings/settings_store.h"
#include "ui/common/error_box.h"
#include "ui/common/user_prompts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

TFormatSettings desktopForms() {
    return TFormatSettings::fromLocale(QLocale::system());
}

// The list's lines in the forms `to`, saved; when the save fails the list and its file keep their lines.
void convertList(TReminderList& list, const TFormatSettings& from, const TFormatSettings& to, const QDate& today) {
    if (list.editOpen())
        throw ETickwellError(
            QCoreApplication::translate("TErrors", "%1 is being edited in the main window").arg(list.fileName()));
    const QList<QByteArray> before = list.lines();
    QList<QByteArray> after;
    for (const QByteArray& line : before)
        after << lineInForms(list.kind(), line, from, to, today);
    if (after == before)
        return;
    list.clear();
    for (const QByteArray& line : after)
        list.Add(line);
    try {
        list.save();
    } catch (const EFChangedOutsideError&) {
        throw; // the list holds the file as it is now
    } catch (const ETickwellError&) {
        list.clear();
        for (const QByteArray& line : before)
            list.Add(line);
        throw;
    }
}

} // namespace

TFormatSettings formsOfTheLists(const TSettingsStore& settings) {
    const TFormatSettings desktop = desktopForms();
    const std::optional<TFormatSettings> lists = readForms(settings, SettingsKeys::ListForms, desktop);
    return lists ? withListForms(desktop, *lists) : desktop;
}

TFormatSettings formsOfTheLists(std::nullopt_t) {
    return desktopForms();
}

void rememberListForms(TSettingsStore& settings) {
    const TFormatSettings desktop = desktopForms();
    if (!readForms(settings, SettingsKeys::ListForms, desktop))
        writeForms(settings, SettingsKeys::ListForms, desktop);
}

void offerListFormsConversion(TUserPrompts& prompts, TSettingsStore& settings,
                              const std::function<TReminderList&(TReminderKind)>& lists, const TFormatSettings& current,
                              const QDate& today, const std::function<void()>& converted) {
    const TFormatSettings desktop = desktopForms();
    const std::optional<TFormatSettings> listForms = readForms(settings, SettingsKeys::ListForms, desktop);
    if (!listForms || listForms->sameTextForms(desktop))
        return;
    const std::optional<TFormatSettings> told = readForms(settings, SettingsKeys::ToldForms, desktop);
    if (told && told->sameTextForms(desktop))
        return;
    const QString question =
        QCoreApplication::translate(
            "TListForms", "Your reminder lists are written in the forms of %1.\nThe desktop now uses those of "
                          "%2.\n\nTickwell reads lines in both and writes new ones in the lists' forms, so "
                          "every reminder comes at its time.\nWrite the lists in the desktop's forms now?")
            .arg(listForms->described(), desktop.described());
    if (!prompts.confirm(question, nullptr)) {
        writeForms(settings, SettingsKeys::ToldForms, desktop);
        return;
    }
    QStringList failures;
    for (const TReminderKind kind : AllReminderKinds) {
        try {
            convertList(lists(kind), current, desktop, today);
        } catch (const ETickwellError& error) {
            failures << error.message();
        }
    }
    if (!failures.isEmpty()) {
        showErrorBox(prompts, QCoreApplication::translate("TListForms", "The lists keep the forms of %1; Tickwell asks "
                                                                        "again at its next start.\n%2")
                                  .arg(listForms->described(), failures.join(QLatin1Char('\n'))));
        return;
    }
    writeForms(settings, SettingsKeys::ListForms, desktop);
    // The day of the last close is a date text too; the catch-up compares it with today's.
    const QString lastClose = settings.read(SettingsKeys::LastBootDate);
    if (const std::optional<QDate> day = readLineDate(lastClose, current, today))
        settings.write(SettingsKeys::LastBootDate, DateToStr(*day, desktop));
    converted();
}
