/*
 * Lists the movements of the chosen firm, with the query text built afresh for each request.
 * Form_Load turns the opener's FirmaTürüBilgisi into Tür and loads the firms of that kind;
 * ListeOluştur then passes Tür, the chosen firm's number and the optional period to
 * FirmaStokSorgusu. FirmaTürüBilgisi must therefore be set before the load, as a later change does
 * not reach Tür. The print and the export share one title, made from the firm's name.
 */
#include "stocklists/FirmalaraGoreStokListesi.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

// The date column sorts by its text, as the list has always done.
const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1400, .okuyucu = Alan(QStringLiteral("UrunKodu")), .baskı = Sol(15)},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 2000, .okuyucu = Alan(QStringLiteral("UrunAdi")), .baskı = Sarılı(50)},
    {.başlık = QStringLiteral("Deposu"), .genişlik = 1900, .okuyucu = Alan(QStringLiteral("DepoAdi")), .baskı = Sol(100)},
    {.başlık = QStringLiteral("Tarihi"),
     .genişlik = 1200,
     .içerik = SütunTürü::Tarih,
     .okuyucu = Tarih(QStringLiteral("IslemTarihi")),
     .baskı = Sol(155)},
    {.başlık = QStringLiteral("Miktarı"), .genişlik = 1200, .tür = SütunTürü::Sayı, .okuyucu = HareketMiktarı(),
     .baskı = Sağ(190)},
};

}  // namespace

ListeSorgusu FirmaStokSorgusu(HareketTürü tür, std::int32_t firmaNo, const std::optional<TarihAralığı>& dönem)
{
    const QString hareket = HareketTablosu(tür);
    // The left joins keep a movement whose product or warehouse row no longer exists; its code or
    // names then come back empty. The movement table fills %1 and the kind's root %2, so one text
    // serves entries and exits.
    QString sorgu = QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, "
                                   "DepoBilgileriTablosu.DepoAdi, %1.IslemTarihi, %1.%2Miktari "
                                   "FROM (%1 LEFT JOIN UrunBilgileriTablosu ON %1.UrunNo = UrunBilgileriTablosu.UrunNo) "
                                   "LEFT JOIN DepoBilgileriTablosu ON %1.DepoNo = DepoBilgileriTablosu.DepoNo WHERE ")
                        .arg(hareket, HareketKökü(tür));
    // Between includes both end dates. The condition ends in AND because the firm condition always
    // follows; without a period, WHERE runs straight into that one.
    if (dönem)
        sorgu += QStringLiteral("%1.IslemTarihi Between %2 And %3 AND ")
                     .arg(hareket, jet::dateLiteral(dönem->ilk), jet::dateLiteral(dönem->son));
    // The firm by its number, never by its name.
    sorgu += QStringLiteral("%1FirmaNo= %2 AND %3.%4Nedeni<%5")
                 .arg(FirmaKökü(tür), QString::number(firmaNo), hareket, HareketKökü(tür), QString::number(TransferNedeni));
    // The values already stand in the text, so no parameters go with it.
    return {sorgu};
}

FirmalaraGöreStokListesi::FirmalaraGöreStokListesi()
    : FirmalıListeDüzeni({.sütunlar = kSütunlar,
                          .bölüm = FirmalaraGöreStokListesiBölümü,
                          .etiketSayısı = SayıEtiketi + 1,
                          .sayıEtiketi = SayıEtiketi,
                          .listeİşi = kListeİşi,
                          .aktarmaİşi = kAktarmaİşi},
                         // All dates: no date condition, so no range is read and the kept period stays as it is.
                         {}),
      GirişÇıkışListesi(new controls::ListView(this))
{
    // The base is constructed before this list exists, so the list is handed over here and not
    // among the base's arguments.
    ListeyiVer(GirişÇıkışListesi, Etiket[ListeEtiketi]);
    controls::limitTyping(FirmaBulKutusu, 255);
    DenetimleriYerleştir();
}

void FirmalaraGöreStokListesi::DenetimleriYerleştir()
{
    Etiket[SeçimEtiketi]->setBuddy(FirmaBulKutusu);
    Etiket[ListeEtiketi]->setBuddy(GirişÇıkışListesi);
    Çerçeve[DönemÇerçevesi]->setTitle(QStringLiteral("Tarihe Göre Listeleme "));
    Çerçeve[FirmaÇerçevesi]->setTitle(QStringLiteral("Firma Listesi "));

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11910, 7380);

    // The firms on the left, from top to bottom.
    ÇerçeveYerleştir(Çerçeve[FirmaÇerçevesi], Altlık[FirmaÇerçevesi], 270, 270, 3015, 6240, 5880);
    // setParent moves a widget to the corner of its new parent, so each control is placed after it
    // changes parent. From then on its position counts from the panel, not from the window.
    for (QWidget* denetim : std::initializer_list<QWidget*>{FirmaListesi, Etiket[SeçimEtiketi], FirmaBulKutusu}) denetim->setParent(Altlık[FirmaÇerçevesi]);
    placeInTwips(FirmaListesi, 30, 60, 2715, 4860);
    // The opener replaces the captions of Etiket(0) and Etiket(4) after the load: both get room for them.
    placeInTwips(Etiket[SeçimEtiketi], 30, 5085, 2715, 240);
    placeInTwips(FirmaBulKutusu, 30, 5355, 2715, 315);

    // The period and the list on the right.
    ÇerçeveYerleştir(Çerçeve[DönemÇerçevesi], Altlık[DönemÇerçevesi], 3510, 270, 8115, 1395, 1080);
    Dönem->Yerleştir(Altlık[DönemÇerçevesi], 0, 0);
    // The same order holds here: first the panel, then the position inside it.
    ListeleDüğmesi->setParent(Altlık[DönemÇerçevesi]);
    placeInTwips(ListeleDüğmesi, 6360, 240, 1515, 375);

    placeInTwips(Etiket[ListeEtiketi], 3510, 1890, 1350, 210);
    placeInTwips(Etiket[SayıEtiketi], 4950, 1890, 3000, 210);
    placeInTwips(GirişÇıkışListesi, 3510, 2130, 8115, 4380);

    DüğmeleriYerleştir(6750, 10110);

    // The tab order follows the work: firm, period, list button, the list itself, then the export,
    // print and close buttons.
    SekmeSırası({FirmaListesi, FirmaBulKutusu, Dönem->DönemSeçKutusu, Dönem->TümTarihleriGösterOnayı,
                 Dönem->BaşlangıçTarihiKutusu, Dönem->BitişTarihiKutusu, ListeleDüğmesi, GirişÇıkışListesi,
                 MSExceleAktarDüğmesi, YazdırDüğmesi, KapatDüğmesi});
}

void FirmalaraGöreStokListesi::Form_Load()
{
    // Tür comes first because the firm list loaded at the end of this method depends on it.
    Tür = FirmaKöküdenTür(FirmaTürüBilgisi);
    AltlığıBoya(Altlık[DönemÇerçevesi]);
    AltlığıBoya(Altlık[FirmaÇerçevesi]);
    ListePenceresiDüzeni::Form_Load();
    FirmalarıYükle(KayıtKümesi, FirmaKaydı(Tür), QStringLiteral("FirmaAdi"));
}

void FirmalaraGöreStokListesi::ListeOluştur()
{
    std::optional<TarihAralığı> dönem;
    // With all dates ticked the period stays empty, and the two date members are not read.
    if (!Dönem->TümTarihleriGösterOnayı->isChecked()) dönem = TarihAralığı{BaşlangıçTarihi, BitişTarihi};
    ListeyiOluştur(FirmaStokSorgusu(Tür, SeçiliFirmaNo(), dönem), ListeKayıtKümesi, false);
}

QString FirmalaraGöreStokListesi::ListeBaşlığı() const
{
    // The name is asked for at each call, so the title follows the firm chosen at that moment.
    return SeçiliFirmaAdı() + QStringLiteral(" ADLI FİRMAYA GÖRE STOK LİSTESİ");
}

RaporDüzeni FirmalaraGöreStokListesi::YazdırmaDüzeni() const
{
    return {.başlık = ListeBaşlığı(), .sarmaGenişliği = 45};
}

ExcelDüzeniDeğerleri FirmalaraGöreStokListesi::AktarmaDüzeni() const
{
    return {.sayfaAdı = QStringLiteral("Stok Listesi"), .başlık = ListeBaşlığı(), .başlıkBoyutu = 14};
}
