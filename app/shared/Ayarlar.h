#pragma once
// The program's settings: every section and key it reads or writes, the defaults used when a key
// is missing, and the text forms of the values. Every read and write goes to the application
// AyarUygulamaAdı.
#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

// "Tamrek\" followed by the product name.
QString AyarUygulamaAdınıOluştur();

inline const QString AyarlarBölümü = QStringLiteral("Ayarlar");
inline const QString BirimTürleriBölümü = QStringLiteral("BirimTurleri");

// Column layouts of the list windows.
inline const QString GirişListesiBölümü = QStringLiteral("Listeler\\GirisListesi");
inline const QString ÇıkışListesiBölümü = QStringLiteral("Listeler\\CikisListesi");
inline const QString TransferListesiBölümü = QStringLiteral("Listeler\\TransferListesi");
inline const QString ÜrünHareketListesiBölümü = QStringLiteral("Listeler\\HareketListesi-1");
inline const QString KişiHareketListesiBölümü = QStringLiteral("Listeler\\HareketListesi-2");
inline const QString ÇıkışNedeniStokListesiBölümü = QStringLiteral("Listeler\\CikisNedeniStokListesi");
inline const QString StokListesiBölümü = QStringLiteral("Listeler\\StokListesi");
inline const QString FirmalaraGöreStokListesiBölümü = QStringLiteral("Listeler\\FirmalaraGoreStokListesi");
inline const QString KritikStokListesiBölümü = QStringLiteral("Listeler\\KritikStokListesi");
inline const QString GirişÇıkışListesiBölümü = QStringLiteral("Listeler\\GirisCikisListesi");
inline const QString İadeListesiBölümü = QStringLiteral("Listeler\\IadeListesi");

// A key of the store with the text its readers get when it is missing.
struct AyarAnahtarı {
    QString bölüm;
    QString anahtar;
    QString varsayılan;
};

inline const AyarAnahtarı GirişŞifresiSorAnahtarı{AyarlarBölümü, QStringLiteral("GirisSifresiSor"), QStringLiteral("0")};
inline const AyarAnahtarı GirişŞifresiAnahtarı{AyarlarBölümü, QStringLiteral("GirisSifresi"), QString()};
inline const AyarAnahtarı KritikStokUyarısıAnahtarı{AyarlarBölümü, QStringLiteral("KritikStokUyarisi"), QStringLiteral("0")};
inline const AyarAnahtarı BaşlamaKonumuAnahtarı{AyarlarBölümü, QStringLiteral("BaslamaKonumu"), QStringLiteral("1")};
inline const AyarAnahtarı SonKlasörAnahtarı{AyarlarBölümü, QStringLiteral("SonKlasor"), QString()};
// The main window's placement in twips; their defaults depend on the screen, so the main window
// gives them when it reads.
inline const QString YükseklikAnahtarı = QStringLiteral("Yukseklik");
inline const QString GenişlikAnahtarı = QStringLiteral("Genislik");
inline const QString ÜstBoşlukAnahtarı = QStringLiteral("UstBosluk");
inline const QString SolBoşlukAnahtarı = QStringLiteral("SolBosluk");

// "Sira-" followed by 1 to 10: the recently used texts of a combo box.
QString SıraAnahtarı(int sıra);
// "Konum-" / "Genislik-" followed by the column's index, counted from 1.
QString SütunKonumuAnahtarı(int sütun);
QString SütunGenişliğiAnahtarı(int sütun);

QString AyarOku(const QString& bölüm, const QString& anahtar, const QString& varsayılan);
QString AyarOku(const AyarAnahtarı& ayar);
// A value that is not of the kind asked for raises run-time error 13, one too large error 6.
bool AyarMantıksalOku(const AyarAnahtarı& ayar);
std::int32_t AyarSayıOku(const AyarAnahtarı& ayar);
double AyarOndalıkOku(const QString& bölüm, const QString& anahtar, double varsayılan);

// A store that cannot be written raises run-time error 5; what it held stays.
void AyarYaz(const QString& bölüm, const QString& anahtar, const QString& değer);
void AyarYaz(const AyarAnahtarı& ayar, const QString& değer);

// Every key and value of the section, "Sira-" keys in numeric order; nothing when it is missing.
QList<std::pair<QString, QString>> TümAyarlarıOku(const QString& bölüm);

// The stored forms: True "-1", False "0"; a decimal number with the decimal comma and no grouping
// ("11520", "1234,5").
QString MantıksalMetin(bool değer);
QString OndalıkMetin(double değer);
