// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

// The looks users run the program with: the styles Qt brings, the desktop's own style where it is
// installed, a dark palette and a larger font. Each row of a _data() table names one; the test fetches
// "style", "darkPalette" and "fontScale", skips the row when applyLook() finds the style missing and
// scales the fonts of what it tests by fontScale (the program sets its own font sizes).
inline void addLookRows() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("darkPalette");
    QTest::addColumn<double>("fontScale");
    QTest::newRow("Fusion") << QStringLiteral("Fusion") << false << 1.0;
    QTest::newRow("Windows") << QStringLiteral("Windows") << false << 1.0;
    QTest::newRow("Adwaita") << QStringLiteral("Adwaita") << false << 1.0;
    QTest::newRow("Adwaita-Dark") << QStringLiteral("Adwaita-Dark") << false << 1.0;
    QTest::newRow("Fusion, dark palette") << QStringLiteral("Fusion") << true << 1.0;
    QTest::newRow("Adwaita, large font") << QStringLiteral("Adwaita") << false << 1.6;
}

// The widget's font, and so that of every child without a font of its own, made larger.
inline void scaleFont(QWidget& widget, double scale) {
    if (scale == 1.0)
        return;
    QFont font = widget.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    widget.setFont(font);
}

inline QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Applies the row's look to the whole application; false when that style is not installed.
inline bool applyLook(const QString& style, bool dark) {
    QStyle* s = QStyleFactory::create(style);
    if (!s)
        return false;
    QApplication::setStyle(s);
    QApplication::setPalette(dark ? darkPalette() : s->standardPalette());
    return true;
}
