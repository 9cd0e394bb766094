#pragma once
// The system registry values the program reads, from wherever this platform keeps the same facts:
// a text, a 32-bit number, or nothing (an invalid QVariant) for anything missing or unknown.
#include <QString>
#include <QVariant>

namespace sys {

enum class RegistryRoot { ClassesRoot, LocalMachine };

class Registry {
public:
    virtual ~Registry() = default;
    // valueName empty reads the key's default value. Never fails: nothing when it cannot read.
    virtual QVariant read(RegistryRoot root, const QString& key, const QString& valueName) const = 0;
};

Registry& registry();
// nullptr puts the real registry back; returns the one it replaces.
Registry* installRegistry(Registry* registry);

}  // namespace sys
