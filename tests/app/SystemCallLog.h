#pragma once
// What the program asks of the disk, seen at the system calls themselves: this test program puts
// its own fsync and rename in front of the system's (they do the same, and note each call while a
// log is kept), so a test sees whether a file and its folder reached the disk before the file was
// renamed, and can end the process at once at a chosen flush, as a power cut or a kill would, or
// stop it there while another process runs.
#include <QString>
#include <vector>

namespace calls {

struct Call {
    enum class Kind { Flush, Rename } kind;
    QString path;  // the file or folder flushed, or the file renamed
    QString to;    // the new name of a renamed file
};

// Notes every later call until taken.
void startLog();
std::vector<Call> takeLog();

// The process kills itself at the first flush of a path that contains the text.
void killAtFlushOf(const QString& text);
// The process stops itself (SIGSTOP) at the first flush of a path that contains the text, until
// another process lets it go on (SIGCONT).
void stopAtFlushOf(const QString& text);

}  // namespace calls
