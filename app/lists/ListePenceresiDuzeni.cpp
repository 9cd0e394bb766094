#include "app/lists/ListePenceresiDuzeni.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

std::int32_t SıralamaSütunu = 0;
std::int32_t SıralamaYönü = 0;
std::uint8_t SayısalSıralama = 0;

namespace {

controls::SortDirection yön()
{
    return SıralamaYönü == 1 ? controls::SortDirection::Descending : controls::SortDirection::Ascending;
}

// A column's stored value, with the value it has now as the default; a value that is not a number
// is reported and leaves nothing.
std::optional<int> saklıDeğer(const QString& bölüm, const QString& anahtar, int şimdiki)
{
    std::optional<int> değer;
    DenetimliAdım([&] { değer = AyarSayıOku({bölüm, anahtar, QString::number(şimdiki)}); });
    return değer;
}

// A column's stored position, counted from 1; one outside the list's columns is reported as well
// and leaves nothing.
std::optional<int> saklıKonum(const QString& bölüm, int sütun, const controls::ListView& liste)
{
    std::optional<int> konum = saklıDeğer(bölüm, SütunKonumuAnahtarı(sütun), liste.columnPosition(sütun));
    if (konum && !DenetimliAdım([&] { sys::checkedIndex(*konum - 1, liste.columnCount()); })) konum.reset();
    return konum;
}

constexpr qsizetype kSatırDemeti = 1000;

jet::Value doluAlan(const jet::Recordset& kayıt, const QString& alan)
{
    jet::Value değer = kayıt.field(alan);
    if (değer.isNull()) throw sys::invalidUseOfNull();
    return değer;
}

// The bar of the progress window, moved only where its shown value changes: a list of a hundred
// thousand rows repaints it a few hundred times, not once per row.
void ilerlemeDeğeri(std::int32_t değer)
{
    İlerlemeGösterFormu* pencere = Formlar::Açık<İlerlemeGösterFormu>();
    if (pencere && pencere->İlerlemeÇubuğu->showsChange(değer)) pencere->İlerlemeÇubuğu->setValue(değer);
}

}  // namespace

void SütunaSimgeKoy(controls::ListView& liste, int sütun)
{
    HatasızAdım([&] { liste.showSortArrow(sütun, yön()); });
}

void ListeyiSırala(controls::ListView& liste)
{
    // Any direction but the two compares every row alike: the order stays.
    if (SıralamaYönü != 0 && SıralamaYönü != 1) return;
    const auto tür = SayısalSıralama != 0 ? controls::SortKind::Number : controls::SortKind::Date;
    HatasızAdım([&] { liste.sortRows(SıralamaSütunu + 1, tür, yön()); });
}

void SütunDüzeniniYükle(controls::ListView& liste, const QString& bölüm)
{
    // Positions are applied together, in ascending order of the stored position: moving the
    // columns one by one in creation order would scramble orders such as 4, 3, 1, 2.
    std::vector<std::optional<int>> konumlar;
    for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) {
        konumlar.push_back(saklıKonum(bölüm, sütun, liste));
        if (const auto genişlik = saklıDeğer(bölüm, SütunGenişliğiAnahtarı(sütun), liste.columnWidthTwips(sütun)))
            liste.setColumnWidthTwips(sütun, *genişlik);
    }
    liste.restoreColumnPositions(konumlar);
}

void SütunDüzeniniKaydet(const controls::ListView& liste, const QString& bölüm)
{
    for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) {
        HatasızAdım([&] { AyarYaz(bölüm, SütunKonumuAnahtarı(sütun), QString::number(liste.columnPosition(sütun))); });
        HatasızAdım(
            [&] { AyarYaz(bölüm, SütunGenişliğiAnahtarı(sütun), QString::number(liste.columnWidthTwips(sütun))); });
    }
}

void SütunlarıEkle(controls::ListView& liste, const SütunTablosu& sütunlar)
{
    for (const SütunTanımı& sütun : sütunlar) {
        const bool sağa = sütun.sağaDayalı || sütun.tür == SütunTürü::Sayı;
        const int yeni = liste.addColumn(sütun.başlık, sütun.genişlik, sağa ? Qt::AlignRight : Qt::AlignLeft);
        if (sütun.genişlik <= 1) liste.header()->setSectionResizeMode(yeni - 1, QHeaderView::Fixed);
    }
}

void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, SütunTürü tür)
{
    const controls::SortState durum = controls::afterHeaderClick({SıralamaSütunu, yön()}, sütun);
    SıralamaSütunu = durum.column;
    SıralamaYönü = static_cast<std::int32_t>(durum.direction);
    switch (tür) {
    case SütunTürü::Sayı:
        SayısalSıralama = 1;
        ListeyiSırala(liste);
        break;
    case SütunTürü::Tarih:
        SayısalSıralama = 0;
        ListeyiSırala(liste);
        break;
    case SütunTürü::Metin:
        HatasızAdım([&] { liste.sortRows(sütun, controls::SortKind::Text, durum.direction); });
        break;
    }
    SütunaSimgeKoy(liste, sütun);
}

void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, const SütunTablosu& sütunlar)
{
    const bool tabloda = sütun >= 1 && sütun <= static_cast<int>(sütunlar.size());
    SütunBaşlığıSıralaması(liste, sütun, tabloda ? sütunlar[static_cast<size_t>(sütun - 1)].tür : SütunTürü::Metin);
}

// --- Building a list ------------------------------------------------------------------------------

ListeKaynağı ListeKaynağı::Sorgu(QString sorgu, jet::Recordset& kayıtKümesi)
{
    return {std::move(sorgu), false, {}, &kayıtKümesi};
}

ListeKaynağı ListeKaynağı::KayıtlıSorgu(QString ad, std::vector<jet::Value> parametreler, jet::Recordset& kayıtKümesi)
{
    return {std::move(ad), true, std::move(parametreler), &kayıtKümesi};
}

HücreOkuyucu Alan(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) { return doluAlan(kayıt, alan).toText(); };
}

HücreOkuyucu Ad(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) { return kayıt.field(alan).toText(); };
}

HücreOkuyucu Tarih(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) {
        return regional::formatDate(doluAlan(kayıt, alan).toDate());
    };
}

HücreOkuyucu İkiOndalık(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) {
        return regional::formatNumber(doluAlan(kayıt, alan).toDouble());
    };
}

HücreOkuyucu Fark(int sütun, int eksilen)
{
    return [sütun, eksilen](const jet::Recordset&, const QStringList& öncekiler) {
        regional::Total fark;
        fark.add(öncekiler.value(sütun - 1));
        fark.add(öncekiler.value(eksilen - 1), -1);
        return fark.text();
    };
}

QStringList SatırOku(const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler)
{
    QStringList metinler;
    metinler.reserve(static_cast<qsizetype>(hücreler.size()));
    for (const HücreOkuyucu& hücre : hücreler) {
        QString metin;
        DenetimliAdım([&] { metin = hücre(kayıt, metinler); });
        metinler << metin;
    }
    return metinler;
}

QStringList SatırEkle(controls::ListView& liste, const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler)
{
    const QStringList metinler = SatırOku(kayıt, hücreler);
    liste.addRow(metinler);
    return metinler;
}

// --- The list window ------------------------------------------------------------------------------

ListePenceresiDüzeni::ListePenceresiDüzeni(ListePenceresiTanımı tanım)
    : Etiket(tanım.etiketSayısı, this),
      KapatDüğmesi(new QPushButton(QStringLiteral("Kapat (Esc)"), this)),
      tanım_(std::move(tanım))
{
    controls::WindowKeys::of(this)->setCancelButton(KapatDüğmesi);
    connect(KapatDüğmesi, &QPushButton::clicked, this, [this] { KapatDüğmesi_Click(); });
}

void ListePenceresiDüzeni::ListeyiVer(controls::ListView* liste, QLabel* listeEtiketi)
{
    liste_ = liste;
    // "Kapat (Esc)" is made before the window's own controls and so would stand first in the tab
    // order and take the focus when the window opens; it goes behind the list until the window
    // gives its own order, which ends with it.
    QWidget::setTabOrder(liste, KapatDüğmesi);
    if (listeEtiketi) GirişKutusuKuralları(liste, listeEtiketi, Kural::L);
    connect(liste, &controls::ListView::columnClicked, this, [this](int sütun) { SütunBaşlığınaTıklandı(sütun); });
}

void ListePenceresiDüzeni::Form_Load()
{
    SütunlarıEkle(*liste_, tanım_.sütunlar);
    SütunDüzeniniYükle(*liste_, tanım_.bölüm);
}

void ListePenceresiDüzeni::SütunBaşlığınaTıklandı(int sütun)
{
    SütunBaşlığıSıralaması(*liste_, sütun, tanım_.sütunlar);
}

void ListePenceresiDüzeni::KapatDüğmesi_Click()
{
    close();
}

void ListePenceresiDüzeni::closeEvent(QCloseEvent* olay)
{
    SütunDüzeniniKaydet(*liste_, tanım_.bölüm);
    Pencere::closeEvent(olay);
}

void ListePenceresiDüzeni::SayıEtiketiniYaz()
{
    if (tanım_.sayıEtiketi < 0) return;
    Etiket[tanım_.sayıEtiketi]->setText(QStringLiteral("(Toplam: ") + QString::number(liste_->rowCount()) +
                                        QStringLiteral(")"));
}

void ListePenceresiDüzeni::ListeOluşturmaDüzeni(const ListeOluşturma& oluşturma)
{
    const ListeKaynağı& kaynak = oluşturma.kaynak;
    jet::Recordset& kayıtlar = *kaynak.kayıtKümesi;
    controls::ListView& liste = *liste_;
    // Totals of the shown texts in hundredths: right to the last shown digit whatever binary
    // fractions would make of them.
    std::vector<regional::Total> toplamlar(oluşturma.toplamlar.size());

    DenetimliAdım([&] {
        if (!kaynak.kayıtlı) {
            kayıtlar = AçıkVeritabanı().openRecordset(kaynak.sorgu, jet::RecordsetType::Snapshot);
            return;
        }
        jet::QueryDef sorgu = AçıkVeritabanı().queryDef(kaynak.sorgu);
        for (size_t konum = 0; konum < kaynak.parametreler.size(); ++konum)
            sorgu.setParameter(static_cast<int>(konum), kaynak.parametreler[konum]);
        kayıtlar = sorgu.openRecordset(jet::RecordsetType::Snapshot);
    });
    DenetimliAdım([&] {
        if (kayıtlar.bof() && kayıtlar.eof()) return;
        kayıtlar.moveLast();
        İlerlemeEnÇok(kayıtlar.recordCount());
        kayıtlar.moveFirst();
    });
    if (oluşturma.listeyiBoşalt) DenetimliAdım([&] { liste.clear(); });

    // Rows go into the list a batch at a time: the view takes a long list in a few hundred steps,
    // not one per row.
    QList<QStringList> bekleyenler;
    const auto bekleyenleriEkle = [&] {
        liste.addRows(bekleyenler);
        bekleyenler.clear();
    };
    DenetimliAdım([&] {
        std::int32_t sıra = 0;
        while (!kayıtlar.eof()) {
            ++sıra;
            ilerlemeDeğeri(sıra);
            const QStringList hücreler = SatırOku(kayıtlar, oluşturma.hücreler);
            for (size_t i = 0; i < toplamlar.size(); ++i)
                toplamlar[i].add(hücreler.value(oluşturma.toplamlar[i].sütun - 1));
            bekleyenler << hücreler;
            if (bekleyenler.size() == kSatırDemeti) bekleyenleriEkle();
            kayıtlar.moveNext();
        }
    });
    // The rows read before a failure are listed all the same.
    bekleyenleriEkle();
    DenetimliAdım([&] { kayıtlar.close(); });

    for (size_t i = 0; i < toplamlar.size(); ++i)
        oluşturma.toplamlar[i].kutu->setText(toplamlar[i].text());
    SayıEtiketiniYaz();
    İlerlemeFormunuKaldır();
}
