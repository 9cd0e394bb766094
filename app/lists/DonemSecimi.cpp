/*
 * Works out the first and last date of a list, from a preset, from two date pickers or from the
 * dates stored in tables. Choosing a preset writes its dates into the pickers, and the period step
 * later reads them back from there, so the pickers hold the chosen period. Ticking all dates
 * bypasses them: the range then comes from the smallest and largest values in the tables the
 * caller names. The load method sets the starting state and belongs before the first use of the
 * step.
 */
#include "app/lists/DonemSecimi.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/system/Clock.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QLabel>
#include <optional>

const std::vector<TarihAlanı> HareketTarihleri = {
    {QStringLiteral("GirisIslemleriTablosu"), QStringLiteral("IslemTarihi")},
    {QStringLiteral("CikisIslemleriTablosu"), QStringLiteral("IslemTarihi")},
};
const std::vector<TarihAlanı> İadeTarihleri = {{QStringLiteral("IadeBilgileriTablosu"), QStringLiteral("IadeTarihi")}};

namespace {

// One end of the all-dates range: the value of the aggregate over one table, nothing when the
// table has no rows or the read failed.
std::optional<QDate> uçTarih(const QString& işlev, const QString& ad, const TarihAlanı& tablo)
{
    // Stays empty unless the step below runs through to its last line, which is how a failed read
    // comes out as no date.
    std::optional<QDate> tarih;
    DenetimliAdım([&] {
        // For the smallest entry date this builds SELECT Min(IslemTarihi) AS EnKucukTarih FROM
        // GirisIslemleriTablosu.
        jet::Recordset kayıt = AçıkVeritabanı().openRecordset(QStringLiteral("SELECT %1(%2) AS %3 ").arg(işlev, tablo.alan, ad) +
                                                              QStringLiteral("FROM ") + tablo.tablo);
        // Taken out before the recordset is closed, because the field can be read only while it is
        // open.
        const jet::Value değer = kayıt.field(ad);
        kayıt.close();
        // An aggregate over a table without rows still returns one row, and its value is Null;
        // that case must not become a date.
        if (!değer.isNull() && değer.toDate().isValid()) tarih = değer.toDate();
    });
    return tarih;
}

}  // namespace

QDate TarihOluştur(int yıl, int ay, int gün)
{
    // Counts months from year 0 so that a month out of range carries by itself: month 13 of 2024
    // gives 24288 + 12 = 24300, which is 2025 with remainder 0, so January 2025.
    const int aylar = yıl * 12 + (ay - 1);
    // Integer division in C++ cuts towards zero, so negative counts are shifted by 11 to round
    // down: -1 gives -12 / 12 = -1, and the remainder 11 makes it December of the year before.
    const int taşınanYıl = aylar >= 0 ? aylar / 12 : (aylar - 11) / 12;
    // Starts from the 1st, which each month has, and adds the days, so day 0 or day 32 runs into
    // the neighbouring month instead of giving an invalid date.
    return QDate(taşınanYıl, aylar - taşınanYıl * 12 + 1, 1).addDays(gün - 1);
}

TarihAralığı DönemTarihleriniHesapla(DönemÖğesi öğe, const QDate& bugün)
{
    const int y = bugün.year(), m = bugün.month(), d = bugün.day();
    const int w = bugün.dayOfWeek() - 1;  // Monday 0 to Sunday 6
    switch (öğe) {
    // The Monday may lie in the month or year before, and TarihOluştur carries it: on Wednesday 1
    // January 2025 w is 2, so day -1 gives 30 December 2024 and day 5 gives 5 January 2025.
    case DönemÖğesi::Haftalık: return {TarihOluştur(y, m, d - w), TarihOluştur(y, m, d - w + 6)};
    // The month's last day by the calendar: a year divisible by 4 but not by 400 at the turn of a
    // century (2100) has a February of 28 days.
    case DönemÖğesi::Aylık: return {TarihOluştur(y, m, 1), TarihOluştur(y, m, QDate(y, m, 1).daysInMonth())};
    case DönemÖğesi::Yıllık: return {TarihOluştur(y, 1, 1), TarihOluştur(y, 12, 31)};
    // Custom dates start out as today at both ends, for the user to edit in the pickers.
    case DönemÖğesi::Günlük:
    case DönemÖğesi::TarihBelirle: break;
    }
    return {bugün, bugün};
}

TarihAralığı TümTarihlerAralığı(const std::vector<TarihAlanı>& tablolar)
{
    TarihAralığı aralık;
    // An invalid end means that no table has given a date yet, so the first one found is taken as
    // it is. Without that test the smallest date would never be set, because an invalid QDate
    // compares as earlier than a valid one.
    for (const TarihAlanı& tablo : tablolar)
        if (const auto tarih = uçTarih(QStringLiteral("Min"), QStringLiteral("EnKucukTarih"), tablo);
            tarih && (!aralık.ilk.isValid() || *tarih < aralık.ilk))
            aralık.ilk = *tarih;
    for (const TarihAlanı& tablo : tablolar)
        if (const auto tarih = uçTarih(QStringLiteral("Max"), QStringLiteral("EnBuyukTarih"), tablo);
            tarih && (!aralık.son.isValid() || *tarih > aralık.son))
            aralık.son = *tarih;
    return aralık;
}

DönemSeçimi::DönemSeçimi(QWidget* pencere, QLabel* dönemEtiketi, QLabel* başlangıçEtiketi, QLabel* bitişEtiketi,
                         Öğeler öğeler)
    : QObject(pencere),
      DönemSeçKutusu(new controls::ComboBox(pencere)),
      TümTarihleriGösterOnayı(new QCheckBox(QStringLiteral("Tüm Tari&hleri Göster"), pencere)),
      BaşlangıçTarihiKutusu(new controls::DateBox(pencere)),
      BitişTarihiKutusu(new controls::DateBox(pencere)),
      dönemEtiketi_(dönemEtiketi),
      başlangıçEtiketi_(başlangıçEtiketi),
      bitişEtiketi_(bitişEtiketi),
      öğeler_(öğeler)
{
    // The daily item goes in front and moves the others down by one row; tarihBelirleSırası and
    // DönemSeçKutusu_Click allow for that shift.
    if (öğeler_ == Öğeler::Günlüklü) DönemSeçKutusu->addItem(QStringLiteral("GÜNLÜK LİSTE"));
    for (const char* öğe : {"HAFTALIK LİSTE", "AYLIK LİSTE", "YILLIK LİSTE", "TARİH BELİRLE"})
        DönemSeçKutusu->addItem(QString::fromUtf8(öğe));
    for (int i = 0; i < DönemSeçKutusu->count(); ++i) DönemSeçKutusu->setItemData(i, i);
    DönemSeçKutusu->setCurrentIndex(-1);
    TümTarihleriGösterOnayı->setCursor(Qt::PointingHandCursor);

    dönemEtiketi_->setText(QStringLiteral("Dö&nem Seç :"));
    başlangıçEtiketi_->setText(QStringLiteral("&Başlangıç Tarihi :"));
    bitişEtiketi_->setText(QStringLiteral("Bitiş T&arihi :"));
    dönemEtiketi_->setBuddy(DönemSeçKutusu);
    başlangıçEtiketi_->setBuddy(BaşlangıçTarihiKutusu);
    bitişEtiketi_->setBuddy(BitişTarihiKutusu);
    GirişKutusuKuralları(DönemSeçKutusu, dönemEtiketi_, Kural::L);
    GirişKutusuKuralları(BaşlangıçTarihiKutusu, başlangıçEtiketi_, Kural::L);
    GirişKutusuKuralları(BitişTarihiKutusu, bitişEtiketi_, Kural::L);

    // Connected last, so that filling the box and clearing its choice above cannot run the
    // handlers.
    connect(DönemSeçKutusu, &controls::ComboBox::clicked, this, [this] { DönemSeçKutusu_Click(); });
    connect(TümTarihleriGösterOnayı, &QCheckBox::toggled, this, [this] { TümTarihleriGösterOnayı_Click(); });
}

void DönemSeçimi::Yerleştir(QWidget* altlık, int sol, int üst)
{
    // Offsets are in twips from the given corner. The rightmost picker ends at 4110 + 1455 = 5565
    // and the check box at 600 + 255 = 855, which is the space a window has to leave free.
    const std::pair<QWidget*, QRect> yerler[] = {
        {DönemSeçKutusu, {sol, üst + 240, 2295, 315}},
        {TümTarihleriGösterOnayı, {sol, üst + 600, 2295, 255}},
        {BaşlangıçTarihiKutusu, {sol + 2475, üst + 240, 1455, 315}},
        {BitişTarihiKutusu, {sol + 4110, üst + 240, 1455, 315}},
    };
    for (const auto& [denetim, yer] : yerler) {
        denetim->setParent(altlık);
        controls::placeInTwips(denetim, yer.x(), yer.y(), yer.width(), yer.height());
    }
    const std::pair<QLabel*, int> etiketler[] = {
        {dönemEtiketi_, sol},
        {başlangıçEtiketi_, sol + 2475},
        {bitişEtiketi_, sol + 4110},
    };
    for (const auto& [etiket, etiketSol] : etiketler) {
        etiket->setParent(altlık);
        EtiketYerleştir(etiket, etiketSol, üst);
    }
}

void DönemSeçimi::Yükle()
{
    // The toggled signal comes only when the state changes, so a box that is already ticked does
    // not run its handler; the pickers are therefore disabled and set to today here in either
    // case.
    TümTarihleriGösterOnayı->setChecked(true);
    tarihKutularınıEtkinleştir(false);
    const QDate bugün = sys::clock().today();
    tarihleriGöster({bugün, bugün});
}

int DönemSeçimi::tarihBelirleSırası() const
{
    // With the daily item the rows are 0 daily, 1 weekly, 2 monthly, 3 yearly and 4 custom;
    // without it custom is row 3.
    return öğeler_ == Öğeler::Günlüklü ? 4 : 3;
}

void DönemSeçimi::tarihKutularınıEtkinleştir(bool etkin)
{
    for (QWidget* denetim : std::initializer_list<QWidget*>{başlangıçEtiketi_, bitişEtiketi_, BaşlangıçTarihiKutusu,
                                                           BitişTarihiKutusu})
        denetim->setEnabled(etkin);
}

void DönemSeçimi::tarihleriGöster(const TarihAralığı& aralık)
{
    BaşlangıçTarihiKutusu->setDate(aralık.ilk);
    BitişTarihiKutusu->setDate(aralık.son);
}

void DönemSeçimi::DönemSeçKutusu_Click()
{
    const int sıra = DönemSeçKutusu->listIndex();
    // Set before the early return below, so that clearing the choice (row -1) also drops the
    // custom state and locks the pickers.
    tarihBelirle_ = sıra == tarihBelirleSırası();
    tarihKutularınıEtkinleştir(tarihBelirle_);
    if (sıra < 0) return;
    // The cast relies on the enum having the same order as the box. Where the daily item is
    // absent, row 0 is weekly, which is value 1, hence the added one.
    const auto öğe = static_cast<DönemÖğesi>(öğeler_ == Öğeler::Günlüklü ? sıra : sıra + 1);
    tarihleriGöster(DönemTarihleriniHesapla(öğe, sys::clock().today()));
    // Works only after the pickers were enabled above, since a disabled control takes no focus.
    if (tarihBelirle_) BaşlangıçTarihiKutusu->setFocus();
}

void DönemSeçimi::TümTarihleriGösterOnayı_Click()
{
    // Runs for ticking and unticking alike. The old choice is dropped both times, so after
    // unticking the user has to choose a period again before DönemAdımı lets a list through.
    DönemSeçKutusu->setListIndex(-1);
    DönemSeçKutusu->setEnabled(!TümTarihleriGösterOnayı->isChecked());
    const QDate bugün = sys::clock().today();
    tarihleriGöster({bugün, bugün});
}

bool DönemSeçimi::DönemAdımı(QDate& IlkTarih, QDate& SonTarih, const std::vector<TarihAlanı>& tümTarihler)
{
    if (TümTarihleriGösterOnayı->isChecked()) {
        // An empty table list makes both ends invalid, and the two tests below then leave the
        // caller's dates untouched. Each end is tested by itself.
        const TarihAralığı aralık = TümTarihlerAralığı(tümTarihler);
        if (aralık.ilk.isValid()) IlkTarih = aralık.ilk;
        if (aralık.son.isValid()) SonTarih = aralık.son;
        return true;
    }
    if (DönemSeçKutusu->listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!"), controls::Icon::Information);
        DönemSeçKutusu->setFocus();
        return false;
    }
    // Only custom dates can be the wrong way round; the presets are computed with the start first.
    if (tarihBelirle_ && BaşlangıçTarihiKutusu->date() > BitişTarihiKutusu->date()) {
        MesajGöster(QStringLiteral("Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!"), controls::Icon::Information);
        // Raises the end to the start, so pressing the button again passes with a period of one
        // day.
        BitişTarihiKutusu->setDate(BaşlangıçTarihiKutusu->date());
        BitişTarihiKutusu->setFocus();
        return false;
    }
    IlkTarih = BaşlangıçTarihiKutusu->date();
    SonTarih = BitişTarihiKutusu->date();
    return true;
}

QString DönemSeçimi::DönemBaşlığıOluştur() const
{
    if (TümTarihleriGösterOnayı->isChecked()) return QStringLiteral("Tüm Tarihler");
    // Reads the pickers at the moment of the call, not the dates DönemAdımı handed out, so a
    // heading taken after the user edits them shows the edited dates.
    return regional::formatDate(BaşlangıçTarihiKutusu->date()) + QStringLiteral(" - ") +
           regional::formatDate(BitişTarihiKutusu->date());
}
