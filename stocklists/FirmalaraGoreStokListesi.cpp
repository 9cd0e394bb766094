#include "stocklists/FirmalaraGoreStokListesi.h"

#include "app/shared/Ayarlar.h"
#include "app/lists/DonemSecimi.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/shared/HataMesaji.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/output/RaporYazdirma.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "stocklists/FirmaRaporu.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The date column sorts by its text, as the list has always done.
const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1400},
    {QStringLiteral("Ürün Adı"), 2000},
    {QStringLiteral("Deposu"), 1900},
    {QStringLiteral("Tarihi"), 1200},
    {QStringLiteral("Miktarı"), 1200, SütunTürü::Sayı},
};

}  // namespace

FirmalaraGöreStokListesi::FirmalaraGöreStokListesi()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = FirmalaraGöreStokListesiBölümü, .etiketSayısı = 6, .sayıEtiketi = 5}),
      FirmaBulKutusu(new QLineEdit(this)),
      Dönem(new DönemSeçimi(this, Etiket[1], Etiket[2], Etiket[3])),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      GirişÇıkışListesi(new controls::ListView(this)),
      MSExceleAktarDüğmesi(new QPushButton(QStringLiteral("MS E&xcel'e Aktar"), this)),
      YazdırDüğmesi(new QPushButton(QStringLiteral("&Yazdır..."), this))
{
    FirmaListesi = new controls::ListBox(this);
    ListeyiVer(GirişÇıkışListesi, Etiket[4]);
    FirmaBulKutusu->setMaxLength(255);
    for (QPushButton* düğme : {ListeleDüğmesi, MSExceleAktarDüğmesi, YazdırDüğmesi}) düğme->setAutoDefault(false);
    DenetimleriYerleştir();

    GirişKutusuKuralları(FirmaBulKutusu, Etiket[0], FirmaBulKutusuKuralları, {.ara = {}, .liste = FirmaListesi});
    connect(FirmaListesi, &controls::ListBox::clicked, this, [this] { FirmaListesi_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
}

void FirmalaraGöreStokListesi::DenetimleriYerleştir()
{
    Etiket[0]->setText(QStringLiteral("Firma Bul :"));
    Etiket[0]->setBuddy(FirmaBulKutusu);
    Etiket[4]->setBuddy(GirişÇıkışListesi);
    Çerçeve[0]->setTitle(QStringLiteral("Tarihe Göre Listeleme "));
    Çerçeve[1]->setTitle(QStringLiteral("Firma Listesi "));

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11910, 7380);

    // The firms on the left, from top to bottom.
    placeInTwips(Çerçeve[1], 270, 270, 3015, 6240);
    Altlık[1]->setParent(Çerçeve[1]);
    placeInTwips(Altlık[1], 120, 240, 2775, 5880);
    for (QWidget* denetim : std::initializer_list<QWidget*>{FirmaListesi, Etiket[0], FirmaBulKutusu}) denetim->setParent(Altlık[1]);
    placeInTwips(FirmaListesi, 30, 60, 2715, 4860);
    // The opener replaces the captions of Etiket(0) and Etiket(4) after the load: both get room for them.
    placeInTwips(Etiket[0], 30, 5085, 2715, 240);
    placeInTwips(FirmaBulKutusu, 30, 5355, 2715, 315);

    // The period and the list on the right.
    placeInTwips(Çerçeve[0], 3510, 270, 8115, 1395);
    Altlık[0]->setParent(Çerçeve[0]);
    placeInTwips(Altlık[0], 120, 240, 7875, 1080);
    Dönem->Yerleştir(Altlık[0], 0, 0);
    ListeleDüğmesi->setParent(Altlık[0]);
    placeInTwips(ListeleDüğmesi, 6360, 240, 1515, 375);

    placeInTwips(Etiket[4], 3510, 1890, 1350, 210);
    placeInTwips(Etiket[5], 4950, 1890, 3000, 210);
    placeInTwips(GirişÇıkışListesi, 3510, 2130, 8115, 4380);

    placeInTwips(MSExceleAktarDüğmesi, 270, 6750, 1815, 375);
    placeInTwips(YazdırDüğmesi, 2205, 6750, 1515, 375);
    placeInTwips(KapatDüğmesi, 10110, 6750, 1515, 375);

    SekmeSırası({FirmaListesi, FirmaBulKutusu, Dönem->DönemSeçKutusu, Dönem->TümTarihleriGösterOnayı,
                 Dönem->BaşlangıçTarihiKutusu, Dönem->BitişTarihiKutusu, ListeleDüğmesi, GirişÇıkışListesi,
                 MSExceleAktarDüğmesi, YazdırDüğmesi, KapatDüğmesi});
}

void FirmalaraGöreStokListesi::Form_Load()
{
    AltlığıBoya(Altlık[0]);
    AltlığıBoya(Altlık[1]);
    ListePenceresiDüzeni::Form_Load();
    ListeyiDoldur(FirmaListesi, KayıtKümesi,
                  QStringLiteral("SELECT FirmaNo, FirmaAdi FROM ") + FirmaTürüBilgisi +
                      QStringLiteral("FirmaBilgileriTablosu ORDER BY FirmaAdi"),
                  QStringLiteral("FirmaAdi"), QStringLiteral("FirmaNo"));
    Dönem->Yükle();
}

void FirmalaraGöreStokListesi::FirmaListesi_Click()
{
    // A find text that begins no firm's name leaves no firm chosen: its rows go, the count stays.
    if (FirmaListesi->listIndex() < 0) {
        GirişÇıkışListesi->clear();
        return;
    }
    ListeleDüğmesi_Click();
}

void FirmalaraGöreStokListesi::ListeleDüğmesi_Click()
{
    GirişÇıkışListesi->clear();
    Etiket[5]->clear();
    if (FirmaListesi->listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, bir FİRMA seçiniz!"), controls::Icon::Information);
        FirmaListesi->setFocus();
        return;
    }
    // All dates: no date condition, so no range is read and the kept period stays as it is.
    if (!Dönem->DönemAdımı(BaşlangıçTarihi, BitişTarihi, {})) return;
    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(kListeİşi, this); });
}

void FirmalaraGöreStokListesi::ListeOluştur()
{
    // Any mode but the supplier's lists the customer's exits.
    const bool satıcı = FirmaTürüBilgisi == QStringLiteral("Satici");
    const QString hareket = satıcı ? QStringLiteral("GirisIslemleriTablosu") : QStringLiteral("CikisIslemleriTablosu");
    const QString tür = satıcı ? QStringLiteral("Giris") : QStringLiteral("Cikis");
    const QString miktar = tür + QStringLiteral("Miktari");

    QString sorgu = QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, "
                                   "DepoBilgileriTablosu.DepoAdi, %1.IslemTarihi, %1.%2 "
                                   "FROM (%1 LEFT JOIN UrunBilgileriTablosu ON %1.UrunNo = UrunBilgileriTablosu.UrunNo) "
                                   "LEFT JOIN DepoBilgileriTablosu ON %1.DepoNo = DepoBilgileriTablosu.DepoNo WHERE ")
                        .arg(hareket, miktar);
    if (!Dönem->TümTarihleriGösterOnayı->isChecked())
        sorgu += QStringLiteral("%1.IslemTarihi Between %2 And %3 AND ")
                     .arg(hareket, jet::dateLiteral(BaşlangıçTarihi), jet::dateLiteral(BitişTarihi));
    // The firm by its number, never by its name; a transfer row, whose firm field holds a warehouse
    // number, carries reason 99 and stays out.
    sorgu += QStringLiteral("%1FirmaNo= %2 AND %3.%4Nedeni<99")
                 .arg(satıcı ? QStringLiteral("Satici") : QStringLiteral("Alici"))
                 .arg(FirmaListesi->itemData(FirmaListesi->listIndex()))
                 .arg(hareket, tür);

    ListeOluşturmaDüzeni({.kaynak = ListeKaynağı::Sorgu(sorgu, ListeKayıtKümesi),
                          .hücreler = {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UrunAdi")),
                                       Alan(QStringLiteral("DepoAdi")), Tarih(QStringLiteral("IslemTarihi")), İkiOndalık(miktar)},
                          .listeyiBoşalt = false});
}

QString FirmalaraGöreStokListesi::ListeBaşlığı() const
{
    return FirmaListesi->text(FirmaListesi->listIndex()) + QStringLiteral(" ADLI FİRMAYA GÖRE STOK LİSTESİ");
}

void FirmalaraGöreStokListesi::YazdırDüğmesi_Click()
{
    RaporYazdırma(FirmaRaporDüzeni(ListeBaşlığı()), *GirişÇıkışListesi, *YazdırDüğmesi);
}

void FirmalaraGöreStokListesi::MSExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*GirişÇıkışListesi, kAktarmaİşi, this);
}

void FirmalaraGöreStokListesi::MSExceleAktar()
{
    ExcelDüzeniDeğerleri düzen = ExcelDüzeniAl(kAktarmaİşi);
    düzen.başlık = ListeBaşlığı();
    ExcelListeDüzeni(düzen, *GirişÇıkışListesi);
}
