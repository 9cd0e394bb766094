#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/HareketKodlari.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/Yerlesim.h"
#include "movements/HareketToplamlari.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/system/RunTimeError.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

namespace {

constexpr qint64 kTransferNedeni = 99;

const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1200},
    {QStringLiteral("Ürün Adı"), 2400},
    {QStringLiteral("Tarihi"), 1200, SütunTürü::Tarih},
    {QStringLiteral("Miktarı"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Nedeni"), 1200, SütunTürü::Metin, true},
};

// A code that names no reason, which only another tool can have stored, raises run-time error 9:
// the row is listed with that cell empty once the error routine has reported it.
QString ÇıkışNedeniAdı(qint64 neden)
{
    if (neden == kTransferNedeni) return QStringLiteral("Transfer");
    const QStringList& adlar = ÇıkışNedeniAdları();
    return adlar[sys::checkedIndex(neden, adlar.size())];
}

// One kind of movement of a person: the table, its fields and how the reason is named.
struct KişiHareketi {
    QString tablo;
    QString kişiAlanı;
    QString miktarAlanı;
    QString nedenAlanı;
    QString toplamAlanı;
    std::function<QString(qint64)> nedenAdı;
};

const KişiHareketi kGirişler{QStringLiteral("GirisIslemleriTablosu"), QStringLiteral("GirisiYapan"),
                             QStringLiteral("GirisMiktari"),          QStringLiteral("GirisNedeni"),
                             QStringLiteral("GirisToplami"),
                             [](qint64 neden) {
                                 return neden == kTransferNedeni ? QStringLiteral("Transfer") : QStringLiteral("Alım");
                             }};
const KişiHareketi kÇıkışlar{QStringLiteral("CikisIslemleriTablosu"), QStringLiteral("CikisiYapan"),
                             QStringLiteral("CikisMiktari"),          QStringLiteral("CikisNedeni"),
                             QStringLiteral("CikisToplami"),          ÇıkışNedeniAdı};

QString hareketSorgusu(const KişiHareketi& tür, const QString& n)
{
    const QString& t = tür.tablo;
    return QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, ") + QStringLiteral("UrunBilgileriTablosu.UrunAdi, ") + t +
           QStringLiteral(".IslemTarihi, ") + t + QStringLiteral(".") + tür.miktarAlanı + QStringLiteral(", ") + t +
           QStringLiteral(".") + tür.nedenAlanı + QStringLiteral(" ") +
           QStringLiteral("FROM UrunBilgileriTablosu INNER JOIN ") + t + QStringLiteral(" ON UrunBilgileriTablosu.UrunNo = ") +
           t + QStringLiteral(".UrunNo ") + QStringLiteral("WHERE (") + t + QStringLiteral(".") + tür.kişiAlanı +
           QStringLiteral(") = ") + n;
}

double kişiToplamı(const KişiHareketi& tür, const QString& n)
{
    return ToplamOku(QStringLiteral("SELECT Sum(") + tür.miktarAlanı + QStringLiteral(") AS ") + tür.toplamAlanı +
                         QStringLiteral(" ") + QStringLiteral("FROM ") + tür.tablo + QStringLiteral(" ") +
                         QStringLiteral("WHERE ") + tür.kişiAlanı + QStringLiteral("= ") + n + QStringLiteral(" AND ") +
                         tür.nedenAlanı + QStringLiteral("<99"),
                     tür.toplamAlanı);
}

HücreOkuyucu nedenAdı(const KişiHareketi& tür)
{
    return [&tür](const jet::Recordset& kayıt, const QStringList&) {
        const jet::Value neden = kayıt.field(tür.nedenAlanı);
        if (neden.isNull()) throw sys::invalidUseOfNull();
        return tür.nedenAdı(neden.toInteger());
    };
}

}  // namespace

GirişÇıkışYapanlaraGöreStokHareketleriFormu::GirişÇıkışYapanlaraGöreStokHareketleriFormu()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = KişiHareketListesiBölümü, .etiketSayısı = 6}),
      GirişÇıkışYapanlarListesi(new controls::ListBox(this)),
      GirişÇıkışYapanıBulKutusu(new QLineEdit(this)),
      HareketTürüSeçeneği(new controls::OptionArray(2, this)),
      StokHareketleriListesi(new controls::ListView(this)),
      GirişMiktarıToplamıKutusu(ToplamKutusu(this)),
      ÇıkışMiktarıToplamıKutusu(ToplamKutusu(this)),
      MevcutKutusu(ToplamKutusu(this)),
      Çerçeve(new QGroupBox(this))
{
    setWindowTitle(QStringLiteral("Giriş-Çıkış Yapanlara Göre Stok Hareketleri (İzleme/Düzenleme)"));
    GirişÇıkışYapanlarListesi->setSorted(true);
    ListeyiVer(StokHareketleriListesi);
    DenetimleriYerleştir();
    GirişKutusuKuralları(GirişÇıkışYapanıBulKutusu, Etiket[3], HareketBulKutusuKuralları,
                         {.ara = {}, .liste = GirişÇıkışYapanlarListesi});
    connect(GirişÇıkışYapanlarListesi, &controls::ListBox::clicked, this, [this] { GirişÇıkışYapanlarListesi_Click(); });
    connect(HareketTürüSeçeneği, &controls::OptionArray::clicked, this, [this] { GirişÇıkışYapanlarListesi_Click(); });
}

void GirişÇıkışYapanlaraGöreStokHareketleriFormu::DenetimleriYerleştir()
{
    Etiket[2]->setText(QStringLiteral("Giriş-Çıkış Yapanlar :"));
    Etiket[3]->setText(QStringLiteral("Giriş-Çıkış Yapanı &Bul :"));
    Etiket[3]->setBuddy(GirişÇıkışYapanıBulKutusu);

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11100, 5760);

    // The persons on the left, with their find box under them.
    placeInTwips(Altlık[0], 120, 90, 3240, 5550);
    for (QWidget* denetim :
         std::initializer_list<QWidget*>{Etiket[2], GirişÇıkışYapanlarListesi, Etiket[3], GirişÇıkışYapanıBulKutusu})
        denetim->setParent(Altlık[0]);
    EtiketYerleştir(Etiket[2], 0, 180);
    placeInTwips(GirişÇıkışYapanlarListesi, 0, 420, 3240, 4440);
    EtiketYerleştir(Etiket[3], 0, 4980);
    placeInTwips(GirişÇıkışYapanıBulKutusu, 0, 5220, 3240, 315);

    // The movements on the right: the kind, the list and the totals, the closing button under them.
    HareketTarafınıYerleştir({Çerçeve, Altlık[1], HareketTürüSeçeneği, Etiket[0], Döküm(), Altlık[2],
                              {Etiket[1], Etiket[4], Etiket[5]}},
                             3480, 7500, 960);
    KapatDüğmesi->setParent(Altlık[2]);
    KapatDüğmesi->setAutoDefault(false);
    placeInTwips(KapatDüğmesi, 5460, 525, 2040, 375);

    SekmeSırası({GirişÇıkışYapanlarListesi, GirişÇıkışYapanıBulKutusu, (*HareketTürüSeçeneği)[0], (*HareketTürüSeçeneği)[1],
                 StokHareketleriListesi, KapatDüğmesi});
}

HareketDökümü GirişÇıkışYapanlaraGöreStokHareketleriFormu::Döküm() const
{
    return {StokHareketleriListesi, GirişMiktarıToplamıKutusu, ÇıkışMiktarıToplamıKutusu, MevcutKutusu};
}

void GirişÇıkışYapanlaraGöreStokHareketleriFormu::Form_Load()
{
    for (int i = 0; i < Altlık.count(); ++i) AltlığıBoya(Altlık[i]);
    ListePenceresiDüzeni::Form_Load();
    HareketTürüSeçeneği->select(0);
    jet::Recordset kişiler;
    ListeyiDoldur(GirişÇıkışYapanlarListesi, kişiler,
                  QStringLiteral("SELECT GirisCikisYapanNo, ") + QStringLiteral("GirisCikisYapanAdi ") +
                      QStringLiteral("FROM GirisCikisYapanlarTablosu ") + QStringLiteral("ORDER BY GirisCikisYapanAdi"),
                  QStringLiteral("GirisCikisYapanAdi"), QStringLiteral("GirisCikisYapanNo"));
}

void GirişÇıkışYapanlaraGöreStokHareketleriFormu::GirişÇıkışYapanlarListesi_Click()
{
    const HareketDökümü döküm = Döküm();
    DökümüBoşalt(döküm);
    const int seçili = GirişÇıkışYapanlarListesi->listIndex();
    if (seçili < 0) return;
    const QString n = QString::number(GirişÇıkışYapanlarListesi->itemData(seçili));

    const KişiHareketi& tür = HareketTürüSeçeneği->isSelected(0) ? kGirişler : kÇıkışlar;
    HareketleriListele(döküm, hareketSorgusu(tür, n),
                       {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UrunAdi")), Tarih(QStringLiteral("IslemTarihi")),
                        İkiOndalık(tür.miktarAlanı), nedenAdı(tür)});
    ToplamlarıYaz(döküm, [&] { return kişiToplamı(kGirişler, n); }, [&] { return kişiToplamı(kÇıkışlar, n); });
}
