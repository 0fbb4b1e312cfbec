// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_status_notifier.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QIcon>
#include <QImage>
#include <QtEndian>

// One picture of the icon as the protocol sends it: ARGB32 in network byte order.
struct TDBusPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using TDBusPixmaps = QList<TDBusPixmap>;

struct TDBusToolTip {
    QString iconName;
    TDBusPixmaps pixmaps;
    QString title;
    QString text;
};

Q_DECLARE_METATYPE(TDBusPixmap)
Q_DECLARE_METATYPE(TDBusToolTip)

QDBusArgument& operator<<(QDBusArgument& argument, const TDBusPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TDBusPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const TDBusToolTip& tip) {
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TDBusToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

// The object the host reads and calls. What the host asks for runs after the call has been answered, so
// nothing it opens holds the host's call.
class TStatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(TDBusPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(TDBusPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(TDBusPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(TDBusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    using QObject::QObject;

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("tickwell"); }
    QString title() const { return QStringLiteral("Tickwell"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return QString(); }
    TDBusPixmaps iconPixmap() const { return pixmaps; }
    TDBusPixmaps noPixmaps() const { return {}; }
    TDBusToolTip toolTip() const { return {QString(), {}, tip, QString()}; }
    // The host asks for the program's own menu (ContextMenu) instead of drawing one.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }

    TDBusPixmaps pixmaps;
    QString tip;
    TStatusNotifier::THandlers* handlers = nullptr;

public slots:
    Q_SCRIPTABLE void Activate(int, int) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (handlers->activated)
                    handlers->activated();
            },
            Qt::QueuedConnection);
    }
    Q_SCRIPTABLE void ContextMenu(int x, int y) {
        QMetaObject::invokeMethod(
            this,
            [this, x, y] {
                if (handlers->menuRequested)
                    handlers->menuRequested(QPoint(x, y));
            },
            Qt::QueuedConnection);
    }
    // A middle click and the wheel do nothing, as on any tray.
    Q_SCRIPTABLE void SecondaryActivate(int, int) {}
    Q_SCRIPTABLE void Scroll(int, const QString&) {}

signals:
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewToolTip();
};

namespace {
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString WatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");

// The sizes the icon has, up to what panels show; hosts scale the nearest.
TDBusPixmaps pixmapsOf(const QIcon& icon) {
    QList<QSize> sizes;
    for (const QSize& size : icon.availableSizes())
        if (size.width() <= 64)
            sizes << size;
    if (sizes.isEmpty())
        sizes << QSize(32, 32);
    TDBusPixmaps pixmaps;
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        TDBusPixmap pixmap{image.width(), image.height(), QByteArray(int(image.sizeInBytes()), Qt::Uninitialized)};
        auto* out = reinterpret_cast<quint32*>(pixmap.bytes.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps << pixmap;
    }
    return pixmaps;
}
} // namespace

TLinuxStatusNotifier::TLinuxStatusNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus), m_item(new TStatusNotifierItem(this)) {
    qDBusRegisterMetaType<TDBusPixmap>();
    qDBusRegisterMetaType<TDBusPixmaps>();
    qDBusRegisterMetaType<TDBusToolTip>();
    m_item->handlers = &m_handlers;
    if (!m_bus.isConnected())
        return;
    m_bus.registerObject(ItemPath, m_item,
                         QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                             QDBusConnection::ExportAllProperties);
    m_watcherWatch = new QDBusServiceWatcher(WatcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcherWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { watcherOwnerChanged(owner); });
    // Taken only from the watcher's owner.
    m_bus.connect(WatcherService, WatcherPath, WatcherInterface, QStringLiteral("StatusNotifierHostRegistered"), this,
                  SLOT(hostRegistered()));
    m_bus.connect(WatcherService, WatcherPath, WatcherInterface, QStringLiteral("StatusNotifierHostUnregistered"), this,
                  SLOT(hostUnregistered()));
    // The bus answers this itself; only the watcher might not answer.
    const QDBusReply<QString> owner = m_bus.interface()->serviceOwner(WatcherService);
    m_watcherOwner = owner.isValid() ? owner.value() : QString();
    m_lastState = state();
}

TLinuxStatusNotifier::~TLinuxStatusNotifier() {
    if (!m_bus.isConnected())
        return;
    if (!m_serviceName.isEmpty())
        m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(ItemPath);
}

void TLinuxStatusNotifier::setHandlers(THandlers handlers) {
    m_handlers = std::move(handlers);
}

void TLinuxStatusNotifier::setIcon(const QIcon& icon, const QString& toolTip) {
    m_item->pixmaps = pixmapsOf(icon);
    m_item->tip = toolTip;
    emit m_item->NewIcon();
    emit m_item->NewToolTip();
}

void TLinuxStatusNotifier::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_bus.isConnected()) {
        if (shown) {
            // A name of its own, new each time, so that taking it away again takes the icon out of the tray.
            static int serial = 0;
            m_serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(++serial);
            m_bus.registerService(m_serviceName);
            if (!m_watcherOwner.isEmpty())
                registerWithWatcher();
        } else {
            ++m_attempt;
            m_pending = m_accepted = false;
            m_bus.unregisterService(m_serviceName);
            m_serviceName.clear();
        }
    }
    // The caller knows what it asked for: only changes that come later are told.
    m_lastState = state();
}

TStatusNotifier::TState TLinuxStatusNotifier::state() const {
    if (m_watcherOwner.isEmpty())
        return snNoWatcher;
    if (!m_shown)
        return snHidden;
    if (m_pending)
        return snPending;
    return m_accepted && m_hostRuns ? snShown : snRefused;
}

void TLinuxStatusNotifier::watcherOwnerChanged(const QString& owner) {
    m_watcherOwner = owner;
    ++m_attempt;
    m_pending = m_accepted = m_hostRuns = false;
    // A new watcher (a panel restarted, or one that came late) knows nothing of the icon.
    if (!owner.isEmpty() && m_shown)
        registerWithWatcher();
    changed();
}

void TLinuxStatusNotifier::registerWithWatcher() {
    m_pending = true;
    m_accepted = m_hostRuns = false;
    const quint64 attempt = ++m_attempt;
    QDBusMessage call = QDBusMessage::createMethodCall(WatcherService, WatcherPath, WatcherInterface,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, attempt] {
        watcher->deleteLater();
        if (attempt != m_attempt)
            return;
        if (watcher->isError()) {
            m_pending = false;
            changed();
            return;
        }
        m_accepted = true;
        askWhetherAHostRuns();
    });
}

void TLinuxStatusNotifier::askWhetherAHostRuns() {
    const quint64 attempt = m_attempt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << WatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, attempt] {
        watcher->deleteLater();
        if (attempt != m_attempt)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        m_hostRuns = reply.isValid() && reply.value().variant().toBool();
        m_pending = false;
        changed();
    });
}

void TLinuxStatusNotifier::hostRegistered() {
    m_hostRuns = true;
    changed();
}

void TLinuxStatusNotifier::hostUnregistered() {
    // Another host may still run.
    m_hostRuns = false;
    if (m_accepted)
        askWhetherAHostRuns();
    changed();
}

void TLinuxStatusNotifier::changed() {
    const TState now = state();
    if (now == m_lastState)
        return;
    m_lastState = now;
    if (m_handlers.stateChanged)
        m_handlers.stateChanged();
}

#include "linux_status_notifier.moc"
