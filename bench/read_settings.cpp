// Reading the settings file as the start-up does, key by key through configFile::ReadIni.
// Each figure is the median of per-round ratios against a reference that takes turns with it in
// the same run (ratio_report.h):
//
// - ten mebibytes of random bytes where CONFIG.ini should be is reported as damaged at the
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

// A program folder of its own holding CONFIG.ini with `content`. The files are left to settle
// together (settle()) before the timing.
class SettingsFolder {
  public:
    explicit SettingsFolder(const QByteArray& content)
    {
        QFile f(m_dir.filePath(QStringLiteral("CONFIG.ini")));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) m_ok = false;
        f.close();
    }
    ~SettingsFolder() { qunsetenv("TARVEX_HOME"); }
    bool ok() const { return m_ok && m_dir.isValid(); }
    // The folder the program reads its settings from, until another is.
    void use() const { qputenv("TARVEX_HOME", m_dir.path().toLocal8Bit()); }
    static void settle() { QThread::msleep(2100); }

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

QByteArray tenMegabytesOfRandomBytes()
{
    QByteArray random(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(24).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return random;
}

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

// The start-up's keys from ten megabytes of random bytes against the same from a sound file.
void BM_RandomBytesAgainstASoundFile(benchmark::State& state)
{
    const SettingsFolder sound(kSoundFile);
    const SettingsFolder random(tenMegabytesOfRandomBytes());
    if (!sound.ok() || !random.ok()) return state.SkipWithError("no settings file");
    SettingsFolder::settle();
    const ratios::RoundTimes t =
        ratios::interleave(state, {
                                      {.name = "sound",
                                       .work =
                                           [&] {
                                               if (!readStartUpKeys()) state.SkipWithError("a sound file was refused");
                                           },
                                       .setUp = [&] { sound.use(); }},
                                      {.name = "random",
                                       .work =
                                           [&] {
                                               if (readStartUpKeys())
                                                   state.SkipWithError("random bytes were read as settings");
                                           },
                                       .setUp = [&] { random.use(); }},
                                  });
    state.counters["sound_us"] = t.medianMicroseconds("sound");
    state.counters["random_us"] = t.medianMicroseconds("random");
    state.counters["ratio"] = t.medianRatio("random", "sound");
}
BENCHMARK(BM_RandomBytesAgainstASoundFile)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

// A thousand reads of a 100 KiB settings file, key after key, against one parse of it.
void BM_AThousandReadsAgainstOneParse(benchmark::State& state)
{
    const QByteArray text = largeFile();
    const SettingsFolder folder(text);
    if (!folder.ok()) return state.SkipWithError("no settings file");
    SettingsFolder::settle();
    folder.use();
    std::vector<std::pair<QString, QString>> names;
    for (int i = 0; i < 1000; ++i)
        names.emplace_back(QStringLiteral("Section%1").arg(i % 40), QStringLiteral("Key%1").arg(i % 20));
    const ratios::RoundTimes t =
        ratios::interleave(state, {
                                      {"one_parse",
                                       [&] {
                                           benchmark::DoNotOptimize(ProfileText::parse(text).value(
                                               QStringLiteral("Opt"), QStringLiteral("Corp")));
                                       }},
                                      {"thousand_reads",
                                       [&] {
                                           for (const auto& [section, key] : names)
                                               benchmark::DoNotOptimize(configFile::ReadIni(section, key, QString()));
                                       }},
                                  });
    state.counters["one_parse_ms"] = t.medianMilliseconds("one_parse");
    state.counters["ratio"] = t.medianRatio("thousand_reads", "one_parse");
}
BENCHMARK(BM_AThousandReadsAgainstOneParse)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    using ratios::Ceiling;
    return ratios::runWithLimits(argc, argv,
                                 {
                                     Ceiling{"10 MiB of random bytes / the start-up's keys of a sound file",
                                             "BM_RandomBytesAgainstASoundFile", "ratio", 2.0},
                                     Ceiling{"1,000 reads of a 100 KiB file / one parse of it",
                                             "BM_AThousandReadsAgainstOneParse", "ratio", 3.0},
                                 });
}
