<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt reads this text to lay windows out: &quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Written by the Tickwell developers</source>
        <translation>נכתבה על ידי מפתחי Tickwell</translation>
    </message>
    <message>
        <source>Orvanesoft Web Page</source>
        <translation>דף האינטרנט של Orvanesoft</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>שליחת דואר</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>מידע על המערכת</translation>
    </message>
    <message>
        <source>This Program is Registered To:</source>
        <translation>תוכנה זו רשומה על שם:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>System Version:  %1</source>
        <translation>גרסת המערכת:  ⁨%1⁩</translation>
    </message>
    <message>
        <source>Version Number:  %1</source>
        <translation>מספר גרסה:  ⁨%1⁩</translation>
    </message>
    <message>
        <source>File Version   %1</source>
        <translation>גרסת הקובץ   ⁨%1⁩</translation>
    </message>
    <message>
        <source>About  %1</source>
        <translation>אודות  %1</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <extracomment>The product&apos;s name, then the comment of its version block (&quot;Written by the Tickwell developers&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lists&apos; Forms:  %1</source>
        <translation>תבניות הרשימות:  ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>TAlertChannels</name>
    <message>
        <source>Show</source>
        <extracomment>The notification&apos;s action that brings the reminder&apos;s box to the front.</extracomment>
        <translation>הצג</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>נודניק ל־%1 דק׳</translation>
    </message>
</context>
<context>
    <name>TAlertText</name>
    <message>
        <source>Today is. </source>
        <translation>היום. </translation>
    </message>
    <message>
        <source>Today is... </source>
        <translation>היום... </translation>
    </message>
    <message>
        <source>dddd, mmmm d, yyyy,</source>
        <extracomment>A mask: dddd is the day&apos;s name, mmmm the month&apos;s, d the day, yyyy the year; text in &quot;double quotes&quot; is kept.</extracomment>
        <translation>dddd, d &quot;ב&quot;mmmm yyyy,</translation>
    </message>
    <message>
        <source>h:mm AM/PM</source>
        <extracomment>A mask: h the hour, mm the minutes; with AM/PM the clock counts 12 hours, without it 24.</extracomment>
        <translation>h:mm</translation>
    </message>
    <message>
        <source> It was due at %1 on %2.</source>
        <translation> המועד היה ב־⁨%2⁩ בשעה ⁨%1⁩.</translation>
    </message>
    <message>
        <source> It was due at %1.</source>
        <translation> המועד היה בשעה ⁨%1⁩.</translation>
    </message>
    <message>
        <source> The Time is. </source>
        <translation> השעה. </translation>
    </message>
    <message>
        <source> The Time is... </source>
        <translation> השעה... </translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Try &apos;tickwell --help&apos; for more information.</source>
        <translation>הריצו &apos;tickwell --help&apos; למידע נוסף.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: &quot;once, weekly, daily or monthly&quot;.</extracomment>
        <translation>%1 או %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of reminder (%2)</source>
        <translation>&apos;%1&apos; אינו סוג של תזכורת (%2)</translation>
    </message>
    <message>
        <source>The message is empty</source>
        <translation>ההודעה ריקה</translation>
    </message>
    <message>
        <source>A message is one line</source>
        <translation>הודעה היא שורה אחת</translation>
    </message>
    <message>
        <source>A message cannot hold tabs or control characters (it holds U+%1)</source>
        <translation>הודעה אינה יכולה להכיל טאבים או תווי בקרה (היא מכילה U+%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time: it reads as %2, and a reminder keeps whole seconds</source>
        <translation>&apos;%1&apos; אינה שעה תקפה: היא נקראת כ־%2, ותזכורת שומרת שניות שלמות</translation>
    </message>
    <message>
        <source>There is no line %1 in the %2 list</source>
        <translation>אין שורה %1 ברשימה %2</translation>
    </message>
    <message>
        <source>The %1 list is being edited in Tickwell&apos;s main window; finish the edit first</source>
        <translation>הרשימה %1 נערכת בחלון הראשי של Tickwell; סיימו קודם את העריכה</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>מציג עזרה זו.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>מציג את הגרסה.</translation>
    </message>
    <message>
        <source>[KIND]  Prints the lines of the lists (or of one kind), each as KIND, TIME, WHEN and MESSAGE separated by tabs; in a field, a tab, another control character and a backslash are printed as \t, \xHH and \\.</source>
        <translation>[KIND]  מדפיס את שורות הרשימות (או של סוג אחד), כל אחת כ־KIND, TIME, WHEN ו־MESSAGE מופרדים בטאבים; בשדה, טאב, תו בקרה אחר ולוכסן הפוך מודפסים כ־\t, \xHH ו־\\.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s number in its kind first (the N of --remove).</source>
        <translation>עם --list: מדפיס קודם את מספר כל שורה בסוג שלה (ה־N של --remove).</translation>
    </message>
    <message>
        <source>KIND WHEN TIME MESSAGE  Adds a reminder and prints it.</source>
        <translation>KIND WHEN TIME MESSAGE  מוסיף תזכורת ומדפיס אותה.</translation>
    </message>
    <message>
        <source>KIND N  Removes line N of a kind and prints it.</source>
        <translation>KIND N  מסיר את שורה N של סוג ומדפיס אותה.</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s moment in ISO 8601 forms, TIME as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name (weekly) or a day of the month (monthly); a line that does not read is printed as it stands.</source>
        <translation>עם --list: מדפיס את מועד כל שורה בתבניות ISO 8601, TIME כ־hh:mm:ss ו־WHEN כ־yyyy-mm-dd (once, daily), שם יום (weekly) או יום בחודש (monthly); שורה שאינה נקראת מודפסת כפי שהיא.</translation>
    </message>
    <message>
        <source>Opens the main window.</source>
        <translation>פותח את החלון הראשי.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>אפשרות לא מוכרת &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 (a message that begins with a dash goes after --)</source>
        <translation>%1 (הודעה שמתחילה במקף באה אחרי --)</translation>
    </message>
    <message>
        <source>--numbered goes with --list</source>
        <translation>--numbered בא עם --list</translation>
    </message>
    <message>
        <source>--iso goes with --list</source>
        <translation>--iso בא עם --list</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;</translation>
    </message>
    <message>
        <source>usage: tickwell %1</source>
        <translation>שימוש: tickwell %1</translation>
    </message>
    <message>
        <source>Tickwell is running but does not answer; nothing was done</source>
        <translation>Tickwell פועל אך אינו עונה; דבר לא בוצע</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year)</source>
        <translation>&apos;%1&apos; אינו משך זמן (כגון 45s, 10m, 1h30m או 2h, עד שנה)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of reminders (1 or more)</source>
        <translation>&apos;%1&apos; אינו מספר תזכורות (1 או יותר)</translation>
    </message>
    <message>
        <source>Tickwell, a desktop reminder utility. Without an option it starts, or brings the running Tickwell forward.
KIND is %1, in any case. WHEN is a date (once, daily: the first day), a day of the week (weekly) or a day of the month, 1 to 31 or Last (monthly); TIME is a time; a time is kept in whole seconds. Dates and times are read in the forms of the lists, of the desktop, the C forms or ISO 8601 (2027-03-10, 17:00). MESSAGE is one line without tabs or control characters; one that begins with a dash goes after --. N counts from 1, as --list --numbered shows the lines of a kind. DURATION is hours, minutes and seconds, each optional: 45s, 10m, 1h30m, 2h.
Qt&apos;s own options (-reverse, -style NAME, -platform NAME, ...) are passed on to Qt.
Exit codes: 0 done, 1 failed, 2 bad input.</source>
        <translation>Tickwell, כלי תזכורות לשולחן העבודה. בלי אפשרות הוא מופעל, או מקדים את Tickwell הפועל.
KIND הוא %1, באותיות גדולות או קטנות. WHEN הוא תאריך (once, daily: היום הראשון), יום בשבוע (weekly) או יום בחודש, 1 עד 31 או Last (monthly); TIME היא שעה, הנשמרת בשניות שלמות. תאריכים ושעות נקראים בתבניות של הרשימות, של שולחן העבודה, בתבניות C או ב־ISO 8601 (2027-03-10, 17:00). MESSAGE היא שורה אחת בלי טאבים או תווי בקרה; הודעה שמתחילה במקף באה אחרי --. N נספר מ־1, כפי ש־--list --numbered מציג את שורות הסוג. DURATION הוא שעות, דקות ושניות, כל אחד מהם רשות: 45s, 10m, 1h30m, 2h.
האפשרויות של Qt עצמו (-reverse, -style NAME, -platform NAME, ...) מועברות ל־Qt.
קודי יציאה: 0 בוצע, 1 נכשל, 2 קלט שגוי.</translation>
    </message>
    <message>
        <source>DURATION MESSAGE  Adds a one-time reminder at now plus DURATION and prints it.</source>
        <translation>DURATION MESSAGE  מוסיף תזכורת חד־פעמית לעכשיו ועוד DURATION ומדפיס אותה.</translation>
    </message>
    <message>
        <source>[N]  Prints the next N moments of the lists (5 without N), soonest first, each as YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE separated by tabs.</source>
        <translation>[N]  מדפיס את N המועדים הבאים של הרשימות (5 בלי N), הקרוב ביותר קודם, כל אחד כ־YYYY-MM-DDTHH:MM:SS, KIND ו־MESSAGE מופרדים בטאבים.</translation>
    </message>
    <message>
        <source>Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</source>
        <translation>שימוש: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</translation>
    </message>
    <message>
        <source>give one of --list, --add, --remove, --in, --next and --show</source>
        <translation>ציינו אחת מ־--list, --add, --remove, --in, --next ו־--show</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not UTF-8 text, the lists&apos; encoding: byte %2 of it is no character&apos;s</source>
        <translation>&apos;%1&apos; אינו טקסט UTF-8, הקידוד של הרשימות: הבית %2 שלו אינו שייך לאף תו</translation>
    </message>
    <message>
        <source>The command is too long for the running Tickwell: %1 bytes encoded, more than the %2 it takes</source>
        <translation>הפקודה ארוכה מדי עבור Tickwell הפועל: %1 בתים בקידוד, יותר מ־%2 שהוא מקבל</translation>
    </message>
</context>
<context>
    <name>TDayNames</name>
    <message>
        <source>Sunday</source>
        <translation>יום ראשון</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The last day of the month, in the monthly page&apos;s day field.</extracomment>
        <translation>אחרון</translation>
    </message>
</context>
<context>
    <name>TErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; אינה שעה תקפה</translation>
    </message>
    <message>
        <source>%1 is being edited in the main window</source>
        <translation>%1 נערך בחלון הראשי</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 הוא קישור</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <translation>%1 שייך למשתמש %2</translation>
    </message>
    <message>
        <source>%1 is open to others (mode %2)</source>
        <translation>%1 פתוח לאחרים (הרשאות %2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>לא ניתן ליצור את %1</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>לא ניתן היה ליצור את הקובץ</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: no folder of this user&apos;s own for its lock (%1)</source>
        <translation>לא ניתן לוודא ש־Tickwell פועל פעם אחת בלבד: אין תיקייה של משתמש זה עבור הנעילה (%1)</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: cannot create the lock file %1: %2</source>
        <translation>לא ניתן לוודא ש־Tickwell פועל פעם אחת בלבד: לא ניתן ליצור את קובץ הנעילה %1: %2</translation>
    </message>
    <message>
        <source>Later starts of Tickwell cannot reach this one (they end without bringing it forward or running their command): %1</source>
        <translation>הפעלות מאוחרות של Tickwell אינן יכולות להגיע לזו (הן מסתיימות בלי להקדים אותה או להריץ את הפקודה שלהן): %1</translation>
    </message>
    <message>
        <source>the path of its socket, %1, is longer than the %2 bytes a local socket&apos;s path may have</source>
        <translation>הנתיב של השקע שלו, %1, ארוך מ־%2 הבתים המותרים לנתיב של שקע מקומי</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>לא ניתן להאזין ב־%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; אינו תאריך תקף</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the week</source>
        <translation>&apos;%1&apos; אינו יום בשבוע</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the month</source>
        <translation>&apos;%1&apos; אינו יום בחודש</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>לא ניתן לפתוח את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>The file %1 was changed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>הקובץ %1 שונה מחוץ ל־Tickwell, ולכן השינוי הזה לא בוצע; דבר לא אבד: הרשימה מציגה את הקובץ כפי שהוא עכשיו</translation>
    </message>
    <message>
        <source>Cannot create file %1: it could not be read and is kept as it is</source>
        <translation>לא ניתן ליצור את הקובץ %1: לא ניתן היה לקרוא אותו והוא נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>Cannot create file %1: it has not been read and is kept as it is</source>
        <translation>לא ניתן ליצור את הקובץ %1: הוא לא נקרא והוא נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>לא ניתן ליצור את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete file %1: %2</source>
        <translation>לא ניתן למחוק את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>A line of %1 cannot be read and is skipped: &quot;%2&quot; (%3)</source>
        <translation>שורה של %1 אינה ניתנת לקריאה ומדולגת: &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 cannot be read and are skipped, the first: &quot;%3&quot; (%4)</source>
        <translation>%1 שורות של %2 אינן ניתנות לקריאה ומדולגות, הראשונה: &quot;%3&quot; (%4)</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file</source>
        <translation>קובץ ההגדרות %1 אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB</source>
        <translation>קובץ ההגדרות %1 גדול מ־1 MB</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>לא ניתן היה לשמור נתונים עבור &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>לא ניתן היה ליצור את המפתח %1</translation>
    </message>
    <message>
        <source>%1: settings are read as their defaults and not saved</source>
        <translation>%1: ההגדרות נקראות כברירות המחדל שלהן ואינן נשמרות</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>סוג נתונים לא תקף עבור &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unrecognised version block</source>
        <translation>בלוק גרסה לא מוכר</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>לא ניתן לפתוח את הקובץ %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: the help page is missing</source>
        <translation>לא ניתן לפתוח את הקובץ %1: דף העזרה חסר</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that has none.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>תהליך %1</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>תהליך אחר</translation>
    </message>
    <message>
        <source>Cannot reach the running Tickwell: %1 has held its lock %2 for %3 s without taking connections on its socket %4; nothing was done</source>
        <translation>לא ניתן להגיע ל־Tickwell הפועל: %1 מחזיק את הנעילה %2 כבר %3 שניות בלי לקבל חיבורים בשקע %4; דבר לא בוצע</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>לא ניתן ליצור את התיקייה %1</translation>
    </message>
    <message>
        <source>no file can be made in %1: %2</source>
        <translation>לא ניתן ליצור קובץ ב־%1: %2</translation>
    </message>
    <message>
        <source>the disk has no room for it</source>
        <translation>אין לו מקום בדיסק</translation>
    </message>
    <message>
        <source>%1: the settings file %2 cannot be written (%3); settings are not saved until it can be</source>
        <translation>%1: לא ניתן לכתוב את קובץ ההגדרות %2 (%3); ההגדרות אינן נשמרות עד שאפשר יהיה</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its new contents did not reach it</source>
        <translation>התוכן החדש שלו לא הגיע אליו</translation>
    </message>
    <message>
        <source>The file %1 is being saved by another Tickwell (it holds %2), so this change was not made; try again in a moment</source>
        <translation>הקובץ %1 נשמר כעת על ידי Tickwell אחר (הוא מחזיק את %2), ולכן השינוי הזה לא בוצע; נסו שוב בעוד רגע</translation>
    </message>
    <message>
        <source>The file %1 is still being written by another program, so this change was not made; try again when it is done</source>
        <translation>הקובץ %1 עדיין נכתב על ידי תוכנה אחרת, ולכן השינוי הזה לא בוצע; נסו שוב כשהיא תסיים</translation>
    </message>
    <message>
        <source>%1 So this change was not made</source>
        <translation>%1 לכן השינוי הזה לא בוצע</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>הקובץ %1 הוסר מחוץ ל־Tickwell, ולכן השינוי הזה לא בוצע; דבר לא אבד: הרשימה מציגה את הקובץ כפי שהוא עכשיו</translation>
    </message>
    <message>
        <source>What another program wrote into %1 while Tickwell saved it is kept in %2.</source>
        <translation>מה שתוכנה אחרת כתבה ב־%1 בזמן ש־Tickwell שמר אותו שמור ב־%2.</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, and the list is empty now; its last lines are kept in %2.</source>
        <translation>הקובץ %1 הוסר מחוץ ל־Tickwell, והרשימה ריקה עכשיו; השורות האחרונות שלה שמורות ב־%2.</translation>
    </message>
    <message>
        <source>a program that opens it in the browser, such as xdg-open, is needed</source>
        <translation>נדרשת תוכנה שפותחת אותו בדפדפן, כגון xdg-open</translation>
    </message>
    <message>
        <source>%1 ended before it opened it</source>
        <translation>%1 הסתיים לפני שפתח אותו</translation>
    </message>
    <message>
        <source>%1 could not open it (exit code %2)</source>
        <translation>%1 לא הצליח לפתוח אותו (קוד יציאה %2)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>לא ניתן היה להפעיל את %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the help page %1: %2</source>
        <translation>לא ניתן לפתוח את דף העזרה %1: %2</translation>
    </message>
</context>
<context>
    <name>TFormatSettings</name>
    <message>
        <source>Forms</source>
        <translation>תבניות</translation>
    </message>
    <message>
        <source>%1: dates as %2, times as %3</source>
        <extracomment>The forms of dates and times: their name, then 10 March 2027 and 5 PM written in them.</extracomment>
        <translation>%1: תאריכים כ־%2, שעות כ־%3</translation>
    </message>
</context>
<context>
    <name>TListForms</name>
    <message>
        <source>Your reminder lists are written in the forms of %1.
The desktop now uses those of %2.

Tickwell reads lines in both and writes new ones in the lists&apos; forms, so every reminder comes at its time.
Write the lists in the desktop&apos;s forms now?</source>
        <translation>רשימות התזכורות שלך כתובות בתבניות של %1.
שולחן העבודה משתמש כעת בתבניות של %2.

Tickwell קורא שורות בשתיהן וכותב שורות חדשות בתבניות הרשימות, כך שכל תזכורת מגיעה בזמנה.
לכתוב את הרשימות בתבניות של שולחן העבודה עכשיו?</translation>
    </message>
    <message>
        <source>The lists keep the forms of %1; Tickwell asks again at its next start.
%2</source>
        <translation>הרשימות שומרות על התבניות של %1; Tickwell ישאל שוב בהפעלה הבאה.
%2</translation>
    </message>
</context>
<context>
    <name>TRemindMenu</name>
    <message>
        <source>&amp;Show On Desktop</source>
        <translation>הצג על &amp;שולחן העבודה</translation>
    </message>
    <message>
        <source>&amp;Do Not Show On Desktop</source>
        <translation>אל תציג על &amp;שולחן העבודה</translation>
    </message>
    <message>
        <source>Do &amp;Not Show In Tray</source>
        <translation>אל תציג ב&amp;מגש</translation>
    </message>
    <message>
        <source>Show In &amp;Tray</source>
        <translation>הצג ב&amp;מגש</translation>
    </message>
    <message>
        <source>Start With &amp;Login</source>
        <translation>הפעל ב&amp;כניסה</translation>
    </message>
    <message>
        <source>D&amp;o not Start With Login</source>
        <translation>אל תפעיל ב&amp;כניסה</translation>
    </message>
    <message>
        <source>Tickwell</source>
        <extracomment>The item that opens the main window.</extracomment>
        <translation>Tickwell</translation>
    </message>
    <message>
        <source>Show On Desktop</source>
        <translation>הצג על שולחן העבודה</translation>
    </message>
    <message>
        <source>Show Noti&amp;fications</source>
        <translation>הצג &amp;התראות</translation>
    </message>
    <message>
        <source>Do not Show Noti&amp;fications</source>
        <translation>אל תציג &amp;התראות</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>&amp;אודות Tickwell</translation>
    </message>
    <message>
        <source>E&amp;xit Tickwell</source>
        <translation>י&amp;ציאה מ־Tickwell</translation>
    </message>
</context>
<context>
    <name>TReminderKind</name>
    <message>
        <source>REMINDER</source>
        <translation>תזכורת</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Reminders from this page?</source>
        <translation>האם להסיר את כל התזכורות שלך מדף זה?</translation>
    </message>
    <message>
        <source>WEEKLY REMINDER</source>
        <translation>תזכורת שבועית</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Weekly Reminders from this page?</source>
        <translation>האם להסיר את כל התזכורות השבועיות שלך מדף זה?</translation>
    </message>
    <message>
        <source>DAILY REMINDER</source>
        <translation>תזכורת יומית</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Daily Reminders from this page?</source>
        <translation>האם להסיר את כל התזכורות היומיות שלך מדף זה?</translation>
    </message>
    <message>
        <source>MONTHLY  REMINDER</source>
        <translation>תזכורת חודשית</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Monthly Reminders from this page?</source>
        <translation>האם להסיר את כל התזכורות החודשיות שלך מדף זה?</translation>
    </message>
</context>
<context>
    <name>TReminderPage</name>
    <message>
        <source>Wave files (*.wav)</source>
        <translation>קובצי WAV (*.wav)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The tab of the one-time reminders, and the item of the other pages&apos; menus that opens it.</extracomment>
        <translation>תזכורת</translation>
    </message>
    <message>
        <source>   Time  &amp;  Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>   שעה  &amp;  תאריך</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>תאריך התזכורת</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;צליל התראה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ס&amp;גור</translation>
    </message>
    <message>
        <source>Weekly Reminder</source>
        <translation>שבועית</translation>
    </message>
    <message>
        <source>Daily Reminder</source>
        <translation>יומית</translation>
    </message>
    <message>
        <source>Monthly Reminder</source>
        <translation>חודשית</translation>
    </message>
    <message>
        <source>Time  &amp;  Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>שעה  &amp;  יום</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>יום בשבוע</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>צליל התראה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;תזכורת</translation>
    </message>
    <message>
        <source>&amp;Daily Reminder</source>
        <translation>&amp;יומית</translation>
    </message>
    <message>
        <source>Time  &amp;  Beginning Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>שעה  &amp;  תאריך התחלה</translation>
    </message>
    <message>
        <source> Beginning Reminder Date</source>
        <translation> תאריך התחלה</translation>
    </message>
    <message>
        <source>Time &amp; Month Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>שעה &amp; יום</translation>
    </message>
    <message>
        <source>Day Of Month </source>
        <translation>יום בחודש </translation>
    </message>
    <message>
        <source>%1, Message</source>
        <comment>the list&apos;s name for screen readers: its header&apos;s two columns</comment>
        <translation>%1, הודעה</translation>
    </message>
    <message>
        <source>Enter Message Here</source>
        <translation>הקלידו כאן את ההודעה</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Select Date here</source>
        <translation>בחרו כאן תאריך</translation>
    </message>
    <message>
        <source>Select Time here</source>
        <translation>בחרו כאן שעה</translation>
    </message>
    <message>
        <source>Reminder Time</source>
        <translation>שעת התזכורת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Shows the page&apos;s alert box as it will look.</extracomment>
        <translation>בדיקה</translation>
    </message>
    <message>
        <source>Set Reminder Interval</source>
        <translation>קבעו את מרווח החזרה</translation>
    </message>
    <message>
        <source>Reminder Interval    (Hours)</source>
        <translation>חזרה כל (שעות)</translation>
    </message>
    <message>
        <source>Reminder Interval  (Minutes)</source>
        <translation>חזרה כל (דקות)</translation>
    </message>
    <message>
        <source>Right Click for Context Menu</source>
        <translation>לחיצה ימנית לתפריט</translation>
    </message>
    <message>
        <source>&amp;Remove Message </source>
        <translation>&amp;הסר הודעה</translation>
    </message>
    <message>
        <source>&amp;Edit Message</source>
        <translation>&amp;ערוך הודעה</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>&amp;מחק הכול</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>הזז &amp;למעלה</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>הזז למ&amp;טה</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>הזז ל&amp;ראש</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>הזז ל&amp;סוף</translation>
    </message>
    <message>
        <source>Choose Alarm Sound</source>
        <translation>בחירת צליל התראה</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <extracomment>Beside its glyph, which shows whether the page&apos;s sound plays; a click switches it.</extracomment>
        <translation>השמע</translation>
    </message>
    <message>
        <source>Click to Choose whether or not to play Alarm Sound</source>
        <translation>לחצו כדי לבחור אם להשמיע צליל התראה</translation>
    </message>
    <message>
        <source>&amp;Hide Buttons</source>
        <translation>הסתר &amp;כפתורים</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>מחק הודעה</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>ערוך הודעה</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>הזז למעלה</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>הזז למטה</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>הזז לראש</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>הזז לסוף</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>השמע צלילים</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>הסתר כפתורים</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>הצג כפתורים</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;נודניק</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes to snooze for.</extracomment>
        <translation> דק׳</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>דקות נודניק</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder; exit again once the list can be saved</source>
        <translation>%1
Tickwell ממשיך לפעול ושומר כל תזכורת; צאו שוב כשאפשר יהיה לשמור את הרשימה</translation>
    </message>
</context>
<context>
    <name>TfrmRemind</name>
    <message>
        <source>Tickwell: Right Click for Menu</source>
        <translation>Tickwell: לחיצה ימנית לתפריט</translation>
    </message>
    <message>
        <source>Tickwell: Right click for Menu</source>
        <translation>Tickwell: לחיצה ימנית לתפריט</translation>
    </message>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder until the list can be saved</source>
        <translation>%1
Tickwell ממשיך לפעול ושומר כל תזכורת עד שאפשר יהיה לשמור את הרשימה</translation>
    </message>
    <message>
        <source>%1
Next: %2</source>
        <comment>the tool tip, then the reminder due next</comment>
        <translation>%1
הבא: %2</translation>
    </message>
</context>
</TS>
