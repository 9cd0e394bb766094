#pragma once
// The database file beside the program and its backup, a compacted copy kept under the Program
// Files folder: a missing database is restored from the backup when the user agrees, the backup
// is refreshed once a day, at the first start of a day on which the database has not been written
// yet, and the one connection of the run is opened.
#include <QString>

// ProgramKlasörü followed by "Qlm.vtb".
QString VeritabanıDosyasıYolu();
// The maker folder "Tamrek\" and the backup folder "Tamrek\Vtb Yedekleri\" under the Program Files
// folder, asked afresh each time, and the backup file "Qlm.ydk" in the latter.
QString ÜreticiKlasörü();
QString YedekKlasörü();
QString YedekDosyasıYolu();

// The name under which a damaged database file, or a damaged backup, is kept beside it: "Qlm-hasarli-"
// and the time it was found so, numbered on where that name is taken, then its own extension.
QString HasarlıDosyaAdı(const QString& dosya);

// A missing database: with a backup the user is asked whether to restore it. A backup that fails its
// check is passed over for the newest older one that passes, which the user is asked about by its
// date, the damaged backup then set aside under a name that says so. No, no backup that passes
// (after its own box, nothing written), a copy that fails, or no backup at all ends the program at
// once (the last two after the string-70 box). A database file
// that the program cannot open is damaged: it is marked for the refresh to rebuild it from its rows,
// or to offer the backup where rows are lost. A file that is no database at all is offered the
// backup in its place at once when there is one, as a damaged database is, and kept aside under a
// dated name only on Yes; No, or a file that could not be replaced, leaves it where it is and ends
// the program, the user told that the next start looks again. A database file or folder that
// cannot be written is named, and the program ends with the file untouched. A restore cut short
// earlier leaves nothing behind once this has run.
void EksikVeritabanınıGeriYükle(const QString& veritabanı, const QString& yedek);

// Writes the backup when there is none (creating the maker and backup folders where missing) and
// refreshes it when the database was last written before today and no backup was written today;
// the refresh checks the database itself as well as its copy.
// Qlm.ydk is always the newest backup; the few before it stay beside it as Qlm-yyyy-MM-dd.ydk,
// named by the day each was made. A damaged database is never copied, and a refresh that fails for
// any reason tells the user why and keeps the backups as they were; neither stops the start-up.
// A database found damaged is rebuilt from its rows where they all read whole; otherwise it is
// offered the backup in its place, or the newest older one that passes its check when the backup
// does not (the damaged file kept beside it under a dated name in either case, and a damaged backup
// set aside under a name that says so, never kept as an older one); the messages name the backup
// that serves. The file is held from the question to the swap: no other program's save lands in
// the file kept aside, and the file put in its place hands out no number that the damaged one
// handed out. No goes on with it, and no backup that passes ends the program after its box. A
// damaged database that the program cannot open and that is neither rebuilt nor replaced stays
// where it is, and the program ends, the user told that the next start looks again; so does one
// that cannot be put right now because other programs have it open, the user told that it is put
// right once the program is closed at the other desks. The damage is marked as it is found
// (HasarIsareti.h): a database marked damaged, and a backup marked damaged, is looked at whatever
// the date. A start that goes on with a damaged database writes into it; the other desks do not.
// One refresh runs at a time. A refresh cut short earlier leaves nothing behind once this has run.
// False where another program keeps the refresh from running now: it refreshes itself, or holds
// the file whole.
bool YedeğiGüncelle(const QString& veritabanı, const QString& yedek);

// Opens Veritabanı on the file, shared, for reading and writing, with the database password, its
// writes checked against the damage mark. A password record that no longer reads is reported as the
// damage it is. False where another program holds the file whole.
bool VeritabanınıAç(const QString& veritabanı);

// The start-up's work on the database file, from a missing one restored to the connection opened,
// one start at a time. While another desk holds the file whole (its repair, its backup question),
// refreshes the backup or does this same work, the start waits for it, the user told so and free
// to give up, which ends the program; then it looks at the file afresh.
void VeritabanınaKadarBaşlat(const QString& veritabanı, const QString& yedek);

// What the program does when a step meets a damaged database file: the damage is marked for the
// next start and the program's own connection closed; a database whose rows all read whole is
// rebuilt from them in its place; otherwise, with a backup, the user is offered it in the
// database's place at once, the file held from the question to the swap as at the start, and asked
// to start the program again once it is there, or told on No that the program closes and the next
// start looks again; without one, told that the file is damaged. Where other programs have the
// file open, nothing is done but to tell the user that it is put right at the next start once the
// program is closed at the other desks. The caller then ends the program.
void HasarlıVeritabanınıBildir();
