// One kit written beside the dialog: the driver runs on a thread of its own,
// so that the window keeps answering while the run waits for a folder that
// another run holds, and the user can cancel that wait.
#pragma once

#include <thread>

#include <QObject>

#include "app/kit.h"

namespace tq {

// The run's news arrive as signals on the thread that owns the object (the
// dialog's). One run at a time: start() refuses a second while one is going.
class KitRun final : public QObject {
    Q_OBJECT

public:
    explicit KitRun(QObject* parent = nullptr) : QObject(parent) {}
    // A run still going is stopped (see cancel()) and waited for.
    ~KitRun() override;
    KitRun(const KitRun&) = delete;
    KitRun& operator=(const KitRun&) = delete;

    // Starts tq::generateKit(settings); its own onLockWait and stop replace
    // those of `settings`. False, and nothing started, while a run is going.
    bool start(KitSettings settings);
    bool running() const { return m_running; }
    // Asks the run to stop: while it waits for the folder, or before its
    // first page is put in place, it ends with nothing written.
    void cancel();

signals:
    // The folder is held by another run, and this one waits for it.
    void waiting();
    // The run has ended; running() is false again.
    void finished(const tq::KitReport& report);

private:
    std::jthread m_thread;
    bool m_running = false;
};

}  // namespace tq
