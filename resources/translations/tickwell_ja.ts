<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>Tickwell 開発者が作成しました</translation>
    </message>
    <message>
        <source>Orvanesoft Web Page</source>
        <translation>Orvanesoft のウェブページ</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>This Program is Registered To:</source>
        <translation>このプログラムの登録者:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Version:  %1</source>
        <translation>システムのバージョン:  %1</translation>
    </message>
    <message>
        <source>Version Number:  %1</source>
        <translation>バージョン番号:  %1</translation>
    </message>
    <message>
        <source>File Version   %1</source>
        <translation>ファイルのバージョン   %1</translation>
    </message>
    <message>
        <source>About  %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>%1 was %2</source>
        <extracomment>The product&apos;s name, then the comment of its version block (&quot;Written by the Tickwell developers&quot;).</extracomment>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>Lists&apos; Forms:  %1</source>
        <translation>リストの形式:  %1</translation>
    </message>
</context>
<context>
    <name>TAlertChannels</name>
    <message>
        <source>Show</source>
        <extracomment>The notification&apos;s action that brings the reminder&apos;s box to the front.</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>%1 分スヌーズ</translation>
    </message>
</context>
<context>
    <name>TAlertText</name>
    <message>
        <source>Today is. </source>
        <translation>今日は。</translation>
    </message>
    <message>
        <source>Today is... </source>
        <translation>今日は… </translation>
    </message>
    <message>
        <source>dddd, mmmm d, yyyy,</source>
        <extracomment>A mask: dddd is the day&apos;s name, mmmm the month&apos;s, d the day, yyyy the year; text in &quot;double quotes&quot; is kept.</extracomment>
        <translation>yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot; dddd</translation>
    </message>
    <message>
        <source>h:mm AM/PM</source>
        <extracomment>A mask: h the hour, mm the minutes; with AM/PM the clock counts 12 hours, without it 24.</extracomment>
        <translation>h:mm</translation>
    </message>
    <message>
        <source> It was due at %1 on %2.</source>
        <translation> 予定は %2 の %1 でした。</translation>
    </message>
    <message>
        <source> It was due at %1.</source>
        <translation> 予定は %1 でした。</translation>
    </message>
    <message>
        <source> The Time is. </source>
        <translation> 時刻は。</translation>
    </message>
    <message>
        <source> The Time is... </source>
        <translation> 時刻は… </translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Try &apos;tickwell --help&apos; for more information.</source>
        <translation>詳しくは「tickwell --help」を実行してください。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices: &quot;once, weekly, daily or monthly&quot;.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of reminder (%2)</source>
        <translation>「%1」はリマインダーの種類ではありません (%2)</translation>
    </message>
    <message>
        <source>The message is empty</source>
        <translation>メッセージが空です</translation>
    </message>
    <message>
        <source>A message is one line</source>
        <translation>メッセージは 1 行です</translation>
    </message>
    <message>
        <source>A message cannot hold tabs or control characters (it holds U+%1)</source>
        <translation>メッセージにタブや制御文字は使えません (U+%1 が含まれています)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time: it reads as %2, and a reminder keeps whole seconds</source>
        <translation>「%1」は正しい時刻ではありません: %2 と読まれますが、リマインダーは秒単位で保存されます</translation>
    </message>
    <message>
        <source>There is no line %1 in the %2 list</source>
        <translation>%2 のリストに %1 行目はありません</translation>
    </message>
    <message>
        <source>The %1 list is being edited in Tickwell&apos;s main window; finish the edit first</source>
        <translation>%1 のリストは Tickwell のメインウィンドウで編集中です。先に編集を終えてください</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>[KIND]  Prints the lines of the lists (or of one kind), each as KIND, TIME, WHEN and MESSAGE separated by tabs; in a field, a tab, another control character and a backslash are printed as \t, \xHH and \\.</source>
        <translation>[KIND]  リスト (または 1 つの種類) の行を、KIND、TIME、WHEN、MESSAGE をタブで区切って出力します。フィールド内のタブ、その他の制御文字、バックスラッシュは \t、\xHH、\\ として出力されます。</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s number in its kind first (the N of --remove).</source>
        <translation>--list と共に: 各行の種類内の番号 (--remove の N) を先頭に出力します。</translation>
    </message>
    <message>
        <source>KIND WHEN TIME MESSAGE  Adds a reminder and prints it.</source>
        <translation>KIND WHEN TIME MESSAGE  リマインダーを追加して出力します。</translation>
    </message>
    <message>
        <source>KIND N  Removes line N of a kind and prints it.</source>
        <translation>KIND N  種類の N 行目を削除して出力します。</translation>
    </message>
    <message>
        <source>With --list: prints each line&apos;s moment in ISO 8601 forms, TIME as hh:mm:ss and WHEN as yyyy-mm-dd (once, daily), a day name (weekly) or a day of the month (monthly); a line that does not read is printed as it stands.</source>
        <translation>--list と共に: 各行の時点を ISO 8601 の形式で出力します。TIME は hh:mm:ss、WHEN は yyyy-mm-dd (once、daily)、曜日名 (weekly)、または月の日 (monthly) です。読めない行はそのまま出力されます。</translation>
    </message>
    <message>
        <source>Opens the main window.</source>
        <translation>メインウィンドウを開きます。</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>%1 (a message that begins with a dash goes after --)</source>
        <translation>%1 (ダッシュで始まるメッセージは -- の後に置きます)</translation>
    </message>
    <message>
        <source>--numbered goes with --list</source>
        <translation>--numbered は --list と共に使います</translation>
    </message>
    <message>
        <source>--iso goes with --list</source>
        <translation>--iso は --list と共に使います</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>usage: tickwell %1</source>
        <translation>使い方: tickwell %1</translation>
    </message>
    <message>
        <source>Tickwell is running but does not answer; nothing was done</source>
        <translation>Tickwell は実行中ですが応答しません。何も行われませんでした</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year)</source>
        <translation>「%1」は期間ではありません (45s、10m、1h30m、2h など、1 年まで)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of reminders (1 or more)</source>
        <translation>「%1」はリマインダーの数ではありません (1 以上)</translation>
    </message>
    <message>
        <source>Tickwell, a desktop reminder utility. Without an option it starts, or brings the running Tickwell forward.
KIND is %1, in any case. WHEN is a date (once, daily: the first day), a day of the week (weekly) or a day of the month, 1 to 31 or Last (monthly); TIME is a time; a time is kept in whole seconds. Dates and times are read in the forms of the lists, of the desktop, the C forms or ISO 8601 (2027-03-10, 17:00). MESSAGE is one line without tabs or control characters; one that begins with a dash goes after --. N counts from 1, as --list --numbered shows the lines of a kind. DURATION is hours, minutes and seconds, each optional: 45s, 10m, 1h30m, 2h.
Qt&apos;s own options (-reverse, -style NAME, -platform NAME, ...) are passed on to Qt.
Exit codes: 0 done, 1 failed, 2 bad input.</source>
        <translation>Tickwell はデスクトップのリマインダーです。オプションなしで起動するか、実行中の Tickwell を前面に出します。
KIND は %1 です (大文字小文字を問いません)。WHEN は日付 (once、daily: 最初の日)、曜日 (weekly)、または月の日 (1 から 31、または Last) (monthly) です。TIME は時刻で、秒単位で保存されます。日付と時刻は、リストの形式、デスクトップの形式、C の形式、または ISO 8601 (2027-03-10、17:00) で読まれます。MESSAGE はタブや制御文字を含まない 1 行で、ダッシュで始まるものは -- の後に置きます。N は 1 から数え、--list --numbered が種類ごとに行を示すとおりです。DURATION は時間、分、秒で、どれも省略できます: 45s、10m、1h30m、2h。
Qt のオプション (-reverse、-style NAME、-platform NAME など) は Qt に渡されます。
終了コード: 0 完了、1 失敗、2 入力の誤り。</translation>
    </message>
    <message>
        <source>DURATION MESSAGE  Adds a one-time reminder at now plus DURATION and prints it.</source>
        <translation>DURATION MESSAGE  現在時刻に DURATION を足した時刻の 1 回限りのリマインダーを追加して出力します。</translation>
    </message>
    <message>
        <source>[N]  Prints the next N moments of the lists (5 without N), soonest first, each as YYYY-MM-DDTHH:MM:SS, KIND and MESSAGE separated by tabs.</source>
        <translation>[N]  リストの次の N 個の時点 (N がなければ 5 個) を近い順に、YYYY-MM-DDTHH:MM:SS、KIND、MESSAGE をタブで区切って出力します。</translation>
    </message>
    <message>
        <source>Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</source>
        <translation>使い方: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] MESSAGE | --remove KIND N | --in DURATION [--] MESSAGE | --next [N] | --show]</translation>
    </message>
    <message>
        <source>give one of --list, --add, --remove, --in, --next and --show</source>
        <translation>--list、--add、--remove、--in、--next、--show のいずれか 1 つを指定してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not UTF-8 text, the lists&apos; encoding: byte %2 of it is no character&apos;s</source>
        <translation>「%1」はリストの符号化である UTF-8 のテキストではありません: その %2 バイト目はどの文字にも属しません</translation>
    </message>
    <message>
        <source>The command is too long for the running Tickwell: %1 bytes encoded, more than the %2 it takes</source>
        <translation>コマンドが実行中の Tickwell には長すぎます: 符号化して %1 バイトで、受け付ける %2 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>TDayNames</name>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The last day of the month, in the monthly page&apos;s day field.</extracomment>
        <translation>末日</translation>
    </message>
</context>
<context>
    <name>TErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>「%1」は正しい時刻ではありません</translation>
    </message>
    <message>
        <source>%1 is being edited in the main window</source>
        <translation>%1 はメインウィンドウで編集中です</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 はリンクです</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <translation>%1 はユーザー %2 のものです</translation>
    </message>
    <message>
        <source>%1 is open to others (mode %2)</source>
        <translation>%1 は他のユーザーに開かれています (モード %2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: no folder of this user&apos;s own for its lock (%1)</source>
        <translation>Tickwell が 1 つだけ実行されることを保証できません: ロック用のこのユーザー専用フォルダーがありません (%1)</translation>
    </message>
    <message>
        <source>Cannot make sure that Tickwell runs only once: cannot create the lock file %1: %2</source>
        <translation>Tickwell が 1 つだけ実行されることを保証できません: ロックファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Later starts of Tickwell cannot reach this one (they end without bringing it forward or running their command): %1</source>
        <translation>後から起動した Tickwell はこのプログラムに届きません (前面に出すこともコマンドを実行することもなく終了します): %1</translation>
    </message>
    <message>
        <source>the path of its socket, %1, is longer than the %2 bytes a local socket&apos;s path may have</source>
        <translation>ソケットのパス %1 が、ローカルソケットのパスに許される %2 バイトより長いです</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>%1 で待ち受けできません: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>「%1」は正しい日付ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the week</source>
        <translation>「%1」は曜日ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a day of the month</source>
        <translation>「%1」は月の日ではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>ファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The file %1 was changed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>ファイル %1 が Tickwell の外で変更されたため、この変更は行われませんでした。失われたものはありません: リストには現在のファイルが表示されています</translation>
    </message>
    <message>
        <source>Cannot create file %1: it could not be read and is kept as it is</source>
        <translation>ファイル %1 を作成できません: 読み込めなかったため、そのまま残します</translation>
    </message>
    <message>
        <source>Cannot create file %1: it has not been read and is kept as it is</source>
        <translation>ファイル %1 を作成できません: まだ読み込まれていないため、そのまま残します</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>ファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot delete file %1: %2</source>
        <translation>ファイル %1 を削除できません: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>A line of %1 cannot be read and is skipped: &quot;%2&quot; (%3)</source>
        <translation>%1 の 1 行を読めないため、飛ばします: 「%2」 (%3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 cannot be read and are skipped, the first: &quot;%3&quot; (%4)</source>
        <translation>%2 の %1 行を読めないため、飛ばします。最初の行: 「%3」 (%4)</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file</source>
        <translation>設定ファイル %1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB</source>
        <translation>設定ファイル %1 が 1 MB より大きいです</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>%1: settings are read as their defaults and not saved</source>
        <translation>%1: 設定は既定値として読まれ、保存されません</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が正しくありません</translation>
    </message>
    <message>
        <source>Unrecognised version block</source>
        <translation>認識できないバージョンブロック</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot open file %1: the help page is missing</source>
        <translation>ファイル %1 を開けません: ヘルプページがありません</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added to an error message that has none.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>別のプロセス</translation>
    </message>
    <message>
        <source>Cannot reach the running Tickwell: %1 has held its lock %2 for %3 s without taking connections on its socket %4; nothing was done</source>
        <translation>実行中の Tickwell に届きません: %1 がロック %2 を %3 秒間保持したまま、ソケット %4 で接続を受け付けていません。何も行われませんでした</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>no file can be made in %1: %2</source>
        <translation>%1 にファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>the disk has no room for it</source>
        <translation>ディスクに空きがありません</translation>
    </message>
    <message>
        <source>%1: the settings file %2 cannot be written (%3); settings are not saved until it can be</source>
        <translation>%1: 設定ファイル %2 に書き込めません (%3)。書き込めるようになるまで設定は保存されません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its new contents did not reach it</source>
        <translation>新しい内容が書き込まれませんでした</translation>
    </message>
    <message>
        <source>The file %1 is being saved by another Tickwell (it holds %2), so this change was not made; try again in a moment</source>
        <translation>ファイル %1 は別の Tickwell が保存中です (%2 を保持しています)。そのため、この変更は行われませんでした。少し待ってからもう一度試してください</translation>
    </message>
    <message>
        <source>The file %1 is still being written by another program, so this change was not made; try again when it is done</source>
        <translation>ファイル %1 はまだ別のプログラムが書き込み中です。そのため、この変更は行われませんでした。終わってからもう一度試してください</translation>
    </message>
    <message>
        <source>%1 So this change was not made</source>
        <translation>%1 そのため、この変更は行われませんでした</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, so this change was not made; nothing was lost: the list shows the file as it is now</source>
        <translation>ファイル %1 が Tickwell の外で削除されたため、この変更は行われませんでした。失われたものはありません: リストには現在のファイルが表示されています</translation>
    </message>
    <message>
        <source>What another program wrote into %1 while Tickwell saved it is kept in %2.</source>
        <translation>Tickwell の保存中に別のプログラムが %1 に書き込んだ内容は %2 に保存されています。</translation>
    </message>
    <message>
        <source>The file %1 was removed outside Tickwell, and the list is empty now; its last lines are kept in %2.</source>
        <translation>ファイル %1 が Tickwell の外で削除されたため、リストは空になりました。最後の行は %2 に保存されています。</translation>
    </message>
    <message>
        <source>a program that opens it in the browser, such as xdg-open, is needed</source>
        <translation>ブラウザーで開くプログラム (xdg-open など) が必要です</translation>
    </message>
    <message>
        <source>%1 ended before it opened it</source>
        <translation>%1 は開く前に終了しました</translation>
    </message>
    <message>
        <source>%1 could not open it (exit code %2)</source>
        <translation>%1 は開けませんでした (終了コード %2)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>Cannot open the help page %1: %2</source>
        <translation>ヘルプページ %1 を開けません: %2</translation>
    </message>
</context>
<context>
    <name>TFormatSettings</name>
    <message>
        <source>Forms</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>%1: dates as %2, times as %3</source>
        <extracomment>The forms of dates and times: their name, then 10 March 2027 and 5 PM written in them.</extracomment>
        <translation>%1: 日付は %2、時刻は %3</translation>
    </message>
</context>
<context>
    <name>TListForms</name>
    <message>
        <source>Your reminder lists are written in the forms of %1.
The desktop now uses those of %2.

Tickwell reads lines in both and writes new ones in the lists&apos; forms, so every reminder comes at its time.
Write the lists in the desktop&apos;s forms now?</source>
        <translation>リマインダーのリストは %1 の形式で書かれています。
デスクトップは現在 %2 の形式を使っています。

Tickwell は両方の形式の行を読み、新しい行はリストの形式で書くので、どのリマインダーも時刻どおりに届きます。
今すぐリストをデスクトップの形式で書き直しますか?</translation>
    </message>
    <message>
        <source>The lists keep the forms of %1; Tickwell asks again at its next start.
%2</source>
        <translation>リストは %1 の形式のままです。Tickwell は次回の起動時にもう一度尋ねます。
%2</translation>
    </message>
</context>
<context>
    <name>TRemindMenu</name>
    <message>
        <source>&amp;Show On Desktop</source>
        <translation>デスクトップに表示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Do Not Show On Desktop</source>
        <translation>デスクトップに表示しない(&amp;D)</translation>
    </message>
    <message>
        <source>Do &amp;Not Show In Tray</source>
        <translation>トレイに表示しない(&amp;T)</translation>
    </message>
    <message>
        <source>Show In &amp;Tray</source>
        <translation>トレイに表示(&amp;T)</translation>
    </message>
    <message>
        <source>Start With &amp;Login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>D&amp;o not Start With Login</source>
        <translation>ログイン時に起動しない(&amp;L)</translation>
    </message>
    <message>
        <source>Tickwell</source>
        <extracomment>The item that opens the main window.</extracomment>
        <translation>Tickwell</translation>
    </message>
    <message>
        <source>Show On Desktop</source>
        <translation>デスクトップに表示</translation>
    </message>
    <message>
        <source>Show Noti&amp;fications</source>
        <translation>通知を表示(&amp;N)</translation>
    </message>
    <message>
        <source>Do not Show Noti&amp;fications</source>
        <translation>通知を表示しない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>Tickwell について(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Tickwell</source>
        <translation>Tickwell を終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>TReminderKind</name>
    <message>
        <source>REMINDER</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Reminders from this page?</source>
        <translation>このページのリマインダーをすべて削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>WEEKLY REMINDER</source>
        <translation>毎週のリマインダー</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Weekly Reminders from this page?</source>
        <translation>このページの毎週のリマインダーをすべて削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>DAILY REMINDER</source>
        <translation>毎日のリマインダー</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Daily Reminders from this page?</source>
        <translation>このページの毎日のリマインダーをすべて削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>MONTHLY  REMINDER</source>
        <translation>毎月のリマインダー</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove all your Monthly Reminders from this page?</source>
        <translation>このページの毎月のリマインダーをすべて削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TReminderPage</name>
    <message>
        <source>Wave files (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The tab of the one-time reminders, and the item of the other pages&apos; menus that opens it.</extracomment>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>   Time  &amp;  Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>   時刻  &amp;  日付</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>アラーム音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Weekly Reminder</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Daily Reminder</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Monthly Reminder</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Time  &amp;  Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>時刻  &amp;  曜日</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>リマインダー(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Daily Reminder</source>
        <translation>毎日(&amp;D)</translation>
    </message>
    <message>
        <source>Time  &amp;  Beginning Date</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>時刻  &amp;  開始日</translation>
    </message>
    <message>
        <source> Beginning Reminder Date</source>
        <translation> 開始日</translation>
    </message>
    <message>
        <source>Time &amp; Month Day</source>
        <extracomment>The list&apos;s header over its first column, the time and the day or date; &quot;&amp;&quot; is &quot;and&quot;, no mnemonic.</extracomment>
        <translation>時刻 &amp; 日</translation>
    </message>
    <message>
        <source>Day Of Month </source>
        <translation>日 </translation>
    </message>
    <message>
        <source>%1, Message</source>
        <comment>the list&apos;s name for screen readers: its header&apos;s two columns</comment>
        <translation>%1、メッセージ</translation>
    </message>
    <message>
        <source>Enter Message Here</source>
        <translation>ここにメッセージを入力</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Select Date here</source>
        <translation>ここで日付を選択</translation>
    </message>
    <message>
        <source>Select Time here</source>
        <translation>ここで時刻を選択</translation>
    </message>
    <message>
        <source>Reminder Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Shows the page&apos;s alert box as it will look.</extracomment>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Set Reminder Interval</source>
        <translation>繰り返しの間隔を設定</translation>
    </message>
    <message>
        <source>Reminder Interval    (Hours)</source>
        <translation>繰り返し間隔 (時間)</translation>
    </message>
    <message>
        <source>Reminder Interval  (Minutes)</source>
        <translation>繰り返し間隔 (分)</translation>
    </message>
    <message>
        <source>Right Click for Context Menu</source>
        <translation>右クリックでメニューを表示</translation>
    </message>
    <message>
        <source>&amp;Remove Message </source>
        <translation>メッセージを削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit Message</source>
        <translation>メッセージを編集(&amp;E)</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>すべて削除(&amp;A)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>先頭へ(&amp;T)</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>末尾へ(&amp;B)</translation>
    </message>
    <message>
        <source>Choose Alarm Sound</source>
        <translation>アラーム音を選択</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <extracomment>Beside its glyph, which shows whether the page&apos;s sound plays; a click switches it.</extracomment>
        <translation>音を鳴らす</translation>
    </message>
    <message>
        <source>Click to Choose whether or not to play Alarm Sound</source>
        <translation>クリックしてアラーム音を鳴らすかどうかを選択</translation>
    </message>
    <message>
        <source>&amp;Hide Buttons</source>
        <translation>ボタンを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>メッセージを削除</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>メッセージを編集</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>音を鳴らす</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>ボタンを隠す</translation>
    </message>
    <message>
        <source>Show Buttons</source>
        <translation>ボタンを表示</translation>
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
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>スヌーズ(&amp;S)</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes to snooze for.</extracomment>
        <translation> 分</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>スヌーズの分数</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder; exit again once the list can be saved</source>
        <translation>%1
Tickwell は実行を続け、すべてのリマインダーを保持します。リストを保存できるようになったら、もう一度終了してください</translation>
    </message>
</context>
<context>
    <name>TfrmRemind</name>
    <message>
        <source>Tickwell: Right Click for Menu</source>
        <translation>Tickwell: 右クリックでメニュー</translation>
    </message>
    <message>
        <source>Tickwell: Right click for Menu</source>
        <translation>Tickwell: 右クリックでメニュー</translation>
    </message>
    <message>
        <source>%1
Tickwell keeps running and keeps every reminder until the list can be saved</source>
        <translation>%1
Tickwell は実行を続け、リストを保存できるまですべてのリマインダーを保持します</translation>
    </message>
    <message>
        <source>%1
Next: %2</source>
        <comment>the tool tip, then the reminder due next</comment>
        <translation>%1
次: %2</translation>
    </message>
</context>
</TS>
