#pragma once
// Sets (or, for the empty value, removes) an environment variable while it lives, then gives it
// back what it held.
#include <QByteArray>
#include <QtGlobal>
#include <optional>

class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), previous_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        if (value.isEmpty()) qunsetenv(name);
        else qputenv(name, value);
    }
    ~ScopedEnvironmentVariable()
    {
        if (previous_) qputenv(name_, *previous_);
        else qunsetenv(name_);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};
