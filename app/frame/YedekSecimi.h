#pragma once
// Which backup a database is made from. Qlm.ydk is the newest backup and serves when it passes its
// check; the few kept before it beside it, Qlm-yyyy-MM-dd.ydk under the day each was made, serve in
// its place when it does not. A damaged backup is passed over, never removed.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The name under which a backup made on the given day is kept once a newer one takes its place.
QString ÖncekiYedekAdı(const QDate& gün);

// The backups kept before the given one, beside it, oldest first.
QStringList ÖncekiYedekler(const QString& yedek);

// The backup that serves: the backup itself when it passes the check, otherwise the newest older one
// that passes; empty when none does. Nothing is asked.
QString SağlamYedekBul(const QString& yedek, const std::function<bool(const QString& dosya)>& hasarlı);

// The backup to make the database from, asked once the user agreed to make it from its backup: the
// backup itself when it passes the check; otherwise the user is told that it is damaged and asked
// whether the newest older one that passes, named by its date, should serve. Empty when the user
// says No. When none passes, the user is told so once and the program ends at once.
QString GeriYüklenecekYedeğiSeç(const QString& yedek, const std::function<bool(const QString& dosya)>& hasarlı);
