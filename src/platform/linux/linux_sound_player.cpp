// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_sound_player.h"

#include "platform/program_folders.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <dlfcn.h>

namespace {

// Null with the reason when the module cannot be used.
TPlayWaveFileFunction loadModule(const QString& moduleFile, QString& reason) {
    // dlopen would wait on a FIFO in its place.
    const QFileInfo file(moduleFile);
    if (!file.isFile()) {
        reason = moduleFile + (file.exists() ? QStringLiteral(": not a file") : QStringLiteral(": no such file"));
        return nullptr;
    }
    // Kept loaded for the rest of the run.
    void* module = ::dlopen(QFile::encodeName(moduleFile).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        reason = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    auto play = reinterpret_cast<TPlayWaveFileFunction>(::dlsym(module, PlayWaveFileSymbol));
    if (!play) {
        reason = QString::fromLocal8Bit(::dlerror());
        ::dlclose(module);
    }
    return play;
}

} // namespace

TLinuxSoundPlayer::TLinuxSoundPlayer() : TLinuxSoundPlayer(themeBellFile()) {}

TLinuxSoundPlayer::TLinuxSoundPlayer(QString defaultSoundFile)
    : TLinuxSoundPlayer(std::move(defaultSoundFile), ProgramFolders::soundModuleFile()) {}

TLinuxSoundPlayer::TLinuxSoundPlayer(QString defaultSoundFile, QString moduleFile)
    : m_defaultSoundFile(std::move(defaultSoundFile)), m_moduleFile(std::move(moduleFile)) {}

TLinuxSoundPlayer::~TLinuxSoundPlayer() {
    if (!m_playing)
        return;
    m_stop = true;
    m_playing->wait();
}

bool TLinuxSoundPlayer::waitForSoundEnd() {
    QEventLoop loop;
    // Connected before the look, so an end between the two is not missed.
    QObject::connect(m_playing.get(), &QThread::finished, &loop, &QEventLoop::quit);
    if (!m_playing->isFinished())
        loop.exec();
    // Only the program's end (which ends every loop) ends the wait before the sound. A wait nested in this
    // one may have started the next sound meanwhile; it has ended by the time the nested wait returns.
    return m_playing->isFinished();
}

void TLinuxSoundPlayer::playWaveFile(const QString& fileName) {
    if (!m_loadTried) {
        m_loadTried = true;
        QString reason;
        m_play = loadModule(m_moduleFile, reason);
        // Said once: the alerts go on without sound, every time alike.
        if (!m_play)
            qWarning("Tickwell: sounds cannot be played: %s", qPrintable(reason));
    }
    if (!m_play)
        return;
    // A sound asked for while one plays (an alert in the loop that waits for it) plays after it.
    if (m_playing && !waitForSoundEnd())
        return;
    m_playing.reset(QThread::create(m_play, fileName, m_defaultSoundFile, std::cref(m_stop)));
    m_playing->start();
    waitForSoundEnd();
}

QString TLinuxSoundPlayer::themeBellFile() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("sounds/freedesktop/stereo/bell.oga"));
}
