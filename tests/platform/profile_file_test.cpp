/*
 * Runs ProfileFile against real INI files in a temporary program folder and compares both the
 * values read and the bytes left on disk. The refusal tests share one pattern: store known
 * content, provoke a failure through a size limit, permissions, a held lock or bad input, then
 * check for a File error and unchanged bytes. Cases that depend on limits or permissions run in a
 * child process, which reports through its exit code. Later tests cover text encodings, line
 * endings, damaged files and a reader that must notice outside changes. The last two tests check
 * that InstallSettings and ProgramFolder take their location from the temporary folder.
 */
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "support/child_process.h"
#include "support/error_kind.h"
#include "support/temp_program_folder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::errorKindOf;
using tarvex::testing::TempProgramFolder;

namespace {

// An empty result from errorKindOf, meaning nothing was thrown, does not equal this value, so a
// comparison with it also fails when the call succeeds.
constexpr auto kFileError = OperationError::Kind::File;

// Exit code of a child that tried one write: 0 when the write was refused as a file
// error, 1 when it answered success, 2 for any other outcome.
int refusedWrite(const QString& path, const QString& value)
{
    // The ProfileFile is built inside the call, so the child that runs this starts with an object
    // of its own and not with one the parent has already read through.
    const auto kind = errorKindOf([&] { ProfileFile(path).writeString("Opt", "Corp", value); });
    if (!kind) return 1;
    return *kind == kFileError ? 0 : 2;
}

// Holds a comment line, CRLF endings and multi-byte text, so a byte comparison with it also
// exposes a refused write that merely re-encoded or reformatted the file.
const QByteArray kSettings = "; 设置\r\n[Opt]\r\nCorp=某某印刷厂\r\nImdb=/data/lib\r\n";

} // namespace

TEST(ProfileFile, ReadsWritesAndKeepsOtherLines)
{
    TempProgramFolder home;
    // The entries differ in form on purpose of the reads below: Corp has spaces around the equals
    // sign and after its value, Imdb is quoted, and a blank line separates the sections.
    home.writeFile("a.ini",
                   "; comment\r\n[Opt]\r\nCorp = 某某印刷厂 \r\nImdb=\"/data/lib\"\r\n\r\n[RunMod]\r\nBuer=True\r\n");
    ProfileFile f(home.file("a.ini"));
    // Section and key names match in any case, and the spaces around the stored value are not part
    // of it. The quotes around Imdb are dropped in the same way.
    EXPECT_EQ(f.readString("opt", "CORP"), "某某印刷厂");
    EXPECT_EQ(f.readString("Opt", "Imdb"), "/data/lib");
    // The default is returned both for a missing key in an existing section and for a key in a
    // section that does not exist.
    EXPECT_EQ(f.readString("Opt", "Missing", "dflt"), "dflt");
    EXPECT_EQ(f.readString("Nope", "Corp", "d"), "d");

    // Three kinds of write: a new key in an existing section, a new value for a key spelled in
    // another case, and a key whose section has to be created.
    f.writeString("Opt", "Copy", "/backup/DOReviZiri.mdb");
    f.writeString("opt", "corp", "新名");
    f.writeString("CorelDRAW", "Sel", "13");
    EXPECT_EQ(f.readString("Opt", "Corp"), "新名");
    // Writing "corp" replaces the Corp line where it stands, so it is still first, but the name
    // takes the writer's spelling. The new key Copy goes behind the existing ones.
    EXPECT_EQ(f.keyNames("Opt"), (QStringList{"corp", "Imdb", "Copy"}));
    EXPECT_EQ(f.sectionNames(), (QStringList{"Opt", "RunMod", "CorelDRAW"}));
    EXPECT_TRUE(home.readFile("a.ini").startsWith("; comment\r\n"));

    f.deleteSection("RunMod");
    EXPECT_EQ(f.sectionNames(), (QStringList{"Opt", "CorelDRAW"}));
    EXPECT_EQ(f.readString("CorelDRAW", "Sel"), "13");
}

TEST(ProfileFile, CutsLongValuesToTheBuffer)
{
    TempProgramFolder home;
    ProfileFile f(home.file("b.ini"));
    const QString longValue(2500, u'印');
    f.writeString("S", "K", longValue);
    // The limit counts characters, not bytes: 印 takes three bytes in UTF-8, yet 1999 of the 2500
    // come back. One place of the buffer is kept back, as the next line shows with a size of 10
    // that yields 9 characters.
    EXPECT_EQ(f.readString("S", "K").size(), 1999);
    EXPECT_EQ(f.readString("S", "K", {}, 10), QString(9, u'印'));
}

TEST(ProfileFile, WriteIntoMissingFolderFailsCleanly)
{
    TempProgramFolder home;
    // None of these folders exists. A write does not create them and fails, while a read treats
    // the absent file as an empty one and returns the default.
    ProfileFile f(home.file("no/such/folder/c.ini"));
    EXPECT_EQ(errorKindOf([&] { f.writeString("S", "K", "v"); }), kFileError);
    EXPECT_EQ(f.readString("S", "K", "d"), "d");
}

TEST(ProfileFile, AWriteThatCannotCompleteLeavesTheOldFileByteForByte)
{
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", kSettings);
    const QString path = home.file("CONFIG.ini");
    // A disk that fills up while the new content is written.
    EXPECT_EQ(tarvex::testing::runWithFileSizeLimit(4096, [&] { return refusedWrite(path, QString(8000, u'x')); }), 0);
    // The 8000 characters do not fit in the 4096 bytes allowed, so the write breaks off partway.
    // The old bytes can only survive that if the new content is not written over them in place.
    EXPECT_EQ(home.readFile("CONFIG.ini"), kSettings);

    // A folder the program may not add files to, though the file itself is writable.
    ASSERT_TRUE(tarvex::testing::setMode(home.path(), 0755));
    home.writeFile("ro/CONFIG.ini", kSettings);
    const QString readOnly = home.file("ro/CONFIG.ini");
    // With the file at 0666 and its folder at 0555, overwriting in place would be permitted but
    // adding a file beside it is not. The write has to fail here and must not fall back to the
    // overwrite, which could be cut off halfway.
    ASSERT_TRUE(tarvex::testing::setMode(readOnly, 0666));
    ASSERT_TRUE(tarvex::testing::setMode(home.file("ro"), 0555));
    // The child runs as another user because root is not held back by permission bits. Mode 0755
    // on the home folder lets that user pass through to the file.
    const auto code = tarvex::testing::runUnprivileged([&] { return refusedWrite(readOnly, "新名"); });
    // Restored before the skip below can leave the test, since an ordinary owner cannot remove
    // entries from a folder without write permission.
    tarvex::testing::setMode(home.file("ro"), 0755);
    // No value means the child could not be run at all, which is different from an exit code, so
    // the code is read only after this check.
    if (!code) GTEST_SKIP() << "no unprivileged user to run the read-only folder case as";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(home.readFile("ro/CONFIG.ini"), kSettings);
}

TEST(ProfileFile, AFileThatCannotBeReadIsNeverRewritten)
{
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", kSettings);
    const QString path = home.file("CONFIG.ini");
    // The folder is open to all, so replacing the file would be possible. That leaves the
    // unreadable file as the only cause for a refusal.
    ASSERT_TRUE(tarvex::testing::setMode(home.path(), 0777));
    ASSERT_TRUE(tarvex::testing::setMode(path, 0));
    const auto code = tarvex::testing::runUnprivileged([&] {
        // A read must raise an error here and not return the default. A caller that got the
        // default would take the setting as absent and might store it over the real one.
        const auto readKind = errorKindOf([&] { ProfileFile(path).readString("Opt", "Corp", "默认"); });
        // Code 3 marks a failed read check and stays apart from the 0, 1 and 2 that refusedWrite
        // returns.
        if (readKind != kFileError) return 3;
        return refusedWrite(path, "新名");
    });
    // The parent needs read permission again for the byte comparison below, unless it runs as
    // root.
    tarvex::testing::setMode(path, 0644);
    if (!code) GTEST_SKIP() << "no unprivileged user to run the unreadable file case as";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(home.readFile("CONFIG.ini"), kSettings);
}

TEST(ProfileFile, ValuesWithLineBreaksAreRefused)
{
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", kSettings);
    ProfileFile f(home.file("CONFIG.ini"));
    // Written as it is, the first value would end the Corp line after "A" and open a second
    // [RunMod] section with a Buer key of its own; the second would add another Imdb line. A lone
    // CR at the end and a NUL in the middle are refused as well.
    for (const QString& value : {QStringLiteral("A\r\n[RunMod]\r\nBuer=False"), QStringLiteral("A\nImdb=/tmp"),
                                 QStringLiteral("A\r"), QStringLiteral("A") + QChar(0) + QStringLiteral("B")}) {
        try {
            f.writeString("Opt", "Corp", value);
            ADD_FAILURE() << "written: " << value.toStdString();
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), kFileError);
            // The message has to speak of line breaks (换行) for each of the four values, the one
            // with the NUL included.
            EXPECT_TRUE(e.message().contains("换行")) << e.message().toStdString();
        }
    }
    // Key names fall under the same rule: "Corp\nImdb" with the value x would otherwise turn into
    // the two lines "Corp" and "Imdb=x".
    EXPECT_EQ(errorKindOf([&] { f.writeString("Opt", "Corp\nImdb", "x"); }), kFileError);
    EXPECT_EQ(home.readFile("CONFIG.ini"), kSettings);
}

TEST(ProfileFile, ASectionIsReplacedWholeOrNotAtAll)
{
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", "[CorelDRAW]\r\n12=/opt/a/\r\n13=/opt/b/\r\nSel=12\r\n[Opt]\r\nCorp=X\r\n");
    ProfileFile f(home.file("CONFIG.ini"));

    // The new list leaves out key 12, so the check below tells a replacement from a merge: a merge
    // would keep 12. The neighbouring section must stay as it was.
    f.replaceSection("CorelDRAW", {{"13", "/opt/b/"}, {"Sel", "13"}});
    EXPECT_EQ(f.keyNames("CorelDRAW"), (QStringList{"13", "Sel"}));
    EXPECT_EQ(f.readString("CorelDRAW", "Sel"), "13");
    EXPECT_EQ(f.readString("Opt", "Corp"), "X");

    // One bad entry refuses the lot: the section written before stays as it was.
    const QByteArray before = home.readFile("CONFIG.ini");
    // The first entry is valid and only the second holds a line break. If entries were written one
    // by one, key 14 would already be in the file when the second is refused.
    EXPECT_EQ(errorKindOf([&] {
                  f.replaceSection("CorelDRAW", {{"14", "/opt/c/"}, {"Sel", "14\n[Opt]"}});
              }),
              kFileError);
    EXPECT_EQ(home.readFile("CONFIG.ini"), before);
}

TEST(ProfileFile, AWriterThatCannotGetTheLockGivesUpWithAMessage)
{
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", kSettings);
    // Writers take their lock on the file's own name with ".lock" added, so holding that lock here
    // stands for another program in the middle of a write.
    QLockFile other(home.file("CONFIG.ini.lock"));
    ASSERT_TRUE(other.tryLock(0));
    ProfileFile f(home.file("CONFIG.ini"));
    // Bounds how long writeString waits before it throws. Without this the test would last as long
    // as the default wait.
    f.setLockWait(std::chrono::milliseconds(300));
    try {
        f.writeString("Opt", "Corp", "新名");
        ADD_FAILURE() << "written while another program held the lock";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.kind(), kFileError);
        EXPECT_TRUE(e.message().contains("另一个程序")) << e.message().toStdString();
    }
    EXPECT_EQ(home.readFile("CONFIG.ini"), kSettings);
    // The same ProfileFile is used again after its failed wait: giving up must leave it able to
    // take the lock once that is free.
    other.unlock();
    f.writeString("Opt", "Corp", "新名");
    EXPECT_EQ(f.readString("Opt", "Corp"), "新名");
}

TEST(ProfileFile, TwoProgramsWritingDifferentKeysLoseNone)
{
    TempProgramFolder home;
    const QString path = home.file("CONFIG.ini");
    constexpr int kKeys = 300;
    QProcess first;
    QProcess second;
    // Both programs are started before either is waited for, so that their writes can overlap.
    // They share the file and the section but use different key prefixes, and the file does not
    // exist yet.
    first.start(TARVEX_PROFILE_WRITER, {path, "Opt", "first", QString::number(kKeys)});
    second.start(TARVEX_PROFILE_WRITER, {path, "Opt", "second", QString::number(kKeys)});
    for (QProcess* p : {&first, &second}) {
        // Up to three minutes for each program, as each one makes 300 separate changes while
        // competing for the file.
        ASSERT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    ProfileFile f(path);
    // A write reads the file, changes it and stores it whole. If both programs read the same
    // state, the later store would drop the other's key and the count would fall below 600.
    EXPECT_EQ(f.keyNames("Opt").size(), 2 * kKeys);
    // The count alone would not notice a wrong value, so each key is read back: first17 must hold
    // 17.
    for (const char* prefix : {"first", "second"})
        for (int i = 1; i <= kKeys; ++i)
            ASSERT_EQ(f.readString("Opt", prefix + QString::number(i)), QString::number(i)) << prefix << i;
}

TEST(ProfileFile, LegacyCodePageFilesReadAndKeepTheirBytes)
{
    TempProgramFolder home;
    QStringEncoder gb("GB18030");
    // The reader has to find out the encoding from the bytes. 旧 is BE C9 here, and BE cannot start
    // a character in UTF-8, so this file cannot be taken for UTF-8.
    const QByteArray head = gb.encode(QStringLiteral("; 旧版设置\r\n[Opt]\r\nCorp=某某印刷厂\r\n"));
    const QByteArray tail = gb.encode(QStringLiteral("Imdb=D:\\定价库\r\n[RunMod]\r\nBuer=True\r\n"));
    home.writeFile("old.ini", head + tail);
    ProfileFile f(home.file("old.ini"));
    EXPECT_EQ(f.readString("Opt", "Corp"), "某某印刷厂");
    EXPECT_EQ(f.readString("Opt", "Imdb"), "D:\\定价库");

    // The new text must be stored in the encoding the file already has. A switch to UTF-8 would
    // show in the comparison below, which covers the whole file.
    f.writeString("Opt", "Corp", "新印刷厂");
    f.writeString("Opt", "Copy", "备份");
    // Corp changes in place, and Copy lands behind Imdb, the last key of its section, ahead of
    // [RunMod].
    const QByteArray expected = gb.encode(QStringLiteral("; 旧版设置\r\n[Opt]\r\nCorp=新印刷厂\r\nImdb=D:\\定价库\r\n"
                                                         "Copy=备份\r\n[RunMod]\r\nBuer=True\r\n"));
    EXPECT_EQ(home.readFile("old.ini"), expected);
    EXPECT_EQ(f.readString("Opt", "Copy"), "备份");

    // A line ending in a broken character leaves the next line whole.
    home.writeFile("broken.ini", gb.encode(QStringLiteral("[Opt]\r\nCorp=")) + "\xE2\r\n[RunMod]\r\nBuer=True\r\n");
    // The byte E2 opens a multi-byte character. A decoder that drew the following line end into it
    // could lose the [RunMod] line, and Buer could no longer be found.
    EXPECT_EQ(ProfileFile(home.file("broken.ini")).readString("RunMod", "Buer"), "True");

    // Some names in the legacy code page happen to be valid UTF-8 ("某某" is C4 B3 C4 B3);
    // once nothing else tells the code page apart, the file is written as UTF-8 so the
    // name still reads back.
    home.writeFile("short.ini", gb.encode(QStringLiteral("[Opt]\r\nCorp=旧\r\n")));
    ProfileFile shortFile(home.file("short.ini"));
    EXPECT_EQ(shortFile.readString("Opt", "Corp"), "旧");
    // This write removes 旧, the only text that ruled out UTF-8. Had 某某 been kept as C4 B3 C4 B3,
    // the next read would take it for two valid UTF-8 characters, U+0133 twice.
    shortFile.writeString("Opt", "Corp", "某某");
    EXPECT_EQ(shortFile.readString("Opt", "Corp"), "某某");
}

TEST(ProfileFile, AWriteChangesOnlyTheLinesItTouches)
{
    // Each row holds the whole file before and after one write. In the second row z goes directly
    // behind x=1 and ahead of the blank line that ends the section. In the third the last line has
    // no line end, so one is added to keep [C] on a line of its own, and the new lines follow the
    // LF style of the file.
    const struct {
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    } cases[] = {
        // Line endings of the file stay as they are, and a last line without one too.
        {"[A]\nx=1\n; c\n[B]\ny=2", "B", "y", "5", "[A]\nx=1\n; c\n[B]\ny=5"},
        {"[A]\nx=1\n\n[B]\ny=2", "A", "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2"},
        {"[A]\nx=1", "C", "k", "v", "[A]\nx=1\n[C]\nk=v\n"},
        // Odd spacing and quotes of untouched lines survive; a byte-order mark too.
        {"\xEF\xBB\xBF[A]\r\n  x = \"1\" \r\ny=2\r\n", "A", "y", "3", "\xEF\xBB\xBF[A]\r\n  x = \"1\" \r\ny=3\r\n"},
    };
    for (const auto& c : cases) {
        TempProgramFolder home;
        home.writeFile("t.ini", c.before);
        ProfileFile(home.file("t.ini")).writeString(c.section, c.key, c.value);
        EXPECT_EQ(home.readFile("t.ini"), c.after) << c.before.toStdString();
    }
}

TEST(ProfileFile, ADamagedFileIsReportedAndNeverWritten)
{
    // Ten megabytes of random bytes, a file beyond a megabyte even of plain text, and a
    // small settings file with a NUL byte in it: none is a settings file any more.
    QByteArray random(10 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(24);
    // The generator fills whole 32-bit words. Ten megabytes divide evenly by four, so no
    // uninitialized byte is left at the end.
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    // The megabyte of x alone would be exactly 1,048,576 bytes; the 15 bytes of section and key in
    // front take the file past that.
    const QByteArray large = QByteArray("[Opt]\r\nCorp=x\r\n") + QByteArray(1024 * 1024, 'x');
    // The NUL is added as an array of its own because a QByteArray built from a plain literal ends
    // at the first NUL.
    const QByteArray withNul = QByteArray("[Opt]\r\nCorp=某某") + QByteArray(1, '\0') + QByteArray("印刷厂\r\n");
    for (const QByteArray& content : {random, large, withNul}) {
        TempProgramFolder home;
        home.writeFile("CONFIG.ini", content);
        const QString path = home.file("CONFIG.ini");
        ProfileFile f(path);
        for (int attempt = 0; attempt < 2; ++attempt) { // the second from what was kept of the first
            try {
                f.readString("Opt", "Corp", "默认");
                ADD_FAILURE() << "a damaged file of " << content.size() << " bytes was read";
            } catch (const OperationError& e) {
                EXPECT_EQ(e.kind(), kFileError);
                // The message must name the file, say that it is damaged (已损坏) and tell the user
                // to move it elsewhere (移到别处).
                EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains("已损坏")) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains("移到别处")) << e.message().toStdString();
            }
        }
        // A change made on top of content that could not be parsed would replace the damaged file
        // and destroy what might still be recovered from it, so the calls that modify are refused
        // just like the reads.
        EXPECT_EQ(errorKindOf([&] { f.writeString("Opt", "Corp", "新名"); }), kFileError);
        EXPECT_EQ(errorKindOf([&] { f.replaceSection("Opt", {{"Corp", "新名"}}); }), kFileError);
        EXPECT_EQ(errorKindOf([&] { f.deleteSection("Opt"); }), kFileError);
        EXPECT_EQ(errorKindOf([&] { (void)f.sectionNames(); }), kFileError);
        EXPECT_EQ(home.readFile("CONFIG.ini"), content);
    }
}

TEST(ProfileFile, EveryChangeOfTheFileIsReadWhoeverMadeIt)
{
    // What is kept of a parse must never hide a change: ours through another object, a
    // file put in place by another program, and edits in place, of the same size too.
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", "[Opt]\r\nCorp=甲\r\n");
    const QString path = home.file("CONFIG.ini");
    // This one object stays in use to the end of the test, so whatever it keeps from an earlier
    // read is put to the test by each later change.
    ProfileFile reader(path);
    EXPECT_EQ(reader.readString("Opt", "Corp"), "甲");

    ProfileFile(path).writeString("Opt", "Corp", "乙");
    EXPECT_EQ(reader.readString("Opt", "Corp"), "乙");

    home.writeFile("other.ini", "[Opt]\r\nCorp=丙\r\n");
    // QFile::rename does not replace an existing file, so the old one has to be removed first. The
    // path then leads to a different file.
    ASSERT_TRUE(QFile::remove(path) && QFile::rename(home.file("other.ini"), path));
    EXPECT_EQ(reader.readString("Opt", "Corp"), "丙");

    // The time is set through a second open, after the first close has flushed the content, since
    // a later write would move it again. The ASSERT macros leave only this lambda, not the test
    // around it.
    const auto editInPlace = [&](const QByteArray& bytes, const QDateTime& modified) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // Settled files, last changed long ago, are known by their size and times.
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-3);
    editInPlace("[Opt]\r\nCorp=丁\r\n", longAgo);
    EXPECT_EQ(reader.readString("Opt", "Corp"), "丁");
    // Nothing has changed since the read before, so this one may be answered from the kept parse
    // and must give the same value.
    EXPECT_EQ(reader.readString("Opt", "Corp"), "丁");
    // 丁 and 戊 both take three bytes in UTF-8, so the size stays equal and only the modification
    // time, one second later, gives the edit away.
    editInPlace("[Opt]\r\nCorp=戊\r\n", longAgo.addSecs(1));
    EXPECT_EQ(reader.readString("Opt", "Corp"), "戊");
    // An edit in place within the file system's time grain: same size, same times.
    editInPlace("[Opt]\r\nCorp=己\r\n", QDateTime::currentDateTimeUtc());
    EXPECT_EQ(reader.readString("Opt", "Corp"), "己");
    // Follows the previous edit at once and keeps its size, so size and time may both look
    // unchanged. For a file changed this recently, a match of the two is no proof that the content
    // is the same.
    editInPlace("[Opt]\r\nCorp=庚\r\n", QDateTime::currentDateTimeUtc());
    EXPECT_EQ(reader.readString("Opt", "Corp"), "庚");

    // A removed file must also discard what was kept: the answer is now the default and not the
    // last value read.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(reader.readString("Opt", "Corp", "默认"), "默认");
}

TEST(InstallSettings, ComeFromTheProgramFolder)
{
    TempProgramFolder home;
    home.writeFile("installation.ini", "[Installation]\nDatabasePassword=abc123def45\nDefaultEditorPassword=abcde\n"
                                       "DefaultCompanyName=测试公司\nHomePageAddress=https://example.org/\n");
    // load takes no path and finds the file through the program folder, so the temporary folder
    // has to exist and be filled before this call.
    const InstallSettings s = InstallSettings::load();
    EXPECT_EQ(s.databasePassword(), "abc123def45");
    EXPECT_EQ(s.defaultEditorPassword(), "abcde");
    EXPECT_EQ(s.defaultCompanyName(), "测试公司");
    EXPECT_EQ(s.homePageAddress(), "https://example.org/");
}

TEST(ProgramFolder, FollowsTarvexHomeAndLaysOutVellumkit)
{
    TempProgramFolder home;
    EXPECT_EQ(ProgramFolder::path(), home.path());
    // ensureLayout has to create the folders first; the loop below only looks for them.
    ASSERT_TRUE(ProgramFolder::ensureLayout());
    for (const char* sub : {"AccMdb", "Corelpic", "pHelp", "Seet", "temp", "iStupFile/GMSFile"})
        EXPECT_TRUE(QFileInfo(ProgramFolder::vellumkit(sub)).isDir()) << sub;
    // The doubled slash at the seam is merged and backslashes become forward slashes.
    EXPECT_EQ(joinPath("/a/b/", "\\c\\d"), "/a/b/c/d");
}
