// SPDX-License-Identifier: GPL-3.0-or-later
// Building the page: the entry panel, the list panel with its header and button column, the context menu.
#include "ui/main_window/page/reminder_page.h"

#include "model/date_time_text.h"
#include "model/line_moment.h"
#include "ui/common/error_box.h"
#include "ui/controls/number_spin_box.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/page/page_info.h"
#include "ui/main_window/page/reminder_list_model.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int ButtonWidth = 93;

constexpr int ButtonHeight = 26;

constexpr int CaptionMargin = 10; // the button's frame and padding around its caption

constexpr int DateFieldWidth = 190;

const QColor Teal(0, 128, 128);

void fillTeal(QWidget* panel) {
    panel->setAutoFillBackground(true);
    QPalette teal = panel->palette();
    teal.setColor(QPalette::Window, Teal);
    panel->setPalette(teal);
}

// The regional long time form as a Qt display format: the same fields, Qt's tokens.
QString timeDisplayFormat(const TFormatSettings& fs) {
    QString format = fs.longTimeFormat;
    format.replace(QLatin1String("AMPM"), QLatin1String("AP"), Qt::CaseInsensitive);
    format.replace(QLatin1String("AM/PM"), QLatin1String("AP"), Qt::CaseInsensitive);
    format.replace(QLatin1String("A/P"), QLatin1String("AP"), Qt::CaseInsensitive);
    format.replace(QLatin1Char('n'), QLatin1Char('m'), Qt::CaseInsensitive);
    format.replace(QLatin1Char(':'), fs.timeSeparator);
    return format;
}

// Runs the picking calendar's close-up when its drop-down calendar hides.
class TCloseUpFilter final : public QObject {
public:
    TCloseUpFilter(QObject* parent, std::function<void()> closeUp) : QObject(parent), m_closeUp(std::move(closeUp)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_closeUp();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_closeUp;
};

// Dates and times read in the direction of the language they are written in, the desktop's forms', which may
// differ from the window's: English times in a Hebrew window stay "9:30:00 AM". Set before the display format,
// whose parts Qt orders by it.
template <typename Picker> Picker* inFormsDirection(Picker* picker) {
    picker->setLayoutDirection(QLocale().textDirection());
    return picker;
}

// A date picker wide enough for the longest date its format writes, not only for its first and last, whose
// drop-down calendar also opens from the keyboard: F4 or Alt+Down, as a drop-down list's does.
class TLongDateEdit final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;
    QSize sizeHint() const override { return widened(QDateEdit::sizeHint()).expandedTo(QSize(DateFieldWidth, 0)); }
    // A picker narrower than its date would cut it.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool opens = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
        const bool altDown =
            event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
        if (!calendarPopup() || isReadOnly() || !(opens || altDown)) {
            QDateEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        openCalendar();
    }

private:
    // Qt opens the calendar only from a press on the arrow; a press made here takes that same way, which
    // sets the calendar to the field's date and places it below the field.
    void openCalendar() {
        // The option Qt tests a press against.
        QStyleOptionComboBox combo;
        combo.initFrom(this);
        combo.editable = true;
        combo.subControls = QStyle::SC_All;
        const QPointF arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, this).center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        mousePressEvent(&press);
    }

    QSize widened(QSize hint) const {
        const QString key = font().key() + displayFormat() + locale().name();
        if (key != m_measuredFor) {
            const QFontMetrics fm(font());
            m_extra = 0;
            const int range = std::max(fm.horizontalAdvance(textFromDateTime(minimumDateTime())),
                                       fm.horizontalAdvance(textFromDateTime(maximumDateTime())));
            // Seven years hold every weekday on every day of every month.
            for (QDate day(2000, 1, 1); day.year() < 2007; day = day.addDays(1))
                m_extra = std::max(m_extra, fm.horizontalAdvance(textFromDateTime(day.startOfDay())) - range);
            m_measuredFor = key;
        }
        hint.rwidth() += m_extra;
        return hint;
    }
    mutable QString m_measuredFor;
    mutable int m_extra = 0;
};

// The cell of the clock label. A label whose text changes asks its parent's layout to lay out anew; from
// there the request climbs every layout up to the tab widget, which answers it by repainting the whole
// pane, every second. Here the label lies in a cell without a layout, where that request ends: the cell
// passes it on only when the label's size hint did change (a wider text, a font of its own), so a second
// repaints the label alone. The label fills the cell, which the grid lays out as it would the label.
class TClockCell final : public QWidget {
public:
    explicit TClockCell(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {}
    QLabel* label() const { return m_label; }
    QSize sizeHint() const override { return m_label->sizeHint().expandedTo(m_label->minimumSize()); }
    QSize minimumSizeHint() const override { return m_label->minimumSizeHint().expandedTo(m_label->minimumSize()); }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            const std::pair hints{sizeHint(), minimumSizeHint()};
            if (hints != m_hints) {
                m_hints = hints;
                updateGeometry();
            }
        }
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        m_label->setGeometry(rect());
        QWidget::resizeEvent(event);
    }

private:
    QLabel* m_label;
    std::pair<QSize, QSize> m_hints;
};

// White on the teal panel. Only the labels: the fields, spin boxes and pickers keep their own colours,
// so their arrows stay visible.
QLabel* entryLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    return label;
}

} // namespace

// Screen readers name a field by the caption beside it; the fields without one by what their hint says.
void TReminderPage::nameForAssistiveTechnology() {
    const std::initializer_list<std::pair<const char*, QWidget*>> captioned{
        {"lblMessage", m_message},
        {"lblWhen", m_dayField ? static_cast<QWidget*>(m_dayField) : m_datePicker},
        {"lblTime", m_timePicker},
        {"stxtNumHours", m_hours},
        {"stxtMinutes", m_minutes}};
    for (const auto& [labelName, field] : captioned)
        if (auto* label = findChild<QLabel*>(QLatin1String(labelName)); label && field)
            label->setBuddy(field);
    if (m_pickingCalendar)
        m_pickingCalendar->setAccessibleName(m_pickingCalendar->toolTip());
    const TPageInfo& info = pageInfoOf(m_kind);
    m_listBox->setAccessibleName(tr("%1, Message", "the list's name for screen readers: its header's two columns")
                                     .arg(tr(info.firstSectionText).simplified()));
}

void TReminderPage::buildEntryPanel(QGroupBox* box) {
    const TPageInfo& info = pageInfoOf(m_kind);
    fillTeal(box);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    m_message = new QLineEdit(box);
    m_message->setObjectName(QString::fromLatin1(info.messageField));
    m_message->setToolTip(tr("Enter Message Here"));
    grid->addWidget(entryLabel(tr("Message"), QStringLiteral("lblMessage"), box), 0, 0);
    grid->addWidget(m_message, 0, 1, 1, 3);

    QWidget* whenField = nullptr;
    const TWhenKind when = kindInfo(m_kind).when;
    if (when != wkDate) {
        m_dayField = new QComboBox(box);
        m_dayField->setEditable(true);
        m_dayField->setInsertPolicy(QComboBox::NoInsert);
        // The text stays as typed: no completion rewrites "friday" into a choice.
        m_dayField->setCompleter(nullptr);
        // The days as the lists write them, shown in the user's language.
        if (when == wkDayName) {
            for (const QString& name : WeekdayNames)
                m_dayField->addItem(dayForField(m_kind, name));
        } else {
            for (int day = 1; day <= 31; ++day)
                m_dayField->addItem(IntToStr(day));
            m_dayField->addItem(dayForField(m_kind, writeWhen(m_kind, TLineMoment::LastDayOfMonth, m_formatSettings)));
        }
        whenField = m_dayField;

        m_pickingCalendar = inFormsDirection(new TLongDateEdit(box));
        m_pickingCalendar->setObjectName(QString::fromLatin1(info.pickingCalendar));
        m_pickingCalendar->setCalendarPopup(true);
        m_pickingCalendar->setToolTip(tr("Select Date here"));
        m_pickingCalendar->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        m_pickingCalendar->calendarWidget()->window()->installEventFilter(
            new TCloseUpFilter(m_pickingCalendar, [this] { pickingCalendarClosed(); }));
        grid->addWidget(m_pickingCalendar, 1, 2);
    } else {
        m_datePicker = inFormsDirection(new TLongDateEdit(box));
        m_datePicker->setCalendarPopup(true);
        m_datePicker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        whenField = m_datePicker;
    }
    whenField->setObjectName(QString::fromLatin1(info.whenField));
    grid->addWidget(entryLabel(tr(info.whenLabel), QStringLiteral("lblWhen"), box), 1, 0);
    grid->addWidget(whenField, 1, 1);

    m_timePicker = inFormsDirection(new QTimeEdit(box));
    m_timePicker->setObjectName(QString::fromLatin1(info.timePicker));
    m_timePicker->setToolTip(tr("Select Time here"));
    m_timePicker->setDisplayFormat(timeDisplayFormat(m_formatSettings));
    grid->addWidget(entryLabel(tr("Reminder Time"), QStringLiteral("lblTime"), box), 2, 0);
    grid->addWidget(m_timePicker, 2, 1);

    auto* clockCell = new TClockCell(box);
    m_clockText = clockCell->label();
    m_clockText->setObjectName(QString::fromLatin1(info.clockText));
    m_clockText->setAutoFillBackground(true);
    m_clockText->setAlignment(Qt::AlignCenter);
    m_clockText->setFrameShape(QFrame::Panel);
    m_clockText->setFrameShadow(QFrame::Sunken);
    QPalette clockColours = m_clockText->palette();
    clockColours.setColor(QPalette::Window, Qt::black);
    clockColours.setColor(QPalette::WindowText, Qt::red);
    m_clockText->setPalette(clockColours);
    QFont clockFont = m_clockText->font();
    clockFont.setBold(true);
    m_clockText->setFont(clockFont);
    m_clockText->setMinimumWidth(QFontMetrics(clockFont).horizontalAdvance(QStringLiteral("00:00:00 AM")) + 16);
    grid->addWidget(clockCell, 2, 2);

    auto makeButton = [box, grid](const char* name, const QString& caption, int row) {
        auto* button = new QPushButton(caption, box);
        button->setObjectName(QString::fromLatin1(name));
        grid->addWidget(button, row, 4);
        return button;
    };
    m_ok = makeButton(info.okButton, tr("OK"), 0);
    m_cancel = makeButton(info.cancelButton, tr("Cancel"), 1);
    //: Shows the page's alert box as it will look.
    m_test = makeButton(info.testButton, tr("Test"), 2);
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    // Fields are at least as wide as drawn; the message field takes what is left.
    if (m_dayField)
        m_dayField->setMinimumWidth(DateFieldWidth);
    grid->setColumnStretch(3, 1);

    if (m_kind == rkOnce) {
        auto* interval = new QGroupBox(box);
        interval->setObjectName(QStringLiteral("grpInterval"));
        auto* intervalGrid = new QGridLayout(interval);
        intervalGrid->setContentsMargins(6, 2, 6, 2);
        intervalGrid->setVerticalSpacing(3);
        auto makeSpin = [this, interval, intervalGrid](const char* name, const char* labelName, const QString& caption,
                                                       int maximum, int row) {
            auto* spin = new TNumberSpinBox(interval);
            spin->setObjectName(QString::fromLatin1(name));
            spin->setRange(0, maximum);
            spin->setToolTip(tr("Set Reminder Interval"));
            // As wide as the style needs for its numbers, never squeezed.
            spin->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            auto* label = entryLabel(caption, QString::fromLatin1(labelName), interval);
            label->setToolTip(tr("Set Reminder Interval"));
            intervalGrid->addWidget(label, row, 0);
            intervalGrid->addWidget(spin, row, 1);
            return spin;
        };
        m_hours = makeSpin("spneditHours", "stxtNumHours", tr("Reminder Interval    (Hours)"), 24, 0);
        m_minutes = makeSpin("spneditMinutes", "stxtMinutes", tr("Reminder Interval  (Minutes)"), 60, 1);
        m_hours->setValue(m_state.intervalHours);
        m_minutes->setValue(m_state.intervalMinutes);
        for (TNumberSpinBox* spin : {m_hours, m_minutes}) {
            connect(spin, &TNumberSpinBox::numberChanged, this, [this] {
                m_state.intervalHours = m_hours->number();
                m_state.intervalMinutes = m_minutes->number();
                emit intervalChanged();
            });
        }
        grid->addWidget(interval, 0, 5, 3, 1);
    }

    connect(m_message, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_ok->setEnabled(!text.isEmpty()); });
    connect(m_message, &QLineEdit::returnPressed, this, [this] { runGuarded(m_prompts, [this] { Add(); }); });
    connect(m_ok, &QPushButton::clicked, this, [this] { runGuarded(m_prompts, [this] { Add(); }); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { runGuarded(m_prompts, [this] { Cancel(); }); });
    connect(m_test, &QPushButton::clicked, this, [this] { emit testRequested(m_kind); });
}

void TReminderPage::buildListPanel(QWidget* panel) {
    const TPageInfo& info = pageInfoOf(m_kind);
    fillTeal(panel);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerModel = new QStandardItemModel(0, 2, panel);
    headerModel->setHorizontalHeaderLabels(
        {tr(info.firstSectionText), QString(info.messageIndent, QLatin1Char(' ')) + tr("Message")});
    m_header = new QHeaderView(Qt::Horizontal, panel);
    m_header->setObjectName(QString::fromLatin1(info.header));
    m_header->setModel(headerModel);
    m_header->setFixedHeight(25);
    m_header->setSectionsClickable(false);
    m_header->setSectionsMovable(false);
    m_header->setStretchLastSection(false);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->setMinimumSectionSize(info.firstSectionDraggable ? 120 : 20);
    m_header->setSectionResizeMode(0, info.firstSectionDraggable ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_header->setSectionResizeMode(1, QHeaderView::Fixed);
    m_header->resizeSection(0, info.firstSectionWidth);
    m_header->resizeSection(1, 2000);
    if (info.firstSectionDraggable) {
        // The user may drag the first section between 120 and 200 pixels; the list's stops stay.
        connect(m_header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
            if (section == 0 && (size < 120 || size > 200))
                m_header->resizeSection(0, std::clamp(size, 120, 200));
        });
    }
    column->addWidget(m_header);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    m_listBox = new TTabbedListBox(panel);
    m_listModel = new TReminderListModel(m_list, m_listBox);
    m_listBox->setModel(m_listModel);
    m_listBox->setObjectName(QString::fromLatin1(info.listControl));
    QFont listFont = m_listBox->font();
    listFont.setPixelSize(13);
    listFont.setBold(true);
    m_listBox->setFont(listFont);
    // Black on the light list colour whatever the desktop's palette: a dark base would hide the text.
    QPalette look = m_listBox->palette();
    look.setColor(QPalette::Text, Qt::black);
    look.setColor(QPalette::Base, Qt::white);
    look.setColor(QPalette::AlternateBase, Qt::white);
    m_listBox->setPalette(look);
    m_listBox->setToolTip(tr("Right Click for Context Menu"));
    m_listBox->setTabsString(QStringLiteral("0;100;200;300;400;500;600;700;800;900;"));
    m_listBox->setContextMenuPolicy(Qt::CustomContextMenu);
    row->addWidget(m_listBox, 1);

    m_buttonColumn = new QFrame(panel);
    m_buttonColumn->setObjectName(QStringLiteral("pnlButton%1").arg(kindInfo(m_kind).number));
    m_buttonColumn->setFixedWidth(info.buttonColumnWidth);
    m_buttonColumn->setFrameShape(QFrame::Panel);
    m_buttonColumn->setFrameShadow(QFrame::Sunken);
    m_buttonColumn->setMinimumHeight(254 + ButtonHeight + 2);
    row->addWidget(m_buttonColumn);
    buildButtonColumn();

    connect(m_listBox, &TTabbedListBox::userSelectionChanged, this, [this] { selectionChanged(); });
    connect(m_listBox, &TTabbedListBox::keyDown, this, [this](int key, Qt::KeyboardModifiers) { listKeyDown(key); });
    connect(m_listBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->popup(m_listBox->viewport()->mapToGlobal(pos)); });
}

void TReminderPage::buildButtonColumn() {
    const TPageInfo& info = pageInfoOf(m_kind);
    const QString suffix = QString::fromLatin1(info.buttonSuffix);
    auto place = [](QAbstractButton* button, int top) { button->setGeometry(2, top, ButtonWidth, ButtonHeight); };
    auto makeButton = [this, &place](const QString& name, const QString& caption, int top,
                                     void (TReminderPage::*operation)()) {
        auto* button = new QPushButton(caption, m_buttonColumn);
        button->setObjectName(name);
        place(button, top);
        connect(button, &QPushButton::clicked, this,
                [this, operation] { runGuarded(m_prompts, [this, operation] { (this->*operation)(); }); });
        return button;
    };
    m_btnRemove = makeButton("btnRemove" + suffix, tr("&Remove Message "), 0, &TReminderPage::Remove);
    m_btnEdit = makeButton("btnEdit" + suffix, tr("&Edit Message"), 25, &TReminderPage::Edit);
    m_btnClearAll = makeButton("btnClearAll" + suffix, tr("Remove &All"), 50, &TReminderPage::RemoveAll);
    m_btnUp = makeButton("btnUp" + suffix, tr("Move &Up"), 76, &TReminderPage::MoveUp);
    m_btnDown = makeButton("btnDown" + suffix, tr("Move &Down"), 101, &TReminderPage::MoveDown);
    m_btnMoveTop = makeButton("btnMoveTop" + suffix, tr("Move To &Top"), 126, &TReminderPage::MoveToTop);
    m_btnMoveBottom = makeButton("btnMoveBottom" + suffix, tr("Move To &Bottom"), 151, &TReminderPage::MoveToBottom);
    m_btnSound =
        makeButton(QString::fromLatin1(info.soundButton), tr("Alarm &Sound"), 177, &TReminderPage::chooseSound);
    m_btnSound->setToolTip(tr("Choose Alarm Sound"));

    m_btnPlay = new QToolButton(m_buttonColumn);
    m_btnPlay->setObjectName(QStringLiteral("btnPlay") + suffix);
    //: Beside its glyph, which shows whether the page's sound plays; a click switches it.
    m_btnPlay->setText(tr("Play Sound"));
    m_btnPlay->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnPlay->setIconSize(QSize(16, 16));
    m_btnPlay->setFocusPolicy(Qt::NoFocus);
    m_btnPlay->setToolTip(tr("Click to Choose whether or not to play Alarm Sound"));
    place(m_btnPlay, 203);
    connect(m_btnPlay, &QToolButton::clicked, this, [this] { runGuarded(m_prompts, [this] { togglePlay(); }); });

    m_btnHideButtons = makeButton("btnHideButtons" + suffix, tr("&Hide Buttons"), 228, &TReminderPage::HideButtons);
    m_btnClose = new QPushButton(tr("&Close"), m_buttonColumn);
    m_btnClose->setObjectName(QString::fromLatin1(info.closeButton));
    place(m_btnClose, 254);
    connect(m_btnClose, &QPushButton::clicked, this, [this] { emit closeRequested(); });

    // The buttons keep their fixed width, so the captions get a narrower face, and a smaller size
    // where even that is too wide, rather than being cut off.
    QFont captions = m_buttonColumn->font();
    captions.setStretch(QFont::SemiCondensed);
    auto widest = [this](const QFont& font) {
        int width = 0;
        for (const QAbstractButton* button : m_buttonColumn->findChildren<QAbstractButton*>())
            width = std::max(width, QFontMetrics(font).horizontalAdvance(QString(button->text()).remove('&')) +
                                        (qobject_cast<const QToolButton*>(button) ? 20 : 0));
        return width;
    };
    while (widest(captions) > ButtonWidth - CaptionMargin && captions.pixelSize() > 8)
        captions.setPixelSize(captions.pixelSize() - 1);
    m_buttonColumn->setFont(captions);
}

void TReminderPage::buildContextMenu() {
    const TPageInfo& info = pageInfoOf(m_kind);
    const QString number = QString::number(kindInfo(m_kind).number);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QString::fromLatin1(info.menu));

    for (const TSwitchItem& item : info.switchItems) {
        QAction* action = m_menu->addAction(tr(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        const int page = item.page;
        connect(action, &QAction::triggered, this, [this, page] { emit pageSwitchRequested(page); });
    }
    auto separator = [this, &info](int index) {
        m_menu->addSeparator()->setObjectName(QString::fromLatin1(info.separators[index]));
    };
    auto makeItem = [this, &number](const QString& name, const QString& caption, void (TReminderPage::*operation)()) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(name + number);
        connect(action, &QAction::triggered, this,
                [this, operation] { runGuarded(m_prompts, [this, operation] { (this->*operation)(); }); });
        return action;
    };
    separator(0);
    m_mnuDelete = makeItem(QStringLiteral("DeleteMessage"), tr("Delete Message"), &TReminderPage::Remove);
    m_mnuEdit = makeItem(QStringLiteral("EditMessage"), tr("Edit Message"), &TReminderPage::Edit);
    m_mnuRemoveAll = makeItem(QStringLiteral("RemoveAll"), tr("Remove &All"), &TReminderPage::RemoveAll);
    separator(1);
    m_mnuUp = makeItem(QStringLiteral("MoveUp"), tr("Move Up"), &TReminderPage::MoveUp);
    m_mnuDown = makeItem(QStringLiteral("MoveDown"), tr("Move Down"), &TReminderPage::MoveDown);
    m_mnuTop = makeItem(QStringLiteral("MoveToTop"), tr("Move To Top"), &TReminderPage::MoveToTop);
    m_mnuBottom = makeItem(QStringLiteral("MoveToBottom"), tr("Move To Bottom"), &TReminderPage::MoveToBottom);
    separator(2);
    m_mnuSound = makeItem(QStringLiteral("AlarmSound"), tr(info.alarmSoundItemCaption), &TReminderPage::chooseSound);

    m_mnuPlay = m_menu->addAction(tr("Play Sounds"));
    m_mnuPlay->setObjectName(QStringLiteral("PlaySound") + number);
    m_mnuPlay->setCheckable(true);
    m_mnuPlay->setChecked(m_state.playOn);
    connect(m_mnuPlay, &QAction::triggered, this, [this](bool checked) {
        // The action flips its own mark before it reports; the toggle decides whether it flips.
        m_mnuPlay->setChecked(!checked);
        runGuarded(m_prompts, [this] { togglePlay(); });
    });

    m_mnuHideButtons = makeItem(QStringLiteral("HideButtons"), tr("Hide Buttons"), &TReminderPage::HideButtons);
    m_mnuShowButtons = makeItem(QStringLiteral("ShowButtons"), tr("Show Buttons"), &TReminderPage::ShowButtons);
    separator(3);
    m_mnuClose = m_menu->addAction(tr(info.closeItemCaption));
    m_mnuClose->setObjectName(QStringLiteral("Close") + number);
    connect(m_mnuClose, &QAction::triggered, this, [this] { emit closeRequested(); });
}
