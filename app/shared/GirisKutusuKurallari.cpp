#include "app/shared/GirisKutusuKurallari.h"

#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "app/shared/TelefonMaskesi.h"
#include "app/shared/TusSaklayici.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/FocusWatch.h"
#include "platform/controls/KeyRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/system/EnteredText.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <memory>

namespace {

bool rakamMı(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void odakKuralı(QWidget* kutu, QLabel* etiket, bool tam)
{
    Q_ASSERT(etiket);
    controls::FocusWatch* odak = controls::FocusWatch::of(kutu);
    QPointer<QLabel> korunan(etiket);
    // The colour is read when the box is entered, so a colour set after the window was built holds.
    QObject::connect(odak, &controls::FocusWatch::entered, kutu, [kutu, korunan, tam] {
        if (!korunan) return;
        if (tam) KutuyuVurgula(kutu, korunan);
        else controls::paintLabel(korunan, OdakRengi);
    });
    QObject::connect(odak, &controls::FocusWatch::left, kutu, [korunan] {
        if (korunan) controls::paintLabelAsWindowText(korunan);
    });
}

void kesmeİşaretiKuralı(QWidget* kutu)
{
    QObject::connect(controls::FocusWatch::of(kutu), &controls::FocusWatch::left, kutu, [kutu] {
        // A box of several lines keeps its line breaks, but not a letter in two pieces.
        const QString yeni = KesmeİşaretiniDeğiştir(entered::composed(KutuMetni(kutu)));
        if (yeni != KutuMetni(kutu)) KutuMetniVer(kutu, yeni);
    });
}

void aramaKuralı(QLineEdit* kutu, std::function<void()> ara)
{
    Q_ASSERT(ara);
    controls::KeyRules::of(kutu)->add([kutu, ara](QChar& tuş) {
        if (tuş == u'\'' || tuş == u'*' || tuş == u'?') {
            tuş = QChar();
            return;
        }
        if (tuş != u'\r') return;
        // Enter has done its work once the search has run: it goes no further, so the focus stays
        // where the search put it.
        tuş = QChar();
        const QString yeni = KesmeİşaretiniDeğiştir(kutu->text());
        if (yeni != kutu->text()) kutu->setText(yeni);
        ara();
    });
}

QPointer<const QLineEdit>& seçenBulKutusu()
{
    static QPointer<const QLineEdit> kutu;
    return kutu;
}

void bulKuralı(QLineEdit* kutu, controls::ListBox* liste)
{
    Q_ASSERT(liste);
    QPointer<controls::ListBox> korunan(liste);
    // The list's click loads a record or rebuilds a list: it runs only when the choice changes.
    // The box's own text: a limited box mends an edit while it reports it (controls::limitTyping).
    QObject::connect(kutu, &QLineEdit::textChanged, kutu, [kutu, korunan] {
        if (!korunan) return;
        const int bulunan = ListedeBul(*korunan, entered::composed(kutu->text()));
        if (bulunan == korunan->listIndex()) return;
        // Whatever the click starts, the box's text change started.
        const QScopedValueRollback<QPointer<const QLineEdit>> seçen(seçenBulKutusu(), kutu);
        korunan->setListIndex(bulunan);
    });
}

void telefonKuralınınTuşları(QLineEdit* kutu)
{
    controls::KeyRules::of(kutu)->add([](QChar& tuş) {
        if (!tuş.isNull() && !rakamMı(tuş) && tuş != u'\b') tuş = QChar();
    });
    // The text before each edit: textEdited comes before textChanged for the same edit.
    auto önceki = std::make_shared<QString>(kutu->text());
    QObject::connect(kutu, &QLineEdit::textEdited, kutu, [kutu, önceki] { TelefonKutusuDüzenlendi(kutu, *önceki); });
    QObject::connect(kutu, &QLineEdit::textChanged, kutu, [kutu, önceki] { *önceki = kutu->text(); });
    QObject::connect(controls::FocusWatch::of(kutu), &controls::FocusWatch::left, kutu,
                     [kutu] { TelefonKutusundanÇıkıldı(kutu); });
}

}  // namespace

void GirişKutusuKuralları(QWidget* kutu, QLabel* etiket, Kurallar kurallar, const KuralOrtakları& ortaklar)
{
    auto* satır = qobject_cast<QLineEdit*>(kutu);
    Q_ASSERT(satır || !(kurallar & (Kural::S2 | Kural::S0 | Kural::A | Kural::B | Kural::P | Kural::D)));

    // Entering: the telephone box shows its plain digits before the highlight selects them.
    if (kurallar & Kural::P)
        QObject::connect(controls::FocusWatch::of(kutu), &controls::FocusWatch::entered, kutu,
                         [satır] { TelefonKutusunaGirildi(satır); });
    if (kurallar & (Kural::F | Kural::L)) odakKuralı(kutu, etiket, kurallar.testFlag(Kural::F));
    // Every box, whatever its rules, keeps out a letter held with Alt that no accelerator took.
    controls::KeyRules::of(kutu);
    Q_ASSERT(!qobject_cast<QDateTimeEdit*>(kutu) || qobject_cast<controls::DateBox*>(kutu));
    if (auto* tarih = qobject_cast<controls::DateBox*>(kutu))
        QObject::connect(tarih, &controls::DateBox::refused, tarih, [](const QString& yazılan) {
            // The keys typed on before the refusal is up (a Return after the last digit) go nowhere:
            // they would answer it unseen.
            const İşSüresinceTuşlar tuşlar(İşSüresinceTuşlar::Ne::UyarıGörülenedekAtılır);
            MesajGöster(TarihMesajı(yazılan), controls::Icon::Information);
        });

    // Typed keys, then the leaving rules, each in the order it is attached.
    if (kurallar & Kural::E) controls::enterMovesFocus(kutu);
    if (kurallar & Kural::A) aramaKuralı(satır, ortaklar.ara);
    if (kurallar & (Kural::U | Kural::A)) controls::upperCaseTypedKeys(kutu);
    if (kurallar & Kural::S2) controls::numberBox(satır, controls::NumberKind::Decimal);
    if (kurallar & Kural::S0) controls::numberBox(satır, controls::NumberKind::Count);
    if (kurallar & Kural::P) telefonKuralınınTuşları(satır);
    if (kurallar & Kural::D) controls::digitsOnly(satır);
    if (kurallar & (Kural::K | Kural::A)) kesmeİşaretiKuralı(kutu);

    if (kurallar & Kural::B) bulKuralı(satır, ortaklar.liste);
}

const QLineEdit* SeçenBulKutusu()
{
    return seçenBulKutusu();
}

QString SayıSınırıMesajı()
{
    return QStringLiteral("Girdiğiniz SAYI en çok ") + regional::formatCents(regional::kLargestCents) +
           QStringLiteral(" olabilir!");
}

bool SayıSınırınıAşanıReddet(QLineEdit* kutu)
{
    if (!regional::beyondLargest(kutu->text())) return false;
    MesajGöster(SayıSınırıMesajı(), controls::Icon::Information);
    kutu->setFocus();
    return true;
}

QString TarihMesajı(const QString& yazılan)
{
    return QStringLiteral("Girdiğiniz ") + yazılan + QStringLiteral(" geçerli bir TARİH değil!");
}

QString KesmeİşaretiniDeğiştir(const QString& metin)
{
    QString sonuç = metin;
    sonuç.replace(u'\'', u'\u2019');
    qsizetype baş = 0;
    qsizetype son = sonuç.size();
    while (baş < son && sonuç.at(baş) == u' ') ++baş;
    while (son > baş && sonuç.at(son - 1) == u' ') --son;
    return sonuç.mid(baş, son - baş);
}

QString KutuMetni(const QWidget* kutu)
{
    if (auto* satır = qobject_cast<const QLineEdit*>(kutu)) return satır->text();
    if (auto* düz = qobject_cast<const QPlainTextEdit*>(kutu)) return düz->toPlainText();
    if (auto* zengin = qobject_cast<const QTextEdit*>(kutu)) return zengin->toPlainText();
    if (auto* açılır = qobject_cast<const QComboBox*>(kutu)) return açılır->currentText();
    return {};
}

void KutuMetniVer(QWidget* kutu, const QString& metin)
{
    if (auto* satır = qobject_cast<QLineEdit*>(kutu)) satır->setText(metin);
    else if (auto* düz = qobject_cast<QPlainTextEdit*>(kutu)) düz->setPlainText(metin);
    else if (auto* zengin = qobject_cast<QTextEdit*>(kutu)) zengin->setPlainText(metin);
    else if (auto* açılır = qobject_cast<QComboBox*>(kutu)) açılır->setEditText(metin);
}
