/*
 * Answers a click on a person or on the movement kind by rebuilding the whole right side of the
 * window. Both signals end in one handler, which empties the side, makes sure the person's record
 * still exists, and then reads the rows of the chosen kind and the totals of both kinds. The SQL
 * is put together from the kind's stem, so one set of functions serves the entry and the exit
 * table. Nothing read for one click is kept for the next.
 */
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/SecilenKayit.h"
#include "app/shared/Yerlesim.h"
#include "movements/HareketToplamlari.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/system/RunTimeError.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// These index Altlık, which the class creates with three elements; a further panel needs a larger
// array as well.
enum Altlıklar { KişiAltlığı = 0, TürAltlığı = 1, ToplamAltlığı = 2 };

// A field of the kind's table by the kind's stem: GirisMiktari, CikisiYapan, ...
QString alan(HareketTürü tür, const QString& ad)
{
    return HareketKökü(tür) + ad;
}

// The reason named: "Transfer" for both halves of a transfer, "Alım" for every other entry, the exit
// reason's name for every other exit. An exit code that names no reason, which only another tool
// can have stored, raises run-time error 9: the row is listed with that cell empty once the error
// routine has reported it.
HücreOkuyucu nedenAdı(HareketTürü tür)
{
    // The reader is called long after this function has returned, so it holds the kind and the
    // field name by value. The transfer code is tested first because it means the same for both
    // kinds. After that an entry needs no lookup, while an exit code is used directly as a
    // position in the name list: 0 gives the first name, and a code equal to the list's size is
    // already out of range.
    return [tür, nedenAlanı = alan(tür, QStringLiteral("Nedeni"))](const jet::Recordset& kayıt, const QStringList&) {
        const jet::Value değer = kayıt.field(nedenAlanı);
        if (değer.isNull()) throw sys::invalidUseOfNull();
        const qint64 neden = değer.toInteger();
        if (neden == TransferNedeni) return QStringLiteral("Transfer");
        if (tür == HareketTürü::Giriş) return QStringLiteral("Alım");
        const QStringList& adlar = ÇıkışNedeniAdları();
        return adlar[sys::checkedIndex(neden, adlar.size())];
    };
}

// The columns of the list: captions, widths and sort kinds the same for both kinds, the quantity
// and the reason read from the listed kind's fields.

SütunTablosu sütunlar(HareketTürü tür)
{
    // The base class receives the entry version once, in the constructor, and each rebuild takes
    // only the cell readers from here. A caption, width or sort kind that differed by kind would
    // therefore not reach the list when the option changes.
    return {
        {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1200, .okuyucu = Alan(QStringLiteral("UrunKodu"))},
        {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 2400, .okuyucu = Alan(QStringLiteral("UrunAdi"))},
        {.başlık = QStringLiteral("Tarihi"), .genişlik = 1200, .tür = SütunTürü::Tarih,
         .okuyucu = Tarih(QStringLiteral("IslemTarihi"))},
        {.başlık = QStringLiteral("Miktarı"), .genişlik = 1200, .tür = SütunTürü::Sayı,
         .okuyucu = İkiOndalık(alan(tür, QStringLiteral("Miktari")))},
        {.başlık = QStringLiteral("Nedeni"), .genişlik = 1200, .sağaDayalı = true, .okuyucu = nedenAdı(tür)},
    };
}

double kişiToplamı(HareketTürü tür, std::int32_t kişiNo)
{
    // The query names its result field through KişiToplamıAlanı too, so the alias and the name
    // read here cannot drift apart.
    return ToplamOku(KişiToplamıSorgusu(tür, kişiNo), KişiToplamıAlanı(tür));
}

}  // namespace

QString KişiListesiSorgusu()
{
    return QStringLiteral("SELECT GirisCikisYapanNo, ") + QStringLiteral("GirisCikisYapanAdi ") +
           QStringLiteral("FROM GirisCikisYapanlarTablosu ") + QStringLiteral("ORDER BY GirisCikisYapanAdi");
}

// For entries of person 7 the condition compares GirisiYapan with 7; the "i" belongs to the field
// name and not to the stem. The inner join leaves out a movement whose product record is gone,
// whereas the totals query reads the movement table alone and still counts it.
QString KişiHareketleriSorgusu(HareketTürü tür, std::int32_t kişiNo)
{
    const QString t = HareketTablosu(tür);
    return QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, ") + QStringLiteral("UrunBilgileriTablosu.UrunAdi, ") + t +
           QStringLiteral(".IslemTarihi, ") + t + QStringLiteral(".") + alan(tür, QStringLiteral("Miktari")) +
           QStringLiteral(", ") + t + QStringLiteral(".") + alan(tür, QStringLiteral("Nedeni")) + QStringLiteral(" ") +
           QStringLiteral("FROM UrunBilgileriTablosu INNER JOIN ") + t + QStringLiteral(" ON UrunBilgileriTablosu.UrunNo = ") +
           t + QStringLiteral(".UrunNo ") + QStringLiteral("WHERE (") + t + QStringLiteral(".") +
           alan(tür, QStringLiteral("iYapan")) + QStringLiteral(") = ") + QString::number(kişiNo);
}

QString KişiToplamıAlanı(HareketTürü tür)
{
    return alan(tür, QStringLiteral("Toplami"));
}

// For entries this selects Sum(GirisMiktari) AS GirisToplami. An aggregate without grouping
// delivers one record even when no movement matches, so the empty case shows as Null and not as a
// missing record.
QString KişiToplamıSorgusu(HareketTürü tür, std::int32_t kişiNo)
{
    return QStringLiteral("SELECT Sum(") + alan(tür, QStringLiteral("Miktari")) + QStringLiteral(") AS ") +
           KişiToplamıAlanı(tür) + QStringLiteral(" ") + QStringLiteral("FROM ") + HareketTablosu(tür) + QStringLiteral(" ") +
           QStringLiteral("WHERE ") + alan(tür, QStringLiteral("iYapan")) + QStringLiteral("= ") + QString::number(kişiNo) +
           QStringLiteral(" AND ") + alan(tür, QStringLiteral("Nedeni")) + QStringLiteral("<") +
           QString::number(TransferNedeni);
}

// The six labels are the indexes 0 to 5 of HareketEtiketi. No job codes or count label are passed,
// unlike in the windows that build their list through a progress job.
GirişÇıkışYapanlaraGöreStokHareketleriFormu::GirişÇıkışYapanlaraGöreStokHareketleriFormu()
    : ListePenceresiDüzeni(
          {.sütunlar = sütunlar(HareketTürü::Giriş), .bölüm = KişiHareketListesiBölümü, .etiketSayısı = 6}),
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
    GirişKutusuKuralları(GirişÇıkışYapanıBulKutusu, Etiket[BulEtiketi], HareketBulKutusuKuralları,
                         {.ara = {}, .liste = GirişÇıkışYapanlarListesi});
    // A change of kind needs the same work as a change of person, so both signals share the
    // handler, which reads both controls itself.
    connect(GirişÇıkışYapanlarListesi, &controls::ListBox::clicked, this, [this] { GirişÇıkışYapanlarListesi_Click(); });
    connect(HareketTürüSeçeneği, &controls::OptionArray::clicked, this, [this] { GirişÇıkışYapanlarListesi_Click(); });
}

void GirişÇıkışYapanlaraGöreStokHareketleriFormu::DenetimleriYerleştir()
{
    Etiket[SolListeEtiketi]->setText(QStringLiteral("Giriş-Çıkış Yapanlar :"));
    Etiket[BulEtiketi]->setText(QStringLiteral("Giriş-Çıkış Yapanı &Bul :"));
    Etiket[BulEtiketi]->setBuddy(GirişÇıkışYapanıBulKutusu);

    using controls::placeInTwips;
    // The left panel ends at 120 + 3240 = 3360 and the movement side starts 120 further on, at
    // 3480. That side is 7500 wide and ends at 10980, which leaves the same 120 at the right edge.
    controls::fixClientSizeInTwips(this, 11100, 5760);

    // The persons on the left, with their find box under them.
    placeInTwips(Altlık[KişiAltlığı], 120, 90, 3240, 5550);
    // Moving a widget to a new parent resets its position to the parent's corner, so this must
    // come before the placing below. From here on the coordinates count from the panel: the list's
    // 420 is 510 in the window.
    for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[SolListeEtiketi], GirişÇıkışYapanlarListesi,
                                                            Etiket[BulEtiketi], GirişÇıkışYapanıBulKutusu})
        denetim->setParent(Altlık[KişiAltlığı]);
    EtiketYerleştir(Etiket[SolListeEtiketi], 0, 180);
    placeInTwips(GirişÇıkışYapanlarListesi, 0, 420, 3240, 4440);
    EtiketYerleştir(Etiket[BulEtiketi], 0, 4980);
    placeInTwips(GirişÇıkışYapanıBulKutusu, 0, 5220, 3240, 315);

    // The movements on the right: the kind, the list and the totals, the closing button under them.
    HareketTarafınıYerleştir({Çerçeve, Altlık[TürAltlığı], HareketTürüSeçeneği, Etiket[HareketListesiEtiketi], Döküm(),
                              Altlık[ToplamAltlığı],
                              {Etiket[GirişToplamıEtiketi], Etiket[ÇıkışToplamıEtiketi], Etiket[MevcutEtiketi]}},
                             3480, 7500, 960);
    // The button shares the totals panel with the boxes. Its right edge, 5460 + 2040, meets the
    // panel's 7500, and its lower edge, 525 + 375 = 900, fits the height of 960 passed above.
    KapatDüğmesi->setParent(Altlık[ToplamAltlığı]);
    KapatDüğmesi->setAutoDefault(false);
    placeInTwips(KapatDüğmesi, 5460, 525, 2040, 375);

    SekmeSırası({GirişÇıkışYapanlarListesi, GirişÇıkışYapanıBulKutusu, (*HareketTürüSeçeneği)[GirişSeçeneği],
                 (*HareketTürüSeçeneği)[ÇıkışSeçeneği], StokHareketleriListesi, KapatDüğmesi});
}

HareketDökümü GirişÇıkışYapanlaraGöreStokHareketleriFormu::Döküm() const
{
    return {StokHareketleriListesi, GirişMiktarıToplamıKutusu, ÇıkışMiktarıToplamıKutusu, MevcutKutusu};
}

void GirişÇıkışYapanlaraGöreStokHareketleriFormu::Form_Load()
{
    for (int i = 0; i < Altlık.count(); ++i) AltlığıBoya(Altlık[i]);
    ListePenceresiDüzeni::Form_Load();
    // SeçiliHareketTürü reads anything but a selected entries element as exits, so the entries are
    // chosen explicitly before there are persons to click.
    HareketTürüSeçeneği->select(GirişSeçeneği);
    jet::Recordset kişiler;
    ListeyiDoldur(GirişÇıkışYapanlarListesi, kişiler, KişiListesiSorgusu(), QStringLiteral("GirisCikisYapanAdi"),
                  QStringLiteral("GirisCikisYapanNo"));
}

void GirişÇıkışYapanlaraGöreStokHareketleriFormu::GirişÇıkışYapanlarListesi_Click()
{
    const HareketDökümü döküm = Döküm();
    // Emptying comes before the checks, so that no rows or totals of the previous person remain
    // when the handler returns early.
    DökümüBoşalt(döküm);
    const int seçili = GirişÇıkışYapanlarListesi->listIndex();
    // The index is tested first because the record check and itemData both need a selected line.
    // The record can have been deleted since the list was filled at load.
    if (seçili < 0 || !SeçilenKayıtDuruyor(GirişÇıkışYapanlarListesi, KişiKaydı())) return;
    const std::int32_t n = GirişÇıkışYapanlarListesi->itemData(seçili);

    const HareketTürü tür = SeçiliHareketTürü(*HareketTürüSeçeneği);
    // The rows include transfers and the totals do not, so they need not agree: entries of 10 and
    // 5 with a transfer of 20 show three rows but an entered total of 15.
    HareketleriListele(döküm, KişiHareketleriSorgusu(tür, n), HücreOkuyucuları(sütunlar(tür)));
    ToplamlarıYaz(döküm, [n] { return kişiToplamı(HareketTürü::Giriş, n); },
                  [n] { return kişiToplamı(HareketTürü::Çıkış, n); });
}
