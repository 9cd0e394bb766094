#pragma once
// One running copy of a program per user, desktop and window title. The first copy, once its main
// window bears the title, listens on a local socket named after the title, the user and the desktop
// (the Wayland display, or the X display), in the user's runtime folder; a second start that reaches
// it asks it to bring its window to the front. The same user on another desktop starts a copy of
// its own there.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace sys {

// The socket for the window title, the user running the program and the desktop it runs on.
QString instanceName(const QString& windowTitle);

// Asks the copy listening under the name to bring its window to the front and waits for it to
// answer. True when a copy took the request; false at once when none listens, also when a copy
// that crashed left its socket behind.
bool activateRunningInstance(const QString& name);

// Listens under the name while it lives and calls `activate` for each request. A socket left
// behind by a copy that crashed is taken over; the name of a copy that is alive stays its own.
class InstanceListener : public QObject {
public:
    InstanceListener(const QString& name, std::function<void()> activate, QObject* parent = nullptr);
    bool isListening() const;

private:
    void answer();

    QLocalServer* server_;
    std::function<void()> activate_;
};

}  // namespace sys
