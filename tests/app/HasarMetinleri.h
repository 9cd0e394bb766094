#pragma once
// What the user is told of a damaged database file, as the tests of its remedies read it back.
#include <QRegularExpression>
#include <QString>

namespace hasar {

// The name under which the damaged file is kept beside the database.
inline const QString kSaklananAd = QStringLiteral("(Qlm-hasarli-\\d{4}-\\d{2}-\\d{2}-\\d{6}(?:-\\d+)?\\.vtb)");

// The one message of a repair: the kept name, and where the program ends, the request to start it
// again.
inline const QRegularExpression kOnarıldı(QStringLiteral("^\"Qlm\\.vtb\" adlı veritabanı dosyanız hasarlıydı; kayıtlarınızdan hiçbiri "
                                                         "kaybolmadan onarıldı\\. Hasarlı dosya \"") +
                                          kSaklananAd + QStringLiteral("\" adıyla saklandı\\.(\nLütfen, programı yeniden başlatınız\\.)?$"));

// The offer of the backup where rows are lost: the time the backup was made, and the name under
// which the damaged file, the only place of what was entered after it, is to be kept.
inline const QRegularExpression kYedekSorusu(
    QStringLiteral("^\"Qlm\\.vtb\" adlı veritabanı dosyanız hasarlı; bazı kayıtlarınız okunamıyor\\.\r\nYedeğiniz (\\d{2}\\.\\d{2}\\.\\d{4} "
                   "\\d{2}:\\d{2}) tarihinde alındı\\. Bu tarihten sonra girdikleriniz yalnızca \"") +
    kSaklananAd + QStringLiteral("\" adıyla saklanacak hasarlı dosyada kalır\\.\r\nYedekten oluşturulsun mu\\?$"));

// The damaged file kept aside under the name the question gave.
inline QString kenaraAlındı(const QString& ad)
{
    return QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı olduğu için \"%1\" adıyla saklandı.").arg(ad);
}

// The start waiting while another desk holds the database file whole or refreshes its backup.
inline const QString kBaşkaMasaBekleniyor =
    QStringLiteral("Veritabanınız, başka bir bilgisayarda denetleniyor ya da düzeltiliyor; bu iş bitince program açılacak.\n"
                   "Beklemek istemiyorsanız, Vazgeç düğmesine basınız; program kapanacak.");

// Damage that cannot be put right now, since the program has the file open at other desks.
inline const QString kBaşkaMasalardaAçık =
    QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı!\nProgram başka bilgisayarlarda da açık olduğu için şimdi düzeltilemiyor. "
                   "Lütfen, programı diğer bilgisayarlarda kapatınız; veritabanınız, program yeniden başlatıldığında düzeltilecek.");

// A write refused at a desk because another desk found the database damaged.
inline const QString kBaşkaMasadaHasarlı = QStringLiteral(
    "Veritabanınız, başka bir bilgisayarda hasarlı bulundu; son işleminiz kaydedilmedi.\nLütfen, programı bu bilgisayarda kapatıp "
    "yeniden başlatınız.");

}  // namespace hasar
