#include "app/gui/kit_run.h"

#include <utility>

#include <QMetaObject>

namespace tq {

KitRun::~KitRun()
{
    // Stopped first, so that a wait for the folder ends at its next try.
    m_thread.request_stop();
    if (m_thread.joinable()) m_thread.join();
}

bool KitRun::start(KitSettings settings)
{
    if (m_running) return false;
    m_running = true;
    // The thread of the run before has posted its report and is ending: it
    // is waited for here, before the new one takes its place.
    if (m_thread.joinable()) m_thread.join();
    settings.onLockWait = [this] {
        QMetaObject::invokeMethod(
            this, [this] { emit waiting(); }, Qt::QueuedConnection);
    };
    m_thread = std::jthread([this, settings = std::move(settings)](std::stop_token stop) mutable {
        settings.stopRequested = [stop] { return stop.stop_requested(); };
        KitReport report = generateKit(settings);
        // Delivered on this object's thread; dropped with the object, whose
        // destructor waits for this thread first.
        QMetaObject::invokeMethod(
            this,
            [this, report = std::move(report)] {
                m_running = false;
                emit finished(report);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void KitRun::cancel()
{
    if (m_running) m_thread.request_stop();
}

}  // namespace tq
