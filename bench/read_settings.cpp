// Reading the settings file as the start-up does, key by key through configFile::ReadIni.
// Each figure is a ratio against a reference of the same run:
//
// - ten megabytes of random bytes where CONFIG.ini should be is reported as damaged at the
//   first key, never read through: at most 2 × the start-up's keys read from a sound file;
// - a settings file of 100 KiB read 1,000 times, key after key, costs about one parse of it
//   (each parsed the file before): at most 3 × one parse. Every read still asks the file
//   system for the file's size and times, one stat, which alone comes to about one parse per
//   thousand reads; the parse itself happens once.
//
// A settings file is usually written long before it is read: the files are left to settle
// (the reader trusts a file's size and times alone only once it is 2 s old) before the timing.
//
//   read_settings [benchmark options]

#include "platform/config_file.h"
#include "platform/errors.h"
#include "platform/profile_text.h"
#include "platform/settings_keys.h"
#include "ratio_report.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace tarvex;

namespace {

// A program folder of its own holding CONFIG.ini with `content`, settled.
class SettingsFolder {
  public:
    explicit SettingsFolder(const QByteArray& content)
    {
        QFile f(m_dir.filePath(QStringLiteral("CONFIG.ini")));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) m_ok = false;
        f.close();
        qputenv("TARVEX_HOME", m_dir.path().toLocal8Bit());
        QThread::msleep(2100);
    }
    ~SettingsFolder() { qunsetenv("TARVEX_HOME"); }
    bool ok() const { return m_ok && m_dir.isValid(); }

  private:
    QTemporaryDir m_dir;
    bool m_ok = true;
};

const QByteArray kSoundFile = "[Opt]\r\nCorp=某某印刷厂\r\nImdb=/data/定价标准库\r\nCopy=/backup/DOReviZiri.mdb\r\n"
                              "mdbEdit=1\r\nmdbTable=1,2,3\r\n[RunMod]\r\nBuer=True\r\n[CorelDRAW]\r\nSel=13\r\n"
                              "13=/opt/corel13/\r\n";

// The keys the start-up reads, in its order; false when the file was refused.
bool readStartUpKeys()
{
    try {
        for (const configFile::SettingsKey& key :
             {configFile::kOptCorp, configFile::kOptImdb, configFile::kOptCopy, configFile::kRunModBuer,
              configFile::kCorelDrawSel, configFile::corelDrawFolder(QStringLiteral("13")), configFile::kOptMdbEdit,
              configFile::kOptMdbTable})
            benchmark::DoNotOptimize(configFile::ReadIni(key));
    } catch (const OperationError&) {
        return false;
    }
    return true;
}

void BM_StartUpKeysFromASoundFile(benchmark::State& state)
{
    SettingsFolder folder(kSoundFile);
    if (!folder.ok()) return state.SkipWithError("no settings file");
    for (auto _ : state)
        if (!readStartUpKeys()) state.SkipWithError("a sound file was refused");
}
BENCHMARK(BM_StartUpKeysFromASoundFile)->Unit(benchmark::kMicrosecond);

void BM_StartUpKeysFromTenMegabytesOfRandomBytes(benchmark::State& state)
{
    QByteArray random(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(24).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    SettingsFolder folder(random);
    if (!folder.ok()) return state.SkipWithError("no settings file");
    for (auto _ : state)
        if (readStartUpKeys()) state.SkipWithError("random bytes were read as settings");
}
BENCHMARK(BM_StartUpKeysFromTenMegabytesOfRandomBytes)->Unit(benchmark::kMicrosecond);

// About 100 KiB: many sections of many keys, the start-up's at the end.
QByteArray largeFile()
{
    QByteArray text;
    for (int section = 0; text.size() < 100 * 1024 - kSoundFile.size(); ++section) {
        text += "[Section" + QByteArray::number(section) + "]\r\n";
        for (int key = 0; key < 20; ++key)
            text += "Key" + QByteArray::number(key) + "=一个值 " + QByteArray::number(section * 20 + key) + "\r\n";
    }
    return text + kSoundFile;
}

void BM_OneParseOf100KiB(benchmark::State& state)
{
    const QByteArray text = largeFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileText::parse(text).value(QStringLiteral("Opt"), QStringLiteral("Corp")));
}
BENCHMARK(BM_OneParseOf100KiB)->Unit(benchmark::kMillisecond);

void BM_AThousandReadsOf100KiB(benchmark::State& state)
{
    SettingsFolder folder(largeFile());
    if (!folder.ok()) return state.SkipWithError("no settings file");
    std::vector<std::pair<QString, QString>> names;
    for (int i = 0; i < 1000; ++i)
        names.emplace_back(QStringLiteral("Section%1").arg(i % 40), QStringLiteral("Key%1").arg(i % 20));
    for (auto _ : state)
        for (const auto& [section, key] : names)
            benchmark::DoNotOptimize(configFile::ReadIni(section, key, QString()));
}
BENCHMARK(BM_AThousandReadsOf100KiB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    using ratios::Ratio;
    return ratios::runWithRatios(
        argc, argv,
        {
            Ratio{"10 MB of random bytes / the start-up's keys of a sound file",
                  "BM_StartUpKeysFromTenMegabytesOfRandomBytes", "BM_StartUpKeysFromASoundFile", 2.0},
            Ratio{"1,000 reads of a 100 KiB file / one parse of it", "BM_AThousandReadsOf100KiB", "BM_OneParseOf100KiB",
                  3.0},
        });
}
