#include "app/progress/IlerlemeGosterFormu.h"

#include "app/progress/IlerlemeIsleri.h"
#include "app/progress/IlerlemeSimgeleri.h"
#include "app/shared/TusSaklayici.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

std::int32_t İlerlemeGösterFormu::DepoNoBilgisi = 0;

namespace {

QRect twipsAlanı(int sol, int üst, int genişlik, int yükseklik)
{
    using controls::twipsToPixels;
    return QRect(twipsToPixels(sol), twipsToPixels(üst), twipsToPixels(genişlik), twipsToPixels(yükseklik));
}

struct Metinler {
    QString başlık;
    QString etiket;
};

Metinler işinMetinleri(const İlerlemeİşi& iş)
{
    if (iş.metinler == İşMetinleri::Listelerin)
        return {QStringLiteral("Listeler Yükleniyor"), QStringLiteral("Listeler yüklenirken lütfen bekleyiniz!")};
    switch (iş.tür) {
    case İşTürü::ListeYükleme:
        return {QStringLiteral("Liste Yükleniyor"), QStringLiteral("Liste yüklenirken lütfen bekleyiniz!")};
    case İşTürü::Aktarma:
        return {QStringLiteral("MS Excel'e Aktarılıyor..."), QStringLiteral("MS Excel'e aktarılırken lütfen, bekleyiniz!")};
    case İşTürü::ListeOluşturma:
        return {QStringLiteral("Liste Oluşturuluyor..."), QStringLiteral("Liste oluşturulurken lütfen, bekleyiniz!")};
    }
    return {};
}

// Element 0 (in the transfer window's target list 2) chosen: the list shows names.
bool adlarGösterilir(const controls::OptionArray* seçenek, int öğe)
{
    return Gerekli(seçenek).isSelected(öğe);
}

// Opens the loader's query into ListeKayıtKümesi; false when it failed and the user went on.
bool kayıtlarıAç(const QString& sorgu, jet::RecordsetType tür)
{
    return DenetimliAdım([&] { ListeKayıtKümesi = AçıkVeritabanı().openRecordset(sorgu, tür); });
}

// One list-box loading job: fills the window's list boxes as the job's description says, counting
// the rows it adds on the bar from 0.
class ListeYüklemeİşiniYapan {
public:
    ListeYüklemeİşiniYapan(İlerlemeHedefi& hedef, controls::ProgressBar& çubuk, const ListeYüklemesi& yükleme)
        : HedefForm(hedef), çubuk_(çubuk), yükleme_(yükleme)
    {
    }

    void yap()
    {
        using Ürünler = ListeYüklemesi::Ürünler;
        using Depolar = ListeYüklemesi::Depolar;
        const bool firmalar = yükleme_.firmalar.has_value();
        const bool depoListesi = yükleme_.depolar == Depolar::DepoListesine || yükleme_.depolar == Depolar::İkisine;
        const bool yeniDepoListesi = yükleme_.depolar == Depolar::YeniDepoListesine || yükleme_.depolar == Depolar::İkisine;
        const auto& sayılar = KayıtSayıları;
        std::int32_t enÇok = 0;
        if (firmalar) enÇok += sayılar[0];
        if (yükleme_.ürünler == Ürünler::Hepsi) enÇok += sayılar[1];
        if (yükleme_.depolar != Depolar::Yok) enÇok += sayılar[2];
        if (firmalar || yükleme_.ürünler == Ürünler::Hepsi || yükleme_.depolar != Depolar::Yok)
            DenetimliAdım([&] { çubuk_.setMaximum(enÇok); });
        if (yükleme_.önceBoşaltılır) {
            if (firmalar) boşalt(HedefForm.FirmaListesi);
            if (yükleme_.ürünler != Ürünler::Yok) boşalt(HedefForm.ÜrünListesi);
            if (depoListesi) boşalt(HedefForm.DepoListesi);
            if (yeniDepoListesi) boşalt(HedefForm.YeniDepoListesi);
        }
        if (firmalar) FirmaListesiYükle(FirmaKökü(*yükleme_.firmalar));
        if (yükleme_.ürünler == Ürünler::Hepsi) ÜrünListesiYükle(ürünAlanı());
        if (yükleme_.ürünler == Ürünler::Depodakiler) DepodakiÜrünleriYükle(ürünAlanı());
        if (depoListesi && yeniDepoListesi) DepoListesiYükle(depoAlanı(), {HedefForm.DepoListesi, HedefForm.YeniDepoListesi});
        else if (depoListesi) DepoListesiYükle(depoAlanı(), {HedefForm.DepoListesi});
        else if (yeniDepoListesi) DepoListesiYükle(depoAlanı(), {HedefForm.YeniDepoListesi});
    }

private:
    static void boşalt(controls::ListBox* liste)
    {
        DenetimliAdım([&] { Gerekli(liste).clear(); });
    }

    // The display fields, read only by the jobs that list products or warehouses: a window without
    // the other option array is no fault.
    QString ürünAlanı() const
    {
        return DenetimliKoşul([&] { return adlarGösterilir(HedefForm.ÜrünKoduAdıSeçeneği, 0); }) ? QStringLiteral("UrunAdi")
                                                                                               : QStringLiteral("UrunKodu");
    }
    QString depoAlanı() const
    {
        return DenetimliKoşul([&] { return adlarGösterilir(HedefForm.DepoKoduAdıSeçeneği, yükleme_.depoAdıSeçeneği); })
                   ? QStringLiteral("DepoAdi")
                   : QStringLiteral("DepoKodu");
    }

    // Each adds every row of its query to the target's list box, the display field as the text
    // and the row's key as the new item's item data, counting the rows on the bar.
    void FirmaListesiYükle(const QString& FirmaTürü)
    {
        if (!kayıtlarıAç(QStringLiteral("SELECT FirmaNo, FirmaAdi FROM ") + FirmaTürü + QStringLiteral("FirmaBilgileriTablosu ") +
                             QStringLiteral("ORDER BY FirmaAdi"),
                         jet::RecordsetType::ForwardOnly))
            return;
        KayıtlarıYükle(QStringLiteral("FirmaAdi"), QStringLiteral("FirmaNo"), {HedefForm.FirmaListesi});
    }

    void ÜrünListesiYükle(const QString& AlanAdı)
    {
        if (!kayıtlarıAç(QStringLiteral("SELECT UrunNo, UrunKodu, UrunAdi FROM ") + QStringLiteral("UrunBilgileriTablosu ") +
                             QStringLiteral("ORDER BY UrunAdi"),
                         jet::RecordsetType::ForwardOnly))
            return;
        KayıtlarıYükle(AlanAdı, QStringLiteral("UrunNo"), {HedefForm.ÜrünListesi});
    }

    // One pass fills every list named, counting each warehouse once.
    void DepoListesiYükle(const QString& AlanAdı, std::initializer_list<DoldurulanListe> listeler)
    {
        if (!kayıtlarıAç(QStringLiteral("SELECT DepoNo, DepoKodu, DepoAdi FROM ") + QStringLiteral("DepoBilgileriTablosu ") +
                             QStringLiteral("ORDER BY DepoAdi"),
                         jet::RecordsetType::ForwardOnly))
            return;
        KayıtlarıYükle(AlanAdı, QStringLiteral("DepoNo"), listeler);
    }

    void DepodakiÜrünleriYükle(const QString& AlanAdı)
    {
        if (!kayıtlarıAç(QStringLiteral("SELECT UrunBilgileriTablosu.UrunNo, ") + QStringLiteral("UrunBilgileriTablosu.UrunKodu, ") +
                             QStringLiteral("UrunBilgileriTablosu.UrunAdi ") +
                             QStringLiteral("FROM UrunBilgileriTablosu INNER JOIN GirisIslemleriTablosu ON "
                                            "UrunBilgileriTablosu.UrunNo = GirisIslemleriTablosu.UrunNo ") +
                             QStringLiteral("WHERE GirisIslemleriTablosu.DepoNo= ") +
                             QString::number(İlerlemeGösterFormu::DepoNoBilgisi) + QStringLiteral(" ") +
                             QStringLiteral("GROUP BY UrunBilgileriTablosu.UrunNo, ") + QStringLiteral("UrunBilgileriTablosu.UrunKodu, ") +
                             QStringLiteral("UrunBilgileriTablosu.UrunAdi ") + QStringLiteral("ORDER BY UrunBilgileriTablosu.UrunAdi"),
                         jet::RecordsetType::Snapshot))
            return;
        // No count of the dispatcher covers one warehouse: the rows are counted here.
        DenetimliAdım([&] {
            if (ListeKayıtKümesi.bof() && ListeKayıtKümesi.eof()) {
                çubuk_.setMaximum(1);
                return;
            }
            ListeKayıtKümesi.moveLast();
            çubuk_.setMaximum(ListeKayıtKümesi.recordCount());
            ListeKayıtKümesi.moveFirst();
        });
        KayıtlarıYükle(AlanAdı, QStringLiteral("UrunNo"), {HedefForm.ÜrünListesi});
    }

    // The loop of the loaders over ListeKayıtKümesi, just opened; closes it at its end.
    void KayıtlarıYükle(const QString& AlanAdı, const QString& anahtarAlanı, std::initializer_list<DoldurulanListe> listeler)
    {
        KayıtlarıListelereEkle(ListeKayıtKümesi, AlanAdı, anahtarAlanı, listeler, [this] {
            ++YüklenenKayıtSayısı;
            çubuk_.setValue(YüklenenKayıtSayısı);
        });
    }

    İlerlemeHedefi& HedefForm;
    controls::ProgressBar& çubuk_;
    const ListeYüklemesi& yükleme_;
    std::int32_t YüklenenKayıtSayısı = 0;
};

İlerlemeGösterFormu* açıkİlerlemeFormu()
{
    return Formlar::Açık<İlerlemeGösterFormu>();
}

}  // namespace

İlerlemeGösterFormu::İlerlemeGösterFormu()
    : SimgeKutusu(new QLabel(this)),
      ExcelSimgesi(new QLabel(this)),
      Etiket(new QLabel(this)),
      İlerlemeÇubuğu(new controls::ProgressBar(this))
{
    // A fixed dialog border with a caption only: no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(controls::twipsToPixels(6165), controls::twipsToPixels(1830));

    SimgeKutusu->setGeometry(twipsAlanı(390, 300, 720, 720));
    SimgeKutusu->setPixmap(NotDefteriSimgesi());
    ExcelSimgesi->setGeometry(twipsAlanı(5040, 300, 720, 720));
    ExcelSimgesi->setPixmap(HesapTablosuSimgesi());
    ExcelSimgesi->hide();
    Etiket->move(twipsAlanı(1290, 570, 0, 0).topLeft());
    İlerlemeÇubuğu->setGeometry(twipsAlanı(360, 1260, 5505, 285));
    İlerlemeÇubuğu->setTextVisible(false);
    İlerlemeÇubuğu->setValue(0);
}

İlerlemeGösterFormu::~İlerlemeGösterFormu()
{
    Form_QueryUnload();
}

void İlerlemeGösterFormu::showEvent(QShowEvent* event)
{
    Pencere::showEvent(event);
    Etiket->adjustSize();
    // The hourglass from the moment the window is up; the job itself waits until the window has
    // come up, so that the modal showing that called it is under way when the job closes it.
    if (!imleçBekliyor_) {
        imleçBekliyor_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void İlerlemeGösterFormu::closeEvent(QCloseEvent* event)
{
    if (isVisible()) İşSüresinceTuşlar::İlerlemePenceresiKapanıyor(*this);
    Pencere::closeEvent(event);
}

void İlerlemeGösterFormu::hideEvent(QHideEvent* event)
{
    Form_QueryUnload();
    Pencere::hideEvent(event);
}

void İlerlemeGösterFormu::Form_QueryUnload()
{
    if (!imleçBekliyor_) return;
    imleçBekliyor_ = false;
    QApplication::restoreOverrideCursor();
}

void İlerlemeGösterFormu::Form_Activate()
{
    if (!isVisible()) return;
    // Painted once with its caption, picture and message; from here on only the bar moves. Under a
    // window manager the window can be painted only once the server shows it, a moment after it
    // was shown here: until then (a second at most) the job waits, or the user would watch an
    // empty frame for the whole job.
    // The keys typed meanwhile stay queued: handled now, those meant for the window behind would
    // be lost, since this window blocks it.
    QElapsedTimer bekleme;
    bekleme.start();
    while (windowHandle() && !windowHandle()->isExposed() && bekleme.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QPointer<İlerlemeGösterFormu> canlı(this);
    const İlerlemeİşi* iş = İlerlemeİşiniBul(İlerlemeİşKodu);
    İlerlemeHedefi* HedefForm = nullptr;
    if (iş) DenetimliAdım([&] { HedefForm = İlerlemeHedefiniAl(İlerlemeİşKodu); });
    if (!canlı) return;

    if (HedefForm) {
        switch (iş->tür) {
        case İşTürü::ListeYükleme: ListeYüklemeİşiniYapan(*HedefForm, *İlerlemeÇubuğu, iş->yükleme).yap(); break;
        case İşTürü::Aktarma: DenetimliAdım([&] { HedefForm->MSExceleAktar(); }); break;
        case İşTürü::ListeOluşturma: DenetimliAdım([&] { HedefForm->ListeOluştur(); }); break;
        }
    }
    // The called method closes the window at its end; a list job, a job without a window and a
    // method that left it up end here, since the window has no close box of its own.
    if (canlı && isVisible()) close();
}

void İlerlemeİşiniÇalıştır(İşKodu işKodu, QWidget* sahip)
{
    İlerlemeİşKodu = işKodu;
    auto& pencere = Formlar::Al<İlerlemeGösterFormu>();
    const İlerlemeİşi* kayıtlı = İlerlemeİşiniBul(işKodu);
    const Metinler metinler = kayıtlı ? işinMetinleri(*kayıtlı) : Metinler{};
    pencere.setWindowTitle(metinler.başlık);
    pencere.Etiket->setText(metinler.etiket);
    if (kayıtlı && kayıtlı->tür == İşTürü::Aktarma) pencere.SimgeKutusu->setPixmap(pencere.ExcelSimgesi->pixmap());
    // Typing into a find box started the job when the box is choosing in its list now.
    const QLineEdit* yazılanKutu = SeçenBulKutusu();
    const İşSüresinceTuşlar tuşlar(yazılanKutu ? İşSüresinceTuşlar::Ne::KutuyaYazılanlarVerilir : İşSüresinceTuşlar::Ne::Atılır,
                                   yazılanKutu, &pencere);
    FormuGöster(pencere, sahip);
}

void İlerlemeEnÇok(int enÇok)
{
    if (İlerlemeGösterFormu* pencere = açıkİlerlemeFormu()) pencere->İlerlemeÇubuğu->setMaximum(enÇok);
}

void İlerlemeDeğeri(int değer)
{
    if (İlerlemeGösterFormu* pencere = açıkİlerlemeFormu()) pencere->İlerlemeÇubuğu->setValue(değer);
}

void İlerlemeFormunuKaldır()
{
    İlerlemeGösterFormu* pencere = açıkİlerlemeFormu();
    if (pencere && pencere->isVisible()) pencere->close();
}
