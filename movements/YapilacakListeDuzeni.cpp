#include "movements/YapilacakListeDuzeni.h"

#include "app/lists/ListePenceresiDuzeni.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "movements/HareketToplamlari.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Clock.h"
#include "platform/system/Regional.h"
#include "platform/system/TurkishText.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <exception>

namespace {

// The places of the controls in twips. Inside the choice frame's panel: the three source columns,
// the column of boxes with their captions to their left, the bottom line with the find boxes and
// the add button; a caption stands a little lower than the top of its box, to line up with its
// text.
constexpr int kSütunSolu = 30;
constexpr int kSütunAdımı = 2700;
constexpr int kSütunGenişliği = 2610;
constexpr int kKutuEtiketiSolu = 8130;
constexpr int kKutuSolu = 9615;
constexpr int kKutuGenişliği = 1875;
constexpr int kKutuYüksekliği = 330;
constexpr int kAltSatır = 3555;
constexpr int kEtiketKayması = 60;

// Quantities and weights are compared and summed in hundredths, as they are shown, so that a
// check or a total is right to the last shown digit whatever binary fractions would make of it.
qint64 Yüzdelik(const QString& metin)
{
    return regional::parseCents(metin).value_or(0);
}

struct Kişi {
    std::int32_t no;
    QString ad;
};

// The person of this name in the file, compared as the person box compares (the name field's
// Turkish collation ignores letter case as the box does), the first where two of one name stand;
// else a new row. Looked up and stored under one write lock, so that two desks typing the same new
// name store one row.
Kişi KişiyiBulYaDaEkle(const QString& ad)
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    jet::Transaction birlikte(veritabanı);
    jet::Recordset kayıtlı = veritabanı.openRecordset(
        QStringLiteral("SELECT GirisCikisYapanNo, GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanAdi= ") +
            jet::textLiteral(ad) + QStringLiteral(" ORDER BY GirisCikisYapanNo"),
        jet::RecordsetType::ForwardOnly);
    Kişi kişi{0, ad};
    if (!kayıtlı.eof()) {
        kişi = {static_cast<std::int32_t>(kayıtlı.field(QStringLiteral("GirisCikisYapanNo")).toInteger()),
                kayıtlı.field(QStringLiteral("GirisCikisYapanAdi")).toText()};
        kayıtlı.close();
    } else {
        kayıtlı.close();
        veritabanı.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (") + QStringLiteral("GirisCikisYapanAdi) ") +
                           QStringLiteral("VALUES (") + jet::textLiteral(ad) + QStringLiteral(")"));
        kişi.no = static_cast<std::int32_t>(veritabanı.lastInsertedKey());
    }
    birlikte.commit();
    return kişi;
}

// The refusal of a commit whose line names a record that another user deleted.
QString SilinmişKayıtMesajı(int sıraNo, const QString& ad, const QString& tür)
{
    return QStringLiteral("Listenizin %1. satırındaki \"%2\" adlı %3, başka bir kullanıcı tarafından SİLİNMİŞ!\r\n\r\n"
                          "Lütfen, bu satırı listeden çıkarıp yeniden deneyiniz.")
        .arg(sıraNo)
        .arg(ad, tür);
}

}  // namespace

YapılacakListeDüzeni::YapılacakListeDüzeni(YapılacakListeParametreleri parametreler)
    : Etiket(13, this),
      Çerçeve(2, this),
      Altlık(parametreler.AltlıkSayısı, this),
      ÜrünBulKutusu(new QLineEdit(this)),
      DepoBulKutusu(new QLineEdit(this)),
      MevcutÜrünSayısıKutusu(new QLineEdit(this)),
      MevcutÜrünAğırlığıKutusu(new QLineEdit(this)),
      ToplamAğırlıkKutusu(new QLineEdit(this)),
      ListeyeEkleDüğmesi(new QPushButton(QStringLiteral("&Listeye Ekle"), this)),
      ListeyiTemizleDüğmesi(new QPushButton(QStringLiteral("Listeyi Temi&zle"), this)),
      ListeyiExceleAktarDüğmesi(new QPushButton(QStringLiteral("Listeyi Microsoft E&xcel'e Aktar"), this)),
      KapatDüğmesi(new QPushButton(QStringLiteral("Kapat (Esc)"), this)),
      parametreler_(std::move(parametreler))
{
    ÜrünListesi = new controls::ListBox(this);
    DepoListesi = new controls::ListBox(this);
    ÜrünKoduAdıSeçeneği = new controls::OptionArray(2, this);
    DepoKoduAdıSeçeneği = new controls::OptionArray(parametreler_.DepoSeçenekSayısı, this);
    for (int i = 0; i < 2; ++i)
        (*ÜrünKoduAdıSeçeneği)[i]->setText(i == 0 ? QStringLiteral("Ürün Adına Göre Listele ")
                                                  : QStringLiteral("Ürün Koduna Göre Listele "));
    for (int i = 0; i < DepoKoduAdıSeçeneği->count(); ++i)
        (*DepoKoduAdıSeçeneği)[i]->setText(i % 2 == 0 ? QStringLiteral("Depo Adına Göre Listele ")
                                                      : QStringLiteral("Depo Koduna Göre Listele "));
    for (QLineEdit* bul : {ÜrünBulKutusu, DepoBulKutusu}) controls::limitTyping(bul, 255);
    MevcutÜrünSayısıKutusu->setEnabled(false);
    MevcutÜrünAğırlığıKutusu->setEnabled(false);
    ToplamAğırlıkKutusu->setReadOnly(true);
    QFont kalın = ToplamAğırlıkKutusu->font();
    kalın.setBold(true);
    ToplamAğırlıkKutusu->setFont(kalın);
    Etiket[12]->setText(QStringLiteral("Toplam Ağırlık :"));
    Etiket[12]->setBuddy(ToplamAğırlıkKutusu);
    for (QLineEdit* sayı : {MevcutÜrünSayısıKutusu, MevcutÜrünAğırlığıKutusu, ToplamAğırlıkKutusu})
        sayı->setAlignment(Qt::AlignRight);

    controls::fixClientSizeInTwips(this, 11910, 8520);
    controls::WindowKeys::of(this)->setCancelButton(KapatDüğmesi);
}

void YapılacakListeDüzeni::RolleriVer(Roller roller)
{
    roller_ = std::move(roller);
    controls::limitTyping(roller_.miktar, 20);
    // A person's name takes no more than its field holds: a longer one typed or pasted is cut at the box.
    controls::limitTyping(roller_.kişi->lineEdit(), 255);

    connect(ÜrünListesi, &controls::ListBox::clicked, this, [this] { ÜrünListesi_Click(); });
    connect(ListeyeEkleDüğmesi, &QPushButton::clicked, this, [this] { ListeyeEkleDüğmesi_Click(); });
    connect(ListeyiTemizleDüğmesi, &QPushButton::clicked, this, [this] { ListeyiTemizleDüğmesi_Click(); });
    connect(ListeyiExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { ListeyiExceleAktarDüğmesi_Click(); });
    connect(KapatDüğmesi, &QPushButton::clicked, this, [this] { KapatDüğmesi_Click(); });
    connect(roller_.liste, &controls::ListView::columnClicked, this, [this](int sütun) { SütunBaşlığınaTıklandı(sütun); });
}

// --- Load -----------------------------------------------------------------------------------------

void YapılacakListeDüzeni::Form_Load()
{
    for (int i = 0; i < Altlık.count(); ++i) {
        Altlık[i]->setBackgroundRole(QPalette::Window);
        Altlık[i]->setAutoFillBackground(true);
    }

    controls::ListView& liste = *roller_.liste;
    SütunlarıEkle(liste, parametreler_.SütunTanımları);
    SütunDüzeniniYükle(liste, parametreler_.DüzenBölümü);

    controls::ComboBox& kişi = *roller_.kişi;
    jet::Recordset kişiler;
    ListeyiDoldur(&kişi, kişiler,
                  QStringLiteral("SELECT GirisCikisYapanNo, GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu "
                                 "ORDER BY GirisCikisYapanAdi"),
                  QStringLiteral("GirisCikisYapanAdi"), QStringLiteral("GirisCikisYapanNo"));
    // The first item added became the box's choice; the person box opens empty.
    kişi.setCurrentIndex(-1);
    kişi.setEditText(QString());

    ListeDurumu(false);
    roller_.tarih->setDate(sys::clock().today());
}

// --- Product and available stock ------------------------------------------------------------------

void YapılacakListeDüzeni::ÜrünListesi_Click()
{
    if (ÜrünListesi->listIndex() < 0) {
        if (roller_.ürünKodu) roller_.ürünKodu->clear();
        MevcutÜrünSayısıKutusu->clear();
        MevcutÜrünAğırlığıKutusu->clear();
        return;
    }
    const int ürünNo = ÜrünListesi->itemData(ÜrünListesi->listIndex());
    if (!SeçilenKaydıAç(ÜrünListesi, ÜrünKaydı(), KayıtKümesi,
                        QStringLiteral("SELECT UrunKodu, BirimAgirligi FROM UrunBilgileriTablosu ") +
                            QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo)))
        return;
    DenetimliAdım([&] {
        SeçiliBirimAğırlığı = KayıtKümesi.field(QStringLiteral("BirimAgirligi")).toDouble();
        SeçiliÜrünKodu = KayıtKümesi.field(QStringLiteral("UrunKodu")).toText();
        if (roller_.ürünKodu) roller_.ürünKodu->setText(SeçiliÜrünKodu);
    });
    DenetimliAdım([&] { KayıtKümesi.close(); });
    if (DepoListesi->listIndex() >= 0) MevcutStokGöster();
}

void YapılacakListeDüzeni::MevcutStokGöster()
{
    if (ÜrünListesi->listIndex() < 0 || DepoListesi->listIndex() < 0) return;
    const qint64 ürünNo = ÜrünListesi->itemData(ÜrünListesi->listIndex());
    const qint64 depoNo = DepoListesi->itemData(DepoListesi->listIndex());
    qint64 kalan = 0;
    DenetimliAdım([&] { kalan = DepoMevcudu(ürünNo, depoNo); });
    // Where lines take stock out, the figure is what the pending lines of the same product and
    // warehouse leave of it: the very figure the add checks a new line against.
    const StokDenetimi& stok = parametreler_.Stok;
    const controls::ListView& liste = *roller_.liste;
    const QString ürün = QString::number(ürünNo);
    const QString depo = QString::number(depoNo);
    if (stok.ürünSütunu > 0)
        for (int satır = 0; satır < liste.rowCount(); ++satır)
            if (liste.cellText(satır, stok.ürünSütunu) == ürün && liste.cellText(satır, stok.depoSütunu) == depo)
                kalan -= Yüzdelik(liste.cellText(satır, parametreler_.MiktarSütunu));
    const QString mevcut = regional::formatCents(kalan);
    MevcutÜrünSayısıKutusu->setText(mevcut);
    MevcutÜrünAğırlığıKutusu->setText(regional::formatNumber(regional::parseNumber(mevcut).value_or(0) * SeçiliBirimAğırlığı));
}

// --- Add ------------------------------------------------------------------------------------------

void YapılacakListeDüzeni::ListeyeEkleDüğmesi_Click()
{
    BırakmaKurallarınıUygula();
    for (const EklemeDenetimi& denetim : EklemeDenetimleri()) {
        if (!denetim.reddeder()) continue;
        MesajGöster(denetim.mesaj, controls::Icon::Information);
        if (denetim.sonra) denetim.sonra();
        denetim.odak->setFocus();
        return;
    }
    // A record chosen before another user deleted it is told as at its choice, and adds no line.
    for (size_t i = 0; i < roller_.kimlikListeleri.size(); ++i)
        if (!SeçilenKayıtDuruyor(roller_.kimlikListeleri[i], parametreler_.AnılanKayıtlar[i].tür)) return;
    if (!KişiNumarasıBul()) return;
    QStringList hücreler;
    if (!DenetimliAdım([&] { hücreler = YeniSatırHücreleri(); })) return;

    roller_.liste->addRow(hücreler);
    ToplamıGöster();
    SeçimleriTemizle();
    roller_.miktar->clear();
    if (!Çerçeve[1]->isEnabled()) ListeDurumu(true);
    roller_.ilkListe->setFocus();
}

// The leaving rules of the person and quantity boxes, run again here: a button pressed while the
// focus stays in a box (its accelerator, say) must see the texts the rules would have left.
void YapılacakListeDüzeni::BırakmaKurallarınıUygula()
{
    const QString kişi = KesmeİşaretiniDeğiştir(KutuMetni(roller_.kişi));
    if (kişi != KutuMetni(roller_.kişi)) KutuMetniVer(roller_.kişi, kişi);
    const QString miktar = controls::numberTextOnLeaving(roller_.miktar->text(), controls::NumberKind::Decimal);
    if (miktar != roller_.miktar->text()) roller_.miktar->setText(miktar);
}

bool YapılacakListeDüzeni::KişiNumarasıBul()
{
    controls::ComboBox& kişi = *roller_.kişi;
    const QString ad = kişi.currentText();
    for (int i = 0; i < kişi.count(); ++i) {
        if (turkish::equalIgnoringCase(kişi.text(i), ad)) {
            KişiNo = kişi.itemData(i);
            return true;
        }
    }
    // A name the box was not loaded with may have been stored by another desk since: the file is
    // asked before a row is added. The line carries the number the database gave; when the row
    // could not be stored, no line and no item of the box get a number that no person has.
    return DenetimliAdım([&] {
        const Kişi bulunan = KişiyiBulYaDaEkle(ad);
        KişiNo = bulunan.no;
        kişi.setItemData(kişi.addItem(bulunan.ad), KişiNo);
        kişi.setEditText(bulunan.ad);
    });
}

bool YapılacakListeDüzeni::SeçimYok(const controls::ListBox& liste)
{
    return liste.listIndex() < 0;
}

bool YapılacakListeDüzeni::AynıSatırVar() const
{
    QStringList parçalar;
    for (const controls::ListBox* liste : roller_.kimlikListeleri)
        parçalar << QString::number(liste->itemData(liste->listIndex()));
    const QString kimlik = parçalar.join(u'-');
    const controls::ListView& liste = *roller_.liste;
    for (int satır = 0; satır < liste.rowCount(); ++satır) {
        QStringList satırınKimliği;
        for (int sütun = 1; sütun <= static_cast<int>(roller_.kimlikListeleri.size()); ++sütun)
            satırınKimliği << liste.cellText(satır, sütun);
        if (satırınKimliği.join(u'-') == kimlik) return true;
    }
    return false;
}

bool YapılacakListeDüzeni::KişiBoş() const
{
    return KutuMetni(roller_.kişi).isEmpty();
}

bool YapılacakListeDüzeni::MiktarYok() const
{
    return Yüzdelik(roller_.miktar->text()) <= 0;
}

qint64 YapılacakListeDüzeni::MiktarYüzdelik() const
{
    return Yüzdelik(roller_.miktar->text());
}

qint64 YapılacakListeDüzeni::KullanılabilirYüzdelik() const
{
    return Yüzdelik(MevcutÜrünSayısıKutusu->text());
}

EklemeDenetimi YapılacakListeDüzeni::MiktarSınırıDenetimi() const
{
    return {[this] { return regional::beyondLargest(roller_.miktar->text()); }, SayıSınırıMesajı(), roller_.miktar};
}

QString YapılacakListeDüzeni::TarihMetni() const
{
    return regional::formatDate(roller_.tarih->date());
}

QString YapılacakListeDüzeni::AğırlıkMetni() const
{
    return regional::formatNumber(regional::parseNumber(roller_.miktar->text()).value_or(0) * SeçiliBirimAğırlığı);
}

QString YapılacakListeDüzeni::SeçilenAd(const controls::ListBox& liste, bool adlarGösteriliyor, QString (*adGetir)(int))
{
    return adlarGösteriliyor ? liste.text(liste.listIndex()) : adGetir(liste.itemData(liste.listIndex()));
}

// --- Source lists ---------------------------------------------------------------------------------

void YapılacakListeDüzeni::DepodakiÜrünleriListele(İşKodu işKodu)
{
    İlerlemeGösterFormu::DepoNoBilgisi = DepoListesi->itemData(DepoListesi->listIndex());
    İlerlemeİşiniÇalıştır(işKodu, this);
}

// --- Remove, clear, sort -------------------------------------------------------------------------

void YapılacakListeDüzeni::SatırıÇıkar()
{
    controls::ListView& liste = *roller_.liste;
    const int satır = liste.currentRow();
    if (satır < 0) return;
    SeçiliSıraNo = satır + 1;
    liste.removeRow(satır);
    // The removed line gives its part back to the figure beside the choice still made.
    MevcutStokGöster();
    if (liste.rowCount() == 0) {
        ListeDurumu(false);
        return;
    }
    liste.setCurrentRow(std::max(satır - 1, 0));
    liste.setFocus();
    ToplamıGöster();
}

void YapılacakListeDüzeni::ListeyiTemizleDüğmesi_Click()
{
    roller_.liste->clear();
    ListeDurumu(false);
    MevcutStokGöster();
}

// The sort reorders the lines themselves, so the commit, the slip and the export follow the order
// the user sees.
void YapılacakListeDüzeni::SütunBaşlığınaTıklandı(int sütun)
{
    SütunBaşlığıSıralaması(*roller_.liste, sütun, parametreler_.SütunTanımları);
}

// --- Commit ---------------------------------------------------------------------------------------

void YapılacakListeDüzeni::ListeyiKaydet()
{
    controls::ListView& liste = *roller_.liste;
    const int satırSayısı = liste.rowCount();
    std::vector<Yazım> yazımlar(static_cast<size_t>(satırSayısı), Yazım::Başarısız);
    std::optional<SilinmişKayıt> silinmiş;
    KişiEşlemesi kişiler;
    // The lines are written in one transaction, after every record they name was read again in it.
    // A line that the database refuses is left out alone, and the lines before it are committed
    // before the error box asks whether to go on, so that they stay stored whatever the answer;
    // going on writes the lines after it in a transaction of their own, read again in turn.
    int sıradaki = 0;
    while (sıradaki < satırSayısı) {
        const int ilk = sıradaki;
        std::exception_ptr hata;
        std::exception_ptr işlemHatası;  // the commit's own, failing after a line's error
        try {
            jet::Transaction birlikte(AçıkVeritabanı());
            silinmiş = SilinmişKayıtBul(ilk);
            if (silinmiş) break;
            const KişiEşlemesi bulunanlar = KayıtsızKişileriBul(ilk);
            for (; sıradaki < satırSayısı && !hata; ++sıradaki) {
                try {
                    yazımlar[static_cast<size_t>(sıradaki)] = SatırınKayıtlarınıYaz(sıradaki, bulunanlar);
                } catch (const std::exception&) {
                    hata = std::current_exception();
                }
            }
            birlikte.commit();
            kişiler.insert(bulunanlar.begin(), bulunanlar.end());
        } catch (const std::exception&) {
            // Nothing of this transaction stands, and nothing more is tried. A commit that fails
            // after a line's error is told after it, unless it is the same error (a full disk met
            // again): a damaged file met at the commit reaches the error routine all the same.
            std::fill(yazımlar.begin() + ilk, yazımlar.begin() + sıradaki, Yazım::Başarısız);
            (hata ? işlemHatası : hata) = std::current_exception();
            sıradaki = satırSayısı;
        }
        if (hata) HataMesajıGöster(HatayıÇöz(hata));
        if (işlemHatası) {
            const ÇalışmaHatası satırın = HatayıÇöz(hata);
            const ÇalışmaHatası işleminki = HatayıÇöz(işlemHatası);
            if (işleminki.numara != satırın.numara || işleminki.mesaj != satırın.mesaj) HataMesajıGöster(işleminki);
        }
    }
    // Named by its place in the list as it stands once the stored lines have left it.
    QString silinmişMesajı;
    if (silinmiş) {
        const auto önceki = yazımlar.begin() + silinmiş->satır;
        const auto kalan = [](Yazım yazım) { return yazım != Yazım::Yazıldı; };
        const int sıraNo = static_cast<int>(std::count_if(yazımlar.begin(), önceki, kalan)) + 1;
        const AnılanKayıt& kayıt = *silinmiş->kayıt;
        silinmişMesajı = SilinmişKayıtMesajı(sıraNo, liste.cellText(silinmiş->satır, kayıt.adSütunu), kayıt.tür.ad);
    }
    // Only what was stored leaves the list: a line whose rows failed, or that takes more than its
    // warehouse holds by now, stays for another try.
    for (int satır = satırSayısı - 1; satır >= 0; --satır)
        if (yazımlar[static_cast<size_t>(satır)] == Yazım::Yazıldı) liste.removeRow(satır);
    KişileriDüzelt(kişiler);
    // The figure beside the choice still made follows: the committed rows now count, the lines
    // left pending still count against them.
    if (liste.rowCount() == 0) ListeyiTemizleDüğmesi_Click();
    else {
        ToplamıGöster();
        MevcutStokGöster();
    }
    if (silinmiş) MesajGöster(silinmişMesajı, controls::Icon::Information);
    if (std::find(yazımlar.begin(), yazımlar.end(), Yazım::Sığmadı) != yazımlar.end())
        MesajGöster(parametreler_.Stok.mesaj, controls::Icon::Information);
}

// The first record, in the order of the lines from the given one, that a line names and the file
// no longer holds. The file's relations would refuse a deleted product or warehouse only with the
// layer's own error, and none covers the firms: a transfer keeps warehouse numbers in the firm
// fields.
std::optional<YapılacakListeDüzeni::SilinmişKayıt> YapılacakListeDüzeni::SilinmişKayıtBul(int ilkSatır) const
{
    const controls::ListView& liste = *roller_.liste;
    for (int satır = ilkSatır; satır < liste.rowCount(); ++satır)
        for (const AnılanKayıt& kayıt : parametreler_.AnılanKayıtlar)
            if (!KayıtVar(kayıt.tür.tablo, kayıt.tür.anahtarAlanı, liste.cellText(satır, kayıt.anahtarSütunu)))
                return SilinmişKayıt{satır, &kayıt};
    return std::nullopt;
}

// Persons are never deleted by the program, but a row removed by another tool would leave the
// lines and the box with a number that no person has: such a line takes the person of the name
// the box shows for it, stored where none stands.
YapılacakListeDüzeni::KişiEşlemesi YapılacakListeDüzeni::KayıtsızKişileriBul(int ilkSatır) const
{
    const controls::ListView& liste = *roller_.liste;
    const controls::ComboBox& kutu = *roller_.kişi;
    KişiEşlemesi kişiler;
    for (int satır = ilkSatır; satır < liste.rowCount(); ++satır) {
        const QString no = liste.cellText(satır, parametreler_.KişiSütunu);
        const std::int32_t kişiNo = no.toInt();
        if (kişiler.contains(kişiNo) ||
            KayıtVar(KişiKaydı().tablo, KişiKaydı().anahtarAlanı, no))
            continue;
        for (int i = 0; i < kutu.count(); ++i)
            if (kutu.itemData(i) == kişiNo) {
                kişiler[kişiNo] = KişiyiBulYaDaEkle(kutu.text(i)).no;
                break;
            }
    }
    return kişiler;
}

// The lines left pending and the box take the person numbers that a commit found anew.
void YapılacakListeDüzeni::KişileriDüzelt(const KişiEşlemesi& kişiler)
{
    if (kişiler.empty()) return;
    controls::ListView& liste = *roller_.liste;
    for (int satır = 0; satır < liste.rowCount(); ++satır) {
        const auto yeni = kişiler.find(liste.cellText(satır, parametreler_.KişiSütunu).toInt());
        if (yeni != kişiler.end()) liste.setCellText(satır, parametreler_.KişiSütunu, QString::number(yeni->second));
    }
    controls::ComboBox& kutu = *roller_.kişi;
    for (int i = 0; i < kutu.count(); ++i) {
        const auto yeni = kişiler.find(kutu.itemData(i));
        if (yeni != kişiler.end()) kutu.setItemData(i, yeni->second);
    }
}

// The rows of one line, stored whole or not at all (a savepoint within the commit's transaction),
// the second row of a pair (a transfer's entry and exit) taking the key the database gave the
// first. A line that takes stock out is checked against what its warehouse holds in the database
// at this moment, the lines written before it included, so that neither those nor another
// program's exits since the add can take the warehouse below nought.
YapılacakListeDüzeni::Yazım YapılacakListeDüzeni::SatırınKayıtlarınıYaz(int satır, const KişiEşlemesi& kişiler)
{
    const controls::ListView& liste = *roller_.liste;
    const StokDenetimi& stok = parametreler_.Stok;
    jet::Connection& veritabanı = AçıkVeritabanı();
    jet::Transaction birlikte(veritabanı);
    if (stok.ürünSütunu > 0 &&
        !DepoStoğuYeter(liste.cellText(satır, stok.ürünSütunu).toLongLong(), liste.cellText(satır, stok.depoSütunu).toLongLong(),
                        -Yüzdelik(liste.cellText(satır, parametreler_.MiktarSütunu))))
        return Yazım::Sığmadı;
    const auto hücre = [&](int sütun) {
        if (sütun == parametreler_.KişiSütunu) {
            const auto yeni = kişiler.find(liste.cellText(satır, sütun).toInt());
            if (yeni != kişiler.end()) return QString::number(yeni->second);
        }
        return liste.cellText(satır, sütun);
    };
    qint64 öncekiKayıt = 0;
    for (const KayıtTanımı& tanım : parametreler_.KayıtYazımı) {
        jet::Recordset kayıt = veritabanı.openRecordset(QStringLiteral("SELECT * FROM ") + tanım.tablo);
        kayıt.addNew();
        for (const AlanYazımı& alan : tanım.alanlar)
            kayıt.setField(alan.alan, alan.sütun > 0 ? jet::Value(hücre(alan.sütun)) : jet::Value(alan.sabit));
        if (!tanım.öncekiKayıtAlanı.isEmpty()) kayıt.setField(tanım.öncekiKayıtAlanı, jet::Value(öncekiKayıt));
        kayıt.update();
        öncekiKayıt = veritabanı.lastInsertedKey();
        kayıt.close();
    }
    birlikte.commit();
    return Yazım::Yazıldı;
}

// --- Spreadsheet export ---------------------------------------------------------------------------

void YapılacakListeDüzeni::ListeyiExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*roller_.liste, parametreler_.Aktarma.işKodu, this);
}

void YapılacakListeDüzeni::MSExceleAktar()
{
    ExcelListeDüzeni(ExcelDüzeni(), *roller_.liste);
}

ExcelDüzeniDeğerleri YapılacakListeDüzeni::ExcelDüzeni() const
{
    ExcelDüzeniDeğerleri düzen = parametreler_.Aktarma;
    ExcelSütunları(parametreler_.SütunTanımları, düzen);
    return düzen;
}

// --- Close ----------------------------------------------------------------------------------------

void YapılacakListeDüzeni::KapatDüğmesi_Click()
{
    close();
}

void YapılacakListeDüzeni::closeEvent(QCloseEvent* olay)
{
    if (roller_.liste->rowCount() > 0 &&
        MesajGöster(parametreler_.KapanışSorusu, controls::Icon::Question, controls::Buttons::YesNo, controls::Answer::Yes) ==
            controls::Answer::No) {
        olay->ignore();
        return;
    }
    SütunDüzeniniKaydet(*roller_.liste, parametreler_.DüzenBölümü);
    Pencere::closeEvent(olay);
}

// --- State ----------------------------------------------------------------------------------------

void YapılacakListeDüzeni::ListeDurumu(bool dolu)
{
    Çerçeve[1]->setEnabled(dolu);
    for (QPushButton* düğme : roller_.listeDüğmeleri) düğme->setEnabled(dolu);
    if (!dolu) {
        ToplamAğırlık = 0;
        ToplamAğırlıkKutusu->clear();
    }
}

void YapılacakListeDüzeni::ToplamıGöster()
{
    const controls::ListView& liste = *roller_.liste;
    regional::Total toplam;
    for (int satır = 0; satır < liste.rowCount(); ++satır) toplam.add(liste.cellText(satır, parametreler_.AğırlıkSütunu));
    ToplamAğırlık = toplam.value();
    ToplamAğırlıkKutusu->setText(toplam.text());
}

// --- Layout ---------------------------------------------------------------------------------------

void YapılacakListeDüzeni::SeçimSütununuYerleştir(int sütun, controls::ListBox* liste, QLineEdit* bulKutusu,
                                                  QWidget* seçenekAltlığı, const std::vector<QRadioButton*>& seçenekler)
{
    using controls::placeInTwips;
    QWidget* altlık = Altlık[0];
    QLabel* etiket = Etiket[2 * sütun];
    QLabel* bulEtiketi = Etiket[2 * sütun + 1];
    const int sol = kSütunSolu + sütun * kSütunAdımı;
    for (QWidget* denetim : std::initializer_list<QWidget*>{etiket, liste, bulEtiketi, bulKutusu}) denetim->setParent(altlık);
    etiket->setBuddy(liste);
    EtiketYerleştir(etiket, sol, 30);
    placeInTwips(liste, sol, 315, kSütunGenişliği, seçenekAltlığı ? 2490 : 3150);
    if (seçenekAltlığı) {
        seçenekAltlığı->setParent(altlık);
        placeInTwips(seçenekAltlığı, sol, 2895, kSütunGenişliği, 570);
        int üst = 0;
        for (QRadioButton* seçenek : seçenekler) {
            seçenek->setParent(seçenekAltlığı);
            placeInTwips(seçenek, 15, üst, kSütunGenişliği - 30, 285);
            üst += 285;
        }
    }
    bulEtiketi->setBuddy(bulKutusu);
    EtiketYerleştir(bulEtiketi, sol, kAltSatır + kEtiketKayması);
    placeInTwips(bulKutusu, sol + 960, kAltSatır, kSütunGenişliği - 960, kKutuYüksekliği);
}

void YapılacakListeDüzeni::KutuSütununuYerleştir(const std::vector<QWidget*>& kutular)
{
    int üst = 30;
    int etiket = 6;
    for (QWidget* kutu : kutular) {
        Etiket[etiket]->setParent(Altlık[0]);
        kutu->setParent(Altlık[0]);
        Etiket[etiket]->setBuddy(kutu);
        EtiketYerleştir(Etiket[etiket], kKutuEtiketiSolu, üst + kEtiketKayması);
        controls::placeInTwips(kutu, kKutuSolu, üst, kKutuGenişliği, kKutuYüksekliği);
        üst += 420;
        ++etiket;
    }
    ListeyeEkleDüğmesi->setParent(Altlık[0]);
    controls::placeInTwips(ListeyeEkleDüğmesi, kKutuEtiketiSolu, kAltSatır, kKutuSolu + kKutuGenişliği - kKutuEtiketiSolu,
                           kKutuYüksekliği);
}

void YapılacakListeDüzeni::PencereyiDüzenle(const QString& listeÇerçevesi, const std::vector<int>& düğmeGenişlikleri)
{
    using controls::placeInTwips;
    Çerçeve[0]->setTitle(QStringLiteral("Ürün Seçme "));
    placeInTwips(Çerçeve[0], 90, 90, 11730, 4365);
    Altlık[0]->setParent(Çerçeve[0]);
    placeInTwips(Altlık[0], 105, 345, 11520, 3915);
    SeçimSütununuYerleştir(1, ÜrünListesi, ÜrünBulKutusu, Altlık[1], {(*ÜrünKoduAdıSeçeneği)[0], (*ÜrünKoduAdıSeçeneği)[1]});

    Çerçeve[1]->setTitle(listeÇerçevesi);
    placeInTwips(Çerçeve[1], 90, 4545, 11730, 3480);
    roller_.liste->setParent(Çerçeve[1]);
    placeInTwips(roller_.liste, 105, 345, 11520, 2610);
    QWidget* toplamAltlığı = Altlık[Altlık.count() - 1];
    toplamAltlığı->setParent(Çerçeve[1]);
    placeInTwips(toplamAltlığı, 105, 3045, 11520, kKutuYüksekliği);
    Etiket[12]->setParent(toplamAltlığı);
    ToplamAğırlıkKutusu->setParent(toplamAltlığı);
    SağaDayalıEtiketYerleştir(Etiket[12], 9630, kEtiketKayması);
    placeInTwips(ToplamAğırlıkKutusu, 9720, 0, 1800, kKutuYüksekliği);

    std::vector<QPushButton*> düğmeler = roller_.listeDüğmeleri;
    düğmeler.push_back(KapatDüğmesi);
    int sol = 90;
    for (size_t i = 0; i < düğmeler.size(); ++i) {
        placeInTwips(düğmeler[i], sol, 8115, düğmeGenişlikleri[i], 315);
        sol += düğmeGenişlikleri[i] + 90;
    }

    // Chosen once every pair stands in its own panel, where it is a choice of its own: by names.
    (*ÜrünKoduAdıSeçeneği)[0]->setChecked(true);
    for (int i = 0; i < DepoKoduAdıSeçeneği->count(); i += 2) (*DepoKoduAdıSeçeneği)[i]->setChecked(true);
}
