#pragma once
// The C library's way with numbers (a decimal point, no grouping), which a library that prints a
// file's numbers with the C library needs whatever numeric locale the program took from the user's
// environment: under the Turkish settings the C library prints a decimal comma, which no workbook
// allows.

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
