#pragma once
// The codes the movement tables carry, named once: the two kinds of movement with the stems of
// their tables and fields, the exit reasons and the transfer's reason.
#include <QString>
#include <QStringList>

// An entry (from a supplier, into GirisIslemleriTablosu) or an exit (to a customer, into
// CikisIslemleriTablosu).
enum class HareketTürü { Giriş, Çıkış };

// "Giris" or "Cikis": the stem of the kind's table and fields (GirisIslemleriTablosu, GirisMiktari,
// GirisNedeni, ...).
QString HareketKökü(HareketTürü tür);
// GirisIslemleriTablosu or CikisIslemleriTablosu: the kind's table.
QString HareketTablosu(HareketTürü tür);
// "Satici" or "Alici": the stem of the kind's firm table and of its firm field (SaticiFirmaNo).
QString FirmaKökü(HareketTürü tür);
// A window's mode read once: "Giris" lists the entries, any other text the exits.
HareketTürü HareketKökündenTür(const QString& kök);
// "Satici" lists the entries from suppliers, any other text the exits to customers.
HareketTürü FirmaKöküdenTür(const QString& kök);

// The exit reasons a user chooses, by code, and their names in that order as the lists show them.
enum class ÇıkışNedeni { Satış, Numune, İşçilik, Hurda, Zayi, Fire, Hediye };
inline constexpr int İlkÇıkışNedeni = static_cast<int>(ÇıkışNedeni::Satış);
inline constexpr int SonÇıkışNedeni = static_cast<int>(ÇıkışNedeni::Hediye);
const QStringList& ÇıkışNedeniAdları();

// The reason both halves of a warehouse transfer carry: above every exit reason, so that "reason
// below it" reads as "not a transfer". An entry carries it too when it is a transfer's arrival.
inline constexpr int TransferNedeni = 99;
// A reason bound beyond the transfer's: a condition "reason below it" keeps the transfers.
inline constexpr int TransferlerDahil = TransferNedeni + 1;
