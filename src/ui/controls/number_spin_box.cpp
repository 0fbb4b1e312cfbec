// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/number_spin_box.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace {

// An optional sign, then digits only.
bool isNumberText(QStringView text) {
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.mid(1);
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The whole number of such a text, as far as an int reaches; 0 for no digits.
int wholeNumber(QStringView text) {
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    qint64 value = 0;
    for (const QChar c : text)
        value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), qint64(std::numeric_limits<int>::max()) + 1);
    value = negative ? -value : value;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TNumberSpinBox::TNumberSpinBox(QWidget* parent) : QSpinBox(parent), m_shownText(lineEdit()->text()) {
    // Typing changes the text without a new value (a number beyond the range); a number set by the program
    // changes it with the edit's signals blocked, and comes as a new value.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TNumberSpinBox::textMayHaveChanged);
    connect(this, &QSpinBox::valueChanged, this, &TNumberSpinBox::textMayHaveChanged);
}

void TNumberSpinBox::textMayHaveChanged() {
    const QString text = lineEdit()->text();
    if (text == m_shownText)
        return;
    m_shownText = text;
    emit numberChanged();
}

int TNumberSpinBox::number() const {
    const QString text = lineEdit()->text();
    return std::clamp(isNumberText(text) ? wholeNumber(text) : 0, minimum(), maximum());
}

QValidator::State TNumberSpinBox::validate(QString& input, int&) const {
    // Acceptable as typed, also beyond the range: the box keeps the text until it is left.
    return isNumberText(input) ? QValidator::Acceptable : QValidator::Invalid;
}

int TNumberSpinBox::valueFromText(const QString& text) const {
    return wholeNumber(text);
}
