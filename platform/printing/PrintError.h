#pragma once
// A printer or canvas that refuses an operation: the number and Turkish text that the program's
// error box shows.
#include "platform/system/RunTimeError.h"

#include <QString>
#include <utility>

namespace printing {

inline constexpr int kPrinterErrorNumber = 482;

class PrintError : public sys::RunTimeError {
public:
    explicit PrintError(QString text, int number = kPrinterErrorNumber) : RunTimeError(number, std::move(text)) {}
};

}  // namespace printing
