// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_desktop_notifier.h"

#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The name the installed icon theme has the program's icon under.
const QString IconName = QStringLiteral("tickwell");
// A server that never answers is given up after this; the box never waits for it anyway.
constexpr int AnswerTimeoutMs = 10'000;

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

// The markup's entities for the characters it reads as markup.
QString markupEscaped(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&apos;"));
}
} // namespace

TLinuxDesktopNotifier::TLinuxDesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    if (!m_bus.isConnected())
        return;
    auto* watch = new QDBusServiceWatcher(Service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { ownerChanged(owner); });
    // Matched by path and interface, not by the service's name: the bus would first have to tell its owner,
    // and a signal that came before would be lost. The sender is checked in the slots instead.
    m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString, QDBusMessage)));
    m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint, QDBusMessage)));
}

quint64 TLinuxDesktopNotifier::notify(TNotification notification) {
    const quint64 ticket = ++m_tickets;
    if (!m_bus.isConnected())
        return ticket;
    const QByteArray tag = notification.tag;
    m_tags[tag].next = TTicketed{ticket, std::move(notification)};
    sendNext(tag);
    return ticket;
}

void TLinuxDesktopNotifier::withdraw(quint64 ticket) {
    for (auto it = m_tags.begin(); it != m_tags.end(); ++it) {
        TTag& tag = *it;
        if (tag.next && tag.next->ticket == ticket) {
            tag.next.reset();
        } else if (tag.sent && tag.sent->ticket == ticket) {
            tag.closeWhenAnswered = true;
        } else if (tag.id != 0 && tag.up.ticket == ticket) {
            // One sent after it replaces it anyway.
            if (!tag.sent)
                close(tag);
        } else {
            continue;
        }
        forgetIfIdle(it.key());
        return;
    }
}

void TLinuxDesktopNotifier::ownerChanged(const QString& owner) {
    if (m_owner == owner)
        return;
    m_owner = owner;
    ++m_ownerChanges;
    if (m_capabilities == cKnown)
        m_capabilities = cUnasked;
    // The notifications up went with the server that showed them; their ids mean nothing to the next one.
    m_tagOfId.clear();
    for (TTag& tag : m_tags) {
        tag.id = 0;
        tag.up = {};
    }
    for (const QByteArray& tag : m_tags.keys())
        forgetIfIdle(tag);
}

bool TLinuxDesktopNotifier::fromServer(const QDBusMessage& message) {
    // The first answer names the server when no owner has been told since the last one left.
    if (!m_owner || m_owner->isEmpty())
        m_owner = message.service();
    return message.service() == *m_owner;
}

void TLinuxDesktopNotifier::askCapabilities() {
    if (m_capabilities != cUnasked)
        return;
    m_capabilities = cAsking;
    const quint64 askedAt = m_ownerChanges;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(call(QStringLiteral("GetCapabilities")), CapabilitiesTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, askedAt] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage ? !fromServer(reply) : askedAt != m_ownerChanges) {
            // The answer of a server that has gone since, or none from the one before this: this one is asked.
            m_capabilities = cUnasked;
        } else {
            // No answer, or an error, counts as a server without markup.
            m_capabilities = cKnown;
            m_markup = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                       reply.arguments().constFirst().toStringList().contains(QLatin1String("body-markup"));
        }
        for (const QByteArray& tag : m_tags.keys())
            sendNext(tag);
    });
}

void TLinuxDesktopNotifier::sendNext(const QByteArray& tagName) {
    const auto found = m_tags.find(tagName);
    if (found == m_tags.end() || !found->next || found->sent)
        return;
    if (m_capabilities != cKnown) {
        askCapabilities();
        return;
    }
    TTag& tag = *found;
    tag.sent = std::move(tag.next);
    tag.next.reset();
    const TNotification& notification = tag.sent->notification;
    QStringList actions;
    for (const TNotificationAction& action : notification.actions)
        actions << action.key << action.label;
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(notification.critical ? 2 : 1))}};
    // Lets the server find the program's name and icon in its desktop entry.
    if (const QString entry = QGuiApplication::desktopFileName(); !entry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), entry);
    QDBusMessage notify = call(QStringLiteral("Notify"));
    notify << QStringLiteral("Tickwell") << tag.id << IconName << notification.summary
           << (m_markup ? markupEscaped(notification.body) : notification.body) << actions << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify, AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, tagName] {
        watcher->deleteLater();
        answered(tagName, watcher->reply());
    });
}

void TLinuxDesktopNotifier::answered(const QByteArray& tagName, const QDBusMessage& reply) {
    TTag& tag = m_tags[tagName];
    TTicketed sent = std::move(*tag.sent);
    tag.sent.reset();
    const bool close = std::exchange(tag.closeWhenAnswered, false);
    if (reply.type() == QDBusMessage::ReplyMessage && fromServer(reply) && !reply.arguments().isEmpty()) {
        if (const uint id = reply.arguments().constFirst().toUInt(); id != 0) {
            m_tagOfId.remove(tag.id);
            tag.id = id;
            tag.up = std::move(sent);
            m_tagOfId.insert(id, tagName);
            // Its box was closed before the server answered; a later one waiting replaces it anyway.
            if (close && !tag.next)
                this->close(tag);
        }
    }
    sendNext(tagName);
    forgetIfIdle(tagName);
}

void TLinuxDesktopNotifier::close(TTag& tag) {
    QDBusMessage closing = call(QStringLiteral("CloseNotification"));
    closing << tag.id;
    m_bus.send(closing);
    // Forgotten now, not at the server's signal: a notification that follows starts anew.
    m_tagOfId.remove(tag.id);
    tag.id = 0;
    tag.up = {};
}

void TLinuxDesktopNotifier::forgetIfIdle(const QByteArray& tagName) {
    const auto found = m_tags.constFind(tagName);
    if (found != m_tags.constEnd() && found->id == 0 && !found->sent && !found->next)
        m_tags.erase(found);
}

void TLinuxDesktopNotifier::actionInvoked(uint id, const QString& actionKey, const QDBusMessage& message) {
    if (!m_owner || message.service() != *m_owner || !m_tagOfId.contains(id))
        return;
    const TTag& tag = m_tags[m_tagOfId.value(id)];
    for (const TNotificationAction& action : tag.up.notification.actions)
        if (action.key == actionKey && action.run) {
            // A copy: what it runs may withdraw the notification.
            const std::function<void()> run = action.run;
            run();
            return;
        }
}

void TLinuxDesktopNotifier::notificationClosed(uint id, uint, const QDBusMessage& message) {
    if (!m_owner || message.service() != *m_owner || !m_tagOfId.contains(id))
        return;
    const QByteArray tagName = m_tagOfId.take(id);
    TTag& tag = m_tags[tagName];
    tag.id = 0;
    tag.up = {};
    forgetIfIdle(tagName);
}
