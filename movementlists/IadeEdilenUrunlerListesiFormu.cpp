/*
 * Lists the goods one customer firm returned within a period, with the total quantity under the
 * list. The firm list, the period controls and the list button come from the base class; this code
 * supplies the columns, the query, the layout and the headings. The dates reach the query through
 * members, but the firm is read from the selection when the list is built, and again when a
 * heading is made for print or export.
 */
#include "movementlists/IadeEdilenUrunlerListesiFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

// The paper heads its date and quantity as the firm lists do, without "İade".
const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1200, .okuyucu = Ad(QStringLiteral("UrunKodu")), .baskı = Sol(15)},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 2200, .okuyucu = Ad(QStringLiteral("UrunAdi")), .baskı = Sarılı(50)},
    {.başlık = QStringLiteral("Deposu"), .genişlik = 1800, .okuyucu = Ad(QStringLiteral("DepoAdi")), .baskı = Sol(100)},
    {.başlık = QStringLiteral("İade Tarihi"), .genişlik = 1200, .tür = SütunTürü::Tarih,
     .okuyucu = Tarih(QStringLiteral("IadeTarihi")), .baskı = Sol(155, QStringLiteral("Tarihi"))},
    {.başlık = QStringLiteral("İade Miktarı"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("IadeMiktari")), .baskı = Sağ(190, QStringLiteral("Miktarı")), .toplanır = true},
};

}  // namespace

// The left joins keep a return whose product, firm or warehouse record is gone, with Null in the
// joined fields. The firm's name and the two numbers are selected although no column of the list
// reads them. Both end dates belong to the period, as Between includes its limits.
ListeSorgusu İadeSorgusu(std::int32_t firmaNo, const QDate& ilkTarih, const QDate& sonTarih)
{
    return {QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, "
                           "UrunBilgileriTablosu.UrunAdi, "
                           "AliciFirmaBilgileriTablosu.FirmaAdi, "
                           "DepoBilgileriTablosu.DepoAdi, "
                           "IadeBilgileriTablosu.FirmaNo, "
                           "IadeBilgileriTablosu.DepoNo, "
                           "IadeBilgileriTablosu.IadeTarihi, "
                           "IadeBilgileriTablosu.IadeMiktari "
                           "FROM ((IadeBilgileriTablosu LEFT JOIN UrunBilgileriTablosu ON IadeBilgileriTablosu.UrunNo = "
                           "UrunBilgileriTablosu.UrunNo) LEFT JOIN AliciFirmaBilgileriTablosu ON IadeBilgileriTablosu.FirmaNo = "
                           "AliciFirmaBilgileriTablosu.FirmaNo) LEFT JOIN DepoBilgileriTablosu ON IadeBilgileriTablosu.DepoNo = "
                           "DepoBilgileriTablosu.DepoNo "
                           "WHERE IadeBilgileriTablosu.IadeTarihi Between %1 And %2 AND "
                           "IadeBilgileriTablosu.FirmaNo= %3")
                .arg(jet::dateLiteral(ilkTarih), jet::dateLiteral(sonTarih), QString::number(firmaNo))};
}

// ToplamEtiketi is the highest label index used here, hence the count of one more. The total box
// takes no focus, as it only displays a figure.
İadeEdilenÜrünlerListesiFormu::İadeEdilenÜrünlerListesiFormu()
    : FirmalıListeDüzeni({.sütunlar = kSütunlar,
                          .bölüm = İadeListesiBölümü,
                          .etiketSayısı = ToplamEtiketi + 1,
                          .sayıEtiketi = SayıEtiketi,
                          .listeİşi = kListeİşi,
                          .aktarmaİşi = kAktarmaİşi},
                         İadeTarihleri),
      İadeListesi(new controls::ListView(this)),
      ToplamİadeKutusu(ToplamKutusu(this, Qt::NoFocus))
{
    setWindowTitle(QStringLiteral("İade Edilen Ürünler Listesi"));
    FirmaListesi->setSorted(true);
    // No code here writes the sum: the total box is handed to the base class together with the
    // list, and the quantity column is the one marked toplanır.
    ListeyiVer(İadeListesi, Etiket[ListeEtiketi], ToplamİadeKutusu);
    DenetimleriYerleştir();
}

void İadeEdilenÜrünlerListesiFormu::DenetimleriYerleştir()
{
    Etiket[ListeEtiketi]->setText(QStringLiteral("İade Edilen Ürünler"));
    Etiket[ToplamEtiketi]->setText(QStringLiteral("Toplam İade Miktarı :"));
    Çerçeve[FirmaÇerçevesi]->setTitle(QStringLiteral("Firma Listesi "));
    Çerçeve[DönemÇerçevesi]->setTitle(QStringLiteral("Tarihe Göre Listeleme "));
    Çerçeve[ToplamÇerçevesi]->setTitle(QStringLiteral("Toplam İade Bilgisi "));

    using controls::placeInTwips;
    // The right column starts at 4050 and is 7875 wide, so it ends at 11925 and leaves 285 of the
    // 12210. The firm frame and the totals frame both end at 7035, from 270 + 6765 and 6210 + 825.
    controls::fixClientSizeInTwips(this, 12210, 7830);

    ÇerçeveYerleştir(Çerçeve[FirmaÇerçevesi], Altlık[FirmaÇerçevesi], 270, 270, 3600, 6765, 6405);
    for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[SeçimEtiketi], FirmaBulKutusu, FirmaListesi}) denetim->setParent(Altlık[FirmaÇerçevesi]);
    EtiketYerleştir(Etiket[SeçimEtiketi], 0, 0);
    placeInTwips(FirmaBulKutusu, 0, 240, 3360, 315);
    // The list ends at 660 + 5745 = 6405, which is the panel height given to ÇerçeveYerleştir
    // above; change the two together.
    placeInTwips(FirmaListesi, 0, 660, 3360, 5745);

    ÇerçeveYerleştir(Çerçeve[DönemÇerçevesi], Altlık[DönemÇerçevesi], 4050, 270, 7875, 1395, 1080);
    Dönem->Yerleştir(Altlık[DönemÇerçevesi], 0, 0);
    ListeleDüğmesi->setParent(Altlık[DönemÇerçevesi]);
    placeInTwips(ListeleDüğmesi, 6120, 240, 1515, 375);

    EtiketYerleştir(Etiket[ListeEtiketi], 4050, 1890);
    // The count follows the caption's real width, so the caption must have its text and size
    // first. The width comes in pixels and is converted: a caption 1500 twips wide puts the count
    // at 4050 + 1500 + 90 = 5640.
    placeInTwips(Etiket[SayıEtiketi], 4050 + controls::pixelsToTwips(Etiket[ListeEtiketi]->width()) + 90, 1890, 3000, 210);
    placeInTwips(İadeListesi, 4050, 2130, 7875, 3870);

    ÇerçeveYerleştir(Çerçeve[ToplamÇerçevesi], Altlık[ToplamÇerçevesi], 4050, 6210, 7875, 825, 495);
    Etiket[ToplamEtiketi]->setParent(Altlık[ToplamÇerçevesi]);
    ToplamİadeKutusu->setParent(Altlık[ToplamÇerçevesi]);
    // The label is placed by its right edge, 120 before the box. The box ends at 5835 + 1800 =
    // 7635, in line with the list button's right edge at 6120 + 1515.
    SağaDayalıEtiketYerleştir(Etiket[ToplamEtiketi], 5715, 105);
    placeInTwips(ToplamİadeKutusu, 5835, 60, 1800, 315);

    DüğmeleriYerleştir(7230, 10410);

    SekmeSırası({FirmaBulKutusu, FirmaListesi, Dönem->DönemSeçKutusu, Dönem->TümTarihleriGösterOnayı,
                 Dönem->BaşlangıçTarihiKutusu, Dönem->BitişTarihiKutusu, ListeleDüğmesi, İadeListesi, MSExceleAktarDüğmesi,
                 YazdırDüğmesi, KapatDüğmesi});
}

void İadeEdilenÜrünlerListesiFormu::Form_Load()
{
    for (int i = 0; i < ÇerçeveSayısı; ++i) AltlığıBoya(Altlık[i]);
    ListePenceresiDüzeni::Form_Load();
    // The exit kind selects the customers' records. The numbers loaded here are compared with the
    // FirmaNo of the returns, which İadeSorgusu joins to the customer table, so the suppliers'
    // numbers would not fit.
    FirmalarıYükle(ListeKayıtKümesi, FirmaKaydı(HareketTürü::Çıkış), QStringLiteral("FirmaNo"));
}

// Without a firm the total goes together with the rows, so that no sum of an earlier firm stands
// beside an empty list.
void İadeEdilenÜrünlerListesiFormu::FirmasızListeyiBoşalt()
{
    ToplamİadeKutusu->clear();
    ListeyiBoşalt();
}

void İadeEdilenÜrünlerListesiFormu::ListeOluştur()
{
    ListeyiOluştur(İadeSorgusu(SeçiliFirmaNo(), BaşlangıçTarihi, BitişTarihi), ListeKayıtKümesi);
}

// For a firm named A the result is "İade Edilen Ürünler Listesi (A)". The name is taken from the
// selection at the time of the call, not from a text saved with the list.
QString İadeEdilenÜrünlerListesiFormu::FirmalıBaşlık() const
{
    return windowTitle() + QStringLiteral(" (") + SeçiliFirmaAdı() + QStringLiteral(")");
}

// The positions repeat those of the columns: 155 puts the caption under the date and 190 puts the
// sum under the quantity. Moving a column in kSütunlar means moving its counterpart here.
RaporDüzeni İadeEdilenÜrünlerListesiFormu::YazdırmaDüzeni() const
{
    // The total box's text under the last row.
    return {.başlık = FirmalıBaşlık(),
            .sarmaGenişliği = 45,
            .toplamSatırı =
                RaporToplamSatırı{QStringLiteral("Toplam İade:"), Yaslama::Sol, 155, ToplamİadeKutusu->text(), 190}};
}

ExcelDüzeniDeğerleri İadeEdilenÜrünlerListesiFormu::AktarmaDüzeni() const
{
    // The sheet name leaves the firm out. Excel allows 31 characters there and forbids some, such
    // as the slash and the question mark; the plain title has 27, while a firm's name could break
    // either rule.
    return {.sayfaAdı = windowTitle(), .başlık = FirmalıBaşlık(), .başlıkBoyutu = 14};
}
