// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

// A spin box whose number is the whole number its text shows, 0 when the text is not one (empty, a
// sign alone). While the user types, a number outside the range stands as typed; leaving the box (or
// Enter) brings it into the range and shows it so. A number set by the program is brought into the
// range at once. Only digits and a leading sign can be typed.
class TNumberSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TNumberSpinBox(QWidget* parent = nullptr);

    // The number the text shows (0 when it is not one), brought into the range.
    int number() const;

signals:
    // The text changed, typed or set by the program.
    void numberChanged();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    void textMayHaveChanged();

    QString m_shownText;
};
