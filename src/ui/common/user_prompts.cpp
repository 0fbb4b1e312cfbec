// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The alert box: the text (each CR a line break), below it the buttons, no icon. A message box wraps only at
// blanks and cuts the rest; here a line wraps at any character when it must, the box stays within the
// screen, and a text taller than that scrolls. The box is sized once, for the screen it opens on.
class TAlertBox final : public QDialog {
public:
    explicit TAlertBox(const QString& alertText) {
        setWindowTitle(QCoreApplication::translate("TUserPrompts", "Tickwell"));
        // The main window is usually hidden: a reminder must not open beneath other programs' windows.
        setWindowFlag(Qt::WindowStaysOnTopHint);
        setObjectName(QStringLiteral("AlertBox"));

        m_text = new QTextEdit(this);
        m_text->setObjectName(QStringLiteral("AlertText"));
        m_text->setReadOnly(true);
        m_text->setPlainText(QString(alertText).replace(u'\r', u'\n'));
        m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As a message box's text: on the window's background, selectable by the mouse; Tab reaches it, for
        // the keys that scroll a long one.
        m_text->setFrameShape(QFrame::NoFrame);
        m_text->viewport()->setAutoFillBackground(false);
        QPalette palette = m_text->palette();
        palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
        m_text->setPalette(palette);
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_text->setFocusPolicy(Qt::StrongFocus);

        m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        m_buttons->setObjectName(QStringLiteral("AlertButtons"));
        m_buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
        connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        // OK has the focus, as in a message box: Enter, Space and Escape close the box.
        m_buttons->button(QDialogButtonBox::Ok)->setFocus();

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(m_text);
        layout->addWidget(m_buttons);
        fitText();
    }

    // Snooze and its minutes field (1 to 1440) on the left of the row of buttons; OK stays the default (Enter,
    // also in the field) and Escape closes the box as OK.
    void offerSnooze(int minutes) {
        m_minutes = new QSpinBox(this);
        m_minutes->setObjectName(QStringLiteral("spnSnoozeMinutes"));
        m_minutes->setRange(1, 24 * 60);
        m_minutes->setValue(std::clamp(minutes, 1, 24 * 60));
        //: After the number of minutes to snooze for.
        m_minutes->setSuffix(QCoreApplication::translate("TUserPrompts", " min"));
        m_minutes->setAccessibleName(QCoreApplication::translate("TUserPrompts", "Snooze minutes"));
        auto* snooze = new QPushButton(QCoreApplication::translate("TUserPrompts", "&Snooze"), this);
        snooze->setObjectName(QStringLiteral("btnSnooze"));
        connect(snooze, &QPushButton::clicked, this, [this] {
            m_snoozed = m_minutes->value();
            accept();
        });
        m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        // A row of its own: the button box lays out only its own buttons, and hides whatever else it holds.
        auto* column = static_cast<QVBoxLayout*>(layout());
        column->removeWidget(m_buttons);
        auto* row = new QHBoxLayout;
        row->addWidget(m_minutes);
        row->addWidget(snooze);
        row->addWidget(m_buttons, 1);
        column->addLayout(row);
        setTabOrder(m_buttons->button(QDialogButtonBox::Ok), m_minutes);
        setTabOrder(m_minutes, snooze);
    }
    // The minutes, when closed by Snooze.
    std::optional<int> snoozed() const { return m_snoozed; }

private:
    // As wide as a message box would be: the longest line up to half the screen (500 pixels at most), wider
    // for a word longer than that, up to the screen less 480 pixels (1000 at most; the whole width of a
    // screen up to 1024 wide), where such a word wraps too. As tall as the wrapped text, up to what leaves
    // the box inside the screen's free area.
    void fitText() {
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QSize free = screen ? screen->availableGeometry().size() : QSize(1024, 768);
        const int softLimit = std::min(free.width() / 2, 500);
        const int hardLimit = free.width() <= 1024 ? free.width() : std::min(free.width() - 480, 1000);
        QTextDocument* document = m_text->document();
        const QFontMetricsF metrics(document->defaultFont());
        qreal longestLine = 0, longestWord = 0;
        for (QTextBlock line = document->begin(); line.isValid(); line = line.next()) {
            longestLine = std::max(longestLine, metrics.horizontalAdvance(line.text()));
            for (const QString& word : line.text().split(QRegularExpression(QStringLiteral("\\s+"))))
                longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
        }
        const qreal edges = 2 * document->documentMargin();
        const qreal wanted =
            longestLine + edges <= softLimit ? longestLine + edges : std::max<qreal>(softLimit, longestWord + edges);
        const int width = int(std::ceil(std::min<qreal>(wanted, std::max(softLimit, hardLimit))));
        // Measured on a copy: the field lays its own document out at its own width, later.
        const std::unique_ptr<QTextDocument> measured(document->clone());
        measured->setTextWidth(width);
        const int height = int(std::ceil(measured->size().height()));
        // What the box needs beside the text: its margins, the buttons, the window manager's frame.
        const QMargins margins = layout()->contentsMargins();
        const int around = margins.top() + margins.bottom() + std::max(0, layout()->spacing()) +
                           m_buttons->sizeHint().height() + FrameAllowance;
        const int tallest = std::max(QFontMetrics(m_text->font()).lineSpacing() * 3, free.height() - around);
        if (height <= tallest) {
            m_text->setFixedSize(width, height);
            return;
        }
        // The scroll bar takes its room beside the text, which keeps its width.
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_text->setFixedSize(width + m_text->verticalScrollBar()->sizeHint().width(), tallest);
    }

    // A title bar and borders, which the box cannot measure before it is shown.
    static constexpr int FrameAllowance = 64;

    QTextEdit* m_text;
    QDialogButtonBox* m_buttons;
    QSpinBox* m_minutes = nullptr;
    std::optional<int> m_snoozed;
};

} // namespace

std::optional<int> TQtUserPrompts::showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening,
                                             std::optional<int> snoozeMinutes) {
    TAlertBox box(alertText);
    if (snoozeMinutes)
        box.offerSnooze(*snoozeMinutes);
    if (opening)
        opening(box);
    box.exec();
    return box.snoozed();
}

void TQtUserPrompts::prepareAlert() {
    // Measuring a box's text loads the fonts and lays the text out; the box itself goes again.
    TAlertBox box(QStringLiteral("Tickwell"));
    box.ensurePolished();
    box.sizeHint();
}

bool TQtUserPrompts::confirm(const QString& question, QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TUserPrompts", "Confirm"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TQtUserPrompts::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("TUserPrompts", "Tickwell"), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

QString TQtUserPrompts::chooseFileToOpen(const QString& nameFilter, const QString& startFolder, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(nameFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void TQtUserPrompts::openUrl(const QUrl& url, QObject* context, std::function<void(const QString& failure)> done) {
    const QString noOpener =
        QCoreApplication::translate("TErrors", "a program that opens it in the browser, such as xdg-open, is needed");
    const QPointer<QObject> guard(context);
    const auto report = [guard, done = std::move(done)](const QString& failure) {
        if (done && guard)
            done(failure);
    };
    // The desktop's opener is run here rather than by Qt, which starts it detached and so never learns that
    // it found no browser. Without it, Qt's own search ($BROWSER, browsers by name) may still find one.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        report(QDesktopServices::openUrl(url) ? QString() : noOpener);
        return;
    }
    // Kept until it ends. At the program's end an opener still waiting for its browser is ended; the browser,
    // its child, goes on.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    // Its messages (and the browser's) go where ours go; a pipe nobody reads would stall them.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const QString name = QFileInfo(opener).fileName();
    QObject::connect(process, &QProcess::finished, process,
                     [process, report, name](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit)
                             report(QCoreApplication::translate("TErrors", "%1 ended before it opened it").arg(name));
                         else if (exitCode != 0)
                             report(QCoreApplication::translate("TErrors", "%1 could not open it (exit code %2)")
                                        .arg(name)
                                        .arg(exitCode));
                         else
                             report(QString());
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report, name](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        report(QCoreApplication::translate("TErrors", "%1 could not be started: %2").arg(name, process->errorString()));
    });
    process->start();
}
