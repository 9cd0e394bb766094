// Texts a user may type or paste into the master-data windows: a search finds them as plain
// characters, even those the database's patterns give a meaning to; every stored box keeps its
// text within its field; and nothing typed reaches the error routine.
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "platform/controls/ComboBox.h"
#include "tests/masterdata/TanimlamaFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A pasted text goes round the key rules: not upper-cased, and "*", "?" and "'" are kept.
void yapıştır(QWidget* kutu, const QString& metin)
{
    QApplication::clipboard()->setText(metin);
    sürme::odakla(kutu);
    if (auto* açılır = qobject_cast<QComboBox*>(kutu)) kutu = açılır->lineEdit();
    if (auto* satır = qobject_cast<QLineEdit*>(kutu)) {
        satır->selectAll();
        satır->paste();
    } else if (auto* çok = qobject_cast<QPlainTextEdit*>(kutu)) {
        çok->selectAll();
        çok->paste();
    }
}

// The search side of the product or the warehouse window.
struct AramaTarafı {
    QLineEdit* kutu;
    controls::OptionArray* seçenekler;
    QPushButton* düğme;
    controls::ListBox* liste;
};

// Rows whose name (and code, the name's first word) begins with a character the patterns give a
// meaning to, each beside a row such a pattern would have found in its place.
const char* const kAdlar[] = {"U[1 BOYA", "U1 BOYA", "D[ ARKA", "DA ARKA", "A]B KABLO", "*YILDIZ", "YILDIZ",
                              "?SORU",    "#1 VİDA", "11 VİDA", "[*] KÖŞE", "%5 ZAM",    "_ALT",     "AALT"};

const struct {
    const char* metin;
    const char* bulunan;  // by name; by code, the same row's code ("" when nothing is found)
    bool yazılır;         // the text can be typed key by key ("*" and "?" are dropped from typing)
} kArananlar[] = {
    {"u[", "U[1 BOYA", true}, {"d[", "D[ ARKA", true}, {"a]b", "A]B KABLO", true}, {"*", "*YILDIZ", false},
    {"?", "?SORU", false},    {"#1", "#1 VİDA", true}, {"[*]", "[*] KÖŞE", false}, {"%", "%5 ZAM", true},
    {"_", "_ALT", true},      {"[", "[*] KÖŞE", true},         {"U[*", "", false},
};

class GirilenMetinler : public TanımlamaTesti {
protected:
    QString kodu(const QString& ad) { return ad.section(u' ', 0, 0); }

    // Each row of the table searched by name and by code, pasted and then, where it can be, typed;
    // a text as long as the box takes finds nothing and asks nothing.
    void aramalar(const AramaTarafı& a)
    {
        for (const auto& d : kArananlar) {
            const QString metin = QString::fromUtf8(d.metin);
            const QString ad = QString::fromUtf8(d.bulunan);
            for (const int seçenek : {0, 1}) {
                SCOPED_TRACE(metin.toStdString() + (seçenek ? " by code" : " by name"));
                const QStringList beklenen = ad.isEmpty() ? QStringList() : QStringList{seçenek ? kodu(ad) : ad};
                a.seçenekler->select(seçenek);
                yapıştır(a.kutu, metin);
                sürme::tıkla(a.düğme);
                EXPECT_EQ(sürme::metinler(*a.liste), beklenen) << "pasted";
                if (!d.yazılır) continue;
                a.kutu->clear();
                sürme::odakla(a.kutu);
                sürme::yaz(a.kutu, metin);
                sürme::enter();
                EXPECT_EQ(a.kutu->text(), metin.toUpper());
                EXPECT_EQ(sürme::metinler(*a.liste), beklenen) << "typed";
            }
        }
        a.seçenekler->select(0);
        a.kutu->clear();
        sürme::odakla(a.kutu);
        sürme::yaz(a.kutu, QString(300, u'['));
        EXPECT_EQ(a.kutu->text(), QString(255, u'['));
        sürme::enter();
        EXPECT_EQ(a.liste->count(), 0);
        EXPECT_TRUE(boxes.asked().isEmpty()) << boxes.texts().join(u'\n').toStdString();
    }

    // A stored box and the size of its field; 0 for a field of no fixed size.
    struct Kutu {
        QWidget* kutu;
        const char* alan;
        int boyut;
    };
    // A text longer than every field, made of the pattern characters and the apostrophe, pasted
    // into each box: the box keeps what its field holds, the save stores it so, and the saved name
    // is found again.
    void uzunMetinler(QPushButton* ekle, QPushButton* kaydet, const QString& tablo, const std::vector<Kutu>& kutular,
                      controls::ListBox* liste)
    {
        QString uzun;
        while (uzun.size() < 300) uzun += QStringLiteral("U[*]?#%_A]B'-");
        uzun.truncate(300);
        const QString saklanan = QString(uzun).replace(u'\'', u'\u2019');

        sürme::tıkla(ekle);
        for (const Kutu& k : kutular) yapıştır(k.kutu, uzun);
        sürme::tıkla(kaydet);
        EXPECT_TRUE(boxes.asked().isEmpty()) << boxes.texts().join(u'\n').toStdString();
        ASSERT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM %1").arg(tablo)), 1);
        for (const Kutu& k : kutular) {
            const QString beklenen = k.boyut ? saklanan.left(k.boyut) : saklanan;
            EXPECT_EQ(db.value(QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(k.alan), tablo)).toText(), beklenen)
                << k.alan;
        }
        EXPECT_EQ(sürme::metinler(*liste), QStringList{saklanan.left(255)});
    }
};

TEST_F(GirilenMetinler, TheProductSearchFindsPatternCharactersAsTypedOrPasted)
{
    for (const char* ad : kAdlar) ürünEkle(kodu(QString::fromUtf8(ad)), QString::fromUtf8(ad));
    auto& p = aç<ÜrünİşlemleriFormu>();
    aramalar({p.ArananÜrünKutusu, &p.AramaSeçeneği, p.AraDüğmesi, p.BulunanÜrünlerListesi});
}

TEST_F(GirilenMetinler, TheWarehouseSearchFindsPatternCharactersAsTypedOrPasted)
{
    for (const char* ad : kAdlar) depoEkle(kodu(QString::fromUtf8(ad)), QString::fromUtf8(ad));
    auto& p = aç<DepoİşlemleriFormu>();
    aramalar({p.ArananDepoKutusu, &p.AramaSeçeneği, p.AraDüğmesi, p.BulunanDepolarListesi});
}

TEST_F(GirilenMetinler, EveryProductBoxStoresALongTextWithinItsField)
{
    auto& p = aç<ÜrünİşlemleriFormu>();
    uzunMetinler(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("UrunBilgileriTablosu"),
                 {{p.ÜrünKoduKutusu, "UrunKodu", 128},
                  {p.ÜreticiKoduKutusu, "UreticiKodu", 128},
                  {p.ÜrünAdıKutusu, "UrunAdi", 255},
                  {p.BirimTürüKutusu, "BirimTuru", 50},
                  {p.AçıklamaKutusu, "Aciklama", 0}},
                 p.BulunanÜrünlerListesi);
}

TEST_F(GirilenMetinler, EveryWarehouseBoxStoresALongTextWithinItsField)
{
    auto& p = aç<DepoİşlemleriFormu>();
    uzunMetinler(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("DepoBilgileriTablosu"),
                 {{p.DepoKoduKutusu, "DepoKodu", 128},
                  {p.DepoAdıKutusu, "DepoAdi", 255},
                  {p.DepoYeriKutusu, "DepoYeri", 255},
                  {p.AçıklamaKutusu, "Aciklama", 0}},
                 p.BulunanDepolarListesi);
}

TEST_F(GirilenMetinler, EveryFirmBoxStoresALongTextWithinItsFieldAndAPastedTelephoneItsMask)
{
    auto& p = aç<FirmaİşlemleriFormu>([](FirmaİşlemleriFormu& f) { f.FirmaTürüBilgisi = QStringLiteral("Satici"); });
    uzunMetinler(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("SaticiFirmaBilgileriTablosu"),
                 {{p.FirmaAdıKutusu, "FirmaAdi", 255},
                  {p.AdresiKutusu, "Adresi", 255},
                  {p.BirinciYetkiliAdıKutusu, "BirinciYetkiliAdi", 255},
                  {p.İkinciYetkiliAdıKutusu, "IkinciYetkiliAdi", 255},
                  {p.AçıklamaKutusu, "Aciklama", 0}},
                 p.FirmaListesi);

    sürme::odakla(p.FirmaListesi);
    p.FirmaListesi->setListIndex(0);
    sürme::tıkla(p.DeğiştirDüğmesi);
    QString rakamlar = QStringLiteral("05321234567");
    while (rakamlar.size() < 300) rakamlar += QStringLiteral("89");
    for (QLineEdit* telefon : {p.TelefonuKutusu, p.FaksıKutusu, p.BirinciYetkiliTelefonuKutusu, p.İkinciYetkiliTelefonuKutusu})
        yapıştır(telefon, rakamlar);
    sürme::tıkla(p.SilKaydetDüğmesi);
    EXPECT_TRUE(boxes.asked().isEmpty()) << boxes.texts().join(u'\n').toStdString();
    for (const char* alan : {"Telefonu", "Faksi", "BirinciYetkiliTelefonu", "IkinciYetkiliTelefonu"})
        EXPECT_EQ(db.value(QStringLiteral("SELECT %1 FROM SaticiFirmaBilgileriTablosu").arg(QString::fromLatin1(alan))).toText(),
                  QStringLiteral("0532 123 45 67"))
            << alan;
}

}  // namespace
