// Texts a user may type or paste into the master-data windows: a search finds them as plain
// characters, even those the database's patterns give a meaning to; every stored box keeps its
// text within its field, never half a character; a pasted telephone number keeps its digits;
// names that look the same are one name; and nothing typed reaches the error routine.
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/TelefonMaskesi.h"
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

TEST_F(GirilenMetinler, EveryFirmBoxStoresALongTextWithinItsField)
{
    auto& p = aç<FirmaİşlemleriFormu>([](FirmaİşlemleriFormu& f) { f.FirmaTürüBilgisi = QStringLiteral("Satici"); });
    uzunMetinler(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("SaticiFirmaBilgileriTablosu"),
                 {{p.FirmaAdıKutusu, "FirmaAdi", 255},
                  {p.AdresiKutusu, "Adresi", 255},
                  {p.BirinciYetkiliAdıKutusu, "BirinciYetkiliAdi", 255},
                  {p.İkinciYetkiliAdıKutusu, "IkinciYetkiliAdi", 255},
                  {p.AçıklamaKutusu, "Aciklama", 0}},
                 p.FirmaListesi);
}

// A number pasted into any of the four telephone boxes keeps its digits in order: the blanks and
// the separators people write go and the rest is stored in the mask; a text that cannot be a
// number of the mask, digit for digit, empties the box at once with a word, and nothing else of it
// is stored.
TEST_F(GirilenMetinler, APastedTelephoneKeepsItsDigitsInEveryTelephoneBoxOrEmptiesItWithAWord)
{
    firmaEkle(QStringLiteral("Satici"), QStringLiteral("ÇINAR"));
    auto& p = aç<FirmaİşlemleriFormu>([](FirmaİşlemleriFormu& f) { f.FirmaTürüBilgisi = QStringLiteral("Satici"); });
    QString uzun = QStringLiteral("05321234567");
    while (uzun.size() < 300) uzun += QStringLiteral("89");
    const struct {
        QString yapıştırılan;
        const char* saklanan;  // nullptr: refused
    } durumlar[] = {
        {QStringLiteral("0212 555 12 34"), "0212 555 12 34"},
        {QStringLiteral("(0212) 555-12-34\r\n"), "0212 555 12 34"},
        {QStringLiteral("0532.123.45.67"), "0532 123 45 67"},
        {QStringLiteral("555 12 34"), "0 555 12 34"},
        {QStringLiteral("21255512345"), nullptr},
        {QStringLiteral("+90 212 555 12 34"), nullptr},
        {QStringLiteral("TEL: 0212"), nullptr},
        {uzun, nullptr},
    };
    QLineEdit* const kutular[] = {p.TelefonuKutusu, p.FaksıKutusu, p.BirinciYetkiliTelefonuKutusu, p.İkinciYetkiliTelefonuKutusu};
    const char* const alanlar[] = {"Telefonu", "Faksi", "BirinciYetkiliTelefonu", "IkinciYetkiliTelefonu"};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yapıştırılan.toStdString());
        p.FirmaListesi->setListIndex(0);
        sürme::tıkla(p.DeğiştirDüğmesi);
        for (QLineEdit* telefon : kutular) {
            const qsizetype önce = boxes.asked().size();
            yapıştır(telefon, d.yapıştırılan);
            if (d.saklanan) {
                EXPECT_EQ(boxes.asked().size(), önce);
                continue;
            }
            EXPECT_TRUE(telefon->text().isEmpty()) << "emptied at once";
            EXPECT_EQ(boxes.texts().mid(önce), QStringList{TelefonMesajı()});
        }
        sürme::tıkla(p.SilKaydetDüğmesi);
        for (const char* alan : alanlar)
            EXPECT_EQ(db.value(QStringLiteral("SELECT %1 FROM SaticiFirmaBilgileriTablosu").arg(QString::fromLatin1(alan))).toText(),
                      QString::fromUtf8(d.saklanan ? d.saklanan : ""))
                << alan;
    }
}

// A text whose last character, outside the basic plane, would cross its box's limit is stored
// without that character, never with half of it; a text of such characters only keeps as many
// whole ones as the field holds. Every limited box of each window, one-line, multi-line and the
// unit's combo box, with a new record for each text.
class SınırdakiKarakterler : public GirilenMetinler {
protected:
    void sına(QPushButton* ekle, QPushButton* kaydet, const QString& tablo, const QString& anahtar, const std::vector<Kutu>& kutular)
    {
        const QString emoji = QStringLiteral("\U0001F600");
        for (int tur = 0; tur < 2; ++tur) {
            sürme::tıkla(ekle);
            for (const Kutu& k : kutular) {
                yapıştır(k.kutu, tur == 0 ? QString(k.boyut - 1, u'A') + emoji : emoji.repeated(k.boyut));
                // The box holds what is stored: never a lone half.
                const QString metin = KutuMetni(k.kutu);
                EXPECT_FALSE(!metin.isEmpty() && metin.back().isHighSurrogate()) << k.alan;
            }
            sürme::tıkla(kaydet);
            EXPECT_TRUE(boxes.asked().isEmpty()) << boxes.texts().join(u'\n').toStdString();
            const int no = sayı(QStringLiteral("SELECT Max(%1) FROM %2").arg(anahtar, tablo));
            for (const Kutu& k : kutular) {
                const QString beklenen = tur == 0 ? QString(k.boyut - 1, u'A') : emoji.repeated(k.boyut / 2);
                EXPECT_EQ(kayıtAlanları(tablo, anahtar, no, {QString::fromLatin1(k.alan)}), QStringList{beklenen})
                    << k.alan << (tur == 0 ? " after letters" : " of emoji only");
            }
        }
    }
};

TEST_F(SınırdakiKarakterler, NoProductBoxKeepsHalfACharacter)
{
    auto& p = aç<ÜrünİşlemleriFormu>();
    sına(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("UrunBilgileriTablosu"), QStringLiteral("UrunNo"),
         {{p.ÜrünKoduKutusu, "UrunKodu", 128},
          {p.ÜreticiKoduKutusu, "UreticiKodu", 128},
          {p.ÜrünAdıKutusu, "UrunAdi", 255},
          {p.BirimTürüKutusu, "BirimTuru", 50}});
}

TEST_F(SınırdakiKarakterler, NoWarehouseBoxKeepsHalfACharacter)
{
    auto& p = aç<DepoİşlemleriFormu>();
    sına(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("DepoNo"),
         {{p.DepoKoduKutusu, "DepoKodu", 128}, {p.DepoAdıKutusu, "DepoAdi", 255}, {p.DepoYeriKutusu, "DepoYeri", 255}});
}

TEST_F(SınırdakiKarakterler, NoFirmBoxKeepsHalfACharacter)
{
    auto& p = aç<FirmaİşlemleriFormu>([](FirmaİşlemleriFormu& f) { f.FirmaTürüBilgisi = QStringLiteral("Alici"); });
    sına(p.EkleDüğmesi, p.SilKaydetDüğmesi, QStringLiteral("AliciFirmaBilgileriTablosu"), QStringLiteral("FirmaNo"),
         {{p.FirmaAdıKutusu, "FirmaAdi", 255},
          {p.AdresiKutusu, "Adresi", 255},
          {p.BirinciYetkiliAdıKutusu, "BirinciYetkiliAdi", 255},
          {p.İkinciYetkiliAdıKutusu, "IkinciYetkiliAdi", 255}});
}

// Names that look the same are one name: a stored name, pasted again with the line break a
// spreadsheet cell copies, a tab, a no-break space, or its accented letter decomposed, is refused by
// the uniqueness check of the warehouse's and the firm's name and the product's code; a new one
// pasted so is stored on one line, composed.
class BenzerAdlar : public GirilenMetinler {
protected:
    // The stored names, and the look-alikes of each.
    static inline const std::pair<const char*, const char*> kBenzerler[] = {
        {"MERKEZ", "MERKEZ\r\n"}, {"MERKEZ", "MERKEZ\n"},   {"MERKEZ", "MERKEZ\t"},
        {"MERKEZ", "\u00A0MERKEZ"}, {"ANA DEPO", "ANA\nDEPO"}, {"KAF\u00C9", "KAFE\u0301"},
    };

    // The window adds a record from the tekil box and the other boxes it requires; each look-alike
    // gets the field's message and adds nothing, then a new name pasted so is stored as it looks.
    void sına(QPushButton* ekle, QPushButton* kaydet, QPushButton* iptal, QWidget* tekil, const char* alan,
              const QString& alanAdı, const QString& tablo, const std::vector<std::pair<QWidget*, QString>>& gerekliler)
    {
        const int önce = sayı(QStringLiteral("SELECT Count(*) FROM ") + tablo);
        for (const auto& [kayıtlı, benzer] : kBenzerler) {
            SCOPED_TRACE(QString::fromUtf8(benzer).toStdString());
            sürme::tıkla(ekle);
            for (const auto& [kutu, metin] : gerekliler) yapıştır(kutu, metin);
            yapıştır(tekil, QString::fromUtf8(benzer));
            const qsizetype sorulan = boxes.asked().size();
            sürme::tıkla(kaydet);
            EXPECT_EQ(boxes.texts().mid(sorulan),
                      QStringList{QStringLiteral("Girmeye çalıştığınız ") + alanAdı +
                                  QStringLiteral(" daha önce girilmiş!\r\n\r\nLütfen, değiştirip yeniden deneyiniz.")});
            EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM ") + tablo), önce);
            sürme::tıkla(iptal);
        }
        sürme::tıkla(ekle);
        for (const auto& [kutu, metin] : gerekliler) yapıştır(kutu, metin);
        yapıştır(tekil, QStringLiteral("YEN\u0130\tKAFE\u0301\r\n"));
        sürme::tıkla(kaydet);
        EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM ") + tablo), önce + 1);
        EXPECT_EQ(db.value(QStringLiteral("SELECT %1 FROM %2 WHERE %1 LIKE 'YEN*'").arg(QString::fromLatin1(alan), tablo)).toText(),
                  QStringLiteral("YEN\u0130 KAF\u00C9"));
    }
};

TEST_F(BenzerAdlar, AreOneWarehouseName)
{
    for (const char* ad : {"MERKEZ", "ANA DEPO", "KAF\u00C9"}) depoEkle(QStringLiteral("K"), QString::fromUtf8(ad));
    auto& p = aç<DepoİşlemleriFormu>();
    sına(p.EkleDüğmesi, p.SilKaydetDüğmesi, p.KapatİptalDüğmesi, p.DepoAdıKutusu, "DepoAdi", QStringLiteral("DEPO ADI"),
         QStringLiteral("DepoBilgileriTablosu"), {{p.DepoKoduKutusu, QStringLiteral("K2")}});
}

TEST_F(BenzerAdlar, AreOneFirmName)
{
    for (const char* ad : {"MERKEZ", "ANA DEPO", "KAF\u00C9"}) firmaEkle(QStringLiteral("Satici"), QString::fromUtf8(ad));
    auto& p = aç<FirmaİşlemleriFormu>([](FirmaİşlemleriFormu& f) { f.FirmaTürüBilgisi = QStringLiteral("Satici"); });
    sına(p.EkleDüğmesi, p.SilKaydetDüğmesi, p.KapatİptalDüğmesi, p.FirmaAdıKutusu, "FirmaAdi", QStringLiteral("FİRMA ADI"),
         QStringLiteral("SaticiFirmaBilgileriTablosu"), {});
}

TEST_F(BenzerAdlar, AreOneProductCode)
{
    for (const char* kod : {"MERKEZ", "ANA DEPO", "KAF\u00C9"}) ürünEkle(QString::fromUtf8(kod), QStringLiteral("VİDA"));
    auto& p = aç<ÜrünİşlemleriFormu>();
    sına(p.EkleDüğmesi, p.SilKaydetDüğmesi, p.KapatİptalDüğmesi, p.ÜrünKoduKutusu, "UrunKodu", QStringLiteral("ÜRÜN KODU"),
         QStringLiteral("UrunBilgileriTablosu"), {{p.ÜrünAdıKutusu, QStringLiteral("VİDA")}});
}

}  // namespace
