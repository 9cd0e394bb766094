#pragma once
// A printer or canvas that refuses an operation: the number and Turkish text that the program's
// error box shows, in the same shape as the database layer's errors.
#include <QString>
#include <exception>
#include <string>
#include <utility>

namespace printing {

inline constexpr int kPrinterErrorNumber = 482;

class PrintError : public std::exception {
public:
    explicit PrintError(QString text, int number = kPrinterErrorNumber)
        : number_(number), text_(std::move(text)), utf8_(text_.toStdString()) {}
    int number() const { return number_; }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    int number_;
    QString text_;
    std::string utf8_;
};

}  // namespace printing
