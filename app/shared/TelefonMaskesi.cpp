#include "app/shared/TelefonMaskesi.h"

#include "app/shared/Mesajlar.h"
#include "platform/system/EnteredText.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kYazarkenUzunluk = 11;

bool rakamMı(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The pattern "0### ### ## ##": eleven digit places filled from the right. The first place shows
// 0 when no digit is left for it and takes every digit beyond the eleventh; the other ten show a
// digit or nothing; the three blanks always stand.
QString maskele(const QString& rakamlar)
{
    const qsizetype fazla = rakamlar.size() - 10;
    const QString ilkYer = fazla > 0 ? rakamlar.left(fazla) : QStringLiteral("0");
    const QString sonOnu = fazla > 0 ? rakamlar.mid(fazla) : rakamlar;
    constexpr int genişlikler[4] = {3, 3, 2, 2};
    QString gruplar[4];
    qsizetype son = sonOnu.size();
    for (int g = 3; g >= 0; --g) {
        const qsizetype baş = std::max<qsizetype>(0, son - genişlikler[g]);
        gruplar[g] = sonOnu.mid(baş, son - baş);
        son = baş;
    }
    return ilkYer + gruplar[0] + u' ' + gruplar[1] + u' ' + gruplar[2] + u' ' + gruplar[3];
}

// The box has no maxLength of its own, which would cut a pasted number before its separators are
// out: TelefonKutusuDüzenlendi limits the typing. A text is put in only when it differs, so that
// an unchanged box keeps its selection.
void metniVer(QLineEdit* kutu, const QString& metin)
{
    if (kutu->text() != metin) kutu->setText(metin);
}

bool ayırıcıMı(QChar c)
{
    return c == u' ' || c == u'-' || c == u'.' || c == u'/' || c == u'(' || c == u')' ||
           (c >= u'\u2010' && c <= u'\u2015') || c == u'\u2212';
}

bool rakamlarMı(const QString& metin)
{
    return std::ranges::all_of(metin, rakamMı);
}

}  // namespace

QString TelefonNumarası(const QString& metin)
{
    QString rakamlar;
    for (const QChar c : metin) {
        if (c == u' ') continue;
        if (!rakamMı(c)) break;
        if (rakamlar.isEmpty() && c == u'0') continue;
        rakamlar += c;
    }
    return rakamlar;
}

QString TelefonMaskesi(const QString& metin)
{
    const QString sayı = TelefonNumarası(metin);
    if (sayı.isEmpty()) return {};
    QString sonuç = maskele(sayı);
    // Eleven digits without the leading zero spill into the first place: the first ten are kept.
    if (sonuç.at(0) != u'0') sonuç = maskele(TelefonNumarası(sonuç.left(13)));
    return sonuç;
}

std::optional<QString> YapıştırılanTelefon(const QString& metin)
{
    QString rakamlar = entered::oneLine(metin);
    rakamlar.removeIf(ayırıcıMı);
    // The mask must give back every digit: a number of other digits is never kept.
    if (!rakamlarMı(rakamlar) || rakamlar.size() > kYazarkenUzunluk ||
        TelefonNumarası(TelefonMaskesi(rakamlar)) != TelefonNumarası(rakamlar))
        return std::nullopt;
    return rakamlar;
}

QString TelefonMesajı()
{
    return QStringLiteral("Girdiğiniz metin bir TELEFON NUMARASI olarak kaydedilemez!\r\n\r\n") +
           QStringLiteral("Telefon numarası yalnız rakamlardan oluşur; başındaki 0 ile birlikte en çok 11 rakamdır.");
}

void TelefonKutusunaGirildi(QLineEdit* kutu)
{
    const QString sayı = TelefonNumarası(kutu->text());
    metniVer(kutu, sayı.isEmpty() ? kutu->text() : sayı);
}

void TelefonKutusuDüzenlendi(QLineEdit* kutu, const QString& önceki)
{
    const QString metin = kutu->text();
    // What the edit put in: the text between what it left alone before and after.
    const qsizetype ortak = std::min(metin.size(), önceki.size());
    qsizetype baş = 0;
    while (baş < ortak && metin.at(baş) == önceki.at(baş)) ++baş;
    qsizetype son = 0;
    while (son < ortak - baş && metin.at(metin.size() - 1 - son) == önceki.at(önceki.size() - 1 - son)) ++son;
    if (metin.size() - baş - son <= 1 && rakamlarMı(metin)) {
        // A digit typed beyond the eleventh does not reach the box.
        if (metin.size() > kYazarkenUzunluk) {
            kutu->setText(önceki);
            kutu->setCursorPosition(static_cast<int>(baş));
        }
        return;
    }
    if (const std::optional<QString> rakamlar = YapıştırılanTelefon(metin)) {
        metniVer(kutu, *rakamlar);
        return;
    }
    kutu->clear();
    MesajGöster(TelefonMesajı(), controls::Icon::Information);
}

void TelefonKutusundanÇıkıldı(QLineEdit* kutu)
{
    metniVer(kutu, TelefonMaskesi(kutu->text()));
}
