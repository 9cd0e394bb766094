/*
 * Gives list windows their common working: filling rows from a query with progress and totals,
 * sorting by a click on a column heading, keeping column places and widths between openings, and
 * passing the rows on to export and print. A window describes itself once in a definition, whose
 * column table drives reading, sorting, summing and both outputs. It must hand over its list
 * control before loading or closing, since nearly everything here works through that pointer. The
 * sort state is global and shared by the windows, while the column layout is stored under each
 * window's own section.
 */
#include "app/lists/ListePenceresiDuzeni.h"

#include "app/lists/DonemSecimi.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

// One sort state for the whole program: a heading click in one window starts from the column and
// direction that the last click left, in whichever window it was.
std::int32_t SıralamaSütunu = 0;
std::int32_t SıralamaYönü = 0;
std::uint8_t SayısalSıralama = 0;

namespace {

controls::SortDirection yön()
{
    // Only 1 means descending; 0 and other values count as ascending, so the arrow always has a
    // direction to show.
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
    // Stored places count from 1 and the check from 0, so the valid range for five columns is 1 to
    // 5. A refused place becomes empty, which leaves the column without a stored place.
    if (konum && !DenetimliAdım([&] { sys::checkedIndex(*konum - 1, liste.columnCount()); })) konum.reset();
    return konum;
}

// 2500 rows reach the list in three goes: two full batches while reading and the last 500 after
// the loop.
constexpr qsizetype kSatırDemeti = 1000;

// The bar of the progress window, moved only where its shown value changes: a list of a hundred
// thousand rows repaints it a few hundred times, not once per row.
void ilerlemeDeğeri(std::int32_t değer)
{
    // The window may not be open, and then there is no bar to move.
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
    // Text columns do not come through here; SütunBaşlığıSıralaması sorts them itself, so 0 can
    // stand for dates.
    const auto tür = SayısalSıralama != 0 ? controls::SortKind::Number : controls::SortKind::Date;
    HatasızAdım([&] { liste.sortRows(SıralamaSütunu + 1, tür, yön()); });
}

void SütunDüzeniniYükle(controls::ListView& liste, const QString& bölüm)
{
    // Positions are applied together, in ascending order of the stored position: moving the
    // columns one by one in creation order would scramble orders such as 4, 3, 1, 2.
    std::vector<std::optional<int>> konumlar;
    for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) {
        // Each column adds an entry, an empty one too, so that entry 0 keeps standing for column
        // 1, entry 1 for column 2 and so on.
        konumlar.push_back(saklıKonum(bölüm, sütun, liste));
        // A width does not depend on the order of the columns, so it can be set at once, while the
        // places wait until all are known.
        if (const auto genişlik = saklıDeğer(bölüm, SütunGenişliğiAnahtarı(sütun), liste.columnWidthTwips(sütun)))
            liste.setColumnWidthTwips(sütun, *genişlik);
    }
    liste.restoreColumnPositions(konumlar);
}

void SütunDüzeniniKaydet(const controls::ListView& liste, const QString& bölüm)
{
    // The key goes by the column's creation number and the value is where the user left it, so a
    // column dragged elsewhere is still found under its own key.
    for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) {
        HatasızAdım([&] { AyarYaz(bölüm, SütunKonumuAnahtarı(sütun), QString::number(liste.columnPosition(sütun))); });
        HatasızAdım(
            [&] { AyarYaz(bölüm, SütunGenişliğiAnahtarı(sütun), QString::number(liste.columnWidthTwips(sütun))); });
    }
}

void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, SütunTürü tür)
{
    const controls::SortState durum = controls::afterHeaderClick({SıralamaSütunu, yön()}, sütun);
    // The new state is stored before any sorting, because ListeyiSırala and SütunaSimgeKoy take
    // column and direction from these globals.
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
        // The shared flag tells only numbers from dates, so text is sorted directly and the flag
        // keeps its earlier value.
        HatasızAdım([&] { liste.sortRows(sütun, controls::SortKind::Text, durum.direction); });
        break;
    }
    SütunaSimgeKoy(liste, sütun);
}

void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, const SütunTablosu& sütunlar)
{
    // Columns count from 1 and table entries from 0. With six entries, columns 1 to 6 use entries
    // 0 to 5, and a click on column 7 sorts as text instead of reading past the end.
    const bool tabloda = sütun >= 1 && sütun <= static_cast<int>(sütunlar.size());
    SütunBaşlığıSıralaması(liste, sütun, tabloda ? sütunlar[static_cast<size_t>(sütun - 1)].tür : SütunTürü::Metin);
}

// --- Building a list ------------------------------------------------------------------------------

ListeKaynağı ListeKaynağı::Sorgu(QString sorgu, jet::Recordset& kayıtKümesi)
{
    // Holds the address of the caller's recordset, which therefore has to outlive the source.
    return {{std::move(sorgu)}, &kayıtKümesi};
}

ListeKaynağı ListeKaynağı::KayıtlıSorgu(QString ad, std::vector<jet::Value> parametreler, jet::Recordset& kayıtKümesi)
{
    // The second value marks the text as the name of a stored query; ListeOluşturmaDüzeni hands
    // the parameters over by position, so their order must be that of the query.
    return {{std::move(ad), true, std::move(parametreler)}, &kayıtKümesi};
}

// --- The list window ------------------------------------------------------------------------------

ListePenceresiDüzeni::ListePenceresiDüzeni(ListePenceresiTanımı tanım)
    : Etiket(tanım.etiketSayısı, this),
      KapatDüğmesi(new QPushButton(QStringLiteral("Kapat (Esc)"), this)),
      tanım_(std::move(tanım))
{
    controls::WindowKeys::of(this)->setCancelButton(KapatDüğmesi);
    connect(KapatDüğmesi, &QPushButton::clicked, this, [this] { KapatDüğmesi_Click(); });
    // An export job of 0 means a window that neither exports nor prints: its two buttons are not
    // made, and DüğmeleriYerleştir tests for that.
    if (tanım_.aktarmaİşi == 0) return;
    MSExceleAktarDüğmesi = new QPushButton(QStringLiteral("MS E&xcel'e Aktar"), this);
    YazdırDüğmesi = new QPushButton(QStringLiteral("&Yazdır..."), this);
    for (QPushButton* düğme : {MSExceleAktarDüğmesi, YazdırDüğmesi}) düğme->setAutoDefault(false);
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
}

void ListePenceresiDüzeni::DüğmeleriYerleştir(int üst, int kapatSol)
{
    using controls::placeInTwips;
    if (MSExceleAktarDüğmesi) placeInTwips(MSExceleAktarDüğmesi, 270, üst, 1815, 375);
    if (YazdırDüğmesi) placeInTwips(YazdırDüğmesi, 2205, üst, 1515, 375);
    placeInTwips(KapatDüğmesi, kapatSol, üst, 1515, 375);
}

void ListePenceresiDüzeni::ÖlçütÇerçevesiniYerleştir(QGroupBox* çerçeve, QWidget* altlık, controls::ComboBox* seçKutusu,
                                                   QCheckBox* tümüOnayı, DönemSeçimi& dönem, QPushButton* listeleDüğmesi)
{
    çerçeve->setTitle(QStringLiteral("Listeleme Ölçütleri  "));
    Etiket[SeçimEtiketi]->setBuddy(seçKutusu);
    tümüOnayı->setCursor(Qt::PointingHandCursor);

    using controls::placeInTwips;
    // The controls were made as children of the window and move into the panel, so the places
    // below count from the panel's corner. The period block is 5565 wide from 3240 and ends at
    // 8805, clear of the list button at 9600.
    ÇerçeveYerleştir(çerçeve, altlık, 270, 270, 11355, 1395, 1080);
    for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[SeçimEtiketi], seçKutusu, tümüOnayı, listeleDüğmesi})
        denetim->setParent(altlık);
    EtiketYerleştir(Etiket[SeçimEtiketi], 0, 0);
    placeInTwips(seçKutusu, 0, 240, 2895, 315);
    placeInTwips(tümüOnayı, 0, 600, 2895, 255);
    dönem.Yerleştir(altlık, 3240, 0);
    placeInTwips(listeleDüğmesi, 9600, 240, 1515, 375);

    // The order includes the list, so ListeyiVer has to run before this method.
    SekmeSırası({seçKutusu, tümüOnayı, dönem.DönemSeçKutusu, dönem.TümTarihleriGösterOnayı, dönem.BaşlangıçTarihiKutusu,
                 dönem.BitişTarihiKutusu, listeleDüğmesi, liste_, MSExceleAktarDüğmesi, YazdırDüğmesi, KapatDüğmesi});
}

void ListePenceresiDüzeni::MSExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*liste_, tanım_.aktarmaİşi, this);
}

void ListePenceresiDüzeni::MSExceleAktar()
{
    ExcelListeDüzeni(ExcelDüzeni(), *liste_);
}

ExcelDüzeniDeğerleri ListePenceresiDüzeni::ExcelDüzeni() const
{
    ExcelDüzeniDeğerleri düzen = AktarmaDüzeni();
    // Set after the window has filled in its own values, so the job number from the definition is
    // the one that counts.
    düzen.işKodu = tanım_.aktarmaİşi;
    ExcelSütunları(tanım_.sütunlar, düzen);
    return düzen;
}

RaporDüzeni ListePenceresiDüzeni::RaporDüzeniAl() const
{
    RaporDüzeni düzen = YazdırmaDüzeni();
    // The columns come from the same table that fills the list, which keeps the printed columns in
    // step with those on screen.
    RaporSütunları(tanım_.sütunlar, düzen);
    return düzen;
}

void ListePenceresiDüzeni::YazdırDüğmesi_Click()
{
    RaporYazdırma(RaporDüzeniAl(), *liste_, *YazdırDüğmesi);
}

void ListePenceresiDüzeni::ListeİşiniÇalıştır()
{
    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(tanım_.listeİşi, this); });
}

void ListePenceresiDüzeni::ListeyiBoşalt()
{
    liste_->clear();
    // A negative label number means that the window shows no count; SayıEtiketiniYaz keeps to the
    // same rule.
    if (tanım_.sayıEtiketi >= 0) Etiket[tanım_.sayıEtiketi]->clear();
}

void ListePenceresiDüzeni::ListeyiVer(controls::ListView* liste, QLabel* listeEtiketi, QLineEdit* toplamKutusu)
{
    // Has to run before Form_Load and before the window can close, as both use the list without
    // testing the pointer.
    liste_ = liste;
    toplamKutusu_ = toplamKutusu;
    // "Kapat (Esc)" is made before the window's own controls and so would stand first in the tab
    // order and take the focus when the window opens; it goes behind the list until the window
    // gives its own order, which ends with it.
    QWidget::setTabOrder(liste, KapatDüğmesi);
    if (listeEtiketi) GirişKutusuKuralları(liste, listeEtiketi, Kural::L);
    connect(liste, &controls::ListView::columnClicked, this, [this](int sütun) { SütunBaşlığınaTıklandı(sütun); });
}

void ListePenceresiDüzeni::Form_Load()
{
    // The columns must exist first, since restoring the layout goes through the columns the list
    // has at that moment.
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
    // Closing by the button also ends up here through close(), so the layout is saved in one
    // place. It is read from the list before the base class handles the event.
    SütunDüzeniniKaydet(*liste_, tanım_.bölüm);
    Pencere::closeEvent(olay);
}

void ListePenceresiDüzeni::ListeyiOluştur(ListeSorgusu sorgu, jet::Recordset& kayıtKümesi, bool listeyiBoşalt)
{
    std::vector<SütunToplamı> toplamlar;
    // Each summed column writes to the window's total box, which is used untested at the end, so a
    // window without such a box must have no summed column in its table.
    for (const int sütun : ToplananSütunlar(tanım_.sütunlar)) toplamlar.push_back({sütun, toplamKutusu_});
    ListeOluşturmaDüzeni({.kaynak = {std::move(sorgu), &kayıtKümesi},
                          .hücreler = HücreOkuyucuları(tanım_.sütunlar),
                          .toplamlar = std::move(toplamlar),
                          .listeyiBoşalt = listeyiBoşalt});
}

void ListePenceresiDüzeni::SayıEtiketiniYaz()
{
    if (tanım_.sayıEtiketi < 0) return;
    // Counts the rows in the list itself, so the text is right only once the last batch has been
    // added.
    Etiket[tanım_.sayıEtiketi]->setText(QStringLiteral("(Toplam: ") + QString::number(liste_->rowCount()) +
                                        QStringLiteral(")"));
}

void ListePenceresiDüzeni::ListeOluşturmaDüzeni(const ListeOluşturma& oluşturma)
{
    // The work goes in fixed stages: open the source, size the progress bar, empty the list, read
    // the rows, close, then write totals and count. The stages are guarded separately, so that the
    // closing ones do not hang on the reading loop reaching its end.
    const ListeSorgusu& kaynak = oluşturma.kaynak.sorgu;
    jet::Recordset& kayıtlar = *oluşturma.kaynak.kayıtKümesi;
    controls::ListView& liste = *liste_;
    // Totals of the shown texts in hundredths: right to the last shown digit whatever binary
    // fractions would make of them.
    std::vector<regional::Total> toplamlar(oluşturma.toplamlar.size());

    DenetimliAdım([&] {
        // The same text field holds either an SQL statement, opened directly, or the name of a
        // stored query, which needs its parameters set before it is opened.
        if (!kaynak.kayıtlı) {
            kayıtlar = AçıkVeritabanı().openRecordset(kaynak.metin, jet::RecordsetType::Snapshot);
            return;
        }
        jet::QueryDef sorgu = AçıkVeritabanı().queryDef(kaynak.metin);
        for (size_t konum = 0; konum < kaynak.parametreler.size(); ++konum)
            sorgu.setParameter(static_cast<int>(konum), kaynak.parametreler[konum]);
        kayıtlar = sorgu.openRecordset(jet::RecordsetType::Snapshot);
    });
    DenetimliAdım([&] {
        // Both ends at once means no rows; moving to the last row would then fail, and the bar
        // needs no maximum.
        if (kayıtlar.bof() && kayıtlar.eof()) return;
        // A Jet recordset knows its full count only after its last row was visited, so it goes to
        // the end for the bar's maximum and back to the start for the reading loop.
        kayıtlar.moveLast();
        İlerlemeEnÇok(kayıtlar.recordCount());
        kayıtlar.moveFirst();
    });
    // When emptying is not asked for, the new rows are added to those already shown, and the count
    // label then covers both.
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
            // Summed columns count from 1 and cells from 0. value() gives an empty text for a
            // column beyond the row, where plain indexing would be out of range.
            for (size_t i = 0; i < toplamlar.size(); ++i)
                toplamlar[i].add(hücreler.value(oluşturma.toplamlar[i].sütun - 1));
            bekleyenler << hücreler;
            // Equality is enough as a test, because rows are added one at a time and the batch is
            // emptied as soon as it is full.
            if (bekleyenler.size() == kSatırDemeti) bekleyenleriEkle();
            kayıtlar.moveNext();
        }
    });
    // The rows read before a failure are listed all the same.
    bekleyenleriEkle();
    DenetimliAdım([&] { kayıtlar.close(); });

    // Written once after reading, so the box does not change with each row; with no rows read it
    // shows the text of an untouched total.
    for (size_t i = 0; i < toplamlar.size(); ++i)
        oluşturma.toplamlar[i].kutu->setText(toplamlar[i].text());
    SayıEtiketiniYaz();
    // Comes last, so the progress window stays up until the rows, totals and count are in place.
    İlerlemeFormunuKaldır();
}
