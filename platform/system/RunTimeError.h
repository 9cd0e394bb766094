#pragma once
// A run-time failure: the number and Turkish text that the program's error box shows. The database
// layer's and the printer's errors are of this kind too.
#include <QString>
#include <exception>
#include <string>

namespace sys {

// The run-time error numbers the program raises itself.
namespace runtime {
inline constexpr int kInvalidProcedureCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kObjectNotSet = 91;
inline constexpr int kInvalidUseOfNull = 94;
inline constexpr int kResourceNotFound = 326;
inline constexpr int kInvalidPicture = 481;
}  // namespace runtime

class RunTimeError : public std::exception {
public:
    RunTimeError(int number, QString text) : number_(number), text_(std::move(text)), utf8_(text_.toStdString()) {}
    int number() const { return number_; }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    int number_;
    QString text_;
    std::string utf8_;
};

// A position into a table of count entries (names, pictures, texts) that came from stored data or
// the settings, which other tools can write: returned when it lies in 0 to count - 1, otherwise
// run-time error 9 is raised, for the caller's error routine to report.
inline qint64 checkedIndex(qint64 index, qint64 count)
{
    if (index < 0 || index >= count) throw RunTimeError(runtime::kSubscriptOutOfRange, QStringLiteral("Alt simge aralık dışında"));
    return index;
}

// A Null value used where a value is needed.
inline RunTimeError invalidUseOfNull()
{
    return RunTimeError(runtime::kInvalidUseOfNull, QStringLiteral("Null'ın geçersiz kullanımı"));
}

}  // namespace sys
