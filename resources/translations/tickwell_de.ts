<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt reads this text to lay windows out: &quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Written by the Tickwell developers</source>
        <translation>von den Tickwell-Entwicklern geschrieben</translation>
    </message>
    <message>
        <source>Orvanesoft Web Page</source>
        <translation>Webseite von Orvanesoft</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>This Program is Registered To:</source>
        <translation>Dieses Programm ist registriert für:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Version:  %1</source>
        <translation>Systemversion:  %1</translation>
    </message>
    <message>
        <source>Version Number:  %1</source>
        <translation>Versionsnummer:  %1</translation>
    </message>
    <message>
        <source>File Version   %1</source>
        <translation>Dateiversion   %1</translation>
    </message>
    <message>
        <source>About  %1</source>
        <translation>Über  %1</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <extracomment>The product&apos;s name, then the comment of its version block (&quot;Written by the Tickwell developers&quot;).</extracomment>
        <translation>%1 wurde %2</translation>
    </message>
    <message>
        <source>Lists&apos; Forms:  %1</source>
        <translation>Formen der Listen:  %1</translation>
    </message>
</context>
<context>
    <name>TAlertChannels</name>
    <message>
        <source>Show</source>
        <extracomment>The notification&apos;s action that brings the reminder&apos;s box to the front.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>%1 Min. schlummern</translation>
    </message>
</context>
<context>
    <name>TAlertText</name>
    <message>
        <source>Today is. </source>
        <translation>Heute ist. </translation>
    </message>
    <message>
        <source>Today is... </source>
        <translation>Heute ist... </translation>
    </message>
    <message>
        <source>dddd, mmmm d, yyyy,</source>
        <extracomment>A mask: dddd is the day&apos;s name, mmmm the month&apos;s, d the day, yyyy the year; text in &quot;double quotes&quot; is kept.</extracomment>
        <translation>dddd, d. mmmm yyyy,</translation>
    </message>
    <message>
        <source>h:mm AM/PM</source>
        <extracomment>A mask: h the hour, mm the minutes; with AM/PM the clock counts 12 hours, without it 24.</extracomment>
        <translation>h:mm &quot;Uhr&quot;</translation>
    </message>
    <message>
        <source> It was due at %1 on %2.</source>
        <translation> Sie war am %2 um %1 fällig.</translation>
    </message>
    <message>
        <source> It was due at %1.</source>
        <translation> Sie war um %1 fällig.</translation>
    </message>
    <message>
        <source> The Time is. </source>
        <translation> Es ist. </translation>
    </message>
    <message>
        <source> The Time is... </source>
        <translation> Es ist... </translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Try &apos;tickwell --help&apos; for more information.</source>
        <translation>„tickwell --help“ zeigt mehr.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: &quot;once, weekly, daily or monthly&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of reminder (%2)</source>
        <translation>„%1“ ist keine Art von Erinnerung (%2)</translation>
    </message>
    <message>
        <source>The message is empty</source>
        <translation>Die Nachricht ist leer</translation>
    </message>
    <message>
        <source>A message is one line</source>
        <translation>Eine Nachricht ist eine Zeile</translation>
    </message>
    <message>
        <source>A message cannot hold tabs or control characters (it holds U+%1)</source>
        <translation>Eine Nachricht darf keine Tabulatoren oder Steuerzeichen enthalten (sie enthält U+%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time: it reads as %2, and a reminder keeps whole seconds</source>
        <translation>„%1“ ist keine gültige Uhrzeit: Sie wird als %2 gelesen, und eine Erinnerung hält ganze Sekunden</translation>
    </message>
    <message>
        <source>There is no line %1 in the %2 list</source>
        <translation>In der Liste %2 gibt es keine Zeile %1</translation>
    </message>
    <message>
        <source>The %1 list is being edited in Tickwell&apos;s main window; finish the edit first</source>
        <translation>Die Liste %1 wird im Hauptfenster von Tickwell bearbeitet; schließen Sie zuerst die Bearbeitung ab</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>[KIND]  Prints the lines of the lists (or of one kind), each as KIND, TIME, WHEN and MESSAGE separated by tabs; in a field, a tab, another control character and a backslash are printed as \t, \xHH and \\.</source>
        <translation>[KIND]  Gibt die Zeilen der Listen (oder einer Art) aus, jede als KIND, TIME, WHEN und MESSAGE, durch Tabulatoren getrennt; in einem Feld werden ein Tabulator, ein anderes Steuerzeichen und ein Backslash als \t, \xHH und \\ ausgegeben.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s number in its kind first (the N of --remove).</source>
        <translation>Mit --list: gibt zuerst die Nummer jeder Zeile in ihrer Art aus (das N von --remove).</translation>
    </message>
    <message>
        <source>KIND WHEN TIME MESSAGE  Adds a reminder and prints it.</source>
        <translation>KIND WHEN TIME MESSAGE  Fügt eine Erinnerung hinzu und gibt sie aus.</translation>
    </message>
    <message>
        <source>KIND N  Removes line N of a kind and prints it.</source>
        <translation>KIND N  Entfernt Zeile N einer Art und gibt sie aus.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s moment in ISO 8601 forms, TIME as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name (weekly) or a day of the month (monthly); a line that does not read is printed as it stands.</source>
        <translation>Mit --list: gibt den Zeitpunkt jeder Zeile in ISO-8601-Formen aus, TIME als hh:mm:ss und WHEN als yyyy-mm-dd (once, daily), als Tagesname (weekly) oder Tag des Monats (monthly); eine Zeile, die sich nicht lesen lässt, wird unverändert ausgegeben.</translation>
    </message>
    <message>
        <source>Opens the main window.</source>
        <translation>Öffnet das Hauptfenster.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 (a message that begins with a dash goes after --)</source>
        <translation>%1 (eine Nachricht, die mit einem Bindestrich beginnt, steht nach --)</translation>
    </message>
    <message>
        <source>--numbered goes with --list</source>
        <translation>--numbered gehört zu --list</translation>
    </message>
    <message>
        <source>--iso goes with --list</source>
        <translation>--iso gehört zu --list</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>usage: tickwell %1</source>
        <translation>Aufruf: tickwell %1</translation>
    </message>
    <message>
        <source>Tickwell is running but does not answer; nothing was done</source>
        <translation>Tickwell läuft, antwortet aber nicht; es wurde nichts getan</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year)</source>
        <translation>„%1“ ist keine Dauer (etwa 45s, 10m, 1h30m oder 2h, bis zu einem Jahr)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of reminders (1 or more)</source>
        <translation>„%1“ ist keine Anzahl von Erinnerungen (1 oder mehr)</translation>
    </message>
    <message>
        <source>Tickwell, a desktop reminder utility. Without an option it starts, or brings the running Tickwell forward.
KIND is %1, in any case. WHEN is a date (once, daily: the first day), a day of the week (weekly) or a day of the month, 1 to 31 or Last (monthly); TIME is a time; a time is kept in whole seconds. Dates and times are read in the forms of the lists, of the desktop, the C forms or ISO 8601 (2027-03-10, 17:00). MESSAGE is one line without tabs or control characters; one that begins with a dash goes after --. N counts from 1, as --list --numbered shows the lines of a kind. DURATION is hours, minutes and seconds, each optional: 45s, 10m, 1h30m, 2h.
Qt&apos;s own options (-reverse, -style NAME, -platform NAME, ...) are passed on to Qt.
Exit codes: 0 done, 1 failed, 2 bad input.</source>
        <translation>Tickwell, ein Erinnerungsprogramm für den Desktop. Ohne Option startet es oder holt das laufende Tickwell nach vorn.
KIND ist %1, in beliebiger Schreibung. WHEN ist ein Datum (once, daily: der erste Tag), ein Wochentag (weekly) oder ein Tag des Monats, 1 bis 31 oder Last (monthly); TIME ist eine Uhrzeit, gespeichert in ganzen Sekunden. Datum und Uhrzeit werden in den Formen der Listen, des Desktops, den C-Formen oder ISO 8601 (2027-03-10, 17:00) gelesen. MESSAGE ist eine Zeile ohne Tabulatoren oder Steuerzeichen; eine, die mit einem Bindestrich beginnt, steht nach --. N zählt ab 1, wie --list --numbered die Zeilen einer Art zeigt. DURATION sind Stunden, Minuten und Sekunden, jede Angabe wahlweise: 45s, 10m, 1h30m, 2h.
Die Optionen von Qt (-reverse, -style NAME, -platform NAME, ...) werden an Qt weitergegeben.
Rückgabewerte: 0 erledigt, 1 fehlgeschlagen, 2 falsche Eingabe.</translation>
    </message>
    <message>
        <source>DURATION MESSAGE  Adds a one-time reminder at now plus DURATION and prints it.</source>
        <translation>DURATION MESSAGE  Fügt eine einmalige Erinnerung zur jetzigen Zeit plus DURATION hinzu und gibt sie aus.</translation>
    </message>
    <message>
        <source>[N]  Prints the next N moments of the lists (5 without N), soonest first, each as YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE separated by tabs.</source>
        <translation>[N]  Gibt die nächsten N Zeitpunkte der Listen aus (5 ohne N), den frühesten zuerst, jeden als YYYY-MM-DDTHH:MM:SS, KIND und MESSAGE, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</source>
        <translation>Aufruf: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</translation>
    </message>
    <message>
        <source>give one of --list, --add, --remove, --in, --next and --show</source>
        <translation>geben Sie eine von --list, --add, --remove, --in, --next und --show an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not UTF-8 text, the lists&apos; encoding: byte %2 of it is no character&apos;s</source>
        <translation>„%1“ ist kein UTF-8-Text, die Kodierung der Listen: Byte %2 davon ist kein Zeichen</translation>
    </message>
    <message>
        <source>The command is too long for the running Tickwell: %1 bytes encoded, more than the %2 it takes</source>
        <translation>Der Befehl ist für das laufende Tickwell zu lang: %1 Bytes kodiert, mehr als die %2, die es annimmt</translation>
    </message>
</context>
<context>
    <name>TDayNames</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The last day of the month, in the monthly page&apos;s day field.</extracomment>
        <translation>Letzter</translation>
    </message>
</context>
<context>
    <name>TErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>%1 is being edited in the main window</source>
        <translation>%1 wird im Hauptfenster bearbeitet</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <translation>%1 gehört dem Benutzer %2</translation>
    </message>
    <message>
        <source>%1 is open to others (mode %2)</source>
        <translation>%1 ist für andere offen (Modus %2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: no folder of this user&apos;s own for its lock (%1)</source>
        <translation>Es lässt sich nicht sicherstellen, dass Tickwell nur einmal läuft: kein eigener Ordner dieses Benutzers für die Sperre (%1)</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: cannot create the lock file %1: %2</source>
        <translation>Es lässt sich nicht sicherstellen, dass Tickwell nur einmal läuft: die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Later starts of Tickwell cannot reach this one (they end without bringing it forward or running their command): %1</source>
        <translation>Spätere Starts von Tickwell erreichen dieses nicht (sie enden, ohne es nach vorn zu holen oder ihren Befehl auszuführen): %1</translation>
    </message>
    <message>
        <source>the path of its socket, %1, is longer than the %2 bytes a local socket&apos;s path may have</source>
        <translation>der Pfad seines Sockets, %1, ist länger als die %2 Bytes, die der Pfad eines lokalen Sockets haben darf</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>auf %1 kann nicht gelauscht werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the week</source>
        <translation>„%1“ ist kein Wochentag</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the month</source>
        <translation>„%1“ ist kein Tag des Monats</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 was changed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>Die Datei %1 wurde außerhalb von Tickwell geändert, daher wurde diese Änderung nicht vorgenommen; nichts ging verloren: die Liste zeigt die Datei, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>Cannot create file %1: it could not be read and is kept as it is</source>
        <translation>Die Datei %1 kann nicht angelegt werden: Sie konnte nicht gelesen werden und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Cannot create file %1: it has not been read and is kept as it is</source>
        <translation>Die Datei %1 kann nicht angelegt werden: Sie wurde nicht gelesen und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>A line of %1 cannot be read and is skipped: &quot;%2&quot; (%3)</source>
        <translation>Eine Zeile von %1 kann nicht gelesen werden und wird übersprungen: „%2“ (%3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 cannot be read and are skipped, the first: &quot;%3&quot; (%4)</source>
        <translation>%1 Zeilen von %2 können nicht gelesen werden und werden übersprungen, die erste: „%3“ (%4)</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MB</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: settings are read as their defaults and not saved</source>
        <translation>%1: Die Einstellungen werden mit ihren Vorgaben gelesen und nicht gespeichert</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Unrecognised version block</source>
        <translation>Unbekannter Versionsblock</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open file %1: the help page is missing</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: Die Hilfeseite fehlt</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that has none.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>ein anderer Prozess</translation>
    </message>
    <message>
        <source>Cannot reach the running Tickwell: %1 has held its lock %2 for %3 s without taking connections on its socket %4; nothing was done</source>
        <translation>Das laufende Tickwell ist nicht erreichbar: %1 hält seine Sperre %2 seit %3 s, ohne Verbindungen an seinem Socket %4 anzunehmen; es wurde nichts getan</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no file can be made in %1: %2</source>
        <translation>in %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>the disk has no room for it</source>
        <translation>auf dem Datenträger ist kein Platz dafür</translation>
    </message>
    <message>
        <source>%1: the settings file %2 cannot be written (%3); settings are not saved until it can be</source>
        <translation>%1: Die Einstellungsdatei %2 kann nicht geschrieben werden (%3); Einstellungen werden erst gespeichert, wenn das wieder geht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its new contents did not reach it</source>
        <translation>sein neuer Inhalt kam nicht an</translation>
    </message>
    <message>
        <source>The file %1 is being saved by another Tickwell (it holds %2), so this change was not made; try again in a moment</source>
        <translation>Die Datei %1 wird gerade von einem anderen Tickwell gespeichert (es hält %2), daher wurde diese Änderung nicht vorgenommen; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>The file %1 is still being written by another program, so this change was not made; try again when it is done</source>
        <translation>Die Datei %1 wird noch von einem anderen Programm geschrieben, daher wurde diese Änderung nicht vorgenommen; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>%1 So this change was not made</source>
        <translation>%1 Daher wurde diese Änderung nicht vorgenommen</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>Die Datei %1 wurde außerhalb von Tickwell entfernt, daher wurde diese Änderung nicht vorgenommen; nichts ging verloren: die Liste zeigt die Datei, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>What another program wrote into %1 while Tickwell saved it is kept in %2.</source>
        <translation>Was ein anderes Programm in %1 schrieb, während Tickwell sie speicherte, ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, and the list is empty now; its last lines are kept in %2.</source>
        <translation>Die Datei %1 wurde außerhalb von Tickwell entfernt, und die Liste ist jetzt leer; ihre letzten Zeilen sind in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>a program that opens it in the browser, such as xdg-open, is needed</source>
        <translation>ein Programm, das sie im Browser öffnet, etwa xdg-open, wird benötigt</translation>
    </message>
    <message>
        <source>%1 ended before it opened it</source>
        <translation>%1 endete, bevor es sie öffnete</translation>
    </message>
    <message>
        <source>%1 could not open it (exit code %2)</source>
        <translation>%1 konnte sie nicht öffnen (Rückgabewert %2)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the help page %1: %2</source>
        <translation>Die Hilfeseite %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>TFormatSettings</name>
    <message>
        <source>Forms</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>%1: dates as %2, times as %3</source>
        <extracomment>The forms of dates and times: their name, then 10 March 2027 and 5 PM written in them.</extracomment>
        <translation>%1: Datum als %2, Uhrzeit als %3</translation>
    </message>
</context>
<context>
    <name>TListForms</name>
    <message>
        <source>Your reminder lists are written in the forms of %1.
The desktop now uses those of %2.

Tickwell reads lines in both and writes new ones in the lists&apos; forms, so every reminder comes at its time.
Write the lists in the desktop&apos;s forms now?</source>
        <translation>Ihre Erinnerungslisten sind in den Formen von %1 geschrieben.
Der Desktop verwendet jetzt die von %2.

Tickwell liest Zeilen in beiden und schreibt neue in den Formen der Listen, so kommt jede Erinnerung zu ihrer Zeit.
Die Listen jetzt in den Formen des Desktops schreiben?</translation>
    </message>
    <message>
        <source>The lists keep the forms of %1; Tickwell asks again at its next start.
%2</source>
        <translation>Die Listen behalten die Formen von %1; Tickwell fragt beim nächsten Start erneut.
%2</translation>
    </message>
</context>
<context>
    <name>TRemindMenu</name>
    <message>
        <source>&amp;Show On Desktop</source>
        <translation>Auf der &amp;Arbeitsfläche zeigen</translation>
    </message>
    <message>
        <source>&amp;Do Not Show On Desktop</source>
        <translation>Nicht auf der &amp;Arbeitsfläche zeigen</translation>
    </message>
    <message>
        <source>Do &amp;Not Show In Tray</source>
        <translation>Nicht im &amp;Systembereich zeigen</translation>
    </message>
    <message>
        <source>Show In &amp;Tray</source>
        <translation>Im &amp;Systembereich zeigen</translation>
    </message>
    <message>
        <source>Start With &amp;Login</source>
        <translation>Beim Anmelden s&amp;tarten</translation>
    </message>
    <message>
        <source>D&amp;o not Start With Login</source>
        <translation>Beim Anmelden nicht s&amp;tarten</translation>
    </message>
    <message>
        <source>Tickwell</source>
        <extracomment>The item that opens the main window.</extracomment>
        <translation>Tickwell</translation>
    </message>
    <message>
        <source>Show On Desktop</source>
        <translation>Auf der Arbeitsfläche zeigen</translation>
    </message>
    <message>
        <source>Show Noti&amp;fications</source>
        <translation>&amp;Benachrichtigungen zeigen</translation>
    </message>
    <message>
        <source>Do not Show Noti&amp;fications</source>
        <translation>Keine &amp;Benachrichtigungen zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>&amp;Über Tickwell</translation>
    </message>
    <message>
        <source>E&amp;xit Tickwell</source>
        <translation>Tickwell b&amp;eenden</translation>
    </message>
</context>
<context>
    <name>TReminderKind</name>
    <message>
        <source>REMINDER</source>
        <translation>ERINNERUNG</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Reminders from this page?</source>
        <translation>Möchten Sie wirklich alle Erinnerungen von dieser Seite entfernen?</translation>
    </message>
    <message>
        <source>WEEKLY REMINDER</source>
        <translation>WÖCHENTLICHE ERINNERUNG</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Weekly Reminders from this page?</source>
        <translation>Möchten Sie wirklich alle wöchentlichen Erinnerungen von dieser Seite entfernen?</translation>
    </message>
    <message>
        <source>DAILY REMINDER</source>
        <translation>TÄGLICHE ERINNERUNG</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Daily Reminders from this page?</source>
        <translation>Möchten Sie wirklich alle täglichen Erinnerungen von dieser Seite entfernen?</translation>
    </message>
    <message>
        <source>MONTHLY  REMINDER</source>
        <translation>MONATLICHE ERINNERUNG</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Monthly Reminders from this page?</source>
        <translation>Möchten Sie wirklich alle monatlichen Erinnerungen von dieser Seite entfernen?</translation>
    </message>
</context>
<context>
    <name>TReminderPage</name>
    <message>
        <source>Wave files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The tab of the one-time reminders, and the item of the other pages&apos; menus that opens it.</extracomment>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>   Time  &amp;  Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>   Uhrzeit  &amp;  Datum</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>Alarm&amp;ton</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Weekly Reminder</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Daily Reminder</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Monthly Reminder</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Time  &amp;  Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Uhrzeit  &amp;  Tag</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Erinnerung</translation>
    </message>
    <message>
        <source>&amp;Daily Reminder</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>Time  &amp;  Beginning Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Uhrzeit  &amp;  Anfangsdatum</translation>
    </message>
    <message>
        <source> Beginning Reminder Date</source>
        <translation> Anfangsdatum</translation>
    </message>
    <message>
        <source>Time &amp; Month Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Uhrzeit &amp; Tag</translation>
    </message>
    <message>
        <source>Day Of Month </source>
        <translation>Tag des Monats </translation>
    </message>
    <message>
        <source>%1, Message</source>
        <comment>the list&apos;s name for screen readers: its header&apos;s two columns</comment>
        <translation>%1, Nachricht</translation>
    </message>
    <message>
        <source>Enter Message Here</source>
        <translation>Nachricht hier eingeben</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Select Date here</source>
        <translation>Datum hier wählen</translation>
    </message>
    <message>
        <source>Select Time here</source>
        <translation>Uhrzeit hier wählen</translation>
    </message>
    <message>
        <source>Reminder Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Shows the page&apos;s alert box as it will look.</extracomment>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Set Reminder Interval</source>
        <translation>Abstand der Wiederholung setzen</translation>
    </message>
    <message>
        <source>Reminder Interval    (Hours)</source>
        <translation>Wiederholen alle (Stunden)</translation>
    </message>
    <message>
        <source>Reminder Interval  (Minutes)</source>
        <translation>Wiederholen alle (Minuten)</translation>
    </message>
    <message>
        <source>Right Click for Context Menu</source>
        <translation>Rechtsklick öffnet das Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Remove Message </source>
        <translation>Nachricht &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Edit Message</source>
        <translation>Nachricht &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>&amp;Ganz nach oben</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Ganz &amp;nach unten</translation>
    </message>
    <message>
        <source>Choose Alarm Sound</source>
        <translation>Alarmton wählen</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <extracomment>Beside its glyph, which shows whether the page&apos;s sound plays; a click switches it.</extracomment>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Click to Choose whether or not to play Alarm Sound</source>
        <translation>Klicken, um den Alarmton ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>&amp;Hide Buttons</source>
        <translation>&amp;Knöpfe ausblenden</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Knöpfe ausblenden</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>Knöpfe einblenden</translation>
    </message>
</context>
<context>
    <name>TUserPrompts</name>
    <message>
        <source>Tickwell</source>
        <translation>Tickwell</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes to snooze for.</extracomment>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minuten bis zur Wiederholung</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder; exit again once the list can be saved</source>
        <translation>%1
Tickwell läuft weiter und behält jede Erinnerung; beenden Sie es erneut, sobald die Liste gespeichert werden kann</translation>
    </message>
</context>
<context>
    <name>TfrmRemind</name>
    <message>
        <source>Tickwell: Right Click for Menu</source>
        <translation>Tickwell: Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Tickwell: Right click for Menu</source>
        <translation>Tickwell: Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder until the list can be saved</source>
        <translation>%1
Tickwell läuft weiter und behält jede Erinnerung, bis die Liste gespeichert werden kann</translation>
    </message>
    <message>
        <source>%1
Next: %2</source>
        <comment>the tool tip, then the reminder due next</comment>
        <translation>%1
Als Nächstes: %2</translation>
    </message>
</context>
</TS>
