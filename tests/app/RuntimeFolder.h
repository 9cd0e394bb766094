#pragma once
// Points the user's runtime folder, where the main window of a running copy listens, at an empty
// temporary folder while it lives: the main windows a test loads, and the second starts it runs,
// meet only each other, never another test's or the user's own running program.
#include "tests/support/ScopedEnvironment.h"

#include <QTemporaryDir>

class TemporaryRuntimeFolder {
    QTemporaryDir folder_;
    ScopedEnvironmentVariable variable_{"XDG_RUNTIME_DIR", folder_.path().toLocal8Bit()};
};
