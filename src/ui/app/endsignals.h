#pragma once

// Ends the program tidily on SIGTERM, SIGINT and SIGHUP, as sent by a session
// that logs out, by `kill` or by Ctrl+C in a terminal: the event loop stops and
// main() returns, so the windows are destroyed as after closing the main window
// and the working copy is deleted. Unsaved changes are dropped without asking;
// nobody is there to answer.

#include <QObject>

class QSocketNotifier;

class EndOnSignals : public QObject {
  public:
    // Installs the handlers; only one instance may exist at a time.
    explicit EndOnSignals(QObject* parent = nullptr);
    // Restores the default handlers.
    ~EndOnSignals() override;

    // The exit status for the signal that ended the event loop (128 + its
    // number, as a shell reports it), or 0 when none arrived.
    int exitStatus() const { return exitStatus_; }

  private:
    QSocketNotifier* notifier_ = nullptr;
    int exitStatus_ = 0;
};
