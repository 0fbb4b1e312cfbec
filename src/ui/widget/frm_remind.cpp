// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget/frm_remind.h"

#include "model/errors.h"
#include "platform/autostart.h"
#include "platform/program_folders.h"
#include "platform/window_hints.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/common/error_box.h"
#include "ui/common/screen_place.h"
#include "ui/common/user_prompts.h"
#include "ui/widget/remind_menu.h"
#include "ui/widget/tray_icon.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QRubberBand>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>
#include <QWindow>

QString TfrmRemind::TrayTip() {
    return tr("Tickwell: Right Click for Menu");
}
QString TfrmRemind::WidgetHint() {
    return tr("Tickwell: Right click for Menu");
}

namespace {
constexpr int WidgetSize = 32;
constexpr QPoint FirstPosition(430, 154);
// A window that is not on the screen this long after it was shown has been lost by the window manager:
// openbox, while it starts, leaves a map request unhandled until some other event reaches it, which on an
// idle desktop may be never. Asked again after 2, 4, 8, 16 and 32 seconds.
constexpr int FirstShownCheckMs = 2000;
constexpr int LastShownCheckMs = 32000;

QIcon programIcon() {
    QIcon icon;
    // Read as PNG without asking the image format plug-ins first: asking loads every one of them, and
    // they stay loaded for the whole run.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/%1/tickwell.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
} // namespace

TfrmRemind::TfrmRemind(TAutostart& autostart, TStatusNotifier& statusNotifier, TUserPrompts& prompts,
                       const TProgramFolders& folders, TSettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_autostart(autostart),
      m_prompts(prompts), m_folders(folders), m_settings(settings) {
    setObjectName(QStringLiteral("frmRemind"));
    setWindowTitle(QString());
    setBackgroundRole(QPalette::Window);
    // The widget is rarely the active window; its hint is shown all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const QIcon icon = programIcon();
    setWindowIcon(icon);

    imgStart = new QLabel(this);
    imgStart->setObjectName(QStringLiteral("imgStart"));
    imgStart->setPixmap(icon.pixmap(WidgetSize, WidgetSize));
    imgStart->installEventFilter(this);

    // The tray's click opens the main window; its menu request opens the shared menu where the tray asks.
    m_trayIcon = new TTrayIcon(statusNotifier, icon, TrayTip(), this);
    connect(m_trayIcon, &TTrayIcon::activated, this, [this] { runGuarded(m_prompts, [this] { MainForm1Click(); }); });
    connect(m_trayIcon, &TTrayIcon::menuRequested, this, &TfrmRemind::popupMenu);
    connect(m_trayIcon, &TTrayIcon::presenceChanged, this, &TfrmRemind::trayPresenceChanged);

    pmnSysTrayEx = new TRemindMenu(this);
    connectItem(pmnSysTrayEx->MainForm1, &TfrmRemind::MainForm1Click);
    connectItem(pmnSysTrayEx->Hide1, &TfrmRemind::Hide1Click);
    connectItem(pmnSysTrayEx->DoNotShowInTray1, &TfrmRemind::DoNotShowInTray1Click);
    connectItem(pmnSysTrayEx->Windows1, &TfrmRemind::toggleStartWithLogin);
    connectItem(pmnSysTrayEx->Notify1, &TfrmRemind::toggleNotifications);
    connectItem(pmnSysTrayEx->Help1, &TfrmRemind::Help1Click);
    connectItem(pmnSysTrayEx->AboutTickwell1, &TfrmRemind::AboutTickwell1Click);
    connectItem(pmnSysTrayEx->mnuClose, &TfrmRemind::mnuCloseClick);

    // Where the widget stands until its stored place is read; a first start reads it as the "current" default.
    move(FirstPosition);
    runGuarded(m_prompts, [this] { FormCreate(); });
    // Whatever the creation handler got through, the program can be reached.
    keepReachable();
    // ... and is seen: the bell on the screen, or the icon in a tray.
    m_shownCheck = new QTimer(this);
    m_shownCheck->setSingleShot(true);
    connect(m_shownCheck, &QTimer::timeout, this, &TfrmRemind::checkShownOnScreen);
    m_shownCheck->start(FirstShownCheckMs);
}

TfrmRemind::~TfrmRemind() = default;

void TfrmRemind::connectItem(QAction* item, void (TfrmRemind::*handler)()) {
    connect(item, &QAction::triggered, this,
            [this, handler] { runGuarded(m_prompts, [this, handler] { (this->*handler)(); }); });
}

void TfrmRemind::setPeers(TRemindPeers* peers) {
    m_peers = peers;
}

QMenu* TfrmRemind::menu() const {
    return pmnSysTrayEx;
}

void TfrmRemind::setOnDesktop(bool onDesktop) {
    m_onDesktop = onDesktop;
    pmnSysTrayEx->showOnDesktop(onDesktop);
}

void TfrmRemind::setInTray(bool inTray) {
    m_inTray = inTray;
    pmnSysTrayEx->showInTray(inTray);
}

void TfrmRemind::setStartWithLogin(bool on) {
    m_startWithLogin = on;
    pmnSysTrayEx->showStartWithLogin(on);
}

void TfrmRemind::setNotify(bool on) {
    m_notify = on;
    pmnSysTrayEx->showNotifications(on);
}

void TfrmRemind::FormCreate() {
    setFixedSize(WidgetSize, WidgetSize);
    imgStart->setGeometry(0, 0, WidgetSize, WidgetSize);
    AddTrayIcon();

    {
        if (!m_settings.read(SettingsKeys::NotShowOnDeskTopRead)) {
            show();
            setOnDesktop(true);
        } else {
            hide();
            setOnDesktop(false);
        }
        if (m_settings.read(SettingsKeys::TrayShow)) {
            setInTray(true);
            AddTrayIcon();
        } else {
            setInTray(false);
            setOnDesktop(true);
            show();
            DeleteTrayIcon();
        }
        setStartWithLogin(m_settings.read(SettingsKeys::StartWithWindows));
        setNotify(m_settings.read(SettingsKeys::Notify));
    }
    // A stored value others may read: the program's folder and the name the program has always had.
    m_settings.write(SettingsKeys::PathName,
                     m_folders.executableFolder() + QLatin1Char('/') + SettingsKeys::PathNameFile);
}

bool TfrmRemind::AddTrayIcon() {
    // Asked for even while no tray host runs (a panel that starts after the program at login): the icon
    // comes as soon as one takes over.
    m_trayIcon->show();
    return trayIconShown();
}

void TfrmRemind::DeleteTrayIcon() {
    m_trayIcon->hide();
}

bool TfrmRemind::trayIconShown() const {
    return m_trayIcon->isShown();
}

// Without a tray (none on this desktop, it refused the icon, or it went away) the widget stays on the
// desktop, so the program can always be reached.
void TfrmRemind::keepReachable() {
    if (trayIconShown() || m_trayIcon->isPending() || isVisible())
        return;
    setOnDesktop(true);
    show();
    m_onDesktopWhileNoTray = true;
}

void TfrmRemind::checkShownOnScreen() {
    // The tray's answers already put the bell on the desktop while no tray shows the icon (keepReachable);
    // what is left to see is that the bell on the desktop is on the screen.
    if (isVisible() ? windowHandle() && windowHandle()->isExposed() : trayIconShown())
        return;
    if (isVisible()) {
        qWarning("Tickwell: the desktop bell is not on the screen %d s after the start; it is shown again",
                 (2 * m_shownCheck->interval() - FirstShownCheckMs) / 1000);
        if (!mapAgain(windowHandle())) {
            hide();
            show();
        }
    }
    if (m_shownCheck->interval() < LastShownCheckMs)
        m_shownCheck->start(2 * m_shownCheck->interval());
}

void TfrmRemind::trayPresenceChanged() {
    if (m_onDesktopWhileNoTray && trayIconShown()) {
        m_onDesktopWhileNoTray = false;
        setOnDesktop(false);
        hide();
        return;
    }
    keepReachable();
}

void TfrmRemind::MainForm1Click() {
    if (m_peers)
        m_peers->showMainWindow();
}

void TfrmRemind::Hide1Click() {
    m_onDesktopWhileNoTray = false;
    if (m_onDesktop) {
        m_settings.write(SettingsKeys::NotShowOnDesktopWritten, true);
        setOnDesktop(false);
        hide();
        AddTrayIcon();
        m_settings.write(SettingsKeys::TrayShow, true);
        setInTray(true);
        keepReachable();
    } else {
        m_settings.write(SettingsKeys::NotShowOnDesktopWritten, false);
        setOnDesktop(true);
        show();
    }
}

void TfrmRemind::DoNotShowInTray1Click() {
    m_onDesktopWhileNoTray = false;
    if (m_inTray) {
        m_settings.write(SettingsKeys::TrayShow, false);
        setInTray(false);
        setOnDesktop(true);
        show();
        DeleteTrayIcon();
    } else {
        m_settings.write(SettingsKeys::TrayShow, true);
        setInTray(true);
        AddTrayIcon();
    }
}

void TfrmRemind::toggleStartWithLogin() {
    // The state and the stored flag change only once the entry has: a failure leaves both as they were.
    if (!m_startWithLogin)
        m_autostart.addRunEntry(QCoreApplication::applicationFilePath());
    else
        m_autostart.deleteRunEntry();
    m_settings.write(SettingsKeys::StartWithWindows, !m_startWithLogin);
    setStartWithLogin(!m_startWithLogin);
}

void TfrmRemind::toggleNotifications() {
    m_settings.write(SettingsKeys::Notify, !m_notify);
    setNotify(!m_notify);
}

void TfrmRemind::Help1Click() {
    const QString page = m_folders.resourceFile(QStringLiteral("Tickwell.html"));
    if (!QFileInfo(page).isFile())
        throw EFOpenError(
            QCoreApplication::translate("TErrors", "Cannot open file %1: the help page is missing").arg(page));
    // The opener is not waited for: how it went comes later, and a failure is told as this handler's would be.
    m_prompts.openUrl(QUrl::fromLocalFile(page), this, [this, page](const QString& failure) {
        if (!failure.isEmpty())
            runGuarded(m_prompts, [&] {
                throw EFOpenError(
                    QCoreApplication::translate("TErrors", "Cannot open the help page %1: %2").arg(page, failure));
            });
    });
}

void TfrmRemind::AboutTickwell1Click() {
    if (m_peers)
        m_peers->showAboutBox();
}

void TfrmRemind::mnuCloseClick() {
    // A list that cannot be saved stops the exit here: the program keeps running with every line.
    if (m_peers)
        m_peers->exitMainWindow();
    // A widget that was never on the screen gets no close event from close(), so the form closes itself.
    if (closeForm())
        hide();
}

bool TfrmRemind::closeForm() {
    if (!FormCloseQuery())
        return false;
    runGuarded(m_prompts, [this] { FormClose(); });
    DeleteTrayIcon();
    emit closed();
    return true;
}

void TfrmRemind::commitDataRequest(QSessionManager& manager) {
    if (!FormCloseQuery()) {
        if (manager.allowsInteraction())
            manager.cancel();
        return;
    }
    const QStringList failed = saveForEnd();
    if (failed.isEmpty())
        return;
    if (manager.allowsInteraction()) {
        showErrorBox(m_prompts, tr("%1\nTickwell keeps running and keeps every reminder until the list can be saved")
                                    .arg(failed.join(QLatin1Char('\n'))));
        manager.release();
    }
    manager.cancel();
}

void TfrmRemind::endFromOutside() {
    // No box: the system ends the program soon after if it does not go.
    for (const QString& message : saveForEnd())
        qWarning("Tickwell: %s", qPrintable(message));
    DeleteTrayIcon();
    emit closed();
}

QStringList TfrmRemind::saveForEnd() {
    QStringList failed = m_peers ? m_peers->saveMainWindowForEnd() : QStringList();
    try {
        savePosition();
    } catch (const ETickwellError& e) {
        failed << e.message();
    }
    return failed;
}

void TfrmRemind::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keepOffTaskbarAndPager(windowHandle());
    if (!event->spontaneous())
        runGuarded(m_prompts, [this] { FormShow(); });
}

void TfrmRemind::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        runGuarded(m_prompts, [this] { FormHide(); });
}

void TfrmRemind::closeEvent(QCloseEvent* event) {
    event->setAccepted(closeForm());
}

void TfrmRemind::FormShow() {
    const int top = m_settings.read(SettingsKeys::WidgetTop, y());
    const int left = m_settings.read(SettingsKeys::WidgetLeft, x());
    move(reachableBounds(left, top, width(), height(), FirstPosition).topLeft());
    m_placed = true;
    setToolTip(withNextReminder(WidgetHint()));
}

QString TfrmRemind::withNextReminder(const QString& tip) const {
    return m_nextReminder.isEmpty()
               ? tip
               : tr("%1\nNext: %2", "the tool tip, then the reminder due next").arg(tip, m_nextReminder);
}

void TfrmRemind::showNextReminder(const QString& next) {
    m_nextReminder = next;
    setToolTip(withNextReminder(WidgetHint()));
    m_trayIcon->setToolTip(withNextReminder(TrayTip()));
}

void TfrmRemind::FormHide() {
    savePosition();
}

bool TfrmRemind::FormCloseQuery() const {
    return !(m_peers && m_peers->mainWindowVisible());
}

void TfrmRemind::FormClose() {
    savePosition();
}

void TfrmRemind::savePosition() {
    // A widget that never came on the desktop still stands at its first position, not at the stored one;
    // under Wayland its place is not known.
    if (!m_placed || !windowPlacesAreKnown())
        return;
    m_settings.write(SettingsKeys::WidgetTop, y());
    m_settings.write(SettingsKeys::WidgetLeft, x());
}

void TfrmRemind::popupMenu(const QPoint& globalPos) {
    pmnSysTrayEx->popup(globalPos);
}

bool TfrmRemind::eventFilter(QObject* watched, QEvent* event) {
    if (watched != imgStart)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        imgStartMouseDown(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        imgStartMouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        imgStartMouseUp(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            imgStartDblClick();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TfrmRemind::imgStartMouseDown(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        popupMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Under Wayland only the compositor moves windows: it is asked to, and shows the move itself.
    if (!windowPlacesAreKnown() && windowHandle() && windowHandle()->startSystemMove())
        return;
    // Qt grabs the mouse for the image while the button is down; the frame is a window of its own so it
    // can be drawn anywhere on the screen.
    m_dragStart = event->globalPosition().toPoint();
    if (!m_dragFrame)
        m_dragFrame = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
    m_dragFrame->setGeometry(frameGeometry());
    m_dragFrame->show();
    m_dragging = true;
}

void TfrmRemind::imgStartMouseMove(QMouseEvent* event) {
    if (!m_dragging)
        return;
    m_dragFrame->setGeometry(frameGeometry().translated(event->globalPosition().toPoint() - m_dragStart));
}

void TfrmRemind::imgStartMouseUp(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragFrame->hide();
    m_dragging = false;
    move(pos() + (event->globalPosition().toPoint() - m_dragStart));
}

void TfrmRemind::imgStartDblClick() {
    runGuarded(m_prompts, [this] { MainForm1Click(); });
}
