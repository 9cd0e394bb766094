/*
 * Reads the record chosen in a list again by its key, so that a choice deleted meanwhile is
 * noticed when it is used. The opening read ends in one of three ways: row found and recordset
 * left open, read failed and error shown, or row gone and item removed. The check for windows that
 * need no fields goes through the same read with a query of the key alone, and can be tied to a
 * list's click.
 */
#include "app/shared/SecilenKayit.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"

#include <exception>

// Told once the read has let the file go, so that no other desk waits on the box.
void SilinmişSeçimiÇıkar(DoldurulanListe liste, const KayıtTürü& tür)
{
    std::visit(
        [&](auto* kutu) {
            // Taken once, before the box: the text and the removal must mean the same row, so an
            // item has to be chosen on entry.
            const int seçili = kutu->listIndex();
            MesajGöster(QStringLiteral("Listeden seçtiğiniz %1 (\"%2\"), başka bir kullanıcı tarafından SİLİNMİŞ!\r\n\r\n"
                                       "Bu kayıt, listeden çıkarıldı.")
                            .arg(tür.ad, kutu->text(seçili)),
                        controls::Icon::Information);
            kutu->removeItem(seçili);
            kutu->setListIndex(-1);
        },
        liste);
}

namespace {

QString AnahtarSorgusu(const QString& tablo, const QString& anahtarAlanı, const QString& anahtar)
{
    // Key 7 of the products gives "SELECT UrunNo FROM UrunBilgileriTablosu WHERE UrunNo= 7"; the
    // key stands unquoted, so it must be the text of a number.
    return QStringLiteral("SELECT %1 FROM %2 WHERE %1= %3").arg(anahtarAlanı, tablo, anahtar);
}

int SeçiliAnahtar(DoldurulanListe liste)
{
    return std::visit([](auto* kutu) { return kutu->itemData(kutu->listIndex()); }, liste);
}

}  // namespace

const KayıtTürü& ÜrünKaydı()
{
    static const KayıtTürü tür{QStringLiteral("UrunBilgileriTablosu"), QStringLiteral("UrunNo"), QStringLiteral("ürün")};
    return tür;
}

const KayıtTürü& DepoKaydı()
{
    static const KayıtTürü tür{QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("DepoNo"), QStringLiteral("depo")};
    return tür;
}

const KayıtTürü& FirmaKaydı(HareketTürü hareket)
{
    static const KayıtTürü satıcı{FirmaKökü(HareketTürü::Giriş) + QStringLiteral("FirmaBilgileriTablosu"),
                                  QStringLiteral("FirmaNo"), QStringLiteral("satıcı firma")};
    static const KayıtTürü alıcı{FirmaKökü(HareketTürü::Çıkış) + QStringLiteral("FirmaBilgileriTablosu"),
                                 QStringLiteral("FirmaNo"), QStringLiteral("müşteri firma")};
    return hareket == HareketTürü::Giriş ? satıcı : alıcı;
}

const KayıtTürü& KişiKaydı()
{
    static const KayıtTürü tür{QStringLiteral("GirisCikisYapanlarTablosu"), QStringLiteral("GirisCikisYapanNo"),
                               QStringLiteral("kişi")};
    return tür;
}

bool KayıtVar(const QString& tablo, const QString& anahtarAlanı, const QString& anahtar)
{
    jet::Recordset kayıt =
        AçıkVeritabanı().openRecordset(AnahtarSorgusu(tablo, anahtarAlanı, anahtar), jet::RecordsetType::ForwardOnly);
    const bool var = !kayıt.eof();
    kayıt.close();
    return var;
}

bool SeçilenKaydıAç(DoldurulanListe liste, const KayıtTürü& tür, jet::Recordset& kayıtlar, const QString& sorgu)
{
    bool var = false;
    std::exception_ptr hata;
    try {
        kayıtlar = AçıkVeritabanı().openRecordset(sorgu, jet::RecordsetType::ForwardOnly);
        var = !kayıtlar.eof();
    } catch (const std::exception&) {
        // Kept rather than shown here, so that the recordset is closed before a box waits for the
        // user. It also tells a failed read from a missing row, as var is false for both.
        hata = std::current_exception();
    }
    if (var) return true;
    kayıtlar.close();
    if (hata) HataMesajıGöster(HatayıÇöz(hata));
    else SilinmişSeçimiÇıkar(liste, tür);
    return false;
}

bool SeçilenKayıtDuruyor(DoldurulanListe liste, const KayıtTürü& tür)
{
    jet::Recordset kayıt;
    // On false the recordset is already closed and the user told; only the found row is left to
    // close here.
    if (!SeçilenKaydıAç(liste, tür, kayıt, AnahtarSorgusu(tür.tablo, tür.anahtarAlanı, QString::number(SeçiliAnahtar(liste)))))
        return false;
    kayıt.close();
    return true;
}

void SeçimleriDenetle(controls::ListBox* liste, const KayıtTürü& tür)
{
    // The handler keeps a reference to tür, so the kind must outlive the list, as the static ones
    // above do.
    QObject::connect(liste, &controls::ListBox::clicked, liste, [liste, &tür] {
        // Without a chosen item there is no key to read, as after a deleted record's item was
        // removed and the index set to -1.
        if (liste->listIndex() >= 0) SeçilenKayıtDuruyor(liste, tür);
    });
}
