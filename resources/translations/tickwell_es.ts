<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>escrito por los desarrolladores de Tickwell</translation>
    </message>
    <message>
        <source>Orvanesoft Web Page</source>
        <translation>Página web de Orvanesoft</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>This Program is Registered To:</source>
        <translation>Este programa está registrado a nombre de:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>System Version:  %1</source>
        <translation>Versión del sistema:  %1</translation>
    </message>
    <message>
        <source>Version Number:  %1</source>
        <translation>Número de versión:  %1</translation>
    </message>
    <message>
        <source>File Version   %1</source>
        <translation>Versión del archivo   %1</translation>
    </message>
    <message>
        <source>About  %1</source>
        <translation>Acerca de  %1</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <extracomment>The product&apos;s name, then the comment of its version block (&quot;Written by the Tickwell developers&quot;).</extracomment>
        <translation>%1 fue %2</translation>
    </message>
    <message>
        <source>Lists&apos; Forms:  %1</source>
        <translation>Formas de las listas:  %1</translation>
    </message>
</context>
<context>
    <name>TAlertChannels</name>
    <message>
        <source>Show</source>
        <extracomment>The notification&apos;s action that brings the reminder&apos;s box to the front.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Posponer %1 min</translation>
    </message>
</context>
<context>
    <name>TAlertText</name>
    <message>
        <source>Today is. </source>
        <translation>Hoy es. </translation>
    </message>
    <message>
        <source>Today is... </source>
        <translation>Hoy es... </translation>
    </message>
    <message>
        <source>dddd, mmmm d, yyyy,</source>
        <extracomment>A mask: dddd is the day&apos;s name, mmmm the month&apos;s, d the day, yyyy the year; text in &quot;double quotes&quot; is kept.</extracomment>
        <translation>dddd, d &quot;de&quot; mmmm &quot;de&quot; yyyy,</translation>
    </message>
    <message>
        <source>h:mm AM/PM</source>
        <extracomment>A mask: h the hour, mm the minutes; with AM/PM the clock counts 12 hours, without it 24.</extracomment>
        <translation>h:mm</translation>
    </message>
    <message>
        <source> It was due at %1 on %2.</source>
        <translation> Estaba previsto el %2 a las %1.</translation>
    </message>
    <message>
        <source> It was due at %1.</source>
        <translation> Estaba previsto a las %1.</translation>
    </message>
    <message>
        <source> The Time is. </source>
        <translation> Son las. </translation>
    </message>
    <message>
        <source> The Time is... </source>
        <translation> Son las... </translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Try &apos;tickwell --help&apos; for more information.</source>
        <translation>Pruebe «tickwell --help» para más información.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: &quot;once, weekly, daily or monthly&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of reminder (%2)</source>
        <translation>«%1» no es un tipo de recordatorio (%2)</translation>
    </message>
    <message>
        <source>The message is empty</source>
        <translation>El mensaje está vacío</translation>
    </message>
    <message>
        <source>A message is one line</source>
        <translation>Un mensaje es una sola línea</translation>
    </message>
    <message>
        <source>A message cannot hold tabs or control characters (it holds U+%1)</source>
        <translation>Un mensaje no puede contener tabuladores ni caracteres de control (contiene U+%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time: it reads as %2, and a reminder keeps whole seconds</source>
        <translation>«%1» no es una hora válida: se lee como %2, y un recordatorio guarda segundos enteros</translation>
    </message>
    <message>
        <source>There is no line %1 in the %2 list</source>
        <translation>No hay ninguna línea %1 en la lista %2</translation>
    </message>
    <message>
        <source>The %1 list is being edited in Tickwell&apos;s main window; finish the edit first</source>
        <translation>La lista %1 se está editando en la ventana principal de Tickwell; termine primero la edición</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>[KIND]  Prints the lines of the lists (or of one kind), each as KIND, TIME, WHEN and MESSAGE separated by tabs; in a field, a tab, another control character and a backslash are printed as \t, \xHH and \\.</source>
        <translation>[KIND]  Muestra las líneas de las listas (o de un tipo), cada una como KIND, TIME, WHEN y MESSAGE separados por tabuladores; en un campo, un tabulador, otro carácter de control y una barra invertida se escriben como \t, \xHH y \\.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s number in its kind first (the N of --remove).</source>
        <translation>Con --list: muestra primero el número de cada línea en su tipo (el N de --remove).</translation>
    </message>
    <message>
        <source>KIND WHEN TIME MESSAGE  Adds a reminder and prints it.</source>
        <translation>KIND WHEN TIME MESSAGE  Añade un recordatorio y lo muestra.</translation>
    </message>
    <message>
        <source>KIND N  Removes line N of a kind and prints it.</source>
        <translation>KIND N  Quita la línea N de un tipo y la muestra.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s moment in ISO 8601 forms, TIME as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name (weekly) or a day of the month (monthly); a line that does not read is printed as it stands.</source>
        <translation>Con --list: muestra el momento de cada línea en formas ISO 8601, TIME como hh:mm:ss y WHEN como yyyy-mm-dd (once, daily), un nombre de día (weekly) o un día del mes (monthly); una línea que no se puede leer se muestra tal cual.</translation>
    </message>
    <message>
        <source>Opens the main window.</source>
        <translation>Abre la ventana principal.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 (a message that begins with a dash goes after --)</source>
        <translation>%1 (un mensaje que empieza con un guion va después de --)</translation>
    </message>
    <message>
        <source>--numbered goes with --list</source>
        <translation>--numbered va con --list</translation>
    </message>
    <message>
        <source>--iso goes with --list</source>
        <translation>--iso va con --list</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>usage: tickwell %1</source>
        <translation>uso: tickwell %1</translation>
    </message>
    <message>
        <source>Tickwell is running but does not answer; nothing was done</source>
        <translation>Tickwell está en marcha pero no responde; no se hizo nada</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year)</source>
        <translation>«%1» no es una duración (como 45s, 10m, 1h30m o 2h, hasta un año)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of reminders (1 or more)</source>
        <translation>«%1» no es un número de recordatorios (1 o más)</translation>
    </message>
    <message>
        <source>Tickwell, a desktop reminder utility. Without an option it starts, or brings the running Tickwell forward.
KIND is %1, in any case. WHEN is a date (once, daily: the first day), a day of the week (weekly) or a day of the month, 1 to 31 or Last (monthly); TIME is a time; a time is kept in whole seconds. Dates and times are read in the forms of the lists, of the desktop, the C forms or ISO 8601 (2027-03-10, 17:00). MESSAGE is one line without tabs or control characters; one that begins with a dash goes after --. N counts from 1, as --list --numbered shows the lines of a kind. DURATION is hours, minutes and seconds, each optional: 45s, 10m, 1h30m, 2h.
Qt&apos;s own options (-reverse, -style NAME, -platform NAME, ...) are passed on to Qt.
Exit codes: 0 done, 1 failed, 2 bad input.</source>
        <translation>Tickwell, una utilidad de recordatorios para el escritorio. Sin opciones se inicia, o trae al frente el Tickwell en marcha.
KIND es %1, en mayúsculas o minúsculas. WHEN es una fecha (once, daily: el primer día), un día de la semana (weekly) o un día del mes, 1 a 31 o Last (monthly); TIME es una hora, guardada en segundos enteros. Las fechas y horas se leen en las formas de las listas, del escritorio, las formas C o ISO 8601 (2027-03-10, 17:00). MESSAGE es una línea sin tabuladores ni caracteres de control; uno que empieza con un guion va después de --. N cuenta desde 1, como --list --numbered muestra las líneas de un tipo. DURATION son horas, minutos y segundos, cada uno opcional: 45s, 10m, 1h30m, 2h.
Las opciones propias de Qt (-reverse, -style NOMBRE, -platform NOMBRE, ...) se pasan a Qt.
Códigos de salida: 0 hecho, 1 fallo, 2 entrada incorrecta.</translation>
    </message>
    <message>
        <source>DURATION MESSAGE  Adds a one-time reminder at now plus DURATION and prints it.</source>
        <translation>DURATION MESSAGE  Añade un recordatorio único para ahora más DURATION y lo muestra.</translation>
    </message>
    <message>
        <source>[N]  Prints the next N moments of the lists (5 without N), soonest first, each as YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE separated by tabs.</source>
        <translation>[N]  Muestra los N próximos momentos de las listas (5 sin N), el más cercano primero, cada uno como YYYY-MM-DDTHH:MM:SS, KIND y MESSAGE separados por tabuladores.</translation>
    </message>
    <message>
        <source>Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</source>
        <translation>Uso: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</translation>
    </message>
    <message>
        <source>give one of --list, --add, --remove, --in, --next and --show</source>
        <translation>indique una de --list, --add, --remove, --in, --next y --show</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not UTF-8 text, the lists&apos; encoding: byte %2 of it is no character&apos;s</source>
        <translation>«%1» no es texto UTF-8, la codificación de las listas: su byte %2 no es de ningún carácter</translation>
    </message>
    <message>
        <source>The command is too long for the running Tickwell: %1 bytes encoded, more than the %2 it takes</source>
        <translation>La orden es demasiado larga para el Tickwell en marcha: %1 bytes codificados, más de los %2 que admite</translation>
    </message>
</context>
<context>
    <name>TDayNames</name>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The last day of the month, in the monthly page&apos;s day field.</extracomment>
        <translation>Último</translation>
    </message>
</context>
<context>
    <name>TErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» no es una hora válida</translation>
    </message>
    <message>
        <source>%1 is being edited in the main window</source>
        <translation>%1 se está editando en la ventana principal</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 es un enlace</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <translation>%1 pertenece al usuario %2</translation>
    </message>
    <message>
        <source>%1 is open to others (mode %2)</source>
        <translation>%1 está abierto a otros (modo %2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 no se puede crear</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: no folder of this user&apos;s own for its lock (%1)</source>
        <translation>No se puede asegurar que Tickwell se ejecute una sola vez: no hay ninguna carpeta propia de este usuario para su bloqueo (%1)</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: cannot create the lock file %1: %2</source>
        <translation>No se puede asegurar que Tickwell se ejecute una sola vez: no se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>Later starts of Tickwell cannot reach this one (they end without bringing it forward or running their command): %1</source>
        <translation>Los siguientes inicios de Tickwell no pueden llegar a este (terminan sin traerlo al frente ni ejecutar su orden): %1</translation>
    </message>
    <message>
        <source>the path of its socket, %1, is longer than the %2 bytes a local socket&apos;s path may have</source>
        <translation>la ruta de su socket, %1, supera los %2 bytes que puede tener la ruta de un socket local</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the week</source>
        <translation>«%1» no es un día de la semana</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the month</source>
        <translation>«%1» no es un día del mes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 was changed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>El archivo %1 se cambió fuera de Tickwell, así que este cambio no se hizo; no se perdió nada: la lista muestra el archivo tal como está ahora</translation>
    </message>
    <message>
        <source>Cannot create file %1: it could not be read and is kept as it is</source>
        <translation>No se puede crear el archivo %1: no se pudo leer y se deja como está</translation>
    </message>
    <message>
        <source>Cannot create file %1: it has not been read and is kept as it is</source>
        <translation>No se puede crear el archivo %1: no se ha leído y se deja como está</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete file %1: %2</source>
        <translation>No se puede eliminar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>A line of %1 cannot be read and is skipped: &quot;%2&quot; (%3)</source>
        <translation>Una línea de %1 no se puede leer y se omite: «%2» (%3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 cannot be read and are skipped, the first: &quot;%3&quot; (%4)</source>
        <translation>%1 líneas de %2 no se pueden leer y se omiten, la primera: «%3» (%4)</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file</source>
        <translation>El archivo de ajustes %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB</source>
        <translation>El archivo de ajustes %1 ocupa más de 1 MB</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudo guardar el valor de «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>%1: settings are read as their defaults and not saved</source>
        <translation>%1: los ajustes se leen con sus valores predeterminados y no se guardan</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
    <message>
        <source>Unrecognised version block</source>
        <translation>Bloque de versión no reconocido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: the help page is missing</source>
        <translation>No se puede abrir el archivo %1: falta la página de ayuda</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that has none.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>el proceso %1</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>otro proceso</translation>
    </message>
    <message>
        <source>Cannot reach the running Tickwell: %1 has held its lock %2 for %3 s without taking connections on its socket %4; nothing was done</source>
        <translation>No se puede llegar al Tickwell en marcha: %1 tiene su bloqueo %2 desde hace %3 s sin aceptar conexiones en su socket %4; no se hizo nada</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>no file can be made in %1: %2</source>
        <translation>no se puede crear ningún archivo en %1: %2</translation>
    </message>
    <message>
        <source>the disk has no room for it</source>
        <translation>el disco no tiene espacio para ello</translation>
    </message>
    <message>
        <source>%1: the settings file %2 cannot be written (%3); settings are not saved until it can be</source>
        <translation>%1: no se puede escribir el archivo de ajustes %2 (%3); los ajustes no se guardan hasta que se pueda</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its new contents did not reach it</source>
        <translation>su nuevo contenido no llegó a él</translation>
    </message>
    <message>
        <source>The file %1 is being saved by another Tickwell (it holds %2), so this change was not made; try again in a moment</source>
        <translation>Otro Tickwell está guardando el archivo %1 (tiene %2), así que este cambio no se hizo; vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <source>The file %1 is still being written by another program, so this change was not made; try again when it is done</source>
        <translation>Otro programa aún está escribiendo el archivo %1, así que este cambio no se hizo; vuelva a intentarlo cuando termine</translation>
    </message>
    <message>
        <source>%1 So this change was not made</source>
        <translation>%1 Por eso este cambio no se hizo</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>El archivo %1 se eliminó fuera de Tickwell, así que este cambio no se hizo; no se perdió nada: la lista muestra el archivo tal como está ahora</translation>
    </message>
    <message>
        <source>What another program wrote into %1 while Tickwell saved it is kept in %2.</source>
        <translation>Lo que otro programa escribió en %1 mientras Tickwell lo guardaba se guarda en %2.</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, and the list is empty now; its last lines are kept in %2.</source>
        <translation>El archivo %1 se eliminó fuera de Tickwell y la lista está vacía ahora; sus últimas líneas se guardan en %2.</translation>
    </message>
    <message>
        <source>a program that opens it in the browser, such as xdg-open, is needed</source>
        <translation>se necesita un programa que la abra en el navegador, como xdg-open</translation>
    </message>
    <message>
        <source>%1 ended before it opened it</source>
        <translation>%1 terminó antes de abrirla</translation>
    </message>
    <message>
        <source>%1 could not open it (exit code %2)</source>
        <translation>%1 no pudo abrirla (código de salida %2)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 no se pudo iniciar: %2</translation>
    </message>
    <message>
        <source>Cannot open the help page %1: %2</source>
        <translation>No se puede abrir la página de ayuda %1: %2</translation>
    </message>
</context>
<context>
    <name>TFormatSettings</name>
    <message>
        <source>Forms</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>%1: dates as %2, times as %3</source>
        <extracomment>The forms of dates and times: their name, then 10 March 2027 and 5 PM written in them.</extracomment>
        <translation>%1: fechas como %2, horas como %3</translation>
    </message>
</context>
<context>
    <name>TListForms</name>
    <message>
        <source>Your reminder lists are written in the forms of %1.
The desktop now uses those of %2.

Tickwell reads lines in both and writes new ones in the lists&apos; forms, so every reminder comes at its time.
Write the lists in the desktop&apos;s forms now?</source>
        <translation>Sus listas de recordatorios están escritas en las formas de %1.
El escritorio usa ahora las de %2.

Tickwell lee las líneas en ambas y escribe las nuevas en las formas de las listas, así cada recordatorio llega a su hora.
¿Escribir ahora las listas en las formas del escritorio?</translation>
    </message>
    <message>
        <source>The lists keep the forms of %1; Tickwell asks again at its next start.
%2</source>
        <translation>Las listas conservan las formas de %1; Tickwell volverá a preguntar en el próximo inicio.
%2</translation>
    </message>
</context>
<context>
    <name>TRemindMenu</name>
    <message>
        <source>&amp;Show On Desktop</source>
        <translation>Mostrar en el &amp;escritorio</translation>
    </message>
    <message>
        <source>&amp;Do Not Show On Desktop</source>
        <translation>No mostrar en el &amp;escritorio</translation>
    </message>
    <message>
        <source>Do &amp;Not Show In Tray</source>
        <translation>No mostrar en la &amp;bandeja</translation>
    </message>
    <message>
        <source>Show In &amp;Tray</source>
        <translation>Mostrar en la &amp;bandeja</translation>
    </message>
    <message>
        <source>Start With &amp;Login</source>
        <translation>&amp;Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>D&amp;o not Start With Login</source>
        <translation>No &amp;iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Tickwell</source>
        <extracomment>The item that opens the main window.</extracomment>
        <translation>Tickwell</translation>
    </message>
    <message>
        <source>Show On Desktop</source>
        <translation>Mostrar en el escritorio</translation>
    </message>
    <message>
        <source>Show Noti&amp;fications</source>
        <translation>Mostrar &amp;notificaciones</translation>
    </message>
    <message>
        <source>Do not Show Noti&amp;fications</source>
        <translation>No mostrar &amp;notificaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>A&amp;cerca de Tickwell</translation>
    </message>
    <message>
        <source>E&amp;xit Tickwell</source>
        <translation>&amp;Salir de Tickwell</translation>
    </message>
</context>
<context>
    <name>TReminderKind</name>
    <message>
        <source>REMINDER</source>
        <translation>RECORDATORIO</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Reminders from this page?</source>
        <translation>¿Seguro que quiere quitar todos sus recordatorios de esta página?</translation>
    </message>
    <message>
        <source>WEEKLY REMINDER</source>
        <translation>RECORDATORIO SEMANAL</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Weekly Reminders from this page?</source>
        <translation>¿Seguro que quiere quitar todos sus recordatorios semanales de esta página?</translation>
    </message>
    <message>
        <source>DAILY REMINDER</source>
        <translation>RECORDATORIO DIARIO</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Daily Reminders from this page?</source>
        <translation>¿Seguro que quiere quitar todos sus recordatorios diarios de esta página?</translation>
    </message>
    <message>
        <source>MONTHLY  REMINDER</source>
        <translation>RECORDATORIO MENSUAL</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Monthly Reminders from this page?</source>
        <translation>¿Seguro que quiere quitar todos sus recordatorios mensuales de esta página?</translation>
    </message>
</context>
<context>
    <name>TReminderPage</name>
    <message>
        <source>Wave files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The tab of the one-time reminders, and the item of the other pages&apos; menus that opens it.</extracomment>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>   Time  &amp;  Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>   Hora  &amp;  fecha</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>Sonido de &amp;alarma</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Weekly Reminder</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Daily Reminder</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Monthly Reminder</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Time  &amp;  Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Hora  &amp;  día</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Sonido de alarma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Recordatorio</translation>
    </message>
    <message>
        <source>&amp;Daily Reminder</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <source>Time  &amp;  Beginning Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Hora  &amp;  fecha de inicio</translation>
    </message>
    <message>
        <source> Beginning Reminder Date</source>
        <translation> Fecha de inicio</translation>
    </message>
    <message>
        <source>Time &amp; Month Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>Hora &amp; día</translation>
    </message>
    <message>
        <source>Day Of Month </source>
        <translation>Día del mes </translation>
    </message>
    <message>
        <source>%1, Message</source>
        <comment>the list&apos;s name for screen readers: its header&apos;s two columns</comment>
        <translation>%1, mensaje</translation>
    </message>
    <message>
        <source>Enter Message Here</source>
        <translation>Escriba aquí el mensaje</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Select Date here</source>
        <translation>Elija aquí la fecha</translation>
    </message>
    <message>
        <source>Select Time here</source>
        <translation>Elija aquí la hora</translation>
    </message>
    <message>
        <source>Reminder Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Shows the page&apos;s alert box as it will look.</extracomment>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Set Reminder Interval</source>
        <translation>Fijar el intervalo de repetición</translation>
    </message>
    <message>
        <source>Reminder Interval    (Hours)</source>
        <translation>Repetir cada (horas)</translation>
    </message>
    <message>
        <source>Reminder Interval  (Minutes)</source>
        <translation>Repetir cada (minutos)</translation>
    </message>
    <message>
        <source>Right Click for Context Menu</source>
        <translation>Clic derecho para el menú contextual</translation>
    </message>
    <message>
        <source>&amp;Remove Message </source>
        <translation>&amp;Quitar mensaje</translation>
    </message>
    <message>
        <source>&amp;Edit Message</source>
        <translation>&amp;Editar mensaje</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>Quitar &amp;todo</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Al &amp;principio</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Al &amp;final</translation>
    </message>
    <message>
        <source>Choose Alarm Sound</source>
        <translation>Elegir el sonido de alarma</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <extracomment>Beside its glyph, which shows whether the page&apos;s sound plays; a click switches it.</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Click to Choose whether or not to play Alarm Sound</source>
        <translation>Pulse para elegir si suena o no el sonido de alarma</translation>
    </message>
    <message>
        <source>&amp;Hide Buttons</source>
        <translation>&amp;Ocultar botones</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>Eliminar mensaje</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Editar mensaje</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Ocultar botones</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>Mostrar botones</translation>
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
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes to snooze for.</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minutos para posponer</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder; exit again once the list can be saved</source>
        <translation>%1
Tickwell sigue en marcha y conserva todos los recordatorios; vuelva a salir cuando la lista se pueda guardar</translation>
    </message>
</context>
<context>
    <name>TfrmRemind</name>
    <message>
        <source>Tickwell: Right Click for Menu</source>
        <translation>Tickwell: clic derecho para el menú</translation>
    </message>
    <message>
        <source>Tickwell: Right click for Menu</source>
        <translation>Tickwell: clic derecho para el menú</translation>
    </message>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder until the list can be saved</source>
        <translation>%1
Tickwell sigue en marcha y conserva todos los recordatorios hasta que la lista se pueda guardar</translation>
    </message>
    <message>
        <source>%1
Next: %2</source>
        <comment>the tool tip, then the reminder due next</comment>
        <translation>%1
Siguiente: %2</translation>
    </message>
</context>
</TS>
