// What the settings file costs when it has grown large by hand or by a damaged program: the game's
// start-up read and a save, in files of 10 MB, and in files whose keys' section holds thousands
// of lines (each of which the game reads, and writes back as it was).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "gamestore.h"
#include "keymap.h"
#include "tinifile.h"

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString writeOnce(const QString& name, const QByteArray& (*make)()) {
    const QString path = folder().filePath(name);
    if (QFile::exists(path)) return path;
    const QByteArray& bytes = make();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

QByteArray tableAndOptions() {
    QByteArray bytes;
    for (int rank = 1; rank <= 3; ++rank)
        bytes += "[" + QByteArray::number(rank) +
                 "]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n";
    return bytes + "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\n";
}

// Notes kept by hand ahead of the table, then the table and the options.
const QByteArray& journal() {
    static QByteArray bytes;
    if (!bytes.isEmpty()) return bytes;
    bytes = "[Journal]\r\n";
    for (int i = 0; bytes.size() < 10'000'000; ++i)
        bytes += "Entry" + QByteArray::number(i) + "=a game played on a long evening, noted\r\n";
    bytes += tableAndOptions();
    return bytes;
}

// A file of comments alone: every value the game looks for is missing.
const QByteArray& comments() {
    static QByteArray bytes;
    if (!bytes.isEmpty()) return bytes;
    while (bytes.size() < 10'000'000) bytes += "; nothing but a remark, kept as it was written\r\n";
    return bytes;
}

// The keys' section grown to `lines` lines of names the game does not know, ahead of the table:
// each is read, kept, and written back.
QByteArray keysSection(int lines) {
    QByteArray bytes = "[Keys]\r\nLeft=A\r\n";
    for (int i = 0; i < lines; ++i) bytes += "Macro" + QByteArray::number(i) + "=Ctrl+F5 X\r\n";
    return bytes + tableAndOptions();
}
const QByteArray& keys10k() {
    static const QByteArray bytes = keysSection(10'000);
    return bytes;
}
const QByteArray& keys50k() {
    static const QByteArray bytes = keysSection(50'000);
    return bytes;
}
// As many lines as 10 MB holds.
const QByteArray& keys10MB() {
    static const QByteArray bytes = keysSection(10'000'000 / 20);
    return bytes;
}

const char* const tableKeys[] = {"Name", "Score", "Level", "Lines"};

void ReadTheTableFromA10MBFile(benchmark::State& state) {
    const QString path = writeOnce(QStringLiteral("journal.ini"), journal);
    for (auto _ : state) {
        const TIniFile ini(path);
        for (int rank = 1; rank <= 3; ++rank)
            for (const char* key : tableKeys)
                benchmark::DoNotOptimize(ini.ReadString(QString::number(rank), key, "0"));
        benchmark::DoNotOptimize(ini.ReadString("Options", "Background", "DefaultBack.jpg"));
        benchmark::DoNotOptimize(ini.ReadString("Options", "Sound", "On"));
    }
}
BENCHMARK(ReadTheTableFromA10MBFile)->Unit(benchmark::kMillisecond);

// Each save writes a table other than the one on disk, so that every save reaches the disk.
void SaveTheTableIntoA10MBFile(benchmark::State& state) {
    const QString path = writeOnce(QStringLiteral("journal.ini"), journal);
    int save = 0;
    for (auto _ : state) {
        const QString value = QString::number(++save);
        TIniFile ini(path);
        for (int rank = 1; rank <= 3; ++rank)
            for (const char* key : tableKeys) ini.WriteString(QString::number(rank), key, value);
        ini.WriteString("Options", "Background", "DefaultBack.jpg");
        ini.WriteString("Options", "Sound", save % 2 ? "On" : "Off");
        ini.UpdateFile();
    }
}
BENCHMARK(SaveTheTableIntoA10MBFile)->Unit(benchmark::kMillisecond);

// The game's own read at start and its save, as the store makes them: every value and every line
// of the keys' section. A save alternates the sound so that each one reaches the disk.
void StoreReadAndSave(benchmark::State& state, const char* name, const QByteArray& (*make)()) {
    const QString original = writeOnce(QString::fromLatin1(name), make);
    const QString path = folder().filePath(QStringLiteral("saved-") + QString::fromLatin1(name));
    QFile::remove(path);
    QFile::copy(original, path);
    const bool reading = state.range(0) == 0;
    GameStore store(path);
    store.read();
    for (auto _ : state) {
        if (reading) {
            store.read();
        } else {
            store.setSoundOn(!store.soundOn());
            store.save();
        }
    }
}
// What the first window waits for: the file read and the keys' section given to the commands.
void StartUpWithA10MBKeysSection(benchmark::State& state) {
    const QString path = writeOnce(QStringLiteral("keys10MB.ini"), keys10MB);
    for (auto _ : state) {
        GameStore store(path);
        store.read();
        KeyMap keys;
        benchmark::DoNotOptimize(keys.applyKeyLines(store.keyLines()));
    }
}
BENCHMARK(StartUpWithA10MBKeysSection)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(StoreReadAndSave, KeysSectionOf10000Lines, "keys10k.ini", keys10k)
    ->ArgName("save")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StoreReadAndSave, KeysSectionOf50000Lines, "keys50k.ini", keys50k)
    ->ArgName("save")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(StoreReadAndSave, KeysSectionOf10MB, "keys10MB.ini", keys10MB)
    ->ArgName("save")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(StoreReadAndSave, CommentsOf10MB, "comments.ini", comments)
    ->ArgName("save")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The commands' actions need the application object.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
