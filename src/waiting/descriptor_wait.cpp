// SPDX-License-Identifier: GPL-3.0-or-later
#include "waiting/descriptor_wait.h"

#include "waiting/wait_thread.h"

#include <QSocketNotifier>

TDescriptorWait::TDescriptorWait(int fd, QObject* parent) : QObject(parent), m_thread(TWaitThread::hold()) {
    m_thread->run([this, fd] {
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] {
            m_notifier->setEnabled(false);
            QMetaObject::invokeMethod(this, &TDescriptorWait::ready, Qt::QueuedConnection);
        });
    });
}

TDescriptorWait::~TDescriptorWait() {
    m_thread->run([this] { delete m_notifier; });
}

void TDescriptorWait::waitAgain() {
    m_thread->run([this] { m_notifier->setEnabled(true); });
}
