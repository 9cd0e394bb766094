#include "app/shared/HareketKodlari.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "tests/masterdata/TanimlamaFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

namespace {

using controls::Answer;
using controls::Icon;

const QString kDeğiştirildi = QStringLiteral(
    "Bu kayıt, ekranda gösterildikten sonra başka bir kullanıcı tarafından DEĞİŞTİRİLDİ! "
    "Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");

// A movement another desk records with the record: its statements (%1 the record's number, %2 the
// key of the entry the first statement wrote) and the blocker's message it meets.
struct Hareket {
    const char* ne;
    QStringList komutlar;
    QString engel;
};

// One window of the pattern, with its record BETA listed after ALFA and selected.
struct Pencere {
    const char* ne;
    QString tablo;
    QString anahtar;
    QString tür;  // what the user calls the record
    QString soru;
    std::function<TanımlamaFormuDüzeni&()> açVeSeç;
    std::function<controls::ListBox*()> liste;
    std::function<QString()> gösterilen;  // the listed field as the boxes show it
    int beta = 0;
    QString alfaMetni;
    QString yeniAdKomutu;  // %1 BETA's number
    QString yeniMetin;     // the listed text after it
    std::vector<Hareket> hareketler;
};

class TanımlamaSilme : public TanımlamaTesti {
protected:
    // The movement rows by their numbers: firm (for a transfer, warehouse), product, warehouse;
    // written by the person of the file.
    QString giriş(const QString& firma, const QString& ürün, const QString& depo, int neden) const
    {
        return QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                              "IslemTarihi, GirisMiktari) VALUES (%1, %2, %3, %4, %5, #3/2/2024#, 5)")
            .arg(firma, ürün, depo, QString::number(kişi), QString::number(neden));
    }
    QString çıkış(const QString& firma, const QString& ürün, const QString& depo, int neden, const QString& girişNo) const
    {
        return QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                              "IslemTarihi, CikisMiktari, GirisIslemNo) VALUES (%1, %2, %3, %4, %5, #3/2/2024#, 2, %6)")
            .arg(firma, ürün, depo, QString::number(kişi), QString::number(neden), girişNo);
    }

    // A fresh file's worth of records: ALFA and BETA of each kind, one person.
    void hazırla()
    {
        Formlar::HepsiniKaldır();
        for (const char* tablo : {"CikisIslemleriTablosu", "GirisIslemleriTablosu", "UrunBilgileriTablosu", "DepoBilgileriTablosu",
                                  "SaticiFirmaBilgileriTablosu", "AliciFirmaBilgileriTablosu", "GirisCikisYapanlarTablosu"})
            db.execute(QStringLiteral("DELETE * FROM %1").arg(QString::fromLatin1(tablo)));
        ürünAlfa = ürünEkle(QStringLiteral("Ü-A"), QStringLiteral("ÜRÜN ALFA"));
        ürünBeta = ürünEkle(QStringLiteral("Ü-B"), QStringLiteral("ÜRÜN BETA"));
        depoAlfa = depoEkle(QStringLiteral("D-A"), QStringLiteral("DEPO ALFA"));
        depoBeta = depoEkle(QStringLiteral("D-B"), QStringLiteral("DEPO BETA"));
        satıcıAlfa = firmaEkle(QStringLiteral("Satici"), QStringLiteral("ALFA"));
        satıcıBeta = firmaEkle(QStringLiteral("Satici"), QStringLiteral("BETA"));
        alıcıAlfa = firmaEkle(QStringLiteral("Alici"), QStringLiteral("ALFA"));
        alıcıBeta = firmaEkle(QStringLiteral("Alici"), QStringLiteral("BETA"));
        kişi = satırEkle(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('ALİ')"));
    }

    // The four windows, each listing its records as the user would and selecting BETA: the product
    // window by name, the warehouse window by code.
    std::vector<Pencere> pencereler()
    {
        const auto n = [](int no) { return QString::number(no); };
        const QString ü = n(ürünAlfa);
        const QString dA = n(depoAlfa);
        const auto firmaPenceresi = [this](const QString& tür) {
            return [this, tür]() -> TanımlamaFormuDüzeni& {
                auto& f = aç<FirmaİşlemleriFormu>([&](FirmaİşlemleriFormu& f) {
                    f.FirmaTürüBilgisi = tür;
                    f.setWindowTitle(tür);
                });
                f.FirmaListesi->setListIndex(1);
                return f;
            };
        };
        const auto firma = [] { return &Formlar::Al<FirmaİşlemleriFormu>(); };
        return {
            {"the product window",
             QStringLiteral("UrunBilgileriTablosu"),
             QStringLiteral("UrunNo"),
             QStringLiteral("ürün"),
             QStringLiteral("Seçilen ürünü SİLMEK istediğinizden emin misiniz?"),
             [this]() -> TanımlamaFormuDüzeni& {
                 auto& p = aç<ÜrünİşlemleriFormu>();
                 p.ArananÜrünKutusu->setText(QStringLiteral("ÜRÜN"));
                 sürme::tıkla(p.AraDüğmesi);
                 p.BulunanÜrünlerListesi->setListIndex(1);
                 return p;
             },
             [] { return Formlar::Al<ÜrünİşlemleriFormu>().BulunanÜrünlerListesi; },
             [] { return Formlar::Al<ÜrünİşlemleriFormu>().ÜrünAdıKutusu->toPlainText(); },
             ürünBeta,
             QStringLiteral("ÜRÜN ALFA"),
             QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunAdi= 'ÜRÜN YENİ' WHERE UrunNo= %1"),
             QStringLiteral("ÜRÜN YENİ"),
             {{"an entry of it", {giriş(n(satıcıAlfa), QStringLiteral("%1"), dA, 1)},
               QStringLiteral("Bu üründen GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!")}}},
            {"the warehouse window",
             QStringLiteral("DepoBilgileriTablosu"),
             QStringLiteral("DepoNo"),
             QStringLiteral("depo"),
             QStringLiteral("Seçilen depoyu SİLMEK istediğinizden emin misiniz?"),
             [this]() -> TanımlamaFormuDüzeni& {
                 auto& p = aç<DepoİşlemleriFormu>();
                 p.ArananDepoKutusu->setText(QStringLiteral("D-"));
                 p.AramaSeçeneği.select(1);
                 sürme::tıkla(p.AraDüğmesi);
                 p.BulunanDepolarListesi->setListIndex(1);
                 return p;
             },
             [] { return Formlar::Al<DepoİşlemleriFormu>().BulunanDepolarListesi; },
             [] { return Formlar::Al<DepoİşlemleriFormu>().DepoKoduKutusu->text(); },
             depoBeta,
             QStringLiteral("D-A"),
             QStringLiteral("UPDATE DepoBilgileriTablosu SET DepoKodu= 'D-Y', DepoAdi= 'DEPO YENİ' WHERE DepoNo= %1"),
             QStringLiteral("D-Y"),
             {{"an entry into it", {giriş(n(satıcıAlfa), ü, QStringLiteral("%1"), 1)},
               QStringLiteral("Bu depoya GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!")},
              {"a transfer out of it",
               {giriş(QStringLiteral("%1"), ü, dA, TransferNedeni), çıkış(dA, ü, QStringLiteral("%1"), TransferNedeni, QStringLiteral("%2"))},
               QStringLiteral("Bu depodan ÇIKIŞ yapıldığı için, önce bu çıkış işlem(ler)ini silmeniz gerekir!")},
              {"a transfer into it",
               {giriş(dA, ü, QStringLiteral("%1"), TransferNedeni), çıkış(QStringLiteral("%1"), ü, dA, TransferNedeni, QStringLiteral("%2"))},
               QStringLiteral("Bu depoya GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!")}}},
            {"the supplier window",
             QStringLiteral("SaticiFirmaBilgileriTablosu"),
             QStringLiteral("FirmaNo"),
             QStringLiteral("satıcı firma"),
             QStringLiteral("Seçilen firmayı SİLMEK istediğinizden emin misiniz?"),
             firmaPenceresi(QStringLiteral("Satici")),
             [firma] { return firma()->FirmaListesi; },
             [firma] { return firma()->FirmaAdıKutusu->text(); },
             satıcıBeta,
             QStringLiteral("ALFA"),
             QStringLiteral("UPDATE SaticiFirmaBilgileriTablosu SET FirmaAdi= 'YENİFİRMA' WHERE FirmaNo= %1"),
             QStringLiteral("YENİFİRMA"),
             {{"an entry from it", {giriş(QStringLiteral("%1"), ü, dA, 1)},
               QStringLiteral("Bu firmadan GİRİŞ işlemi yapıldığı için, önce bu işlem(ler)i silmeniz gerekir!")}}},
            {"the customer window",
             QStringLiteral("AliciFirmaBilgileriTablosu"),
             QStringLiteral("FirmaNo"),
             QStringLiteral("müşteri firma"),
             QStringLiteral("Seçilen firmayı SİLMEK istediğinizden emin misiniz?"),
             firmaPenceresi(QStringLiteral("Alici")),
             [firma] { return firma()->FirmaListesi; },
             [firma] { return firma()->FirmaAdıKutusu->text(); },
             alıcıBeta,
             QStringLiteral("ALFA"),
             QStringLiteral("UPDATE AliciFirmaBilgileriTablosu SET FirmaAdi= 'YENİFİRMA' WHERE FirmaNo= %1"),
             QStringLiteral("YENİFİRMA"),
             {{"an exit to it", {çıkış(QStringLiteral("%1"), ü, dA, 1, QStringLiteral("0"))},
               QStringLiteral("Bu firmaya ÇIKIŞ  işlemi yapıldığı için, önce bu işlem(ler)i silmeniz gerekir!")}}},
        };
    }

    // Movements that name a product, warehouse or firm the file no longer holds; a transfer's
    // firm fields hold warehouse numbers.
    int yetimHareketler()
    {
        int toplam = 0;
        for (const auto& [hareket, firmaAlanı, firmaTablosu, neden] :
             {std::tuple{"GirisIslemleriTablosu", "SaticiFirmaNo", "Satici", "GirisNedeni"},
              std::tuple{"CikisIslemleriTablosu", "AliciFirmaNo", "Alici", "CikisNedeni"}}) {
            const QString h = QString::fromLatin1(hareket);
            const QString f = QString::fromLatin1(firmaAlanı);
            const QString r = QString::fromLatin1(neden);
            toplam += sayı(QStringLiteral("SELECT Count(*) FROM %1 WHERE UrunNo NOT IN (SELECT UrunNo FROM UrunBilgileriTablosu) "
                                          "OR DepoNo NOT IN (SELECT DepoNo FROM DepoBilgileriTablosu) "
                                          "OR (%3<%4 AND %2 NOT IN (SELECT FirmaNo FROM %5FirmaBilgileriTablosu)) "
                                          "OR (%3=%4 AND %2 NOT IN (SELECT DepoNo FROM DepoBilgileriTablosu))")
                              .arg(h, f, r)
                              .arg(TransferNedeni)
                              .arg(QString::fromLatin1(firmaTablosu)));
        }
        return toplam;
    }

    int ürünAlfa = 0, ürünBeta = 0, depoAlfa = 0, depoBeta = 0, satıcıAlfa = 0, satıcıBeta = 0, alıcıAlfa = 0, alıcıBeta = 0,
        kişi = 0;
};

// Another desk on the same file, with a connection of its own, acts while the delete question
// stands. The answer "Evet" deletes the record only as it was shown and only while nothing blocks
// it: a record renamed meanwhile stays and is shown as it stands now, with the message of a change;
// one deleted meanwhile leaves the list without a word; a movement recorded with it meanwhile blocks
// it with the blocker's message. No movement is ever left naming a record that is gone.
TEST_F(TanımlamaSilme, ADeleteDecidesOnTheRecordAndItsMovementsAsTheyStandWhenTheUserSaysYes)
{
    enum class Sonuç { Silinir, Kalır, Engellenir };
    std::unique_ptr<jet::Connection> masa = db.openAnother();
    const std::size_t pencereSayısı = pencereler().size();
    for (std::size_t i = 0; i < pencereSayısı; ++i) {
        std::vector<std::pair<const char*, int>> başkaları = {{"nothing meanwhile", -1}, {"renamed", -2}, {"deleted", -3}};
        for (int h = 0; h < static_cast<int>(pencereler()[i].hareketler.size()); ++h) başkaları.push_back({"a movement", h});
        for (const auto& [başkasınınAdı, başkası] : başkaları) {
            hazırla();
            const Pencere w = pencereler()[i];
            SCOPED_TRACE(std::string(w.ne) + ", " + başkasınınAdı + (başkası >= 0 ? std::string(": ") + w.hareketler[başkası].ne : ""));
            const QString no = QString::number(w.beta);
            TanımlamaFormuDüzeni& p = w.açVeSeç();
            ASSERT_EQ(w.gösterilen(), w.liste()->text(1));
            const QString gösterilenMetin = w.liste()->text(1);
            QString söylenen;
            Sonuç sonuç = Sonuç::Silinir;
            const qsizetype önce = boxes.asked().size();
            {
                WhileAsked soruda(w.soru, [&] {
                    if (başkası == -2) {
                        masa->execute(w.yeniAdKomutu.arg(no));
                        sonuç = Sonuç::Kalır;
                        söylenen = kDeğiştirildi;
                    } else if (başkası == -3) {
                        masa->execute(QStringLiteral("DELETE * FROM %1 WHERE %2= %3").arg(w.tablo, w.anahtar, no));
                    } else if (başkası >= 0) {
                        QString girişNo;
                        for (const QString& komut : w.hareketler[başkası].komutlar) {
                            masa->execute(QString(komut).replace(QStringLiteral("%1"), no).replace(QStringLiteral("%2"), girişNo));
                            girişNo = QString::number(masa->lastInsertedKey());
                        }
                        sonuç = Sonuç::Engellenir;
                        söylenen = w.hareketler[başkası].engel;
                    }
                });
                boxes.answer(Answer::Yes);
                sürme::tıkla(p.SilKaydetDüğmesi);
            }

            EXPECT_EQ(yetimHareketler(), 0);
            EXPECT_EQ(kayıtAlanları(w.tablo, w.anahtar, w.beta, {w.anahtar}).isEmpty(), sonuç == Sonuç::Silinir);
            const QStringList sorulan = boxes.texts().mid(önce);
            EXPECT_EQ(sorulan, söylenen.isEmpty() ? QStringList{w.soru} : (QStringList{w.soru, söylenen}));
            if (!söylenen.isEmpty()) {
                EXPECT_EQ(boxes.asked().last().icon, Icon::Information);
            }
            EXPECT_NE(p.SilKaydetDüğmesi->text(), QStringLiteral("Kaydet"));
            EXPECT_TRUE(p.EkleDüğmesi->isEnabled()) << "browsing";
            // A blocked delete leaves the focus where the user pressed, as before the question.
            EXPECT_EQ(QApplication::focusWidget(), sonuç == Sonuç::Engellenir ? static_cast<QWidget*>(p.SilKaydetDüğmesi)
                                                                                : static_cast<QWidget*>(w.liste()));
            switch (sonuç) {
            case Sonuç::Silinir:
                EXPECT_EQ(sürme::metinler(*w.liste()), QStringList{w.alfaMetni});
                EXPECT_EQ(w.liste()->listIndex(), 0);
                EXPECT_EQ(w.gösterilen(), w.alfaMetni);
                break;
            case Sonuç::Kalır:
                EXPECT_EQ(sürme::metinler(*w.liste()), (QStringList{w.alfaMetni, w.yeniMetin}));
                EXPECT_EQ(w.liste()->listIndex(), 1);
                EXPECT_EQ(w.liste()->itemData(1), w.beta);
                EXPECT_EQ(w.gösterilen(), w.yeniMetin);
                break;
            case Sonuç::Engellenir:
                EXPECT_EQ(sürme::metinler(*w.liste()), (QStringList{w.alfaMetni, gösterilenMetin}));
                EXPECT_EQ(w.liste()->listIndex(), 1);
                EXPECT_EQ(w.gösterilen(), gösterilenMetin);
                break;
            }
        }
    }
}

// Another desk, with a connection of its own, deletes or renames the record between "Değiştir"
// and "Kaydet". A record gone is told as a pick of it is, naming it as the list showed it, while
// the program holds nothing of the file; nothing is stored, it leaves the list with nothing
// selected and the window browses on. A record renamed is still told as changed and shown as it
// stands now, still changing.
TEST_F(TanımlamaSilme, ASaveOfAChangeToARecordAnotherDeskDeletedTellsItGoneAndStoresNothing)
{
    const std::size_t pencereSayısı = pencereler().size();
    for (std::size_t i = 0; i < pencereSayısı; ++i) {
        for (const bool silinir : {true, false}) {
            hazırla();
            const Pencere w = pencereler()[i];
            SCOPED_TRACE(std::string(w.ne) + (silinir ? ", deleted" : ", renamed"));
            const QString no = QString::number(w.beta);
            TanımlamaFormuDüzeni& p = w.açVeSeç();
            const QString gösterilenMetin = w.liste()->text(1);
            sürme::tıkla(p.DeğiştirDüğmesi);
            ASSERT_EQ(p.SilKaydetDüğmesi->text(), QStringLiteral("Kaydet"));
            db.execute(silinir ? QStringLiteral("DELETE * FROM %1 WHERE %2= %3").arg(w.tablo, w.anahtar, no) : w.yeniAdKomutu.arg(no));
            const QString söylenen = silinir ? silinmişSeçimMesajı(w.tür, gösterilenMetin) : kDeğiştirildi;
            const qsizetype önce = boxes.asked().size();
            bool yazdı = false;
            {
                // The other desk stores while the box stands: it waits on nothing of this desk's.
                WhileAsked kutuda(söylenen, [&] {
                    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('VELİ')"));
                    yazdı = true;
                });
                sürme::tıkla(p.SilKaydetDüğmesi);
            }

            EXPECT_EQ(boxes.texts().mid(önce), QStringList{söylenen});
            if (boxes.asked().size() > önce) {
                EXPECT_EQ(boxes.asked().last().icon, Icon::Information);
            }
            EXPECT_TRUE(yazdı);
            EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM %1").arg(w.tablo)), silinir ? 1 : 2);
            if (silinir) {
                EXPECT_NE(p.SilKaydetDüğmesi->text(), QStringLiteral("Kaydet"));
                EXPECT_TRUE(p.EkleDüğmesi->isEnabled()) << "browsing";
                EXPECT_EQ(sürme::metinler(*w.liste()), QStringList{w.alfaMetni});
                EXPECT_EQ(w.liste()->listIndex(), -1);
                EXPECT_EQ(w.gösterilen(), QString());
                EXPECT_EQ(QApplication::focusWidget(), w.liste());
            } else {
                EXPECT_EQ(p.SilKaydetDüğmesi->text(), QStringLiteral("Kaydet"));
                EXPECT_EQ(sürme::metinler(*w.liste()), (QStringList{w.alfaMetni, gösterilenMetin}));
                EXPECT_EQ(w.gösterilen(), w.yeniMetin);
            }
        }
    }
}

}  // namespace
