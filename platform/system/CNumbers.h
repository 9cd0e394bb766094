#pragma once
// The C library's way with numbers (a decimal point, no grouping), which files and statements need
// whatever numeric locale the program took from the user's environment: under the Turkish settings
// the C library reads and prints a decimal comma, which neither a workbook nor a statement allows.

namespace sys {

// While it lives, the calling thread's C library reads and prints numbers the C way; every other
// category and every other thread keep their locale. The "C" locale is always there: only a lack
// of memory can refuse it (std::bad_alloc).
class CNumbers {
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    void* previous_;  // the thread's locale before (a locale_t)
};

}  // namespace sys
