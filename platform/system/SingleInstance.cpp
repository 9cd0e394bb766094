#include "platform/system/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace sys {

namespace {

const QByteArray kRequest = "activate\n";
const QByteArray kAnswer = "ok\n";
constexpr int kWaitMs = 3000;

QString userName()
{
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? QString::number(::getuid()) : name;
}

// A socket file name of plain characters.
QString plain(QString text)
{
    for (QChar& c : text)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-') c = u'_';
    return text;
}

// The desktop the program shows its windows on: the Wayland display, or else the X display without
// its screen number (":0.0" is the server of ":0").
QString desktopName()
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) return wayland;
    QString x = qEnvironmentVariable("DISPLAY");
    const qsizetype screen = x.indexOf(u'.', x.lastIndexOf(u':') + 1);
    if (x.contains(u':') && screen > 0) x.truncate(screen);
    return x;
}

}  // namespace

QString instanceName(const QString& windowTitle)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(plain(windowTitle + u'-' + userName() + u'-' + desktopName()));
}

bool activateRunningInstance(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(kWaitMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kWaitMs)) return false;
    return socket.readLine() == kAnswer;
}

InstanceListener::InstanceListener(const QString& name, std::function<void()> activate, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), activate_(std::move(activate))
{
    // Listening would replace whatever socket stands under the name, so a copy that answers there
    // keeps it; one that does not answer has left its socket behind.
    QLocalSocket alive;
    alive.connectToServer(name);
    if (alive.waitForConnected(kWaitMs)) return;
    QLocalServer::removeServer(name);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, &InstanceListener::answer);
}

bool InstanceListener::isListening() const
{
    return server_->isListening();
}

void InstanceListener::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            if (socket->readLine() != kRequest) {
                socket->disconnectFromServer();
                return;
            }
            activate_();
            socket->write(kAnswer);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

}  // namespace sys
