// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop's tray as the tests play it on a private session bus: the status notifier watcher and a host
// that shows what is registered, in one process. It says on its standard output what happens, one line
// each, and takes what a user does from its standard input:
//   ready <unique name>           it owns the watcher's name
//   registered <service> <path>   an item registered (a held registration says "held <service>")
//   item <property>=<value>...    the item's properties, as the host read them
//   unregistered <service>        the item's name went away
//   called <method> | error <method> <message>   the answer to a call below
//   lost                          another watcher took the name; the host ends
// Commands: "activate X Y", "menu X Y", "secondary X Y", "scroll DELTA ORIENTATION".
// Options: --hold (never answer RegisterStatusNotifierItem), --no-host (no host shows items),
// --replace (take the name from a running watcher).
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// a(iiay) as "16x16:<first pixel's 4 bytes in hex>,…"; the pixel data must be as long as the size says.
QString pixmapSizes(const QDBusArgument& argument) {
    QStringList sizes;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        sizes
            << (bytes.size() == width * height * 4 && !bytes.isEmpty()
                    ? QStringLiteral("%1x%2:%3").arg(width).arg(height).arg(QString::fromLatin1(bytes.left(4).toHex()))
                    : QStringLiteral("bad"));
    }
    argument.endArray();
    return sizes.join(QLatin1Char(','));
}

QString toolTipTitle(const QDBusArgument& argument) {
    QString icon;
    QString title;
    argument.beginStructure();
    argument >> icon;
    pixmapSizes(argument);
    argument >> title;
    argument.endStructure();
    return title;
}

} // namespace

class TWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    TWatcher(QDBusConnection bus, bool hold, bool host) : m_bus(bus), m_hold(hold), m_host(host) {
        m_gone = new QDBusServiceWatcher(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
        connect(m_gone, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& service) {
            m_items.removeAll(service);
            m_gone->removeWatchedService(service);
            say(QStringLiteral("unregistered ") + service);
        });
    }
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return m_host; }
    int protocolVersion() const { return 0; }

    // What the user does on the icon of the last item registered.
    void call(const QString& method, const QVariantList& arguments) {
        if (m_service.isEmpty()) {
            say(QStringLiteral("error %1 no item").arg(method));
            return;
        }
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_service, m_path, QStringLiteral("org.kde.StatusNotifierItem"), method);
        message.setArguments(arguments);
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, method] {
            watcher->deleteLater();
            say(watcher->isError() ? QStringLiteral("error %1 %2").arg(method, watcher->error().message())
                                   : QStringLiteral("called ") + method);
        });
    }

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
        if (m_hold) {
            message.setDelayedReply(true);
            m_held << message;
            say(QStringLiteral("held ") + service);
            return;
        }
        // A path alone names an object of the caller.
        const bool byPath = service.startsWith(QLatin1Char('/'));
        m_service = byPath ? message.service() : service;
        m_path = byPath ? service : QStringLiteral("/StatusNotifierItem");
        m_items << m_service;
        m_gone->addWatchedService(m_service);
        say(QStringLiteral("registered %1 %2").arg(m_service, m_path));
        emit StatusNotifierItemRegistered(m_service);
        readItem();
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString&) {}

signals:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();

private:
    void readItem() {
        QDBusMessage get = QDBusMessage::createMethodCall(
            m_service, m_path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
        get << QStringLiteral("org.kde.StatusNotifierItem");
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher] {
            watcher->deleteLater();
            const QDBusPendingReply<QVariantMap> reply = *watcher;
            if (!reply.isValid()) {
                say(QStringLiteral("error GetAll ") + reply.error().message());
                return;
            }
            QStringList fields;
            const QVariantMap properties = reply.value();
            for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
                QString value;
                if (it.key() == QLatin1String("IconPixmap"))
                    value = pixmapSizes(it.value().value<QDBusArgument>());
                else if (it.key() == QLatin1String("ToolTip"))
                    value = toolTipTitle(it.value().value<QDBusArgument>());
                else if (it.value().canConvert<QDBusObjectPath>())
                    value = it.value().value<QDBusObjectPath>().path();
                else if (it.value().canConvert<QDBusArgument>())
                    continue;
                else
                    value = it.value().toString();
                fields << it.key() + QLatin1Char('=') + QString(value).replace(QLatin1Char(' '), QLatin1Char('_'));
            }
            say(QStringLiteral("item ") + fields.join(QLatin1Char(' ')));
        });
    }

    QDBusConnection m_bus;
    bool m_hold;
    bool m_host;
    QDBusServiceWatcher* m_gone;
    QStringList m_items;
    QString m_service;
    QString m_path;
    QList<QDBusMessage> m_held;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        say(QStringLiteral("error no session bus"));
        return 1;
    }
    TWatcher watcher(bus, args.contains(QLatin1String("--hold")), !args.contains(QLatin1String("--no-host")));
    bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                       QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    const auto replace = args.contains(QLatin1String("--replace")) ? QDBusConnectionInterface::ReplaceExistingService
                                                                   : QDBusConnectionInterface::DontQueueService;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned = bus.interface()->registerService(
        QStringLiteral("org.kde.StatusNotifierWatcher"), replace, QDBusConnectionInterface::AllowReplacement);
    if (!owned.isValid() || owned.value() != QDBusConnectionInterface::ServiceRegistered) {
        say(QStringLiteral("error the watcher's name is taken"));
        return 1;
    }
    // Taken over by another watcher: this one is gone as a restarted panel's old process would be.
    bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameLost"), &app, SLOT(quit()));
    if (watcher.hostRegistered())
        emit watcher.StatusNotifierHostRegistered();
    say(QStringLiteral("ready ") + bus.baseService());

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        for (const QString& line : QString::fromUtf8(buffer, int(n)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString command = words.value(0);
            const QVariantList place{words.value(1).toInt(), words.value(2).toInt()};
            if (command == QLatin1String("activate"))
                watcher.call(QStringLiteral("Activate"), place);
            else if (command == QLatin1String("menu"))
                watcher.call(QStringLiteral("ContextMenu"), place);
            else if (command == QLatin1String("secondary"))
                watcher.call(QStringLiteral("SecondaryActivate"), place);
            else if (command == QLatin1String("scroll"))
                watcher.call(QStringLiteral("Scroll"), {words.value(1).toInt(), words.value(2)});
            else
                say(QStringLiteral("error unknown command ") + command);
        }
    });
    const int code = app.exec();
    say(QStringLiteral("lost"));
    return code;
}

#include "status_notifier_host.moc"
