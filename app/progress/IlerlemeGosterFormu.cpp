#include "app/progress/IlerlemeGosterFormu.h"

#include "app/progress/IlerlemeIsleri.h"
#include "app/progress/IlerlemeSimgeleri.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Twips.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <memory>
#include <utility>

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

// The keys pressed while a job runs. The modal progress window keeps every other window of the
// program from input: a key pressed during a job reaches nobody, so that an Escape or an Enter
// pressed while a list is exported or built closes or presses nothing once the job is over. Only a
// job that typing into a find box started (a list rebuilt at each letter) keeps the keys typed into
// that box meanwhile, since the user goes on typing. Qt throws away a key meant for a window that
// the modal progress window blocks (the window system keeps sending keys to the window behind until
// the window manager has moved the focus, and a key typed before the job is still queued for it),
// and the progress window itself has nothing to type into. So during such a job every key that
// reaches the box's window or the progress window is kept here, in the order typed; once the job
// is over each is handed, one at a time from the event loop, to the control that has the focus in
// the window on top (the box's window), where it does what it would have done had it been typed
// then: upper-casing, a find, another rebuild. Keys typed while kept keys wait, or during a job that
// a handed key starts, queue up behind them. Clicks made during any job are dropped, as the modal
// window drops them.
class TuşSaklayıcı : public QObject {
public:
    // Takes in the keys from its making to its end, the span of one job; keeps those typed into
    // yazılanKutu, the box whose typing started the job, and drops every other (all of them for a
    // job that no typing started).
    class İş {
    public:
        explicit İş(const QWidget* yazılanKutu) : önceki_(tek().işBaşladı(yazılanKutu)) {}
        ~İş() { tek().işBitti(önceki_); }
        İş(const İş&) = delete;
        İş& operator=(const İş&) = delete;

    private:
        QPointer<const QWidget> önceki_;
    };

    // As the progress window closes: the keys pressed during the job and still queued are taken in
    // while it is still up, so that they are kept or dropped as the job's keys.
    static void işBitiyor(const QWidget& ilerleme) { tek().kuyruktakileriAl(ilerleme); }

private:
    static TuşSaklayıcı& tek()
    {
        static TuşSaklayıcı saklayıcı;
        return saklayıcı;
    }

    QPointer<const QWidget> işBaşladı(const QWidget* yazılanKutu)
    {
        if (işDerinliği_++ == 0 && QApplication::activeWindow()) öndeki_ = QApplication::activeWindow();
        QPointer<const QWidget> önceki = std::exchange(yazılanPencere_, yazılanKutu ? yazılanKutu->window() : nullptr);
        if (!kurulu_) {
            kurulu_ = true;
            qApp->installEventFilter(this);
        }
        // The keys typed before the job and still queued are taken in now, while the window they are
        // meant for still takes them: once the progress window blocks it, Qt throws them away.
        QAbstractEventDispatcher::instance()->wakeUp();
        QCoreApplication::processEvents();
        return önceki;
    }

    void işBitti(QPointer<const QWidget> önceki)
    {
        --işDerinliği_;
        yazılanPencere_ = std::move(önceki);
        sıradakiniPlanla();
    }

    void kuyruktakileriAl(const QWidget& ilerleme)
    {
        // First the focus changes that came during the job, then the keys. The event loop looks at the
        // window system's queue again only after a wake-up, which the first pass used up: without one
        // the keys held back would wait for the next event.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QAbstractEventDispatcher::instance()->wakeUp();
        // Once the window manager has given this window the focus, the window system names it as the
        // target of the keys (also of those queued for the window behind), and a hidden window
        // receives none. Without the focus they go to the window behind: there the keys to keep wait
        // until this window no longer blocks it, and the keys to drop are thrown away now.
        if (!yazılanPencere_ || QGuiApplication::focusWindow() == ilerleme.windowHandle()) QCoreApplication::processEvents();
    }

    bool eventFilter(QObject* alıcı, QEvent* olay) override
    {
        // Input comes into the program at a window; what the window passes on to its controls is
        // the same input again.
        if (!alıcı->isWindowType()) return false;
        switch (olay->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (işinÜstündekiPencere(alıcı)) return false;
            if (olay->type() == QEvent::ShortcutOverride) {
                // Taken in as a key, so that no shortcut acts on it.
                olay->accept();
            } else if (işDerinliği_ == 0 || kutuyaYazıldı(alıcı)) {
                tuşlar_.emplace_back(static_cast<QKeyEvent*>(olay)->clone());
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return işDerinliği_ > 0 && !işinÜstündekiPencere(alıcı);
        default:
            return false;
        }
    }

    // A window that opened over the running job (an error report) takes its own input.
    static bool işinÜstündekiPencere(const QObject* alıcı)
    {
        const İlerlemeGösterFormu* ilerleme = açıkİlerlemeFormu();
        const QWidget* üstteki = QApplication::activeModalWidget();
        return ilerleme && ilerleme->isVisible() && üstteki && üstteki != ilerleme && üstteki->windowHandle() == alıcı;
    }

    // A key that came, during a job that typing started, to the box's window or to the progress
    // window over it.
    bool kutuyaYazıldı(const QObject* alıcı) const
    {
        if (!yazılanPencere_) return false;
        const İlerlemeGösterFormu* ilerleme = açıkİlerlemeFormu();
        return alıcı == yazılanPencere_->windowHandle() || (ilerleme && alıcı == ilerleme->windowHandle());
    }

    void sıradakiniPlanla()
    {
        if (planlı_) return;
        planlı_ = true;
        QTimer::singleShot(0, this, [this] { sıradakiniVer(); });
    }

    void sıradakiniVer()
    {
        planlı_ = false;
        // A job under way hands the rest on when it ends.
        if (işDerinliği_ > 0) return;
        if (tuşlar_.empty()) {
            qApp->removeEventFilter(this);
            kurulu_ = false;
            return;
        }
        const std::unique_ptr<QKeyEvent> tuş = std::move(tuşlar_.front());
        tuşlar_.pop_front();
        // Where a key typed now would go; in the moment before the window manager gives the focus
        // back, the window that had it before the job.
        QWidget* pencere = QApplication::activePopupWidget();
        if (!pencere) pencere = QApplication::activeModalWidget();
        if (!pencere) pencere = QApplication::activeWindow();
        if (!pencere) pencere = öndeki_;
        if (pencere) QCoreApplication::sendEvent(pencere->focusWidget() ? pencere->focusWidget() : pencere, tuş.get());
        sıradakiniPlanla();
    }

    int işDerinliği_ = 0;
    QPointer<QWidget> öndeki_;
    // The window of the box whose typing started the job under way; none while no such job runs.
    QPointer<const QWidget> yazılanPencere_;
    bool kurulu_ = false;
    bool planlı_ = false;
    std::deque<std::unique_ptr<QKeyEvent>> tuşlar_;
};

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
    if (isVisible()) TuşSaklayıcı::işBitiyor(*this);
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
    const TuşSaklayıcı::İş iş(SeçenBulKutusu());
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
