/*
 * Reads and writes settings as text under one application name and converts that text to booleans,
 * whole numbers and decimals. The typed readers fetch through AyarOku, so a missing key gives its
 * default text, which is then parsed like a stored value. Text that does not convert and writes
 * that do not succeed leave as run-time errors naming the key, so callers have no result to test.
 */
#include "app/shared/Ayarlar.h"

#include "app/shared/Kaynaklar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"
#include "platform/system/Settings.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void türUyuşmazlığı(const QString& anahtar, const QString& değer)
{
    throw sys::RunTimeError(sys::runtime::kTypeMismatch,
                            QStringLiteral("Tür uyuşmazlığı: \"%1\" ayarının değeri \"%2\".").arg(anahtar, değer));
}

double sayıyaÇevir(const QString& anahtar, const QString& değer)
{
    const auto sayı = regional::parseNumber(değer);
    if (!sayı) türUyuşmazlığı(anahtar, değer);
    return *sayı;
}

}  // namespace

QString AyarUygulamaAdınıOluştur()
{
    return QStringLiteral("Tamrek\\") + SürümBilgisi().ÜrünAdı;
}

QString SıraAnahtarı(int sıra)
{
    return QStringLiteral("Sira-%1").arg(sıra);
}

QString SütunKonumuAnahtarı(int sütun)
{
    return QStringLiteral("Konum-%1").arg(sütun);
}

QString SütunGenişliğiAnahtarı(int sütun)
{
    return QStringLiteral("Genislik-%1").arg(sütun);
}

QString AyarOku(const QString& bölüm, const QString& anahtar, const QString& varsayılan)
{
    return sys::readSetting(AyarUygulamaAdı, bölüm, anahtar, varsayılan);
}

QString AyarOku(const AyarAnahtarı& ayar)
{
    return AyarOku(ayar.bölüm, ayar.anahtar, ayar.varsayılan);
}

bool AyarMantıksalOku(const AyarAnahtarı& ayar)
{
    const QString değer = AyarOku(ayar);
    if (değer.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (değer.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    // Text that is neither word must be a number, and whatever is not 0 counts as true, so the
    // "-1" and "0" of MantıksalMetin read back as they were meant.
    return sayıyaÇevir(ayar.anahtar, değer) != 0;
}

std::int32_t AyarSayıOku(const AyarAnahtarı& ayar)
{
    const QString değer = AyarOku(ayar);
    // Halves go to the even number, as whole-number settings always have been read.
    const double sayı = std::nearbyint(sayıyaÇevir(ayar.anahtar, değer));
    // Tested after rounding and before the cast, which is undefined for a double outside the
    // range: 2147483647.4 rounds down and passes, 2147483647.5 rounds to 2147483648 and overflows.
    if (sayı < std::numeric_limits<std::int32_t>::min() || sayı > std::numeric_limits<std::int32_t>::max())
        throw sys::RunTimeError(sys::runtime::kOverflow,
                                QStringLiteral("Taşma: \"%1\" ayarının değeri \"%2\".").arg(ayar.anahtar, değer));
    return static_cast<std::int32_t>(sayı);
}

double AyarOndalıkOku(const QString& bölüm, const QString& anahtar, double varsayılan)
{
    // The default takes the same text form and parse as a stored value, so it comes back rounded
    // to six decimals.
    return sayıyaÇevir(anahtar, AyarOku(bölüm, anahtar, OndalıkMetin(varsayılan)));
}

void AyarYaz(const QString& bölüm, const QString& anahtar, const QString& değer)
{
    if (!sys::writeSetting(AyarUygulamaAdı, bölüm, anahtar, değer))
        throw sys::RunTimeError(sys::runtime::kInvalidProcedureCall,
                                QStringLiteral("\"%1\" ayarı kaydedilemedi.").arg(anahtar));
}

void AyarYaz(const AyarAnahtarı& ayar, const QString& değer)
{
    AyarYaz(ayar.bölüm, ayar.anahtar, değer);
}

QList<std::pair<QString, QString>> TümAyarlarıOku(const QString& bölüm)
{
    return sys::readSection(AyarUygulamaAdı, bölüm);
}

QString MantıksalMetin(bool değer)
{
    return değer ? QStringLiteral("-1") : QStringLiteral("0");
}

QString OndalıkMetin(double değer)
{
    QString metin = QString::number(değer, 'f', 6);
    while (metin.endsWith(u'0')) metin.chop(1);
    // The point kept the loop from eating the number's own zeros: 11520 goes from "11520.000000"
    // to "11520." and then to "11520".
    if (metin.endsWith(u'.')) metin.chop(1);
    // A tiny negative such as -0.0000001 has shrunk to "-0" here.
    if (metin == QStringLiteral("-0")) metin = QStringLiteral("0");
    return metin.replace(u'.', regional::kDecimal);
}
