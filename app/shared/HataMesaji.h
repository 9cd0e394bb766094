#pragma once
// The common error routine of every data procedure, and the way a procedure runs its steps under
// it so that after the user chooses to go on it resumes with its next step.
//
//     void ...::ListeOluştur()
//     {
//         DenetimliAdım([&] { ListeKayıtKümesi = AçıkVeritabanı().openRecordset(SorguMetni, jet::RecordsetType::Snapshot); });
//         DenetimliAdım([&] {            // the whole row loop is one step: a failure is reported
//             while (!ListeKayıtKümesi.eof()) { ...; ListeKayıtKümesi.moveNext(); }   // once and leaves it
//         });
//         DenetimliAdım([&] { ListeKayıtKümesi.close(); });   // closing steps are always reached
//         DenetimliAdım([&] { İlerlemeGösterFormu...; });
//     }
//
// A transaction is begun and ended inside one step, so that a failure rolls it back before the
// error box waits for the user: no other desk waits on the box for the file.
//
// Only std::exception and its kinds are caught: a test's stand-in for the immediate end passes.
#include <QString>
#include <exception>
#include <functional>

struct ÇalışmaHatası {
    int numara = 0;
    QString mesaj;
};

// The number and message of a caught error: the database's, the printer's and the program's own
// errors carry theirs; any other error is an invalid procedure call with its own text.
ÇalışmaHatası HatayıÇöz(std::exception_ptr hata);

// A write that the program refuses itself because another desk found the database damaged; the
// error carries the words the user is told.
inline constexpr int kBaşkaMasadaHasarlıBulundu = 30049;

// 3043 and 3044: the network message, then the immediate end. 3051: the file message, then the
// immediate end. 3049, a damaged database file: what the frame does with it
// (HasarlıVeritabanıYordamı), then the immediate end. 3356: nothing. kBaşkaMasadaHasarlıBulundu: its
// own words, and the procedure goes on without the write. Anything else: an export under
// way is emptied and shown to the user, then the error box asks whether to go on; Yes returns, No
// ends the program at once. Before any of its boxes, the program's reads under way let go of the file.
void HataMesajıGöster(const ÇalışmaHatası& hata);

// What is done when a step meets a damaged database file, before the program ends: the frame
// rebuilds it from its rows where all read whole, else offers the backup. Set by the frame.
std::function<void()>& HasarlıVeritabanıYordamı();

// Runs one step; an error goes to HataMesajıGöster and, when the user goes on, the step counts as
// done. True when the step ran without an error.
bool DenetimliAdım(const std::function<void()>& adım);

// Runs one step of a user-interface procedure, whose errors are passed over without a message: the
// procedure goes on with its next step.
void HatasızAdım(const std::function<void()>& adım);

// The test of a conditional step. When the test itself fails and the user goes on, the branch it
// guards runs (the result is true), unless the caller names another result because that branch
// would change stored data.
bool DenetimliKoşul(const std::function<bool()>& koşul, bool hatadaSonuç = true);
