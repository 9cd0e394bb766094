/*
 * Checks that settings written with sys::writeSetting come back through readSetting and
 * readSection, and that a failed write is reported and loses nothing. Each test first makes a
 * TemporarySettings, whose folder() holds the ini files, so the tests share no stored values. A
 * setting is addressed by application, section and key; backslashes split the application into
 * maker and product, and a section into parent and subsection.
 */
#include "platform/system/Settings.h"
#include "tests/support/TemporarySettings.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kApplication = QStringLiteral("Tamrek\\Zelvora");

using Pairs = QList<std::pair<QString, QString>>;

TEST(Settings, MissingKeysSectionsAndApplicationsGiveTheDefault)
{
    TemporarySettings store;
    // An empty text is a valid default and comes back as it is.
    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("GirisSifresi"), QString()), QString());
    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("BaslamaKonumu"), QStringLiteral("1")),
              QStringLiteral("1"));
    EXPECT_TRUE(sys::readSection(kApplication, QStringLiteral("BirimTurleri")).isEmpty());

    // From here the application and the section exist, so the next read misses on its key alone,
    // and the one after it on the application.
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("BaslamaKonumu"), QStringLiteral("2")));
    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("Yukseklik"), QStringLiteral("7")),
              QStringLiteral("7"));
    EXPECT_EQ(sys::readSetting(QStringLiteral("Tamrek\\Baska"), QStringLiteral("Ayarlar"), QStringLiteral("BaslamaKonumu"),
                               QStringLiteral("1")),
              QStringLiteral("1"));
}

TEST(Settings, ValuesComeBackAsTheTextWritten)
{
    TemporarySettings store;
    // Texts an ini file could easily mangle: commas, a leading @, a backslash at the end, quotes,
    // spaces at both ends and letters outside ASCII.
    const QString values[] = {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("11520"),
                              QStringLiteral("1234,5"), QStringLiteral("KG, ADET"), QStringLiteral("@ŞİŞE"),
                              QStringLiteral("/home/ali/Fotoğraflar/"), QStringLiteral("C:\\Resimler\\"),
                              QStringLiteral("\"tırnak\""), QStringLiteral(" baş ve son ")};
    int i = 0;
    for (const QString& value : values) {
        const QString key = QStringLiteral("Anahtar-%1").arg(++i);
        ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), key, value));
        // The default "yok" is none of the values, so a lost value cannot pass for a stored one.
        EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Ayarlar"), key, QStringLiteral("yok")), value);
    }
    // Written again, a key keeps one value.
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("Anahtar-1"), QStringLiteral("0")));
    // Anahtar-1 held "-1" from the loop; the second write replaces it.
    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("Anahtar-1"), QString()), QStringLiteral("0"));
}

TEST(Settings, TheStoreLivesInTheGivenFolderUnderTheMakerAndProduct)
{
    TemporarySettings store;
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("KritikStokUyarisi"), QStringLiteral("1")));
    // "Tamrek\Zelvora" becomes the folder Tamrek with the file Zelvora.ini in it.
    EXPECT_TRUE(QFileInfo::exists(store.folder() + QStringLiteral("/Tamrek/Zelvora.ini")));
}

TEST(Settings, ReadingASectionGivesNumberedKeysInNumericOrder)
{
    TemporarySettings store;
    // Written in an order that neither the alphabet nor the numbers follow.
    for (int n : {3, 10, 1, 2, 7, 4, 9, 5, 8, 6})
        ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("BirimTurleri"), QStringLiteral("Sira-%1").arg(n),
                                      QStringLiteral("Birim %1").arg(n)));
    // Plain alphabetical order would put Sira-10 between Sira-1 and Sira-2; here it must come
    // last.
    Pairs expected;
    for (int n = 1; n <= 10; ++n) expected.append({QStringLiteral("Sira-%1").arg(n), QStringLiteral("Birim %1").arg(n)});
    EXPECT_EQ(sys::readSection(kApplication, QStringLiteral("BirimTurleri")), expected);
}

TEST(Settings, SubsectionsAreSeparateFromTheirParentAndSiblings)
{
    TemporarySettings store;
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Listeler\\GirisListesi"), QStringLiteral("Konum-2"), QStringLiteral("1")));
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Listeler\\GirisListesi"), QStringLiteral("Genislik-2"), QStringLiteral("1440")));
    // The same key as in the sibling section but with another value, 3 against 1, so a mix-up of
    // the two would show in the reads below.
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Listeler\\CikisListesi"), QStringLiteral("Konum-2"), QStringLiteral("3")));

    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Listeler\\GirisListesi"), QStringLiteral("Konum-2"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Listeler\\CikisListesi"), QStringLiteral("Konum-2"), QString()),
              QStringLiteral("3"));
    // The parent has no values of its own, and the keys of its subsections do not count as its
    // keys.
    EXPECT_TRUE(sys::readSection(kApplication, QStringLiteral("Listeler")).isEmpty());
    // Konum-2 was written first yet comes second, so the result does not follow the order of
    // writing.
    EXPECT_EQ(sys::readSection(kApplication, QStringLiteral("Listeler\\GirisListesi")),
              (Pairs{{QStringLiteral("Genislik-2"), QStringLiteral("1440")}, {QStringLiteral("Konum-2"), QStringLiteral("1")}}));
}

TEST(Settings, AFailedWriteIsReportedAndKeepsWhatWasStored)
{
    {
        // A store whose folder cannot be made.
        TemporarySettings store;
        // A plain file takes the name the maker's folder needs, so that folder cannot be created
        // and the write has to fail.
        QFile blocker(store.folder() + QStringLiteral("/Tamrek"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        EXPECT_FALSE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("SonKlasor"), QStringLiteral("/yeni/")));
    }
    TemporarySettings store;
    // This write creates the folder that is locked next, and the value that must survive.
    ASSERT_TRUE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("SonKlasor"), QStringLiteral("/eski/")));
    const QString folder = store.folder() + QStringLiteral("/Tamrek");
    // The folder can still be read and entered, but no file in it can be created, renamed or
    // removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(folder).isWritable()) GTEST_SKIP() << "running with rights that ignore folder permissions";

    EXPECT_FALSE(sys::writeSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("SonKlasor"), QStringLiteral("/yeni/")));
    // The check above is an EXPECT, so this line runs even when that check fails. Without write
    // permission on the folder, the files in it could not be deleted afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(sys::readSetting(kApplication, QStringLiteral("Ayarlar"), QStringLiteral("SonKlasor"), QString()), QStringLiteral("/eski/"));
}

}  // namespace
