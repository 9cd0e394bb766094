/*
 * Exercises the shared helpers: list search, file check, recently used lists, registry reading and
 * focus highlighting. The recently used cases form the largest group: a text enters an editable
 * box through SonKullanılanlaraEkle, which updates both the box and the stored section, and
 * SonKullanılanlarıYükle fills a new box from that section. Box order and key order differ until
 * the list is full, so the cases compare the two separately. Registry and folder lookups run
 * against fakes that a case sets up before it calls the routine.
 */
#include "app/shared/OrtakYordamlarModulu.h"
#include "platform/controls/ListBox.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/WidgetDriving.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using SharedRoutines = FrameTest;

// Joins key and value so that one comparison covers names, texts and order. The order is that of
// TümAyarlarıOku, which sorts by number, so Sira-10 comes last.
QStringList storedUnitTypes()
{
    QStringList values;
    for (const auto& [key, value] : TümAyarlarıOku(BirimTürleriBölümü)) values << key + u'=' + value;
    return values;
}

// Stands in for a user typing a text and leaving it to be remembered. The box must be editable,
// since setEditText does nothing without a line edit.
void addUnitType(QComboBox& box, const QString& text)
{
    box.setEditText(text);
    SonKullanılanlaraEkle(box, BirimTürleriBölümü);
}

TEST_F(SharedRoutines, ListedeBulFindsTheFirstItemBeginningWithTheTextByTurkishRules)
{
    controls::ListBox list;
    for (const char16_t* item : {u"IRMAK KUMU", u"İNCİR", u"ÇAY", u"ŞEKER", u"ŞEKERPARE", u"ıhlamur", u"CAM"})
        list.addItem(QString::fromUtf16(item));
    // Turkish pairs i with İ and ı with I. So "ı" stops at IRMAK KUMU (0) before ıhlamur (5),
    // while "irmak" finds nothing. "şek" fits both ŞEKER and ŞEKERPARE, and the lower index wins.
    // ÇAYLAR is longer than ÇAY, and an item has to begin with the whole text searched for.
    const struct { const char16_t* text; int index; } cases[] = {
        {u"şek", 3}, {u"ŞEKERP", 4}, {u"i", 1}, {u"İn", 1}, {u"ı", 0}, {u"IH", 5}, {u"ç", 2}, {u"c", 6},
        {u"irmak", -1}, {u"ÇAYLAR", -1}, {u"X", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedeBul(list, QString::fromUtf16(c.text)), c.index) << QString::fromUtf16(c.text).toStdString();
}

TEST_F(SharedRoutines, DosyaVarMıFindsFilesAndFoldersAndNeverFails)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Qlm.vtb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(DosyaVarMı(dir.filePath(QStringLiteral("Qlm.vtb"))));
    EXPECT_TRUE(DosyaVarMı(dir.path()));
    EXPECT_TRUE(DosyaVarMı(dir.path() + QDir::separator()));
    EXPECT_FALSE(DosyaVarMı(dir.filePath(QStringLiteral("Qlm.ydk"))));
    EXPECT_FALSE(DosyaVarMı(QString()));
    // One null character, which is not the same as an empty text; no path can contain it, and the
    // answer must still be a plain false.
    EXPECT_FALSE(DosyaVarMı(QStringLiteral("\u0000")));
}

TEST_F(SharedRoutines, TheRecentlyUsedListFillsToTenOldestKeyFirst)
{
    QComboBox box;
    box.setEditable(true);
    for (int n = 1; n <= 10; ++n) addUnitType(box, QStringLiteral("B%1").arg(n));

    EXPECT_EQ(sürme::metinler(box), (QStringList{QStringLiteral("B10"), QStringLiteral("B9"), QStringLiteral("B8"), QStringLiteral("B7"),
                                         QStringLiteral("B6"), QStringLiteral("B5"), QStringLiteral("B4"), QStringLiteral("B3"),
                                         QStringLiteral("B2"), QStringLiteral("B1")}));
    // While there is room, a new text takes the next free key and the older keys stay untouched:
    // B1 keeps Sira-1 although the box shows it last.
    QStringList expected;
    for (int n = 1; n <= 10; ++n) expected << QStringLiteral("Sira-%1=B%1").arg(n);
    EXPECT_EQ(storedUnitTypes(), expected);
    EXPECT_EQ(box.currentText(), QStringLiteral("B10"));
}

TEST_F(SharedRoutines, TheEleventhTextRewritesAllTenKeysNewestFirst)
{
    QComboBox box;
    box.setEditable(true);
    for (int n = 1; n <= 10; ++n) addUnitType(box, QStringLiteral("B%1").arg(n));
    // With ten keys in use, B1 drops out and the whole list is written again in box order: Sira-1
    // becomes YENİ and Sira-10 becomes B2.
    addUnitType(box, QStringLiteral("YENİ"));

    const QStringList newestFirst = {QStringLiteral("YENİ"), QStringLiteral("B10"), QStringLiteral("B9"), QStringLiteral("B8"),
                                     QStringLiteral("B7"),   QStringLiteral("B6"),  QStringLiteral("B5"), QStringLiteral("B4"),
                                     QStringLiteral("B3"),   QStringLiteral("B2")};
    EXPECT_EQ(sürme::metinler(box), newestFirst);
    QStringList expected;
    for (int i = 0; i < 10; ++i) expected << QStringLiteral("Sira-%1=%2").arg(i + 1).arg(newestFirst[i]);
    EXPECT_EQ(storedUnitTypes(), expected);
    EXPECT_EQ(box.currentText(), QStringLiteral("YENİ"));

    // After the rewrite key order equals box order, so loading gives the same list back. A list
    // that was not yet full comes back oldest first instead.
    QComboBox reloaded;
    SonKullanılanlarıYükle(reloaded, BirimTürleriBölümü);
    EXPECT_EQ(sürme::metinler(reloaded), newestFirst);
}

TEST_F(SharedRoutines, TextsAlreadyListedInAnotherCaseEmptyTextsAndOverfullBoxesAddNothing)
{
    QComboBox box;
    box.setEditable(true);
    addUnitType(box, QStringLiteral("kilo"));
    addUnitType(box, QStringLiteral("KİLO"));  // the same under Turkish rules
    addUnitType(box, QStringLiteral(""));
    EXPECT_EQ(sürme::metinler(box), QStringList{QStringLiteral("kilo")});

    addUnitType(box, QStringLiteral("KILO"));  // dotless I: another word
    EXPECT_EQ(sürme::metinler(box), (QStringList{QStringLiteral("KILO"), QStringLiteral("kilo")}));
    // The refused texts used up no key: KILO gets Sira-2, directly after kilo.
    EXPECT_EQ(storedUnitTypes(), (QStringList{QStringLiteral("Sira-1=kilo"), QStringLiteral("Sira-2=KILO")}));

    // Filled directly and past the limit of ten, the box refuses a new text, and the store keeps
    // the two entries made through the first box.
    QComboBox overfull;
    overfull.setEditable(true);
    for (int n = 1; n <= 11; ++n) overfull.addItem(QStringLiteral("E%1").arg(n));
    addUnitType(overfull, QStringLiteral("TOP"));
    EXPECT_EQ(overfull.count(), 11);
    EXPECT_EQ(storedUnitTypes().size(), 2);
}

TEST_F(SharedRoutines, AfterARestartTheListShowsTheStoredOrder)
{
    {
        // This box is gone before the next one loads, so the store alone carries the texts over.
        QComboBox box;
        box.setEditable(true);
        for (const char* text : {"ADET", "KG", "METRE"}) addUnitType(box, QString::fromUtf8(text));
    }
    QComboBox reloaded;
    SonKullanılanlarıYükle(reloaded, BirimTürleriBölümü);
    // Key order, the reverse of what the first box showed: there METRE stood on top as the newest.
    EXPECT_EQ(sürme::metinler(reloaded), (QStringList{QStringLiteral("ADET"), QStringLiteral("KG"), QStringLiteral("METRE")}));

    QComboBox none;
    SonKullanılanlarıYükle(none, QStringLiteral("YokBoyleBolum"));
    EXPECT_EQ(none.count(), 0);
}

TEST_F(SharedRoutines, AStoreThatCannotBeWrittenIsPassedOver)
{
    // Blocks the store's folder with a plain file, which makes AyarYaz raise a run-time error.
    // SonKullanılanlaraEkle must not let it reach the caller, and the text still has to enter the
    // box.
    QFile blocker(settings.folder() + QStringLiteral("/Tamrek"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QComboBox box;
    box.setEditable(true);
    addUnitType(box, QStringLiteral("KOLİ"));
    EXPECT_EQ(sürme::metinler(box), QStringList{QStringLiteral("KOLİ")});
}

TEST_F(SharedRoutines, SistemKaydındanOkuGivesTextNumbersOrNothing)
{
    FakeRegistry registry;
    // An empty value name addresses the key's default value.
    registry.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QStringLiteral("calc.desktop"));
    registry.set(sys::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Tamrek"), QStringLiteral("Sayi"), 42);
    EXPECT_EQ(SistemKaydındanOku(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString()),
              QVariant(QStringLiteral("calc.desktop")));
    EXPECT_EQ(SistemKaydındanOku(sys::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Tamrek"), QStringLiteral("Sayi")),
              QVariant(42));
    // An invalid QVariant lets callers tell a missing key from a stored empty text or zero.
    EXPECT_FALSE(SistemKaydındanOku(sys::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Yok"), QString()).isValid());
}

TEST_F(SharedRoutines, TheProgramFilesFolderEndsInTheSeparator)
{
    FakeRegistry registry;
    FakeFolders folders(QStringLiteral("/opt/zelvora"), QStringLiteral("/home/ali/.local/share"));
    const QString key = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    // No registry value is set yet, so the answer falls back to the second of the fake folders,
    // with the separator added.
    EXPECT_EQ(ProgramFilesKlasörüGetir(), QStringLiteral("/home/ali/.local/share/"));
    registry.set(sys::RegistryRoot::LocalMachine, key, QStringLiteral("ProgramFilesDir"), QStringLiteral("/srv/Program Files"));
    EXPECT_EQ(ProgramFilesKlasörüGetir(), QStringLiteral("/srv/Program Files/"));
    // A path that already ends in the separator must not get a second one.
    registry.set(sys::RegistryRoot::LocalMachine, key, QStringLiteral("ProgramFilesDir"), QStringLiteral("/srv/pf/"));
    EXPECT_EQ(ProgramFilesKlasörüGetir(), QStringLiteral("/srv/pf/"));
}

TEST_F(SharedRoutines, KutuyuVurgulaSelectsTheWholeTextAndPaintsTheLabel)
{
    // KutuyuVurgula takes the label colour from this shared variable, so it has to be set before
    // the call.
    OdakRengi = QColor(10, 80, 220);
    QLineEdit box(QStringLiteral("ŞEKER KAMIŞI"));
    QLabel label(QStringLiteral("Ürün &Adı"));
    // Puts the cursor inside the text, so a selection running from the cursor to the end would
    // miss the first three letters.
    box.setCursorPosition(3);
    KutuyuVurgula(&box, &label);
    EXPECT_EQ(box.selectedText(), QStringLiteral("ŞEKER KAMIŞI"));
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(10, 80, 220));
    EXPECT_TRUE(OrtakDenetimleriBaşlat());
}

}  // namespace
