#pragma once
// Points the user's runtime folder, where the main window of a running copy listens, at an empty
// temporary folder while it lives: the main windows a test loads, and the second starts it runs,
// meet only each other, never another test's or the user's own running program.
#include <QTemporaryDir>
#include <QtGlobal>

class TemporaryRuntimeFolder {
public:
    TemporaryRuntimeFolder() : previous_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit()); }
    ~TemporaryRuntimeFolder() { qputenv("XDG_RUNTIME_DIR", previous_); }
    TemporaryRuntimeFolder(const TemporaryRuntimeFolder&) = delete;
    TemporaryRuntimeFolder& operator=(const TemporaryRuntimeFolder&) = delete;

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};
