// What the settings file costs when it has grown large by hand: the game's start-up read of its
// fourteen values, and a save of all fourteen, in a file of 10 MB.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "tinifile.h"

namespace {

// Notes kept by hand ahead of the table, then the table and the options.
QString largeSettingsFile() {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tumblor.ini"));
    if (QFile::exists(path)) return path;
    QByteArray bytes = "[Journal]\r\n";
    for (int i = 0; bytes.size() < 10'000'000; ++i)
        bytes += "Entry" + QByteArray::number(i) + "=a game played on a long evening, noted\r\n";
    for (int rank = 1; rank <= 3; ++rank)
        bytes += "[" + QByteArray::number(rank) +
                 "]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n";
    bytes += "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

const char* const keys[] = {"Name", "Score", "Level", "Lines"};

void ReadTheTableFromA10MBFile(benchmark::State& state) {
    const QString path = largeSettingsFile();
    for (auto _ : state) {
        const TIniFile ini(path);
        for (int rank = 1; rank <= 3; ++rank)
            for (const char* key : keys)
                benchmark::DoNotOptimize(ini.ReadString(QString::number(rank), key, "0"));
        benchmark::DoNotOptimize(ini.ReadString("Options", "Background", "DefaultBack.jpg"));
        benchmark::DoNotOptimize(ini.ReadString("Options", "Sound", "On"));
    }
}
BENCHMARK(ReadTheTableFromA10MBFile)->Unit(benchmark::kMillisecond);

// Each save writes a table other than the one on disk, so that every save reaches the disk.
void SaveTheTableIntoA10MBFile(benchmark::State& state) {
    const QString path = largeSettingsFile();
    int save = 0;
    for (auto _ : state) {
        const QString value = QString::number(++save);
        TIniFile ini(path);
        for (int rank = 1; rank <= 3; ++rank)
            for (const char* key : keys) ini.WriteString(QString::number(rank), key, value);
        ini.WriteString("Options", "Background", "DefaultBack.jpg");
        ini.WriteString("Options", "Sound", save % 2 ? "On" : "Off");
        ini.UpdateFile();
    }
}
BENCHMARK(SaveTheTableIntoA10MBFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
