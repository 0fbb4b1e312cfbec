<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt reads this text to lay windows out: &quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
