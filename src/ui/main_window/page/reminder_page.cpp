// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/page/reminder_page.h"

#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/reminder_line.h"
#include "platform/program_folders.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/common/error_box.h"
#include "ui/common/user_prompts.h"
#include "ui/controls/number_spin_box.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/page/page_info.h"
#include "ui/main_window/page/reminder_list_model.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonWidth = 93;
constexpr int ButtonHeight = 26;
constexpr int CaptionMargin = 10; // the button's frame and padding around its caption
constexpr int EntryBoxHeight = 100;
constexpr int DateFieldWidth = 190;

// The entry panel: the drawn height, or what a roomier style or a larger font needs.
class TEntryBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QSize sizeHint() const override { return QGroupBox::sizeHint().expandedTo(QSize(0, EntryBoxHeight)); }
    QSize minimumSizeHint() const override { return QGroupBox::minimumSizeHint().expandedTo(QSize(0, EntryBoxHeight)); }
};
const QColor Teal(0, 128, 128);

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

// Remove All asks through the page's prompts.
class TPromptConfirmation final : public TConfirmation {
public:
    TPromptConfirmation(TUserPrompts& prompts, QWidget* parent) : m_prompts(prompts), m_parent(parent) {}
    bool confirm(const QString& question) override { return m_prompts.confirm(question, m_parent); }

private:
    TUserPrompts& m_prompts;
    QWidget* m_parent;
};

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

} // namespace

TReminderPage::TReminderPage(TReminderKind kind, TReminderList& list, const TReminderPageContext& context,
                             QWidget* parent)
    : QWidget(parent), m_kind(kind), m_list(list), m_clock(context.clock), m_formatSettings(context.formatSettings),
      m_prompts(context.prompts), m_folders(context.folders), m_settings(context.settings) {
    const TPageInfo& info = PageInfoOf(kind);
    // The window's font, 8 points at 96 dots per inch.
    QFont pageFont = font();
    pageFont.setPixelSize(11);
    setFont(pageFont);

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto* entryBox = new TEntryBox(this);
    entryBox->setObjectName(QString::fromLatin1(info.entryBox));
    entryBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buildEntryPanel(entryBox);
    pageLayout->addWidget(entryBox);

    auto* listPanel = new QFrame(this);
    listPanel->setObjectName(QString::fromLatin1(info.listPanel));
    buildListPanel(listPanel);
    pageLayout->addWidget(listPanel, 1);

    buildContextMenu();

    // Focus order: the entry panel, the list, then the column's own order.
    QWidget* previous = m_message;
    for (QWidget* next : std::initializer_list<QWidget*>{
             m_dayField, m_datePicker, m_pickingCalendar, m_timePicker,    m_hours,       m_minutes,       m_ok,
             m_cancel,   m_test,       m_listBox,         m_btnRemove,     m_btnEdit,     m_btnSound,      m_btnClose,
             m_btnUp,    m_btnDown,    m_btnMoveTop,      m_btnMoveBottom, m_btnClearAll, m_btnHideButtons}) {
        if (next) {
            setTabOrder(previous, next);
            previous = next;
        }
    }

    // The state when the window is created.
    setLineCommandsEnabled(false);
    setMovesEnabled(false);
    for (QAction* move : {m_mnuUp, m_mnuDown, m_mnuTop, m_mnuBottom})
        move->setEnabled(true);
    m_btnClearAll->setEnabled(false);
    m_mnuRemoveAll->setEnabled(false);
    m_btnPlay->setEnabled(false);
    m_mnuPlay->setEnabled(false);
    restoreButtonColumn(true);
    showList();
    nameForAssistiveTechnology();
}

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
    const TPageInfo& info = PageInfoOf(m_kind);
    m_listBox->setAccessibleName(QString::fromLatin1(info.firstSectionText).simplified() + QStringLiteral(", Message"));
}

TReminderPage::~TReminderPage() {
    // A drop-down calendar still open hides while its picker is torn down; nothing is to follow then.
    m_pickingCalendar = nullptr;
    m_dayField = nullptr;
}

namespace {
// A date picker wide enough for the longest date its format writes, not only for its first and last.
class TLongDateEdit final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;
    QSize sizeHint() const override { return widened(QDateEdit::sizeHint()).expandedTo(QSize(DateFieldWidth, 0)); }
    // A picker narrower than its date would cut it.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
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

void TReminderPage::buildEntryPanel(QGroupBox* box) {
    const TPageInfo& info = PageInfoOf(m_kind);
    box->setAutoFillBackground(true);
    QPalette teal = box->palette();
    teal.setColor(QPalette::Window, Teal);
    box->setPalette(teal);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    m_message = new QLineEdit(box);
    m_message->setObjectName(QString::fromLatin1(info.messageField));
    m_message->setToolTip(QStringLiteral("Enter Message Here"));
    grid->addWidget(entryLabel(QStringLiteral("Message"), QStringLiteral("lblMessage"), box), 0, 0);
    grid->addWidget(m_message, 0, 1, 1, 3);

    QWidget* whenField = nullptr;
    const TWhenKind when = kindInfo(m_kind).when;
    if (when != wkDate) {
        m_dayField = new QComboBox(box);
        m_dayField->setEditable(true);
        m_dayField->setInsertPolicy(QComboBox::NoInsert);
        // The text stays as typed: no completion rewrites "friday" into a choice.
        m_dayField->setCompleter(nullptr);
        if (when == wkDayName) {
            for (const QString& name : WeekdayNames)
                m_dayField->addItem(name);
        } else {
            for (int day = 1; day <= 31; ++day)
                m_dayField->addItem(IntToStr(day));
        }
        whenField = m_dayField;

        m_pickingCalendar = new TLongDateEdit(box);
        m_pickingCalendar->setObjectName(QString::fromLatin1(info.pickingCalendar));
        m_pickingCalendar->setCalendarPopup(true);
        m_pickingCalendar->setToolTip(QStringLiteral("Select Date here"));
        m_pickingCalendar->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        m_pickingCalendar->calendarWidget()->window()->installEventFilter(
            new TCloseUpFilter(m_pickingCalendar, [this] { pickingCalendarClosed(); }));
        grid->addWidget(m_pickingCalendar, 1, 2);

        m_dayReference = new QLineEdit(box);
        m_dayReference->setObjectName(QString::fromLatin1(info.dayReference));
        m_dayReference->hide();
    } else {
        m_datePicker = new TLongDateEdit(box);
        m_datePicker->setCalendarPopup(true);
        m_datePicker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        whenField = m_datePicker;
    }
    whenField->setObjectName(QString::fromLatin1(info.whenField));
    grid->addWidget(entryLabel(QString::fromLatin1(info.whenLabel), QStringLiteral("lblWhen"), box), 1, 0);
    grid->addWidget(whenField, 1, 1);

    m_timePicker = new QTimeEdit(box);
    m_timePicker->setObjectName(QString::fromLatin1(info.timePicker));
    m_timePicker->setToolTip(QStringLiteral("Select Time here"));
    m_timePicker->setDisplayFormat(timeDisplayFormat(m_formatSettings));
    grid->addWidget(entryLabel(QStringLiteral("Reminder Time"), QStringLiteral("lblTime"), box), 2, 0);
    grid->addWidget(m_timePicker, 2, 1);

    m_clockText = new QLabel(box);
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
    grid->addWidget(m_clockText, 2, 2);

    auto makeButton = [box, grid](const char* name, const QString& caption, int row) {
        auto* button = new QPushButton(caption, box);
        button->setObjectName(QString::fromLatin1(name));
        grid->addWidget(button, row, 4);
        return button;
    };
    m_ok = makeButton(info.okButton, QStringLiteral("OK"), 0);
    m_cancel = makeButton(info.cancelButton, QStringLiteral("Cancel"), 1);
    m_test = makeButton(info.testButton, QStringLiteral("Test"), 2);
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
        auto makeSpin = [interval, intervalGrid](const char* name, const char* labelName, const char* caption,
                                                 int maximum, int row) {
            auto* spin = new TNumberSpinBox(interval);
            spin->setObjectName(QString::fromLatin1(name));
            spin->setRange(0, maximum);
            spin->setToolTip(QStringLiteral("Set Reminder Interval"));
            // As wide as the style needs for its numbers, never squeezed.
            spin->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            auto* label = entryLabel(QString::fromLatin1(caption), QString::fromLatin1(labelName), interval);
            label->setToolTip(QStringLiteral("Set Reminder Interval"));
            intervalGrid->addWidget(label, row, 0);
            intervalGrid->addWidget(spin, row, 1);
            return spin;
        };
        m_hours = makeSpin("spneditHours", "stxtNumHours", "Reminder Interval    (Hours)", 24, 0);
        m_minutes = makeSpin("spneditMinutes", "stxtMinutes", "Reminder Interval  (Minutes)", 60, 1);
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
    const TPageInfo& info = PageInfoOf(m_kind);
    panel->setAutoFillBackground(true);
    QPalette teal = panel->palette();
    teal.setColor(QPalette::Window, Teal);
    panel->setPalette(teal);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerModel = new QStandardItemModel(0, 2, panel);
    headerModel->setHorizontalHeaderLabels(
        {QString::fromLatin1(info.firstSectionText), QString(info.messageIndent, QLatin1Char(' ')) + "Message"});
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
    m_listBox->setToolTip(QStringLiteral("Right Click for Context Menu"));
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

    m_soundEdit = new QLineEdit(panel);
    m_soundEdit->setObjectName(QString::fromLatin1(info.soundEdit));
    m_soundEdit->hide();

    connect(m_listBox, &TTabbedListBox::userSelectionChanged, this, [this] { selectionChanged(); });
    connect(m_listBox, &TTabbedListBox::keyDown, this, [this](int key, Qt::KeyboardModifiers) { listKeyDown(key); });
    connect(m_listBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->popup(m_listBox->viewport()->mapToGlobal(pos)); });
    connect(m_soundEdit, &QLineEdit::textChanged, this, [this](const QString& text) { waveFileChanged(text); });
}

void TReminderPage::buildButtonColumn() {
    const TPageInfo& info = PageInfoOf(m_kind);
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
    m_btnRemove = makeButton("btnRemove" + suffix, QStringLiteral("&Remove Message "), 0, &TReminderPage::Remove);
    m_btnEdit = makeButton("btnEdit" + suffix, QStringLiteral("&Edit Message"), 25, &TReminderPage::Edit);
    m_btnClearAll = makeButton("btnClearAll" + suffix, QStringLiteral("Remove &All"), 50, &TReminderPage::RemoveAll);
    m_btnUp = makeButton("btnUp" + suffix, QStringLiteral("Move &Up"), 76, &TReminderPage::MoveUp);
    m_btnDown = makeButton("btnDown" + suffix, QStringLiteral("Move &Down"), 101, &TReminderPage::MoveDown);
    m_btnMoveTop = makeButton("btnMoveTop" + suffix, QStringLiteral("Move To &Top"), 126, &TReminderPage::MoveToTop);
    m_btnMoveBottom =
        makeButton("btnMoveBottom" + suffix, QStringLiteral("Move To &Bottom"), 151, &TReminderPage::MoveToBottom);
    m_btnSound = makeButton(QString::fromLatin1(info.soundButton), QStringLiteral("Alarm &Sound"), 177,
                            &TReminderPage::ChooseSound);
    m_btnSound->setToolTip(QStringLiteral("Choose Alarm Sound"));

    m_btnPlay = new QToolButton(m_buttonColumn);
    m_btnPlay->setObjectName(QStringLiteral("btnPlay") + suffix);
    m_btnPlay->setText(QStringLiteral("Play Sound"));
    m_btnPlay->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnPlay->setIconSize(QSize(16, 16));
    m_btnPlay->setFocusPolicy(Qt::NoFocus);
    m_btnPlay->setToolTip(QStringLiteral("Click to Choose whether or not to play Alarm Sound"));
    place(m_btnPlay, 203);
    connect(m_btnPlay, &QToolButton::clicked, this, [this] { runGuarded(m_prompts, [this] { TogglePlay(); }); });

    m_btnHideButtons =
        makeButton("btnHideButtons" + suffix, QStringLiteral("&Hide Buttons"), 228, &TReminderPage::HideButtons);
    m_btnClose = new QPushButton(QStringLiteral("&Close"), m_buttonColumn);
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
    const TPageInfo& info = PageInfoOf(m_kind);
    const QString number = QString::number(kindInfo(m_kind).number);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QString::fromLatin1(info.menu));

    for (const TSwitchItem& item : info.switchItems) {
        QAction* action = m_menu->addAction(QString::fromLatin1(item.caption));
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
    m_mnuDelete = makeItem(QStringLiteral("DeleteMessage"), QStringLiteral("Delete Message"), &TReminderPage::Remove);
    m_mnuEdit = makeItem(QStringLiteral("EditMessage"), QStringLiteral("Edit Message"), &TReminderPage::Edit);
    m_mnuRemoveAll = makeItem(QStringLiteral("RemoveAll"), QStringLiteral("Remove &All"), &TReminderPage::RemoveAll);
    separator(1);
    m_mnuUp = makeItem(QStringLiteral("MoveUp"), QStringLiteral("Move Up"), &TReminderPage::MoveUp);
    m_mnuDown = makeItem(QStringLiteral("MoveDown"), QStringLiteral("Move Down"), &TReminderPage::MoveDown);
    m_mnuTop = makeItem(QStringLiteral("MoveToTop"), QStringLiteral("Move To Top"), &TReminderPage::MoveToTop);
    m_mnuBottom =
        makeItem(QStringLiteral("MoveToBottom"), QStringLiteral("Move To Bottom"), &TReminderPage::MoveToBottom);
    separator(2);
    m_mnuSound = makeItem(QStringLiteral("AlarmSound"), QString::fromLatin1(info.alarmSoundItemCaption),
                          &TReminderPage::ChooseSound);

    m_mnuPlay = m_menu->addAction(QStringLiteral("Play Sounds"));
    m_mnuPlay->setObjectName(QStringLiteral("PlaySound") + number);
    m_mnuPlay->setCheckable(true);
    m_mnuPlay->setChecked(true);
    connect(m_mnuPlay, &QAction::triggered, this, [this](bool checked) {
        // The action flips its own mark before it reports; the toggle decides whether it flips.
        m_mnuPlay->setChecked(!checked);
        runGuarded(m_prompts, [this] { TogglePlay(); });
    });

    m_mnuHideButtons =
        makeItem(QStringLiteral("HideButtons"), QStringLiteral("Hide Buttons"), &TReminderPage::HideButtons);
    m_mnuShowButtons =
        makeItem(QStringLiteral("ShowButtons"), QStringLiteral("Show Buttons"), &TReminderPage::ShowButtons);
    separator(3);
    m_mnuClose = m_menu->addAction(QString::fromLatin1(info.closeItemCaption));
    m_mnuClose->setObjectName(QStringLiteral("Close") + number);
    connect(m_mnuClose, &QAction::triggered, this, [this] { emit closeRequested(); });
}

// ---- what the main window asks of the page

void TReminderPage::showList() {
    // A page out of sight is filled when it is first shown; once filled, it follows the list row by row.
    if (!m_listModel->following() && !isVisible())
        return;
    m_listModel->follow();
    m_listBox->setCurrentRow(-1);
}

void TReminderPage::updateRemoveAllEnabled() {
    const bool any = m_list.Count() > 0;
    m_btnClearAll->setEnabled(any);
    m_mnuRemoveAll->setEnabled(any);
}

void TReminderPage::resetPickers(const QDate& today, const TTime& now) {
    setEntryDate(today);
    m_timePicker->setTime(now.toQTime());
}

void TReminderPage::setEntryDate(const QDate& date) {
    (m_datePicker ? m_datePicker : m_pickingCalendar)->setDate(date);
}

void TReminderPage::setDayField(const QString& text) {
    if (m_dayField)
        m_dayField->setEditText(text);
}

void TReminderPage::setDayFieldTo(const QDate& date) {
    if (m_dayField)
        setDayField(kindInfo(m_kind).when == wkDayName ? dayName(date) : dayOfMonthText(date));
}

void TReminderPage::setClockText(const QString& text) {
    m_clockText->setText(text);
}

void TReminderPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_listModel->following())
        showList();
    setClockText(TimeToStr(m_clock.Time(), m_formatSettings));
}

QString TReminderPage::waveFile() const {
    return m_soundEdit->text();
}
void TReminderPage::setWaveFile(const QString& file) {
    m_soundEdit->setText(file);
}
bool TReminderPage::playOn() const {
    return m_mnuPlay->isChecked();
}
void TReminderPage::setPlayOn(bool on) {
    m_mnuPlay->setChecked(on);
}

void TReminderPage::applyGlyph() {
    loadGlyph(playOn());
}

void TReminderPage::loadGlyph(bool on) {
    const QString path = m_folders.resourceFile(on ? QStringLiteral("check.bmp") : QStringLiteral("undo.bmp"));
    QImage image;
    if (!image.load(path, "BMP"))
        throw EFOpenError(QStringLiteral("Cannot open file %1").arg(path));
    // The colour of the bottom-left pixel is the glyph's transparent colour.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    // The bitmap holds the normal look and, beside it, the disabled look.
    QIcon glyph;
    if (image.width() >= 2 * image.height()) {
        const int half = image.width() / 2;
        glyph.addPixmap(QPixmap::fromImage(image.copy(0, 0, half, image.height())), QIcon::Normal);
        glyph.addPixmap(QPixmap::fromImage(image.copy(half, 0, half, image.height())), QIcon::Disabled);
    } else {
        glyph.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
    }
    m_btnPlay->setIcon(glyph);
}

void TReminderPage::restoreButtonColumn(bool visible) {
    setButtonColumn(visible, false);
}

// ---- the entry panel

QString TReminderPage::whenText() const {
    if (m_dayField)
        return m_dayField->currentText();
    return DateToStr(m_datePicker->date(), m_formatSettings);
}

void TReminderPage::resetEntryFields() {
    m_message->clear();
    const TDateTime now = m_clock.Now();
    resetPickers(now.date, now.time);
}

void TReminderPage::Add() {
    const QString message = m_message->text();
    std::optional<QByteArray> added;
    if (!message.isEmpty()) {
        // A line under edit is replaced by this one, so it is no longer held back.
        m_list.endEdit();
        // A message left as Edit showed it keeps its bytes, whatever text they would not read back as.
        const QByteArray messageText = message == m_editedMessage.shown ? m_editedMessage.bytes : toListText(message);
        const QByteArray line =
            ComposeLine(toListText(TimeToStr(TTime::fromQTime(m_timePicker->time()), m_formatSettings)),
                        toListText(whenText()), messageText);
        m_list.Add(line);
        added = line;
        showList();
        m_listBox->setCurrentRow(m_list.Count() - 1);
    }
    m_editedMessage = {};
    resetEntryFields();
    if (saveAdded(m_list, added)) {
        // Read anew, as it was changed outside, and the line added to what the file holds now.
        showList();
        if (added)
            m_listBox->setCurrentRow(m_list.Count() - 1);
    }
    applyEntryStates(TEntryOperation::eoAdd);
    m_message->setFocus();
    setDayFieldTo(m_clock.Date());
}

void TReminderPage::Edit() {
    const int position = m_listBox->selectedRow();
    if (position >= 0) {
        const TReminderLine line = ParseLine(m_list.line(position));
        m_editedMessage = {fromListText(line.MessageText), line.MessageText};
        m_message->setText(m_editedMessage.shown);
        m_timePicker->setTime(StrToTime(fromListText(line.TimeText), m_formatSettings).toQTime());
        if (m_datePicker) {
            const QDate today = m_clock.Date();
            QDate date = today;
            try {
                date = StrToDate(fromListText(line.WhenText), m_formatSettings, today);
            } catch (const EConvertError&) {
                // A date that does not read back shows today, without a message.
            }
            m_datePicker->setDate(date);
        } else {
            setDayField(fromListText(line.WhenText));
        }
        m_list.takeOutForEdit(position);
        showList();
    }
    applyEntryStates(TEntryOperation::eoEdit);
}

void TReminderPage::Cancel() {
    if (m_dayField)
        setDayFieldTo(PageInfoOf(m_kind).cancelDayFromCalendar ? m_pickingCalendar->date() : m_clock.Date());
    // The edit ends first so the file is read back whole, the held line at its place included; a read
    // that fails keeps the lines in memory, that line among them.
    m_editedMessage = {};
    m_list.putBackHeldLine();
    const auto cancelled = [this] {
        showList();
        resetEntryFields();
        applyEntryStates(TEntryOperation::eoCancel);
    };
    try {
        m_list.load();
    } catch (...) {
        cancelled();
        throw;
    }
    cancelled();
}

void TReminderPage::pickingCalendarClosed() {
    if (!m_pickingCalendar)
        return;
    setDayFieldTo(m_pickingCalendar->date());
}

void TReminderPage::applyEntryStates(TEntryOperation operation) {
    const TPageInfo& info = PageInfoOf(m_kind);
    const TEntryStates& states = operation == TEntryOperation::eoAdd    ? info.addStates
                                 : operation == TEntryOperation::eoEdit ? EditStates
                                                                        : info.cancelStates;
    auto apply = [this](TStateChange change, std::initializer_list<QObject*> controls) {
        if (change == scKeep)
            return;
        const bool on = change == scOn || (change == scOnIfSelected && m_listBox->selectedRow() >= 0);
        for (QObject* control : controls) {
            if (auto* widget = qobject_cast<QWidget*>(control))
                widget->setEnabled(on);
            else if (auto* action = qobject_cast<QAction*>(control))
                action->setEnabled(on);
        }
    };
    apply(states.removeAll, {m_btnClearAll, m_mnuRemoveAll});
    apply(states.removeButton, {m_btnRemove});
    apply(states.editDelete, {m_btnEdit, m_mnuDelete, m_mnuEdit});
    apply(states.moves, {m_btnUp, m_btnDown, m_btnMoveTop, m_btnMoveBottom, m_mnuUp, m_mnuDown, m_mnuTop, m_mnuBottom});
    apply(states.cancel, {m_cancel});
}

// ---- the list commands

void TReminderPage::setLineCommandsEnabled(bool enabled) {
    for (QWidget* button : {static_cast<QWidget*>(m_btnRemove), static_cast<QWidget*>(m_btnEdit)})
        button->setEnabled(enabled);
    m_mnuDelete->setEnabled(enabled);
    m_mnuEdit->setEnabled(enabled);
    setMovesEnabled(enabled);
}

void TReminderPage::setMovesEnabled(bool enabled) {
    for (QPushButton* button : {m_btnUp, m_btnDown, m_btnMoveTop, m_btnMoveBottom})
        button->setEnabled(enabled);
    for (QAction* action : {m_mnuUp, m_mnuDown, m_mnuTop, m_mnuBottom})
        action->setEnabled(enabled);
}

void TReminderPage::selectionChanged() {
    setLineCommandsEnabled(m_message->text().isEmpty());
}

void TReminderPage::listKeyDown(int key) {
    // The Delete key removes the selected line whatever the state of the button; a failed write is
    // reported like the button's.
    if (key == Qt::Key_Delete)
        runGuarded(m_prompts, [this] { Remove(); });
}

void TReminderPage::runLineCommand(bool (*command)(TReminderList&, int)) {
    const int position = m_listBox->selectedRow();
    if (position < 0)
        return;
    bool changed = false;
    try {
        changed = command(m_list, position);
    } catch (...) {
        // The change stays in the list and reaches the file with its next good write.
        showList();
        setLineCommandsEnabled(false);
        throw;
    }
    if (changed) {
        showList();
        setLineCommandsEnabled(false);
    }
}

void TReminderPage::Remove() {
    runLineCommand(&removeLine);
}
void TReminderPage::MoveUp() {
    runLineCommand(&moveLineUp);
}
void TReminderPage::MoveDown() {
    runLineCommand(&moveLineDown);
}
void TReminderPage::MoveToTop() {
    runLineCommand(&moveLineToTop);
}
void TReminderPage::MoveToBottom() {
    runLineCommand(&moveLineToBottom);
}

void TReminderPage::RemoveAll() {
    TPromptConfirmation confirmation(m_prompts, this);
    bool removed = false;
    try {
        removed = removeAllLines(m_list, confirmation);
    } catch (...) {
        showList();
        throw;
    }
    showList();
    if (removed)
        m_btnClearAll->setEnabled(false);
}

void TReminderPage::setButtonColumn(bool visible, bool store) {
    m_buttonColumn->setVisible(visible);
    // The items follow the column before the write, so a failed write cannot leave the column hidden
    // with "Show Buttons" disabled.
    m_mnuShowButtons->setEnabled(!visible);
    m_mnuHideButtons->setEnabled(visible);
    if (store)
        m_settings.write(SettingsKeys::ButtonVisible(m_kind), visible);
}

void TReminderPage::HideButtons() {
    setButtonColumn(false, true);
}
void TReminderPage::ShowButtons() {
    setButtonColumn(true, true);
}

// ---- the alarm sound

void TReminderPage::ChooseSound() {
    const QString startFolder = waveFile().isEmpty() ? QString() : QFileInfo(waveFile()).absolutePath();
    const QString chosen = m_prompts.chooseFileToOpen(QStringLiteral("Wave files (*.wav)"), startFolder, this);
    if (!chosen.isEmpty())
        setWaveFile(QFileInfo(chosen).absoluteFilePath());
}

void TReminderPage::waveFileChanged(const QString& text) {
    m_btnPlay->setEnabled(!text.isEmpty());
    m_mnuPlay->setEnabled(!text.isEmpty());
}

void TReminderPage::TogglePlay() {
    // The glyph of the state before the click is loaded first: when it cannot be, nothing changes.
    loadGlyph(playOn());
    setPlayOn(!playOn());
    loadGlyph(playOn());
}
