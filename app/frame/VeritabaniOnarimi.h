#pragma once
// A damaged database file whose rows all still read whole loses none of them: it is rebuilt from
// its rows in its place, and the damaged file kept beside it. Only where rows no longer read does
// the backup, and with it the loss of what was entered after it, come into question.
#include "platform/jet/Jet.h"

#include <QString>
#include <memory>

enum class OnarımSonucu {
    Onarıldı,            // rebuilt and in place, the mark gone, the user told in one message
    SatırlarOkunmuyor,   // some rows do not read whole: nothing written, nothing said
    BaşkaProgramlardaAçık,  // other programs have the file open: nothing written, nothing said
    Olmadı,              // the rebuild could not be written or put in place: the user told why, the file as it was
};

// Whether the program is starting, or ends once the damage is dealt with, as after a damage met
// while it runs: then the user is asked to start it again.
enum class OnarımAnı { Başlangıçta, ProgramÇalışırken };

// Rebuilds the damaged database from its rows where they all read whole (connect: the password's
// connect text), checks the result as a backup's copy is checked, keeps the damaged file aside
// under a dated name and puts the rebuilt one in its place. Counters of the keys that no longer
// read are made no lower than those of the newest backup that passes its check, the backup itself
// or one kept before it, and than any number that a row of another table still names. The file is
// held from the first read of its rows until the rebuilt one is in its place, so that no other
// program writes it meanwhile; where another program has it open, the repair does not start.
OnarımSonucu HasarlıVeritabanınıOnar(const QString& veritabanı, const QString& yedek, const QString& bağlantı, OnarımAnı an);

// The database file held whole for a repair or a restore (jet::FileHold): other programs' reads
// and writes of it are waited for as long as a write waits for the file, the user shown the wait.
// Fails as the hold fails.
std::unique_ptr<jet::FileHold> VeritabanınıTut(const QString& veritabanı);

// Whether a hold failed because other programs, the program at other desks among them, have the
// file open: a damage that cannot be put right now, but only once they have closed it.
bool BaşkaProgramlardaAçık(int hataNumarası);

// The user is told that the database is damaged and is put right at the next start, once the
// program is closed at the other desks.
void BaşkaMasalardaAçıkOlduğuİçinDüzeltilemediniBildir();
