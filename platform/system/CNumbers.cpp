#include "platform/system/CNumbers.h"

#include <locale.h>
#include <new>

namespace sys {

namespace {

// The program's locale with the C way for numbers, made once.
locale_t cNumbers()
{
    static const locale_t made = [] {
        const locale_t program = duplocale(LC_GLOBAL_LOCALE);
        if (!program) throw std::bad_alloc();
        const locale_t c = newlocale(LC_NUMERIC_MASK, "C", program);
        if (!c) {
            freelocale(program);
            throw std::bad_alloc();
        }
        return c;
    }();
    return made;
}

}  // namespace

CNumbers::CNumbers() : previous_(uselocale(cNumbers())) {}

CNumbers::~CNumbers()
{
    uselocale(static_cast<locale_t>(previous_));
}

}  // namespace sys
