#pragma once
// The mark of a file found damaged: an empty file beside it, its name followed by ".hasarli", which
// every desk and every start sees. This is its one owner. It is set where damage is found, before
// anything is done about it, and it goes only where a sound file stands in the file's place: one
// rebuilt from the damaged file's rows or restored from a backup and put there, or the database
// found sound by the backup refresh's own check of it. Nothing else removes it, neither a failure
// of another kind nor another desk's start: a start cut short, a damage that could not be put
// right and a user who chose to go on with the damaged database all leave it for the next start,
// which looks at the file again whatever its date.
//
// A backup found damaged is marked as the database is, from before an older backup takes the
// database's place until it is set aside, so that a refresh never keeps it as an older backup.
#include <QString>
#include <functional>

// The damage found in the file: the mark is set.
void HasarBulundu(const QString& dosya);
bool Hasarİşaretli(const QString& dosya);
// A sound file stands in the file's place: the mark goes.
void SağlamDosyaYerinde(const QString& dosya);

// Whether the user chose to go on with the damaged database ("Hayır" to its backup): this program
// then goes on storing into it, while the mark stands for the other desks. Each start begins
// without that choice.
void HasarlıVeritabanıylaDevamEdilsin(bool devam = true);

// The check that the program's connection makes before each of its writes: while the database is
// marked damaged, by another desk, no write is made, and the user is told, in the error routine's
// words for it, that the program is to be closed and started again. A program that chose to go on
// with the damaged database itself writes as before.
std::function<void()> HasarlıVeritabanınaYazmaDenetimi(const QString& veritabanı);
