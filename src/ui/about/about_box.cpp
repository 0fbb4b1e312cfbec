// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/about_box.h"

#include "model/errors.h"
#include "ui/about/version_info.h"
#include "ui/common/error_box.h"
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The comment of the program's own version block, said in the user's language; another block's stays as written.
constexpr const char* OwnComments = QT_TRANSLATE_NOOP("TAboutBox", "Written by the Tickwell developers");

// The look the box was drawn with; where the family is missing, the hint picks a similar one.
QFont designFont(const QString& family, int points, bool bold, QFont::StyleHint hint) {
    QFont font(family, points, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(hint);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void makeBlack(QWidget* widget) {
    setColour(widget, QPalette::WindowText, Qt::black);
}

void fillWith(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    setColour(widget, QPalette::Window, colour);
}

QLabel* label(QWidget* parent, const char* name, int left, int top) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->move(left, top);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& place, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

// A button of its drawn size, grown where its caption does not fit inside the style's bevel.
QSize fittedButtonSize(const QPushButton* b, const QSize& design) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.rect = QRect(QPoint(), design);
    if (b->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    // The caption's ink: a line's leading above and below may overlap the bevel.
    const QSize text(b->fontMetrics().horizontalAdvance(b->text()),
                     b->fontMetrics().tightBoundingRect(b->text()).height());
    return design + (text - contents.size()).expandedTo(QSize(0, 0));
}

// Labels size themselves to their text.
void setLabelText(QLabel* l, const QString& text) {
    l->setText(text);
    l->adjustSize();
}

} // namespace

QUrl TAboutBox::webPageUrl() {
    return QUrl(QStringLiteral(TICKWELL_WEB_PAGE));
}
QUrl TAboutBox::mailUrl() {
    return QUrl(QStringLiteral(TICKWELL_AUTHOR_MAIL));
}

TAboutBox::TAboutBox(const TSystemData& systemData, TUserPrompts& prompts, QWidget* parent,
                     const std::optional<QByteArray>& versionBlock)
    : QDialog(parent), m_systemData(systemData), m_prompts(prompts) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    setFixedSize(371, 204);
    // The box's own font; controls without a font of their own take it.
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8, false, QFont::SansSerif));
    move(281, 188);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 6, 364, 155);
    // Lowered outer and raised inner bevel: a groove.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The system's colour of grey text.
    fillWith(Panel1, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));

    ProgramIcon = label(Panel1, "ProgramIcon", 27, 10);
    ProgramIcon->resize(40, 40);
    ProgramIcon->setScaledContents(true);

    ProductName = label(Panel1, "ProductName", 83, 10);
    ProductName->setFont(designFont(QStringLiteral("Courier New"), 12, true, QFont::Monospace));
    makeBlack(ProductName);

    Version = label(Panel1, "Version", 83, 34);
    Version->setFont(designFont(QStringLiteral("Courier New"), 10, true, QFont::Monospace));
    makeBlack(Version);

    // Left and width are set when the box is filled.
    Comments = new QLabel(Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setGeometry(0, 52, 0, 25);
    Comments->setAlignment(Qt::AlignCenter);
    makeBlack(Comments);

    pnlUser = new QFrame(Panel1);
    pnlUser->setObjectName(QStringLiteral("pnlUser"));
    pnlUser->setGeometry(1, 78, 361, 75);
    pnlUser->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlUser->setLineWidth(1);
    // The panel keeps the usual window colour inside the grey one.
    fillWith(pnlUser, QApplication::palette().color(QPalette::Window));

    CompanyName = button(pnlUser, "CompanyName", QRect(2, 1, 105, 25), QString());
    CompanyName->setToolTip(tr("Orvanesoft Web Page"));
    SendMail = button(pnlUser, "SendMail", QRect(2, 26, 105, 25), tr("Send Mail"));
    btnSysInfo = button(pnlUser, "btnSysInfo", QRect(2, 51, 105, 25), tr("System Information"));
    lblRegistered = label(pnlUser, "lblRegistered", 115, 3);
    setLabelText(lblRegistered, tr("This Program is Registered To:"));
    lblUser = label(pnlUser, "lblUser", 115, 17);
    lblCompany = label(pnlUser, "lblCompany", 115, 32);
    lblWinVersion = label(pnlUser, "lblWinVersion", 115, 46);
    lblVerNumber = label(pnlUser, "lblVerNumber", 115, 61);
    lblForms = label(pnlUser, "lblForms", 115, 75);
    lblForms->hide();

    OKButton = button(this, "OKButton", QRect(134, 167, 75, 25), tr("OK"));
    OKButton->setFont(designFont(QStringLiteral("Courier New"), 12, true, QFont::Monospace));
    // Enter presses the default button; Escape rejects the dialog, which hides it the same way.
    OKButton->setDefault(true);
    OKButton->setFocus();

    // A block the reader does not recognise is shown like a missing one: the box stays usable and
    // every version text reads "--not available--". The program's own block is always recognised.
    try {
        VersionInfo1 = versionBlock ? new TVersionInfo(*versionBlock, this) : new TVersionInfo(this);
    } catch (const ETickwellError&) {
        VersionInfo1 = new TVersionInfo(QByteArray(), this);
    }
    VersionInfo1->setObjectName(QStringLiteral("VersionInfo1"));

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    connect(CompanyName, &QPushButton::clicked, this,
            [this] { runGuarded(m_prompts, [this] { CompanyNameClick(); }); });
    connect(SendMail, &QPushButton::clicked, this, [this] { runGuarded(m_prompts, [this] { SendMailClick(); }); });
    connect(btnSysInfo, &QPushButton::clicked, this, [this] { runGuarded(m_prompts, [this] { btnSysInfoClick(); }); });

    // Like every creation handler: an error ends it, is reported, and start-up goes on.
    runGuarded(m_prompts, [this] { FormCreate(); });
    m_built = true;
    fitContents();
}

void TAboutBox::FormCreate() {
    const TSystemRegistration registration = m_systemData.registration();
    setLabelText(lblUser, registration.owner);
    setLabelText(lblCompany, registration.organisation);
    setLabelText(lblWinVersion, tr("System Version:  %1").arg(registration.productName));
    setLabelText(lblVerNumber, tr("Version Number:  %1").arg(registration.version));

    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(40, 40));
    setLabelText(ProductName, VersionInfo1->ProductName());
    setLabelText(Version, tr("File Version   %1").arg(VersionInfo1->FileVersion()));
    setWindowTitle(tr("About  %1").arg(VersionInfo1->ProductName()));
    const QString comments = VersionInfo1->Comments();
    //: The product's name, then the comment of its version block ("Written by the Tickwell developers").
    Comments->setText(
        tr("%1 was %2")
            .arg(VersionInfo1->ProductName(), comments == QLatin1String(OwnComments) ? tr(OwnComments) : comments));
    CompanyName->setText(VersionInfo1->CompanyName());
}

// The drawn places and sizes are the least the box takes; a wider font or a roomier style moves the
// controls right and down and grows the box, so that no text is cut.
void TAboutBox::fitContents() {
    if (std::exchange(m_mirrored, false))
        mirrorPlaces();
    for (QLabel* l : {ProductName, Version, lblRegistered, lblUser, lblCompany, lblWinVersion, lblVerNumber, lblForms})
        l->adjustSize();
    Version->move(Version->x(), std::max(34, ProductName->geometry().bottom() + 1));

    QSize buttonSize(105, 25);
    for (QPushButton* b : {CompanyName, SendMail, btnSysInfo})
        buttonSize = buttonSize.expandedTo(fittedButtonSize(b, QSize(105, 25)));
    int top = 1;
    for (QPushButton* b : {CompanyName, SendMail, btnSysInfo}) {
        b->setGeometry(2, top, buttonSize.width(), buttonSize.height());
        top += buttonSize.height();
    }
    int right = 0;
    int bottom = top;
    int labelTop = 0;
    const std::array<std::pair<QLabel*, int>, 6> labels{
        {{lblRegistered, 3}, {lblUser, 17}, {lblCompany, 32}, {lblWinVersion, 46}, {lblVerNumber, 61}, {lblForms, 75}}};
    for (const auto& [l, designTop] : labels) {
        if (l->isHidden())
            continue;
        labelTop = std::max(designTop, labelTop);
        l->move(std::max(115, buttonSize.width() + 10), labelTop);
        labelTop = l->geometry().bottom() + 1;
        right = std::max(right, l->geometry().right() + 1);
        bottom = std::max(bottom, labelTop);
    }

    const QSize commentsSize = Comments->sizeHint().expandedTo(QSize(0, 25));
    Comments->move(Comments->x(), std::max(52, Version->geometry().bottom() + 1));
    Comments->resize(Comments->width(), commentsSize.height());
    pnlUser->setGeometry(1, std::max(78, Comments->geometry().bottom() + 1), std::max(361, right + 4),
                         std::max(75, bottom + 2));
    const int panelRight = std::max(
        {pnlUser->geometry().right() + 2, ProductName->geometry().right() + 6, Version->geometry().right() + 6});
    Panel1->resize(std::max(364, panelRight), std::max(155, pnlUser->geometry().bottom() + 2));

    const QSize okSize = fittedButtonSize(OKButton, QSize(75, 25));
    OKButton->setGeometry(134, std::max(167, Panel1->geometry().bottom() + 7), okSize.width(), okSize.height());
    setFixedSize(
        std::max({371, Panel1->geometry().right() + 3, OKButton->geometry().right() + 6, commentsSize.width() + 20}),
        std::max(204, OKButton->geometry().bottom() + 13));
    Panel1->resize(std::max(Panel1->width(), width() - 7), Panel1->height());
    // The comments line spans the panel whatever the length of its text.
    Comments->setGeometry(Panel1->x() + 5, Comments->y(), width() - 20, Comments->height());
    if (isRightToLeft()) {
        mirrorPlaces();
        m_mirrored = true;
    }
}

void TAboutBox::mirrorPlaces() {
    for (QWidget* panel : {static_cast<QWidget*>(this), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(pnlUser)})
        for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->setGeometry(QStyle::visualRect(Qt::RightToLeft, panel->rect(), child->geometry()));
}

void TAboutBox::showListForms(const QString& described) {
    setLabelText(lblForms, tr("Lists' Forms:  %1").arg(described));
    lblForms->setVisible(!described.isEmpty());
    fitContents();
}

void TAboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (m_built && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
                    event->type() == QEvent::LayoutDirectionChange))
        fitContents();
}

void TAboutBox::OKButtonClick() {
    close();
}

// A request that fails (no browser, no mail program, no tool) shows nothing and changes nothing.
void TAboutBox::CompanyNameClick() {
    m_prompts.openUrl(webPageUrl(), this, {});
}

void TAboutBox::SendMailClick() {
    m_prompts.openUrl(mailUrl(), this, {});
}

void TAboutBox::btnSysInfoClick() {
    m_systemData.startSystemInformation();
}
