/*
 * Lists the entries or the exits of a chosen product beside its totals, and lets the user change,
 * delete or return the selected movement. ÜrünListesi_Click is the hub: picking a product,
 * switching the kind or the display option, and a finished delete lead there, and it empties the
 * view before it queries and refills it. Change and return hand the row to a dialog that gets this
 * window through HareketPenceresi. A delete passes through Sil, which asks the user, and then
 * SilmeyiYaz, which checks again and writes in a transaction. SatırıAyır must run first, since the
 * write finds its movement by SeçiliİşlemNo.
 */
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/AdGetirme.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/SecilenKayit.h"
#include "app/shared/Yerlesim.h"
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "movements/HareketToplamlari.h"
#include "movements/StogaIadeEtFormu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/system/Clock.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The name or code option's elements: the products by name, by code.
enum ÜrünSeçeneği { AdınaGöre = 0, KodunaGöre = 1 };

enum Çerçeveler { ÜrünÇerçevesi = 0, HareketÇerçevesi = 1 };
// These index the Altlık array, which the class creates with four panels; a further panel needs
// that size raised as well.
enum Altlıklar { ÜrünSeçeneğiAltlığı = 0, TürAltlığı = 1, ToplamAltlığı = 2, DüğmeAltlığı = 3 };

// The columns of StokHareketleriListesi, counted from 1 in creation order; the dialogs read the
// movement's number, date, quantity and reason by the numbers StokHareketleriPenceresi gives them.
enum Sütun {
    // The values run on from this one, so their order has to stay that of the table sütunlar
    // returns; a column added to one belongs at the same place in the other.
    İşlemNoSütunu = StokHareketleriPenceresi::kİşlemNoSütunu,
    FirmaSütunu,
    DepoSütunu,
    TarihSütunu,
    MiktarSütunu,
    NedenSütunu,        // hidden: the reason code, TransferNedeni for a transfer
    GirişİşlemNoSütunu  // hidden: a transfer exit's entry row
};
// The dialogs read cells by the numbers on the right, so a column inserted in the wrong place
// stops the build here instead of handing a dialog the wrong cell.
static_assert(TarihSütunu == StokHareketleriPenceresi::kTarihSütunu);
static_assert(MiktarSütunu == StokHareketleriPenceresi::kMiktarSütunu);
static_assert(NedenSütunu == StokHareketleriPenceresi::kNedenSütunu);

// The firm, or for a transfer row the name of the other warehouse, which the row keeps in its firm
// field.
HücreOkuyucu firmaVeyaDepo(HareketTürü tür)
{
    // The field names are worked out once per list, not once per row, and captured by value
    // because the reader is called after this function has returned.
    const QString nedenAlanı = HareketKökü(tür) + QStringLiteral("Nedeni");
    const QString firmaNoAlanı = FirmaKökü(tür) + QStringLiteral("FirmaNo");
    return [nedenAlanı, firmaNoAlanı](const jet::Recordset& kayıt, const QStringList&) {
        // In a transfer row the firm field is a warehouse number: a 3 there means warehouse 3, and
        // the FirmaAdi that the query joined on it would be empty or belong to an unrelated firm
        // numbered 3. The reason therefore has to be tested before the name is read.
        if (kayıt.field(nedenAlanı).toInteger() == TransferNedeni)
            return DepoAdıGetir(static_cast<int>(kayıt.field(firmaNoAlanı).toInteger()));
        return Alan(QStringLiteral("FirmaAdi"))(kayıt, {});
    };
}

// A transfer exit's entry row; empty for every other row, and for every entry.
HücreOkuyucu girişİşlemNo(HareketTürü tür)
{
    // The kind is tested before the field is touched, because ÜrünHareketleriSorgusu selects
    // GirisIslemNo for exits alone and an entry's record has no such field.
    return [tür](const jet::Recordset& kayıt, const QStringList&) {
        return tür == HareketTürü::Çıkış ? kayıt.field(QStringLiteral("GirisIslemNo")).toText() : QString();
    };
}

// The columns as the kind's rows fill them; captions, widths and sort kinds are the same for both.
SütunTablosu sütunlar(HareketTürü tür)
{
    const QString kök = HareketKökü(tür);
    // The order is that of the enum Sütun. The columns of width 1 are there for the code: the
    // number, the reason and the entry row are read back from their cells when a row is changed,
    // returned or deleted.
    return {
        {.başlık = QStringLiteral("İşlem No"), .genişlik = 1, .okuyucu = Alan(QStringLiteral("IslemNo"))},
        {.başlık = QStringLiteral("Firması"), .genişlik = 2700, .okuyucu = firmaVeyaDepo(tür)},
        {.başlık = QStringLiteral("Deposu"), .genişlik = 2200, .okuyucu = Alan(QStringLiteral("DepoAdi"))},
        {.başlık = QStringLiteral("Tarihi"), .genişlik = 1200, .tür = SütunTürü::Tarih,
         .okuyucu = Tarih(QStringLiteral("IslemTarihi"))},
        {.başlık = QStringLiteral("Miktarı"), .genişlik = 1200, .tür = SütunTürü::Sayı,
         .okuyucu = İkiOndalık(kök + QStringLiteral("Miktari"))},
        {.başlık = QStringLiteral("Nedeni"), .genişlik = 1, .okuyucu = Alan(kök + QStringLiteral("Nedeni"))},
        {.başlık = QStringLiteral("Giriş İşlem No"), .genişlik = 1, .okuyucu = girişİşlemNo(tür)},
    };
}

const QString kSilmeSorusu = QStringLiteral("Bu hareketi SİLMEK istediğinizden emin misiniz?");
const QString kNegatifStok = QStringLiteral("Bu hareket silinirse stok mevcudunuz NEGATİF olacağı için işlem yapılamıyor!");
// Shown from two places: by Sil before it asks, and again when the write finds a transfer that was
// recorded in between.
const QString kTransferVar = QStringLiteral("Bu ürüne ait TRANSFER işlem(ler)i var! Lütfen önce bu işlem(ler)i siliniz!");

// The product's transfer entries, in any warehouse.
QString transferGirişleriSorgusu(std::int32_t ürünNo)
{
    // It looks at the product alone and not at a warehouse, so a transfer entry in one warehouse
    // also blocks deleting ordinary entries in the others. The callers test only whether a row
    // comes back.
    return QStringLiteral("SELECT UrunNo FROM GirisIslemleriTablosu ") + QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo) +
           QStringLiteral(" AND ") + QStringLiteral("GirisNedeni=") + QString::number(TransferNedeni);
}

bool evet(const QString& soru)
{
    // Anything but an explicit Yes counts as a refusal.
    return MesajGöster(soru, controls::Icon::Question, controls::Buttons::YesNo, controls::Answer::Yes) ==
           controls::Answer::Yes;
}

}  // namespace

QString ÜrünHareketleriSorgusu(HareketTürü tür, std::int32_t ürünNo)
{
    const QString kök = HareketKökü(tür);
    const QString t = HareketTablosu(tür);
    const QString f = FirmaKökü(tür) + QStringLiteral("FirmaBilgileriTablosu");
    const QString firmaNoAlanı = FirmaKökü(tür) + QStringLiteral("FirmaNo");
    // It qualifies a field with the movement table, which is needed because names such as DepoNo
    // and FirmaNo also occur in the joined tables.
    const auto alan = [&t](const QString& ad) { return t + QStringLiteral(".") + ad; };
    // The entries name their reason before their quantity; the exits after it, and then their
    // entry row.
    QStringList alanlar = {QStringLiteral("DepoBilgileriTablosu.DepoAdi"), alan(QStringLiteral("IslemNo")), alan(firmaNoAlanı),
                           alan(QStringLiteral("IslemTarihi"))};
    const QString neden = alan(kök + QStringLiteral("Nedeni"));
    const QString miktar = alan(kök + QStringLiteral("Miktari"));
    // The cells are filled by field name, so the different order of the two kinds does not reach
    // the columns on screen.
    if (tür == HareketTürü::Giriş)
        alanlar << neden << miktar;
    else
        alanlar << miktar << neden << alan(QStringLiteral("GirisIslemNo"));
    // One string serves both SELECT and GROUP BY, since Jet rejects a selected field that is
    // neither grouped nor aggregated. A field added to the list above is thus grouped too.
    const QString seçilenler = alanlar.join(QStringLiteral(", "));
    // The LEFT JOINs keep a movement whose warehouse or firm is not found, which matters for
    // transfers, as their firm field holds a warehouse number. Jet needs the first join in
    // parentheses before it accepts a second.
    return QStringLiteral("SELECT ") + f + QStringLiteral(".FirmaAdi, ") + seçilenler + QStringLiteral(" ") +
           QStringLiteral("FROM (") + t + QStringLiteral(" LEFT JOIN DepoBilgileriTablosu ON ") + t +
           QStringLiteral(".DepoNo = DepoBilgileriTablosu.DepoNo) LEFT JOIN ") + f + QStringLiteral(" ON ") + t +
           QStringLiteral(".") + firmaNoAlanı + QStringLiteral(" = ") + f + QStringLiteral(".FirmaNo ") +
           QStringLiteral("WHERE (") + t + QStringLiteral(".UrunNo) = ") + QString::number(ürünNo) + QStringLiteral(" ") +
           QStringLiteral("GROUP BY ") + f + QStringLiteral(".FirmaAdi, ") + seçilenler;
}

// The columns are built from the entry kind, which is enough for both: the captions, widths and
// sort kinds agree, and ÜrünListesi_Click passes the cell readers of the listed kind each time.
ÜrünlereGöreStokHareketleriFormu::ÜrünlereGöreStokHareketleriFormu()
    : ListePenceresiDüzeni(
          {.sütunlar = sütunlar(HareketTürü::Giriş), .bölüm = ÜrünHareketListesiBölümü, .etiketSayısı = 6}),
      ÜrünBulKutusu(new QLineEdit(this)),
      HareketTürüSeçeneği(new controls::OptionArray(2, this)),
      StokHareketleriListesi(new controls::ListView(this)),
      GirişMiktarıToplamıKutusu(ToplamKutusu(this)),
      ÇıkışMiktarıToplamıKutusu(ToplamKutusu(this)),
      MevcutKutusu(ToplamKutusu(this)),
      HareketiDeğiştirDüğmesi(new QPushButton(QStringLiteral("Seçili Hareketi &Değiştir"), this)),
      HareketiSilDüğmesi(new QPushButton(QStringLiteral("Seçili Hareketi &Sil"), this)),
      ÇıkışıStoğaİadeEtDüğmesi(new QPushButton(QStringLiteral("Çıkışı Stoğa İade E&t"), this))
{
    setWindowTitle(QStringLiteral("Ürünlere Göre Stok Hareketleri (İzleme/Düzenleme)"));
    // These two members belong to a base class, so they cannot stand in the initialiser list
    // above. They must exist before DenetimleriYerleştir places them and before the find box is
    // tied to the list.
    ÜrünListesi = new controls::ListBox(this);
    ÜrünListesi->setSorted(true);
    ÜrünKoduAdıSeçeneği = new controls::OptionArray(2, this);
    (*ÜrünKoduAdıSeçeneği)[AdınaGöre]->setChecked(true);
    ÇıkışıStoğaİadeEtDüğmesi->setEnabled(false);
    ListeyiVer(StokHareketleriListesi);
    DenetimleriYerleştir();
    GirişKutusuKuralları(ÜrünBulKutusu, Etiket[BulEtiketi], HareketBulKutusuKuralları, {.ara = {}, .liste = ÜrünListesi});
    // Connected last, so that nothing set up above, such as the checked name option, can set off a
    // handler on a half-built window.
    OlaylarıBağla();
}

void ÜrünlereGöreStokHareketleriFormu::DenetimleriYerleştir()
{
    Etiket[SolListeEtiketi]->setText(QStringLiteral("Ürü&nler :"));
    Etiket[BulEtiketi]->setText(QStringLiteral("Ürün &Bul :"));
    Etiket[SolListeEtiketi]->setBuddy(ÜrünListesi);
    Etiket[BulEtiketi]->setBuddy(ÜrünBulKutusu);
    Çerçeve[ÜrünÇerçevesi]->setTitle(QStringLiteral("Ürünler "));
    (*ÜrünKoduAdıSeçeneği)[AdınaGöre]->setText(QStringLiteral("Ürün &Adına Göre Listele "));
    (*ÜrünKoduAdıSeçeneği)[KodunaGöre]->setText(QStringLiteral("Ürün &Koduna Göre Listele "));

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 12300, 5760);

    // The products on the left: their list, the name or code option on its panel, the find box.
    placeInTwips(Çerçeve[ÜrünÇerçevesi], 120, 90, 3600, 5550);
    // The parent is changed before the placing, because setParent moves a widget to the corner of
    // its new parent and the positions that follow are relative to the frame.
    for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[SolListeEtiketi], ÜrünListesi, Altlık[ÜrünSeçeneğiAltlığı],
                                                            Etiket[BulEtiketi], ÜrünBulKutusu})
        denetim->setParent(Çerçeve[ÜrünÇerçevesi]);
    EtiketYerleştir(Etiket[SolListeEtiketi], 120, 270);
    placeInTwips(ÜrünListesi, 120, 510, 3360, 3900);
    placeInTwips(Altlık[ÜrünSeçeneğiAltlığı], 120, 4470, 3360, 540);
    for (int i = 0; i < 2; ++i) {
        (*ÜrünKoduAdıSeçeneği)[i]->setParent(Altlık[ÜrünSeçeneğiAltlığı]);
        // The two options come at 15 and 270 twips, one directly below the other in the panel of
        // 540.
        placeInTwips((*ÜrünKoduAdıSeçeneği)[i], 60, 15 + i * 255, 3240, 255);
    }
    EtiketYerleştir(Etiket[BulEtiketi], 120, 5130);
    placeInTwips(ÜrünBulKutusu, 1080, 5070, 2400, 315);

    // The movements on the right: the kind, the list, the totals and the buttons.
    HareketTarafınıYerleştir({Çerçeve[HareketÇerçevesi], Altlık[TürAltlığı], HareketTürüSeçeneği, Etiket[HareketListesiEtiketi],
                              Döküm(), Altlık[ToplamAltlığı],
                              {Etiket[GirişToplamıEtiketi], Etiket[ÇıkışToplamıEtiketi], Etiket[MevcutEtiketi]}},
                             3840, 8340, 420);
    placeInTwips(Altlık[DüğmeAltlığı], 3840, 5160, 8340, 480);
    QPushButton* const düğmeler[] = {HareketiDeğiştirDüğmesi, HareketiSilDüğmesi, ÇıkışıStoğaİadeEtDüğmesi, KapatDüğmesi};
    for (int i = 0; i < 4; ++i) {
        düğmeler[i]->setParent(Altlık[DüğmeAltlığı]);
        // In a dialog Qt lets Enter press an auto-default button; with the delete button among
        // these, that is turned off.
        düğmeler[i]->setAutoDefault(false);
        // The buttons start at 0, 2100, 4200 and 6300, each 2040 wide with a gap of 60, so the
        // last one ends at 8340, exactly the panel's width. A fifth button or a wider one would
        // not fit without new numbers.
        placeInTwips(düğmeler[i], i * 2100, 60, 2040, 375);
    }

    SekmeSırası({ÜrünListesi, (*ÜrünKoduAdıSeçeneği)[AdınaGöre], (*ÜrünKoduAdıSeçeneği)[KodunaGöre], ÜrünBulKutusu,
                 (*HareketTürüSeçeneği)[GirişSeçeneği], (*HareketTürüSeçeneği)[ÇıkışSeçeneği], StokHareketleriListesi,
                 HareketiDeğiştirDüğmesi, HareketiSilDüğmesi, ÇıkışıStoğaİadeEtDüğmesi, KapatDüğmesi});
}

void ÜrünlereGöreStokHareketleriFormu::OlaylarıBağla()
{
    connect(ÜrünListesi, &controls::ListBox::clicked, this, [this] { ÜrünListesi_Click(); });
    connect(ÜrünKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { ÜrünKoduAdıSeçeneği_Click(); });
    connect(HareketTürüSeçeneği, &controls::OptionArray::clicked, this, [this] { HareketTürüSeçeneği_Click(); });
    // A double click takes the same path as the change button, including its refusal of transfers.
    connect(StokHareketleriListesi, &controls::ListView::rowDoubleClicked, this, [this] { HareketiDeğiştirDüğmesi_Click(); });
    connect(HareketiDeğiştirDüğmesi, &QPushButton::clicked, this, [this] { HareketiDeğiştirDüğmesi_Click(); });
    connect(HareketiSilDüğmesi, &QPushButton::clicked, this, [this] { HareketiSilDüğmesi_Click(); });
    connect(ÇıkışıStoğaİadeEtDüğmesi, &QPushButton::clicked, this, [this] { ÇıkışıStoğaİadeEtDüğmesi_Click(); });
}

void ÜrünlereGöreStokHareketleriFormu::Form_Load()
{
    for (int i = 0; i < Altlık.count(); ++i) AltlığıBoya(Altlık[i]);
    ListePenceresiDüzeni::Form_Load();
    // The window starts on the entries, which agrees with the return button that the constructor
    // disabled.
    HareketTürüSeçeneği->select(GirişSeçeneği);
}

HareketDökümü ÜrünlereGöreStokHareketleriFormu::Döküm() const
{
    return {StokHareketleriListesi, GirişMiktarıToplamıKutusu, ÇıkışMiktarıToplamıKutusu, MevcutKutusu};
}

HareketTürü ÜrünlereGöreStokHareketleriFormu::ListelenenTür() const
{
    return SeçiliHareketTürü(*HareketTürüSeçeneği);
}

std::int32_t ÜrünlereGöreStokHareketleriFormu::SeçiliÜrünNo() const
{
    // The product number is the item's data, so it does not depend on whether the list shows names
    // or codes, or on how it is sorted. It needs a selected product; ÜrünListesi_Click tests the
    // index before it calls this.
    return ÜrünListesi->itemData(ÜrünListesi->listIndex());
}

QString ÜrünlereGöreStokHareketleriFormu::SeçiliHareketHücresi(int sütun) const
{
    // Without a current row the result is an empty text, which the callers that convert it to a
    // number read as 0.
    const int satır = StokHareketleriListesi->currentRow();
    return satır < 0 ? QString() : StokHareketleriListesi->cellText(satır, sütun);
}

bool ÜrünlereGöreStokHareketleriFormu::TransferSatırı() const
{
    // Read from the hidden reason cell, without a query. An empty cell would count as reason 0, so
    // the three button handlers first make sure that a row is selected.
    return SeçiliHareketHücresi(NedenSütunu).toInt() == TransferNedeni;
}

void ÜrünlereGöreStokHareketleriFormu::ÜrünKoduAdıSeçeneği_Click()
{
    HatasızAdım([&] { İlerlemeİşiniÇalıştır(kÜrünListesiİşi, this); });
    // The refilled list may no longer have the product selected; this call then leaves the rows
    // and totals empty, and otherwise rebuilds them.
    ÜrünListesi_Click();
}

void ÜrünlereGöreStokHareketleriFormu::HareketTürüSeçeneği_Click()
{
    ÜrünListesi_Click();
    // Only an exit can be returned to stock, so the button follows the listed kind.
    ÇıkışıStoğaİadeEtDüğmesi->setEnabled(ListelenenTür() == HareketTürü::Çıkış);
}

void ÜrünlereGöreStokHareketleriFormu::ÜrünListesi_Click()
{
    const HareketDökümü döküm = Döküm();
    // Emptied before any test, so that an early return below cannot leave the rows and totals of
    // the previous product on screen.
    DökümüBoşalt(döküm);
    // The index is tested first, so the record is looked up only when a product is selected.
    if (ÜrünListesi->listIndex() < 0 || !SeçilenKayıtDuruyor(ÜrünListesi, ÜrünKaydı())) return;
    const std::int32_t P = SeçiliÜrünNo();

    const HareketTürü tür = ListelenenTür();
    // The query and the readers must come from the same kind, since the field names of entries and
    // exits differ.
    HareketleriListele(döküm, ÜrünHareketleriSorgusu(tür, P), HücreOkuyucuları(sütunlar(tür)));
    // Both totals are given whichever kind is listed, because the available quantity needs the two
    // of them. They are passed as functions, to be read by ToplamlarıYaz.
    ToplamlarıYaz(döküm, [P] { return ÜrünGirişToplamı(P); }, [P] { return ÜrünÇıkışToplamı(P); });
}

void ÜrünlereGöreStokHareketleriFormu::HareketiDeğiştirDüğmesi_Click()
{
    if (StokHareketleriListesi->currentRow() < 0) return;
    if (TransferSatırı()) {
        MesajGöster(QStringLiteral("Bu bir TRANSFER işlemi olduğu için değişiklik yapılamaz!"), controls::Icon::Critical);
        return;
    }
    // The position and number are kept now, while the row is still selected; a rebuild of the list
    // clears the selection.
    SatırıAyır();
    // A cell text that does not parse as a date gives a null QDate.
    const QDate tarih = regional::parseDate(SeçiliHareketHücresi(TarihSütunu)).value_or(QDate());
    const QString miktar = SeçiliHareketHücresi(MiktarSütunu);
    if (ListelenenTür() == HareketTürü::Giriş) {
        auto& pencere = Formlar::Al<GirişİşlemiDeğiştirFormu>();
        // Set before the dialog is shown, since this is its way back to the selected row and
        // product.
        pencere.HareketPenceresi = this;
        pencere.GirişTarihiKutusu->setDate(tarih);
        pencere.GirişMiktarıKutusu->setText(miktar);
        FormuGöster(pencere, this);
        return;
    }
    auto& pencere = Formlar::Al<ÇıkışİşlemiDeğiştirFormu>();
    pencere.HareketPenceresi = this;
    pencere.ÇıkışTarihiKutusu->setDate(tarih);
    pencere.ÇıkışMiktarıKutusu->setText(miktar);
    // A stored code that names no reason (only another tool can have written one) is reported and
    // leaves no reason chosen, which the dialog asks for before it saves.
    int neden = -1;
    DenetimliAdım([&] {
        bool sayı = false;
        const qint64 kod = SeçiliHareketHücresi(NedenSütunu).toLongLong(&sayı);
        // A text that is not a number goes in as -1, so it meets the same check as a code beyond
        // the last reason. When the check fails the assignment does not happen and neden keeps its
        // -1.
        neden = static_cast<int>(sys::checkedIndex(sayı ? kod : -1, pencere.ÇıkışNedeniKutusu->count()));
    });
    pencere.ÇıkışNedeniKutusu->setListIndex(neden);
    FormuGöster(pencere, this);
}

void ÜrünlereGöreStokHareketleriFormu::ÇıkışıStoğaİadeEtDüğmesi_Click()
{
    // The kind is tested here too, so the handler does not rely on the button being disabled.
    if (ListelenenTür() == HareketTürü::Giriş || StokHareketleriListesi->currentRow() < 0) return;
    if (TransferSatırı()) {
        MesajGöster(QStringLiteral("Bu bir TRANSFER işlemi olduğu için stoğa iade edilemez!"), controls::Icon::Critical);
        return;
    }
    SatırıAyır();
    auto& pencere = Formlar::Al<StoğaİadeEtFormu>();
    pencere.HareketPenceresi = this;
    pencere.İadeTarihiKutusu->setDate(sys::clock().today());
    FormuGöster(pencere, this);
}

void ÜrünlereGöreStokHareketleriFormu::SatırıAyır()
{
    // Positions count from 1: the first row, 0 in the list, is kept as 1, and HareketiSeç takes
    // the 1 off again.
    SeçiliSıraNo = StokHareketleriListesi->currentRow() + 1;
    SeçiliİşlemNo = SeçiliHareketHücresi(İşlemNoSütunu).toInt();
}

void ÜrünlereGöreStokHareketleriFormu::HareketiSilDüğmesi_Click()
{
    if (StokHareketleriListesi->currentRow() < 0) return;
    // Needed before Sil, whose write uses SeçiliİşlemNo, and before the rebuild, which loses the
    // selection that SeçiliSırayıYenidenSeç restores from the position.
    SatırıAyır();
    // On false the list is left alone, so the user keeps the row and its selection.
    if (!Sil()) return;
    // Also after a failed statement, so that the list shows what the database holds.
    ÜrünListesi_Click();
    SeçiliSırayıYenidenSeç();
}

bool ÜrünlereGöreStokHareketleriFormu::Sil()
{
    // The movement as the user sees it, which is deleted only as it is; a failed read leaves
    // nothing to compare with.
    std::optional<KayıtlıHareket> gösterilen;
    // Read before any question is asked, so that a change saved while the question waits on screen
    // is noticed by the write.
    if (!DenetimliAdım([&] { gösterilen = GösterilenHareket(*this, ListelenenTür()); })) return false;
    // A transfer skips the transfer guard, as it is the very thing the guard asks the user to
    // delete first. The guard here spares the user a pointless question; the one that binds is
    // repeated in GirişiSil, inside the transaction.
    if (TransferSatırı()) {
        if (!evet(QStringLiteral("Bir TRANSFER işlemini silerseniz, buna ait tüm hareketler de silinir.") +
                  QStringLiteral("\r\n\r\n") + QStringLiteral("Devam etmek istediğinizden emin misiniz?")))
            return false;
    } else if (ListelenenTür() == HareketTürü::Giriş) {
        // A product that has received a transfer anywhere keeps its ordinary entries until its
        // transfers are deleted. A guard that cannot be read refuses.
        jet::Recordset transferler;
        DenetimliAdım([&] {
            transferler =
                AçıkVeritabanı().openRecordset(transferGirişleriSorgusu(SeçiliÜrünNo()), jet::RecordsetType::ForwardOnly);
        });
        const bool transferVar = DenetimliKoşul([&] { return !transferler.eof(); });
        // Closed before the refusal or the question waits for the user.
        DenetimliAdım([&] { transferler.close(); });
        if (transferVar) MesajGöster(kTransferVar, controls::Icon::Critical);
        // After the transfer message the question is not asked, because the first condition
        // already settles the answer.
        if (transferVar || !evet(kSilmeSorusu)) return false;
    } else if (!evet(kSilmeSorusu)) {
        return false;
    }

    // The starting value also covers a write that fails: no result is assigned, the switch falls
    // through to the end and the list is rebuilt.
    Silme sonuç = Silme::Silindi;
    QString redMesajı;
    // A failed write deletes nothing; the list is rebuilt after it too, so that it shows what the
    // database holds.
    DenetimliAdım([&] { sonuç = SilmeyiYaz(gösterilen, redMesajı); });
    switch (sonuç) {
    case Silme::Değişmiş:
        // Rebuilt, the list shows the movement as it stands now.
        MesajGöster(HareketDeğiştirildiMesajı(), controls::Icon::Information);
        return true;
    // The refusals return false, since nothing was written and the rows stay as they are.
    case Silme::TransferVar:
        MesajGöster(kTransferVar, controls::Icon::Critical);
        return false;
    case Silme::StokYetmez:
        MesajGöster(redMesajı, controls::Icon::Exclamation);
        return false;
    // A movement that is already gone needs no message; the rebuilt list simply no longer shows
    // it.
    case Silme::Bulunamadı:
    case Silme::Silindi:
        break;
    }
    return true;
}

ÜrünlereGöreStokHareketleriFormu::Silme ÜrünlereGöreStokHareketleriFormu::SilmeyiYaz(const std::optional<KayıtlıHareket>& gösterilen,
                                                                                       QString& redMesajı)
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    // Opened before the first read, so that the checks and the deletes belong to one transaction.
    // Every result but Silindi leaves this method without a commit.
    jet::Transaction işlem(veritabanı);
    const HareketTürü tür = ListelenenTür();
    const QString N = QString::number(SeçiliİşlemNo);
    jet::Recordset kayıt = veritabanı.openRecordset(KayıtlıHareketSorgusu(tür, N), jet::RecordsetType::ForwardOnly);
    const std::optional<KayıtlıHareket> hareket = KayıtlıHareketiOku(tür, kayıt);
    if (!hareket) return Silme::Bulunamadı;
    // What the user decided on was the movement as the list showed it: a return, a change saved
    // meanwhile is not deleted with it.
    if (hareket != gösterilen) return Silme::Değişmiş;
    // The product and the entry number still come from the open record, so they have to be taken
    // before it is closed.
    const qint64 ürünNo = kayıt.field(QStringLiteral("UrunNo")).toInteger();
    // A transfer's entry half: the row itself, or the one its exit half names.
    const QString girişNo = tür == HareketTürü::Giriş ? N : kayıt.field(QStringLiteral("GirisIslemNo")).toText();
    kayıt.close();

    Silme sonuç = Silme::Silindi;
    // An ordinary exit is deleted without a stock check, because removing it can only raise the
    // stock. The other two kinds take an entry away and may be refused.
    if (hareket->neden == TransferNedeni)
        sonuç = TransferiSil(girişNo, redMesajı);
    else if (tür == HareketTürü::Giriş)
        sonuç = GirişiSil(ürünNo, *hareket, redMesajı);
    else
        veritabanı.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + N);
    if (sonuç == Silme::Silindi) işlem.commit();
    return sonuç;
}

ÜrünlereGöreStokHareketleriFormu::Silme ÜrünlereGöreStokHareketleriFormu::TransferiSil(const QString& girişNo, QString& redMesajı)
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    const QString N = QString::number(SeçiliİşlemNo);
    // Either half leads to the same pair. If exit 17 names entry 40, starting from the entry
    // deletes entry 40 and the exits whose GirisIslemNo is 40; starting from the exit deletes exit
    // 17 and then entry 40.
    const QStringList silmeler =
        ListelenenTür() == HareketTürü::Giriş
            ? QStringList{QStringLiteral("DELETE * FROM GirisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + N,
                          QStringLiteral("DELETE * FROM CikisIslemleriTablosu ") + QStringLiteral("WHERE GirisIslemNo= ") + N}
            : QStringList{QStringLiteral("DELETE * FROM CikisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + N,
                          QStringLiteral("DELETE * FROM GirisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + girişNo};
    // The receiving warehouse may have issued what the transfer brought in: it loses the entry
    // half's quantity, and is held to what it has issued.
    jet::Recordset giriş = veritabanı.openRecordset(
        QStringLiteral("SELECT UrunNo, DepoNo, GirisMiktari FROM GirisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + girişNo,
        jet::RecordsetType::ForwardOnly);
    // If the entry half is missing, no warehouse loses stock: the values stay 0, the check is
    // skipped and the half that remains is still deleted.
    const bool girişVar = !giriş.eof();
    const qint64 ürünNo = girişVar ? giriş.field(QStringLiteral("UrunNo")).toInteger() : 0;
    const qint64 depoNo = girişVar ? giriş.field(QStringLiteral("DepoNo")).toInteger() : 0;
    const qint64 miktar = girişVar ? regional::cents(giriş.field(QStringLiteral("GirisMiktari")).toDouble()) : 0;
    giriş.close();
    // The quantity is passed as a negative change to the receiving warehouse. The sending one
    // needs no check, since it gets its goods back when the exit half goes.
    if (girişVar && !DepoStoğuYeter(ürünNo, depoNo, -miktar)) {
        redMesajı = DepoStoğuYetmezMesajı(depoNo);
        return Silme::StokYetmez;
    }
    // Both statements run inside the caller's transaction, which keeps one half from being deleted
    // without the other.
    for (const QString& silme : silmeler) veritabanı.execute(silme);
    return Silme::Silindi;
}

ÜrünlereGöreStokHareketleriFormu::Silme ÜrünlereGöreStokHareketleriFormu::GirişiSil(qint64 ürünNo, const KayıtlıHareket& giriş,
                                                                                     QString& redMesajı)
{
    // The guard, and the rules on the product's totals and on the entry's warehouse, read the
    // database as it is now, so that no transfer or movement recorded since the list was filled or
    // the question was asked slips past them.
    const std::int32_t P = SeçiliÜrünNo();
    jet::Connection& veritabanı = AçıkVeritabanı();
    jet::Recordset transferler = veritabanı.openRecordset(transferGirişleriSorgusu(P), jet::RecordsetType::ForwardOnly);
    const bool transferVar = !transferler.eof();
    transferler.close();
    if (transferVar) return Silme::TransferVar;
    // With 100 entered, this entry 30 and 80 issued, 70 would remain against 80 and the delete is
    // refused; with 70 issued the result is 0, which is allowed. The sums are compared in whole
    // cents, so rounding in doubles cannot tip the result.
    const qint64 kalan = regional::cents(ÜrünGirişToplamı(P)) - giriş.miktar;
    // The product's total alone is not enough. If one warehouse received 30 and issued 20 while
    // another holds 100, deleting the 30 leaves 80 overall but puts the first warehouse at -20,
    // which the second test catches.
    if (kalan - regional::cents(ÜrünÇıkışToplamı(P)) < 0) redMesajı = kNegatifStok;
    else if (!DepoStoğuYeter(ürünNo, giriş.depoNo, -giriş.miktar)) redMesajı = DepoStoğuYetmezMesajı(giriş.depoNo);
    // An empty message means that both rules passed, so the caller has to hand in an empty
    // redMesajı, as Sil does.
    if (!redMesajı.isEmpty()) return Silme::StokYetmez;
    veritabanı.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") +
                       QString::number(SeçiliİşlemNo));
    return Silme::Silindi;
}

int ÜrünlereGöreStokHareketleriFormu::HareketSayısı() const
{
    return StokHareketleriListesi->rowCount();
}

void ÜrünlereGöreStokHareketleriFormu::HareketiSeç(int sıra)
{
    // The inverse of SatırıAyır: position 1 is row 0, and position 0 becomes -1, the value for no
    // row.
    StokHareketleriListesi->setCurrentRow(sıra - 1);
}
