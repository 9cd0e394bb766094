/*
 * Checks the picture helpers without any window of the program: the arithmetic that places a
 * picture in a box, the drawing of the placed picture on the background of the target box, and the
 * loading of files with its error. The placement is tested on numbers alone, then one of those
 * cases is followed down to single pixels.
 */
#include "masterdata/FotografiSigdir.h"

#include "platform/controls/PictureBox.h"
#include "platform/system/RunTimeError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QSize kKutu(120, 91);

TEST(FotografiSigdir, APictureIsFittedByItsProportionsRoundingHalvesToEven)
{
    // The offset comes from the already rounded size: for 1600x900 the height 67,5 becomes 68,
    // then (91 - 68) / 2 = 11,5 becomes 12.
    const struct {
        QSize resim;
        QRect yer;
    } durumlar[] = {
        {{640, 480}, {0, 0, 120, 90}},     // y = 0,5 goes to 0
        {{480, 640}, {26, 0, 68, 91}},     // a tall picture fills the height
        {{1600, 900}, {0, 12, 120, 68}},   // h = 67,5 goes to 68, y = 11,5 to 12
        {{500, 500}, {0, -14, 120, 120}},  // a square one fills the width and is cut above and below
        {{1000, 800}, {0, -2, 120, 96}},   // wider than high, yet higher than the box: y = -2,5 to -2
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(FotoğrafYeri(d.resim, kKutu), d.yer) << d.resim.width() << "x" << d.resim.height();
}

TEST(FotografiSigdir, TheDisplayBoxShowsTheFittedPictureOnWhiteAndNothingWithoutAPicture)
{
    controls::PictureBox kaynak;
    controls::PictureBox hedef;
    // The size comes first, as the fitted picture is drawn to the measures of the target box.
    hedef.resize(kKutu);
    hedef.setBackground(Qt::white);

    QImage uzun(480, 640, QImage::Format_RGB32);
    uzun.fill(Qt::blue);
    kaynak.setPicture(uzun);
    FotoğrafıSığdır(kaynak, hedef);
    const QImage çizim = hedef.picture();
    ASSERT_EQ(çizim.size(), kKutu);
    // The picture covers columns 26 to 93, 68 in all, so these four probes sit on both sides of
    // each edge.
    EXPECT_EQ(çizim.pixelColor(25, 45), QColor(Qt::white)) << "a white band left of a tall picture";
    EXPECT_EQ(çizim.pixelColor(26, 45), QColor(Qt::blue));
    EXPECT_EQ(çizim.pixelColor(93, 45), QColor(Qt::blue));
    EXPECT_EQ(çizim.pixelColor(94, 45), QColor(Qt::white));

    FotoğrafıSığdır(controls::PictureBox(), hedef);
    EXPECT_FALSE(hedef.hasPicture());
}

TEST(FotografiSigdir, BitmapsAndJpegPicturesLoadInAnyLetterCaseAndOtherFilesAreInvalidPictures)
{
    QTemporaryDir klasör;
    QImage resim(64, 48, QImage::Format_RGB32);
    resim.fill(Qt::green);
    ASSERT_TRUE(resim.save(klasör.filePath("foto.bmp"), "BMP"));
    ASSERT_TRUE(resim.save(klasör.filePath("FOTO.JPG"), "JPG"));
    EXPECT_EQ(ResimYükle(klasör.filePath("foto.bmp")).size(), QSize(64, 48));
    EXPECT_EQ(ResimYükle(klasör.filePath("FOTO.JPG")).size(), QSize(64, 48));

    QFile bozuk(klasör.filePath("bozuk.jpg"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("bu bir resim değil");
    bozuk.close();
    // A damaged file and a missing one must end in the same error number.
    for (const char* ad : {"bozuk.jpg", "yok.bmp"}) {
        try {
            ResimYükle(klasör.filePath(ad));
            // Reached only if loading did not throw.
            ADD_FAILURE() << ad;
        } catch (const sys::RunTimeError& hata) {
            EXPECT_EQ(hata.number(), 481) << ad;
        }
    }
}

}  // namespace
