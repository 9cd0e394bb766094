#include "app/shared/TelefonMaskesi.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kYazarkenUzunluk = 11;
constexpr int kMaskeliUzunluk = 14;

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

// The box's length limit bounds typing only: a text the program puts in is never cut by it.
void metniVer(QLineEdit* kutu, const QString& metin, int enÇok)
{
    kutu->setMaxLength(std::max<int>(enÇok, std::max<int>(kutu->text().size(), metin.size())));
    if (kutu->text() != metin) kutu->setText(metin);
    kutu->setMaxLength(std::max<int>(enÇok, metin.size()));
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

void TelefonKutusunaGirildi(QLineEdit* kutu)
{
    const QString sayı = TelefonNumarası(kutu->text());
    metniVer(kutu, sayı.isEmpty() ? kutu->text() : sayı, kYazarkenUzunluk);
}

void TelefonKutusundanÇıkıldı(QLineEdit* kutu)
{
    metniVer(kutu, TelefonMaskesi(kutu->text()), kMaskeliUzunluk);
}
