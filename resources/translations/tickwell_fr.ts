<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>écrit par les développeurs de Tickwell</translation>
    </message>
    <message>
        <source>Orvanesoft Web Page</source>
        <translation>Site web d’Orvanesoft</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Envoyer un courriel</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>This Program is Registered To:</source>
        <translation>Ce programme est enregistré au nom de :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Version:  %1</source>
        <translation>Version du système :  %1</translation>
    </message>
    <message>
        <source>Version Number:  %1</source>
        <translation>Numéro de version :  %1</translation>
    </message>
    <message>
        <source>File Version   %1</source>
        <translation>Version du fichier   %1</translation>
    </message>
    <message>
        <source>About  %1</source>
        <translation>À propos de  %1</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <extracomment>The product&apos;s name, then the comment of its version block (&quot;Written by the Tickwell developers&quot;).</extracomment>
        <translation>%1 a été %2</translation>
    </message>
    <message>
        <source>Lists&apos; Forms:  %1</source>
        <translation>Formes des listes :  %1</translation>
    </message>
</context>
<context>
    <name>TAlertChannels</name>
    <message>
        <source>Show</source>
        <extracomment>The notification&apos;s action that brings the reminder&apos;s box to the front.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Répéter dans %1 min</translation>
    </message>
</context>
<context>
    <name>TAlertText</name>
    <message>
        <source>Today is. </source>
        <translation>Nous sommes le. </translation>
    </message>
    <message>
        <source>Today is... </source>
        <translation>Nous sommes le... </translation>
    </message>
    <message>
        <source>dddd, mmmm d, yyyy,</source>
        <extracomment>A mask: dddd is the day&apos;s name, mmmm the month&apos;s, d the day, yyyy the year; text in &quot;double quotes&quot; is kept.</extracomment>
        <translation>dddd d mmmm yyyy,</translation>
    </message>
    <message>
        <source>h:mm AM/PM</source>
        <extracomment>A mask: h the hour, mm the minutes; with AM/PM the clock counts 12 hours, without it 24.</extracomment>
        <translation>h:mm</translation>
    </message>
    <message>
        <source> It was due at %1 on %2.</source>
        <translation> Il était prévu le %2 à %1.</translation>
    </message>
    <message>
        <source> It was due at %1.</source>
        <translation> Il était prévu à %1.</translation>
    </message>
    <message>
        <source> The Time is. </source>
        <translation> Il est. </translation>
    </message>
    <message>
        <source> The Time is... </source>
        <translation> Il est... </translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Try &apos;tickwell --help&apos; for more information.</source>
        <translation>Essayez « tickwell --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: &quot;once, weekly, daily or monthly&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of reminder (%2)</source>
        <translation>« %1 » n’est pas un type de rappel (%2)</translation>
    </message>
    <message>
        <source>The message is empty</source>
        <translation>Le message est vide</translation>
    </message>
    <message>
        <source>A message is one line</source>
        <translation>Un message tient sur une ligne</translation>
    </message>
    <message>
        <source>A message cannot hold tabs or control characters (it holds U+%1)</source>
        <translation>Un message ne peut contenir ni tabulation ni caractère de contrôle (il contient U+%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time: it reads as %2, and a reminder keeps whole seconds</source>
        <translation>« %1 » n’est pas une heure valide : elle se lit %2, et un rappel garde des secondes entières</translation>
    </message>
    <message>
        <source>There is no line %1 in the %2 list</source>
        <translation>Il n’y a pas de ligne %1 dans la liste %2</translation>
    </message>
    <message>
        <source>The %1 list is being edited in Tickwell&apos;s main window; finish the edit first</source>
        <translation>La liste %1 est en cours de modification dans la fenêtre principale de Tickwell ; terminez d’abord la modification</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>[KIND]  Prints the lines of the lists (or of one kind), each as KIND, TIME, WHEN and MESSAGE separated by tabs; in a field, a tab, another control character and a backslash are printed as \t, \xHH and \\.</source>
        <translation>[KIND]  Affiche les lignes des listes (ou d’un type), chacune comme KIND, TIME, WHEN et MESSAGE séparés par des tabulations ; dans un champ, une tabulation, un autre caractère de contrôle et une barre oblique inverse s’écrivent \t, \xHH et \\.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s number in its kind first (the N of --remove).</source>
        <translation>Avec --list : affiche d’abord le numéro de chaque ligne dans son type (le N de --remove).</translation>
    </message>
    <message>
        <source>KIND WHEN TIME MESSAGE  Adds a reminder and prints it.</source>
        <translation>KIND WHEN TIME MESSAGE  Ajoute un rappel et l’affiche.</translation>
    </message>
    <message>
        <source>KIND N  Removes line N of a kind and prints it.</source>
        <translation>KIND N  Retire la ligne N d’un type et l’affiche.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s moment in ISO 8601 forms, TIME as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name (weekly) or a day of the month (monthly); a line that does not read is printed as it stands.</source>
        <translation>Avec --list : affiche le moment de chaque ligne dans les formes ISO 8601, TIME comme hh:mm:ss et WHEN comme yyyy-mm-dd (once, daily), un nom de jour (weekly) ou un jour du mois (monthly) ; une ligne illisible est affichée telle quelle.</translation>
    </message>
    <message>
        <source>Opens the main window.</source>
        <translation>Ouvre la fenêtre principale.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 (a message that begins with a dash goes after --)</source>
        <translation>%1 (un message qui commence par un tiret se place après --)</translation>
    </message>
    <message>
        <source>--numbered goes with --list</source>
        <translation>--numbered va avec --list</translation>
    </message>
    <message>
        <source>--iso goes with --list</source>
        <translation>--iso va avec --list</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>usage: tickwell %1</source>
        <translation>usage : tickwell %1</translation>
    </message>
    <message>
        <source>Tickwell is running but does not answer; nothing was done</source>
        <translation>Tickwell est en cours d’exécution mais ne répond pas ; rien n’a été fait</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year)</source>
        <translation>« %1 » n’est pas une durée (comme 45s, 10m, 1h30m ou 2h, jusqu’à un an)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of reminders (1 or more)</source>
        <translation>« %1 » n’est pas un nombre de rappels (1 ou plus)</translation>
    </message>
    <message>
        <source>Tickwell, a desktop reminder utility. Without an option it starts, or brings the running Tickwell forward.
KIND is %1, in any case. WHEN is a date (once, daily: the first day), a day of the week (weekly) or a day of the month, 1 to 31 or Last (monthly); TIME is a time; a time is kept in whole seconds. Dates and times are read in the forms of the lists, of the desktop, the C forms or ISO 8601 (2027-03-10, 17:00). MESSAGE is one line without tabs or control characters; one that begins with a dash goes after --. N counts from 1, as --list --numbered shows the lines of a kind. DURATION is hours, minutes and seconds, each optional: 45s, 10m, 1h30m, 2h.
Qt&apos;s own options (-reverse, -style NAME, -platform NAME, ...) are passed on to Qt.
Exit codes: 0 done, 1 failed, 2 bad input.</source>
        <translation>Tickwell, un utilitaire de rappels pour le bureau. Sans option, il démarre, ou amène au premier plan le Tickwell en cours.
KIND vaut %1, en majuscules ou minuscules. WHEN est une date (once, daily : le premier jour), un jour de la semaine (weekly) ou un jour du mois, 1 à 31 ou Last (monthly) ; TIME est une heure, gardée en secondes entières. Dates et heures se lisent dans les formes des listes, du bureau, les formes C ou ISO 8601 (2027-03-10, 17:00). MESSAGE est une ligne sans tabulation ni caractère de contrôle ; celui qui commence par un tiret se place après --. N compte à partir de 1, comme --list --numbered montre les lignes d’un type. DURATION est fait d’heures, de minutes et de secondes, chacune facultative : 45s, 10m, 1h30m, 2h.
Les options de Qt (-reverse, -style NOM, -platform NOM, ...) sont transmises à Qt.
Codes de sortie : 0 fait, 1 échec, 2 saisie incorrecte.</translation>
    </message>
    <message>
        <source>DURATION MESSAGE  Adds a one-time reminder at now plus DURATION and prints it.</source>
        <translation>DURATION MESSAGE  Ajoute un rappel ponctuel à maintenant plus DURATION et l’affiche.</translation>
    </message>
    <message>
        <source>[N]  Prints the next N moments of the lists (5 without N), soonest first, each as YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE separated by tabs.</source>
        <translation>[N]  Affiche les N prochains moments des listes (5 sans N), le plus proche d’abord, chacun comme YYYY-MM-DDTHH:MM:SS, KIND et MESSAGE séparés par des tabulations.</translation>
    </message>
    <message>
        <source>Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</source>
        <translation>Usage : tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</translation>
    </message>
    <message>
        <source>give one of --list, --add, --remove, --in, --next and --show</source>
        <translation>indiquez une seule option parmi --list, --add, --remove, --in, --next et --show</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not UTF-8 text, the lists&apos; encoding: byte %2 of it is no character&apos;s</source>
        <translation>« %1 » n’est pas du texte UTF-8, l’encodage des listes : son octet %2 n’appartient à aucun caractère</translation>
    </message>
    <message>
        <source>The command is too long for the running Tickwell: %1 bytes encoded, more than the %2 it takes</source>
        <translation>La commande est trop longue pour le Tickwell en cours : %1 octets encodés, plus que les %2 qu’il accepte</translation>
    </message>
</context>
<context>
    <name>TDayNames</name>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The last day of the month, in the monthly page&apos;s day field.</extracomment>
        <translation>Dernier</translation>
    </message>
</context>
<context>
    <name>TErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>« %1 » n’est pas une heure valide</translation>
    </message>
    <message>
        <source>%1 is being edited in the main window</source>
        <translation>%1 est en cours de modification dans la fenêtre principale</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 est un lien</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <translation>%1 appartient à l’utilisateur %2</translation>
    </message>
    <message>
        <source>%1 is open to others (mode %2)</source>
        <translation>%1 est ouvert aux autres (mode %2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>le fichier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: no folder of this user&apos;s own for its lock (%1)</source>
        <translation>Impossible de garantir que Tickwell ne tourne qu’une fois : aucun dossier propre à cet utilisateur pour son verrou (%1)</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: cannot create the lock file %1: %2</source>
        <translation>Impossible de garantir que Tickwell ne tourne qu’une fois : impossible de créer le fichier de verrou %1 : %2</translation>
    </message>
    <message>
        <source>Later starts of Tickwell cannot reach this one (they end without bringing it forward or running their command): %1</source>
        <translation>Les lancements suivants de Tickwell ne peuvent pas joindre celui-ci (ils se terminent sans l’amener au premier plan ni exécuter leur commande) : %1</translation>
    </message>
    <message>
        <source>the path of its socket, %1, is longer than the %2 bytes a local socket&apos;s path may have</source>
        <translation>le chemin de son socket, %1, dépasse les %2 octets permis pour le chemin d’un socket local</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>impossible d’écouter sur %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the week</source>
        <translation>« %1 » n’est pas un jour de la semaine</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the month</source>
        <translation>« %1 » n’est pas un jour du mois</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 was changed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>Le fichier %1 a été modifié hors de Tickwell, cette modification n’a donc pas été faite ; rien n’est perdu : la liste montre le fichier tel qu’il est maintenant</translation>
    </message>
    <message>
        <source>Cannot create file %1: it could not be read and is kept as it is</source>
        <translation>Impossible de créer le fichier %1 : il n’a pas pu être lu et reste tel quel</translation>
    </message>
    <message>
        <source>Cannot create file %1: it has not been read and is kept as it is</source>
        <translation>Impossible de créer le fichier %1 : il n’a pas été lu et reste tel quel</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot delete file %1: %2</source>
        <translation>Impossible de supprimer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>A line of %1 cannot be read and is skipped: &quot;%2&quot; (%3)</source>
        <translation>Une ligne de %1 ne peut pas être lue et est ignorée : « %2 » (%3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 cannot be read and are skipped, the first: &quot;%3&quot; (%4)</source>
        <translation>%1 lignes de %2 ne peuvent pas être lues et sont ignorées, la première : « %3 » (%4)</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file</source>
        <translation>Le fichier de réglages %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB</source>
        <translation>Le fichier de réglages %1 dépasse 1 Mo</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer la valeur de « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>%1: settings are read as their defaults and not saved</source>
        <translation>%1 : les réglages sont lus avec leurs valeurs par défaut et ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de donnée non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Unrecognised version block</source>
        <translation>Bloc de version non reconnu</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: the help page is missing</source>
        <translation>Impossible d’ouvrir le fichier %1 : la page d’aide est absente</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that has none.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>le processus %1</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>un autre processus</translation>
    </message>
    <message>
        <source>Cannot reach the running Tickwell: %1 has held its lock %2 for %3 s without taking connections on its socket %4; nothing was done</source>
        <translation>Impossible de joindre le Tickwell en cours : %1 tient son verrou %2 depuis %3 s sans accepter de connexion sur son socket %4 ; rien n’a été fait</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>no file can be made in %1: %2</source>
        <translation>aucun fichier ne peut être créé dans %1 : %2</translation>
    </message>
    <message>
        <source>the disk has no room for it</source>
        <translation>le disque n’a pas la place</translation>
    </message>
    <message>
        <source>%1: the settings file %2 cannot be written (%3); settings are not saved until it can be</source>
        <translation>%1 : le fichier de réglages %2 ne peut pas être écrit (%3) ; les réglages ne sont pas enregistrés tant qu’il ne peut pas l’être</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>its new contents did not reach it</source>
        <translation>son nouveau contenu ne lui est pas parvenu</translation>
    </message>
    <message>
        <source>The file %1 is being saved by another Tickwell (it holds %2), so this change was not made; try again in a moment</source>
        <translation>Le fichier %1 est en cours d’enregistrement par un autre Tickwell (il tient %2), cette modification n’a donc pas été faite ; réessayez dans un instant</translation>
    </message>
    <message>
        <source>The file %1 is still being written by another program, so this change was not made; try again when it is done</source>
        <translation>Le fichier %1 est encore en cours d’écriture par un autre programme, cette modification n’a donc pas été faite ; réessayez quand il aura fini</translation>
    </message>
    <message>
        <source>%1 So this change was not made</source>
        <translation>%1 Cette modification n’a donc pas été faite</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>Le fichier %1 a été supprimé hors de Tickwell, cette modification n’a donc pas été faite ; rien n’est perdu : la liste montre le fichier tel qu’il est maintenant</translation>
    </message>
    <message>
        <source>What another program wrote into %1 while Tickwell saved it is kept in %2.</source>
        <translation>Ce qu’un autre programme a écrit dans %1 pendant que Tickwell l’enregistrait est gardé dans %2.</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, and the list is empty now; its last lines are kept in %2.</source>
        <translation>Le fichier %1 a été supprimé hors de Tickwell, et la liste est vide maintenant ; ses dernières lignes sont gardées dans %2.</translation>
    </message>
    <message>
        <source>a program that opens it in the browser, such as xdg-open, is needed</source>
        <translation>il faut un programme qui l’ouvre dans le navigateur, comme xdg-open</translation>
    </message>
    <message>
        <source>%1 ended before it opened it</source>
        <translation>%1 s’est terminé avant de l’ouvrir</translation>
    </message>
    <message>
        <source>%1 could not open it (exit code %2)</source>
        <translation>%1 n’a pas pu l’ouvrir (code de sortie %2)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 n’a pas pu être lancé : %2</translation>
    </message>
    <message>
        <source>Cannot open the help page %1: %2</source>
        <translation>Impossible d’ouvrir la page d’aide %1 : %2</translation>
    </message>
</context>
<context>
    <name>TFormatSettings</name>
    <message>
        <source>Forms</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>%1: dates as %2, times as %3</source>
        <extracomment>The forms of dates and times: their name, then 10 March 2027 and 5 PM written in them.</extracomment>
        <translation>%1 : dates comme %2, heures comme %3</translation>
    </message>
</context>
<context>
    <name>TListForms</name>
    <message>
        <source>Your reminder lists are written in the forms of %1.
The desktop now uses those of %2.

Tickwell reads lines in both and writes new ones in the lists&apos; forms, so every reminder comes at its time.
Write the lists in the desktop&apos;s forms now?</source>
        <translation>Vos listes de rappels sont écrites dans les formes de %1.
Le bureau utilise maintenant celles de %2.

Tickwell lit les lignes dans les deux et écrit les nouvelles dans les formes des listes, chaque rappel arrive donc à son heure.
Écrire maintenant les listes dans les formes du bureau ?</translation>
    </message>
    <message>
        <source>The lists keep the forms of %1; Tickwell asks again at its next start.
%2</source>
        <translation>Les listes gardent les formes de %1 ; Tickwell redemandera au prochain démarrage.
%2</translation>
    </message>
</context>
<context>
    <name>TRemindMenu</name>
    <message>
        <source>&amp;Show On Desktop</source>
        <translation>Afficher sur le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Do Not Show On Desktop</source>
        <translation>Ne pas afficher sur le &amp;bureau</translation>
    </message>
    <message>
        <source>Do &amp;Not Show In Tray</source>
        <translation>Ne pas afficher dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>Show In &amp;Tray</source>
        <translation>Afficher dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>Start With &amp;Login</source>
        <translation>&amp;Démarrer à la connexion</translation>
    </message>
    <message>
        <source>D&amp;o not Start With Login</source>
        <translation>Ne pas &amp;démarrer à la connexion</translation>
    </message>
    <message>
        <source>Tickwell</source>
        <extracomment>The item that opens the main window.</extracomment>
        <translation>Tickwell</translation>
    </message>
    <message>
        <source>Show On Desktop</source>
        <translation>Afficher sur le bureau</translation>
    </message>
    <message>
        <source>Show Noti&amp;fications</source>
        <translation>Afficher les &amp;notifications</translation>
    </message>
    <message>
        <source>Do not Show Noti&amp;fications</source>
        <translation>Ne pas afficher les &amp;notifications</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>À &amp;propos de Tickwell</translation>
    </message>
    <message>
        <source>E&amp;xit Tickwell</source>
        <translation>&amp;Quitter Tickwell</translation>
    </message>
</context>
<context>
    <name>TReminderKind</name>
    <message>
        <source>REMINDER</source>
        <translation>RAPPEL</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Reminders from this page?</source>
        <translation>Voulez-vous vraiment retirer tous vos rappels de cette page ?</translation>
    </message>
    <message>
        <source>WEEKLY REMINDER</source>
        <translation>RAPPEL HEBDOMADAIRE</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Weekly Reminders from this page?</source>
        <translation>Voulez-vous vraiment retirer tous vos rappels hebdomadaires de cette page ?</translation>
    </message>
    <message>
        <source>DAILY REMINDER</source>
        <translation>RAPPEL QUOTIDIEN</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Daily Reminders from this page?</source>
        <translation>Voulez-vous vraiment retirer tous vos rappels quotidiens de cette page ?</translation>
    </message>
    <message>
        <source>MONTHLY  REMINDER</source>
        <translation>RAPPEL MENSUEL</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Monthly Reminders from this page?</source>
        <translation>Voulez-vous vraiment retirer tous vos rappels mensuels de cette page ?</translation>
    </message>
</context>
<context>
    <name>TReminderPage</name>
    <message>
        <source>Wave files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The tab of the one-time reminders, and the item of the other pages&apos; menus that opens it.</extracomment>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>   Time  &amp;  Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>   Heure  &amp;  date</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Date du rappel</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>Son d’&amp;alarme</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Weekly Reminder</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Daily Reminder</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Monthly Reminder</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Time  &amp;  Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Heure  &amp;  jour</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Son d’alarme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Rappel</translation>
    </message>
    <message>
        <source>&amp;Daily Reminder</source>
        <translation>&amp;Quotidien</translation>
    </message>
    <message>
        <source>Time  &amp;  Beginning Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Heure  &amp;  date de début</translation>
    </message>
    <message>
        <source> Beginning Reminder Date</source>
        <translation> Date de début</translation>
    </message>
    <message>
        <source>Time &amp; Month Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Heure &amp; jour</translation>
    </message>
    <message>
        <source>Day Of Month </source>
        <translation>Jour du mois </translation>
    </message>
    <message>
        <source>%1, Message</source>
        <comment>the list&apos;s name for screen readers: its header&apos;s two columns</comment>
        <translation>%1, message</translation>
    </message>
    <message>
        <source>Enter Message Here</source>
        <translation>Saisissez le message ici</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Select Date here</source>
        <translation>Choisissez la date ici</translation>
    </message>
    <message>
        <source>Select Time here</source>
        <translation>Choisissez l’heure ici</translation>
    </message>
    <message>
        <source>Reminder Time</source>
        <translation>Heure du rappel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Shows the page&apos;s alert box as it will look.</extracomment>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Set Reminder Interval</source>
        <translation>Régler l’intervalle de répétition</translation>
    </message>
    <message>
        <source>Reminder Interval    (Hours)</source>
        <translation>Répéter toutes les (heures)</translation>
    </message>
    <message>
        <source>Reminder Interval  (Minutes)</source>
        <translation>Répéter toutes les (minutes)</translation>
    </message>
    <message>
        <source>Right Click for Context Menu</source>
        <translation>Clic droit pour le menu contextuel</translation>
    </message>
    <message>
        <source>&amp;Remove Message </source>
        <translation>&amp;Retirer le message</translation>
    </message>
    <message>
        <source>&amp;Edit Message</source>
        <translation>&amp;Modifier le message</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>Retirer &amp;tout</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Tout en &amp;haut</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Tout en &amp;bas</translation>
    </message>
    <message>
        <source>Choose Alarm Sound</source>
        <translation>Choisir le son d’alarme</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <extracomment>Beside its glyph, which shows whether the page&apos;s sound plays; a click switches it.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Click to Choose whether or not to play Alarm Sound</source>
        <translation>Cliquez pour jouer ou non le son d’alarme</translation>
    </message>
    <message>
        <source>&amp;Hide Buttons</source>
        <translation>Masquer les bo&amp;utons</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Modifier le message</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Tout en haut</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Tout en bas</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>Afficher les boutons</translation>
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
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes to snooze for.</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minutes avant de répéter</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder; exit again once the list can be saved</source>
        <translation>%1
Tickwell continue de tourner et garde tous les rappels ; quittez à nouveau quand la liste pourra être enregistrée</translation>
    </message>
</context>
<context>
    <name>TfrmRemind</name>
    <message>
        <source>Tickwell: Right Click for Menu</source>
        <translation>Tickwell : clic droit pour le menu</translation>
    </message>
    <message>
        <source>Tickwell: Right click for Menu</source>
        <translation>Tickwell : clic droit pour le menu</translation>
    </message>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder until the list can be saved</source>
        <translation>%1
Tickwell continue de tourner et garde tous les rappels jusqu’à ce que la liste puisse être enregistrée</translation>
    </message>
    <message>
        <source>%1
Next: %2</source>
        <comment>the tool tip, then the reminder due next</comment>
        <translation>%1
Prochain : %2</translation>
    </message>
</context>
</TS>
