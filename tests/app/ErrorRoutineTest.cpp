/*
 * Checks what happens when work run inside a guarded step or a guarded test throws. Depending on
 * the error, the guard shows a message and ends the program, hands over to the frame and ends,
 * passes on in silence, or asks the user whether to go on. Ending appears as a ProgramEnded
 * exception; going on means that the rest of the failed step is lost and the next one runs. Cases
 * script the answers before the failing step, then look at the boxes asked, the steps that ran and
 * a setting that the last step saves.
 */
#include "app/shared/HataMesaji.h"
#include "platform/jet/Jet.h"
#include "platform/system/RunTimeError.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WhileAsked.h"

#include <QStringList>
#include <stdexcept>

namespace {

using controls::Answer;
using controls::Buttons;
using controls::Icon;
using ErrorRoutine = FrameTest;

// The expected wording is spelled out here, so a change of the text in the program makes the cases
// fail.
const QString kNetwork = QStringLiteral("Ağ bağlantısı kurulamıyor. Lütfen, kontrol edip tekrar deneyiniz!");
const QString kFile = QStringLiteral("Dosyaya erişilemiyor. Lütfen, kontrol edip tekrar deneyiniz!");

// Builds the whole text of the error box for an exact comparison, including the blank before the
// first line break and the mix of break styles. The number is filled in first, so the message goes
// in last and its own characters are not taken for placeholders.
QString errorBoxText(int number, const QString& message)
{
    return QStringLiteral("Program, aşağıdaki hata nedeniyle doğru çalışmayabilir! \nYine de devam etmek istiyor musunuz?"
                          "\r\n\r\nHata Kodu: %1\r\n\r\nHata Mesajı: %2")
        .arg(number)
        .arg(message);
}

// A data procedure of three steps whose first step fails with the given error; its last step
// stands for what a closing handler would save.
QStringList runProcedure(const std::function<void()>& failingStep)
{
    QStringList done;
    // The error leaves the lambda at the failing call, so the line after it must not show up in
    // any result.
    DenetimliAdım([&] {
        failingStep();
        done << QStringLiteral("after the error in the same step");
    });
    DenetimliAdım([&] { done << QStringLiteral("next step"); });
    DenetimliAdım([&] {
        // When the program ends, the exception takes the list of finished steps with it. The saved
        // setting outlives that, so an empty value proves that this step did not run.
        AyarYaz(SonKlasörAnahtarı, QStringLiteral("/kaydedildi/"));
        done << QStringLiteral("saved");
    });
    return done;
}

TEST_F(ErrorRoutine, LostNetworkOrFileAccessShowsItsOwnMessageThenEndsWithoutSavingAnything)
{
    // Two different errors share the network message; the third has the file message.
    const struct { int number; QString text; } cases[] = {
        {jet::errors::kDiskOrNetwork, kNetwork}, {jet::errors::kPathNotValid, kNetwork}, {jet::errors::kCannotOpenFile, kFile}};
    for (const auto& c : cases) {
        // Made anew for each error, so its boxes are counted from zero and do not mix with those
        // of the round before.
        ScriptedMessageBoxes own;
        EXPECT_THROW(runProcedure([&] { throw jet::Error(c.number, QStringLiteral("motor metni")); }), ProgramEnded) << c.number;
        ASSERT_EQ(own.asked().size(), 1) << c.number;
        const auto& box = own.asked().first();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, QStringLiteral("Zelvora"));
        EXPECT_EQ(box.icon, Icon::Exclamation);
        EXPECT_EQ(box.buttons, Buttons::Ok);
        EXPECT_TRUE(box.centred);
        EXPECT_EQ(AyarOku(SonKlasörAnahtarı), QString()) << c.number;
    }
}

TEST_F(ErrorRoutine, ADamagedDatabaseIsHandedToTheFrameNotCalledUnreachableThenTheProgramEnds)
{
    // The handler is shared by the whole program, so it is kept here and put back below. The
    // replacement refers to a local counter and must not stay installed after this case.
    const std::function<void()> frame = HasarlıVeritabanıYordamı();
    int handed = 0;
    HasarlıVeritabanıYordamı() = [&] { ++handed; };
    EXPECT_THROW(runProcedure([] { throw jet::Error(jet::errors::kDatabaseDamaged, QStringLiteral("motor metni")); }), ProgramEnded);
    HasarlıVeritabanıYordamı() = frame;
    EXPECT_EQ(handed, 1);
    // Nothing is shown by the guard itself here; whatever the user sees is up to the frame's
    // handler.
    EXPECT_TRUE(boxes.asked().isEmpty()) << "neither the file message nor the error box";
    EXPECT_EQ(AyarOku(SonKlasörAnahtarı), QString());
}

TEST_F(ErrorRoutine, ADatabaseHeldExclusivelyByAnotherUserIsPassedOverSilently)
{
    // No answer is scripted, because no box is expected. The failed step still loses its
    // remainder, while both later steps run.
    const QStringList done =
        runProcedure([] { throw jet::Error(jet::errors::kExclusivelyLocked, QStringLiteral("başka kullanıcı")); });
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(done, (QStringList{QStringLiteral("next step"), QStringLiteral("saved")}));
}

TEST_F(ErrorRoutine, AnyOtherErrorAsksWhetherToGoOnAndYesResumesWithTheNextStep)
{
    boxes.answer(Answer::Yes);
    const QStringList done = runProcedure([] { throw jet::Error(jet::errors::kDuplicateKey, QStringLiteral("Yinelenen değer.")); });
    EXPECT_EQ(done, (QStringList{QStringLiteral("next step"), QStringLiteral("saved")}));

    ASSERT_EQ(boxes.asked().size(), 1);
    const auto& box = boxes.asked().first();
    // The number is written out rather than taken from the constant, so the user-visible code 3022
    // is itself checked.
    EXPECT_EQ(box.text, errorBoxText(3022, QStringLiteral("Yinelenen değer.")));
    EXPECT_EQ(box.title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(box.icon, Icon::Critical);
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    // Pressing Enter straight away must not end the program.
    EXPECT_NE(box.defaultAnswer, Answer::No);
    EXPECT_TRUE(box.centred);
}

TEST_F(ErrorRoutine, NoEndsTheProgramAtOnce)
{
    boxes.answer(Answer::No);
    EXPECT_THROW(runProcedure([] { throw jet::Error(jet::errors::kTypeMismatch, QStringLiteral("Veri türü uyuşmuyor.")); }),
                 ProgramEnded);
    // One box in all: ending the program asks nothing further.
    EXPECT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(AyarOku(SonKlasörAnahtarı), QString());
}

TEST_F(ErrorRoutine, EveryKindOfErrorShowsItsNumberAndOneLineOfMessage)
{
    // Database and runtime errors show the number they carry; a plain standard exception has none
    // and is shown as an invalid procedure call. Line breaks turn into single blanks: the CR and
    // LF pair in "Tür\r\nuyuşmazlığı\n" gives one blank, and the final break leaves the blank at
    // the end of the expected text.
    const struct { std::function<void()> fail; int number; QString message; } cases[] = {
        {[] { throw jet::Error(3075, QStringLiteral("Sorgu ifadesinde sözdizimi hatası.")); }, 3075,
         QStringLiteral("Sorgu ifadesinde sözdizimi hatası.")},
        {[] { throw sys::RunTimeError(sys::runtime::kInvalidUseOfNull, QStringLiteral("Null'ın geçersiz kullanımı")); }, 94,
         QStringLiteral("Null'ın geçersiz kullanımı")},
        {[] { throw sys::RunTimeError(13, QStringLiteral("Tür\r\nuyuşmazlığı\n")); }, 13, QStringLiteral("Tür uyuşmazlığı ")},
        {[] { throw std::runtime_error("beklenmeyen durum"); }, sys::runtime::kInvalidProcedureCall,
         QStringLiteral("beklenmeyen durum")},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes own;
        // The guard returns false for a step that failed and was passed over.
        EXPECT_FALSE(DenetimliAdım(c.fail));
        ASSERT_EQ(own.asked().size(), 1);
        EXPECT_EQ(own.asked().first().text, errorBoxText(c.number, c.message));
    }
}

TEST_F(ErrorRoutine, AnErrorInARowLoopIsReportedOnceAndLeavesTheLoopWhileClosingStepsStillRun)
{
    boxes.answer(Answer::Yes);
    QStringList rows;
    bool closed = false;
    bool unloaded = false;
    // The guard stands around the whole loop, not around each row. The error at row 3 therefore
    // leaves the loop for good: rows 4 and 5 are not tried, and one box appears instead of three.
    DenetimliAdım([&] {
        for (int row = 1; row <= 5; ++row) {
            if (row >= 3) throw jet::Error(jet::errors::kNoCurrentRecord, QStringLiteral("Geçerli kayıt yok."));
            rows << QString::number(row);
        }
    });
    DenetimliAdım([&] { closed = true; });
    DenetimliAdım([&] { unloaded = true; });

    EXPECT_EQ(rows, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(boxes.asked().size(), 1);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(unloaded);
}

// A read that a failed step left under way lets go of the file while the error box waits: another
// desk writes meanwhile, and going on, the procedure reads on from the row it stood on.
TEST_F(ErrorRoutine, AReadLeftUnderWayLetsGoOfTheFileWhileTheBoxWaitsAndReadsOnAfter)
{
    TestDatabase db;
    for (const char* ad : {"A", "B", "C"})
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D', '%1')").arg(QString::fromUtf8(ad)));
    Veritabanı = db.openAnother();
    jet::OpenOptions impatient = TestDatabase::sharedOptions();
    // A short wait makes the second desk's write fail soon if the file is still held, instead of
    // hanging until the box is gone.
    impatient.busyTimeoutMilliseconds = 200;
    const std::unique_ptr<jet::Connection> otherDesk = db.openAnother(impatient);
    boxes.answer(Answer::Yes);
    bool written = false;
    QStringList names;
    // Declared outside the guarded steps, so the open read survives the error and a later step can
    // carry on with it.
    jet::Recordset rows;
    {
        // Runs the write while the error box is open, and for no other box, as the title decides.
        // The surrounding braces limit this to the failing step.
        WhileAsked atTheBox([](const controls::MessageBoxRequest& box) { return box.title == QStringLiteral("Hata oluştu!"); },
                            [&] {
                                otherDesk->execute(QStringLiteral("UPDATE DepoBilgileriTablosu SET DepoYeri= 'YENİ YER'"));
                                written = true;
                            });
        DenetimliAdım([&] {
            rows = AçıkVeritabanı().openRecordset(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"),
                                                  jet::RecordsetType::ForwardOnly);
            // Takes the first row, A, so the read is half done when the error comes.
            names << rows.field(QStringLiteral("DepoAdi")).toText();
            throw std::runtime_error("a step that fails with the read on its first row");
        });
    }
    DenetimliAdım([&] {
        // Starts with a move because A was already taken; reading the current row first would list
        // it twice. The other desk changed another column, so names and order are as before.
        for (rows.moveNext(); !rows.eof(); rows.moveNext()) names << rows.field(QStringLiteral("DepoAdi")).toText();
    });
    DenetimliAdım([&] { rows.close(); });
    // The shared connection outlives this function, so it is let go by hand before db is
    // destroyed.
    Veritabanı.reset();

    EXPECT_TRUE(written) << "another desk's write does not wait for the box";
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(boxes.asked().size(), 1);
}

TEST_F(ErrorRoutine, AFailedTestOfAConditionalRunsItsBranchUnlessTheCallerSaysOtherwise)
{
    // Two answers, one for each of the two tests that fail below.
    boxes.answer(Answer::Yes).answer(Answer::Yes);
    const auto failingTest = []() -> bool { throw jet::Error(jet::errors::kNoCurrentRecord, QStringLiteral("Geçerli kayıt yok.")); };
    // A test that fails counts as true, so the branch behind it runs. The second argument replaces
    // that value for failures alone: in the last two calls the test succeeds and its own result
    // stands.
    EXPECT_TRUE(DenetimliKoşul(failingTest));
    EXPECT_FALSE(DenetimliKoşul(failingTest, false));
    EXPECT_FALSE(DenetimliKoşul([] { return false; }));
    EXPECT_TRUE(DenetimliKoşul([] { return true; }, false));
    EXPECT_EQ(boxes.asked().size(), 2);
}

// Records each call with the number of boxes asked by then.
class RecordingSpreadsheet : public ExcelUygulamasıNesnesi {
public:
    // Keeps references to both objects, so the log and the boxes must outlive the spreadsheet.
    RecordingSpreadsheet(QStringList& log, const ScriptedMessageBoxes& boxes) : log_(log), boxes_(boxes) {}
    // Logged as well, so the moment of release can be compared with the other calls.
    ~RecordingSpreadsheet() override { note(QStringLiteral("released")); }
    void EtkinSayfayıBoşalt() override { note(QStringLiteral("sheet emptied")); }
    void HücreSeç(const QString& hücre) override { note(QStringLiteral("selected ") + hücre); }
    void GörünürYap() override { note(QStringLiteral("visible")); }

private:
    // The count is taken at the call itself; 0 means that the work was done before any box
    // appeared.
    void note(const QString& what) { log_ << QStringLiteral("%1 (boxes: %2)").arg(what).arg(boxes_.asked().size()); }
    QStringList& log_;
    const ScriptedMessageBoxes& boxes_;
};

TEST_F(ErrorRoutine, AnErrorDuringAnExportLeavesTheUserTheEmptiedWorkbookBeforeTheBox)
{
    QStringList log;
    ExcelUygulaması = std::make_unique<RecordingSpreadsheet>(log, boxes);
    // With No the program ends, so the clean-up must already be over when the question is put.
    boxes.answer(Answer::No);
    EXPECT_THROW(DenetimliAdım([] { throw jet::Error(jet::errors::kTypeMismatch, QStringLiteral("Veri türü uyuşmuyor.")); }),
                 ProgramEnded);
    // The order matters to the user: the sheet is emptied and made visible before the program lets
    // go of it, and all of that precedes the box.
    EXPECT_EQ(log, (QStringList{QStringLiteral("sheet emptied (boxes: 0)"), QStringLiteral("selected A1 (boxes: 0)"),
                                QStringLiteral("visible (boxes: 0)"), QStringLiteral("released (boxes: 0)")}));
    EXPECT_EQ(ExcelUygulaması, nullptr);
    EXPECT_EQ(boxes.asked().size(), 1);
}

TEST_F(ErrorRoutine, TheExportIsLeftAloneByTheErrorsThatDoNotAsk)
{
    QStringList log;
    ExcelUygulaması = std::make_unique<RecordingSpreadsheet>(log, boxes);
    DenetimliAdım([] { throw jet::Error(jet::errors::kExclusivelyLocked, QStringLiteral("başka kullanıcı")); });
    // Not even released: an error that is passed over leaves a running export as it was.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_NE(ExcelUygulaması, nullptr);
    // Released here because its destructor writes to the local log, which is gone once this case
    // ends.
    ExcelUygulaması.reset();
}

// A spreadsheet application that no longer answers.
class BrokenSpreadsheet : public ExcelUygulamasıNesnesi {
public:
    // The flag is set by the destructor, so it can be read after the object is gone.
    explicit BrokenSpreadsheet(bool& released) : released_(released) {}
    ~BrokenSpreadsheet() override { released_ = true; }
    // Fails in the first call of the clean-up, so the calls after it cannot be counted on.
    void EtkinSayfayıBoşalt() override { throw std::runtime_error("uygulama yanıt vermiyor"); }
    void HücreSeç(const QString&) override {}
    void GörünürYap() override {}

private:
    bool& released_;
};

TEST_F(ErrorRoutine, ASpreadsheetThatFailsDuringTheCleanUpIsReleasedAndTheBoxStillAsks)
{
    bool released = false;
    ExcelUygulaması = std::make_unique<BrokenSpreadsheet>(released);
    boxes.answer(Answer::Yes);
    // The failure inside the clean-up does not escape: the step still ends with the user's Yes and
    // returns false.
    EXPECT_FALSE(DenetimliAdım([] { throw jet::Error(jet::errors::kTypeMismatch, QStringLiteral("Veri türü uyuşmuyor.")); }));
    EXPECT_TRUE(released);
    // The spreadsheet's own error gets no box of its own.
    EXPECT_EQ(boxes.asked().size(), 1);
}

}  // namespace
