#pragma once
// The database file beside the program and its backup, a compacted copy kept under the Program
// Files folder: a missing database is restored from the backup when the user agrees, the backup
// is refreshed at the first start of a day on which the database has not been written yet, and
// the one connection of the run is opened.
#include <QString>

// ProgramKlasörü followed by "Qlm.vtb".
QString VeritabanıDosyasıYolu();
// The maker folder "Tamrek\" and the backup folder "Tamrek\Vtb Yedekleri\" under the Program Files
// folder, asked afresh each time, and the backup file "Qlm.ydk" in the latter.
QString ÜreticiKlasörü();
QString YedekKlasörü();
QString YedekDosyasıYolu();

// A missing database: with a backup the user is asked whether to restore it; No, a copy that
// fails, or no backup at all ends the program at once (the last two after the string-70 box).
void EksikVeritabanınıGeriYükle(const QString& veritabanı, const QString& yedek);

// Writes the backup when there is none (creating the maker and backup folders where missing) and
// refreshes it when the database was last written before today. A refresh that fails keeps the
// last good backup.
void YedeğiGüncelle(const QString& veritabanı, const QString& yedek);

// Opens Veritabanı on the file, shared, for reading and writing, with the database password.
void VeritabanınıAç(const QString& veritabanı);
