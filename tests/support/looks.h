// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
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

// Every label, button, spin box and drop-down list shown under root shows its text whole (a push button's
// caption inside its frame) and lies inside its parent; with apart, no two of one parent overlap but those
// named in mayOverlap.
inline void verifyTextsFit(QWidget& root, bool apart = false, const QStringList& mayOverlap = {}) {
    const auto checked = [&root](QWidget* w) {
        return w->isVisibleTo(&root) && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                         qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w));
    };
    const QList<QWidget*> controls = root.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!checked(control))
            continue;
        const QString name =
            control->objectName() + QStringLiteral(" (") + control->property("text").toString() + QLatin1Char(')');
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            if (button->isDefault())
                opt.features |= QStyleOptionButton::DefaultButton;
            const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            QVERIFY2(inside.width() >= button->fontMetrics().horizontalAdvance(shown) + iconRoom &&
                         inside.height() >= button->fontMetrics().tightBoundingRect(shown).height(),
                     qPrintable(name + " cuts its caption"));
        } else if (auto* tool = qobject_cast<QAbstractButton*>(control)) {
            // A glyph beside its caption.
            const QString shown = QString(tool->text()).remove(QLatin1Char('&'));
            QVERIFY2(tool->width() >= tool->fontMetrics().horizontalAdvance(shown) + tool->iconSize().width() + 4 &&
                         tool->height() >= tool->fontMetrics().height(),
                     qPrintable(name + " cuts its caption"));
        } else if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
            // Wrapped within its width, all its lines below one another.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(name + " is cut at the bottom"));
        } else {
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name + " is cut at the right"));
            QVERIFY2(control->height() >= control->minimumSizeHint().height(),
                     qPrintable(name + " is cut at the bottom"));
        }
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name + " leaves its panel"));
        if (!apart || mayOverlap.contains(control->objectName()))
            continue;
        for (QWidget* other : controls)
            if (other != control && other->parentWidget() == control->parentWidget() && checked(other) &&
                !mayOverlap.contains(other->objectName()))
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(name + " overlaps " + other->objectName()));
    }
}
