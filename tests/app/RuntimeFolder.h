#pragma once
// Points the user's runtime folder, where the main window of a running copy listens, at an empty
// temporary folder while it lives: the main windows a test loads, and the second starts it runs,
// meet only each other, never another test's or the user's own running program.
#include <QTemporaryDir>
#include <QtGlobal>

class TemporaryRuntimeFolder {
public:
    TemporaryRuntimeFolder() : wasSet_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), previous_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit()); }
    ~TemporaryRuntimeFolder()
    {
        if (wasSet_) qputenv("XDG_RUNTIME_DIR", previous_);
        else qunsetenv("XDG_RUNTIME_DIR");
    }
    TemporaryRuntimeFolder(const TemporaryRuntimeFolder&) = delete;
    TemporaryRuntimeFolder& operator=(const TemporaryRuntimeFolder&) = delete;

private:
    QTemporaryDir folder_;
    bool wasSet_;
    QByteArray previous_;
};
