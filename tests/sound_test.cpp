// The six sounds the build synthesises, and playing them without ever holding up the game.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <map>

#include "program.h"
#include "recordingsounds.h"
#include "sound.h"
#include "soundoutput.h"

namespace {

// The real output finds its module beside the program; here, the program of the built game
// folder.
const QString builtProgram = QStringLiteral(GAME_DIR "/tumblor");

class ProgramInGameFolder : public testing::Environment {
    void SetUp() override { SetProgramFilePath(builtProgram); }
};
[[maybe_unused]] testing::Environment* const programInGameFolder =
    testing::AddGlobalTestEnvironment(new ProgramInGameFolder);

// ---- Reading a WAV file -----------------------------------------------------------------------

struct Wave {
    QByteArray bytes;
    quint16 format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
    quint32 sampleRate = 0, byteRate = 0;
    bool dataComplete = false;
    std::vector<qint16> samples;

    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0; }
    double peakDb() const {
        int peak = 0;
        for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
        return 20 * std::log10(peak / 32768.0);
    }
};

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Walks the chunks after the RIFF header, so a file with extra chunks would still be read right.
void readChunks(Wave& wave) {
    const QByteArray& b = wave.bytes;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32At(b, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            wave.format = u16At(b, body);
            wave.channels = u16At(b, body + 2);
            wave.sampleRate = u32At(b, body + 4);
            wave.byteRate = u32At(b, body + 8);
            wave.blockAlign = u16At(b, body + 12);
            wave.bitsPerSample = u16At(b, body + 14);
        } else if (id == "data") {
            wave.dataComplete = size % 2 == 0 && body + qsizetype(size) <= b.size();
            for (qsizetype i = body; i + 1 < body + qsizetype(size) && i + 1 < b.size(); i += 2)
                wave.samples.push_back(qint16(u16At(b, i)));
        }
        at = body + size + size % 2;
    }
}

Wave readWave(const QString& path) {
    Wave wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return wave;
    wave.bytes = file.readAll();
    if (wave.bytes.size() >= 12) readChunks(wave);
    return wave;
}

// ---- The generated files ----------------------------------------------------------------------

// Runs the build's sound generator into `dir`; returns its exit code.
int runSoundgen(const QString& dir) {
    QProcess process;
    process.start(QStringLiteral(SOUNDGEN), {dir});
    if (!process.waitForFinished(30000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

struct SoundCase {
    const char* file;
    double shortest, longest;  // seconds
};

const SoundCase soundCases[] = {
    {"Start.wav", 0.15, 1.0}, {"Pause.wav", 0.1, 1.0}, {"Drop.wav", 0.05, 1.0},
    {"Line.wav", 0.2, 1.0},   {"Level.wav", 0.3, 1.0}, {"GameOver.wav", 0.8, 2.0},
};

// The generator runs once for all the tests of a suite that look at its files.
class GeneratedSounds : public testing::Test {
public:
    static void SetUpTestSuite() {
        folder = std::make_unique<QTemporaryDir>();
        exitCode = runSoundgen(folder->filePath(QStringLiteral("Sound")));
        for (const SoundCase& c : soundCases)
            waves[c.file] = readWave(folder->filePath(QStringLiteral("Sound/") + c.file));
    }
    static void TearDownTestSuite() { folder.reset(); }

protected:
    void SetUp() override { ASSERT_EQ(exitCode, 0) << "soundgen failed"; }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline int exitCode = -1;
    static inline std::map<QString, Wave> waves;
};

class GeneratedSound : public GeneratedSounds, public testing::WithParamInterface<SoundCase> {
protected:
    const Wave& wave() { return waves[GetParam().file]; }
};

TEST_P(GeneratedSound, IsPlain16BitMonoPcm) {
    const Wave& w = wave();
    ASSERT_GE(w.bytes.size(), 44);
    EXPECT_EQ(w.bytes.left(4), "RIFF");
    EXPECT_EQ(u32At(w.bytes, 4), quint32(w.bytes.size() - 8)) << "RIFF size";
    EXPECT_EQ(w.bytes.mid(8, 4), "WAVE");
    EXPECT_EQ(w.format, 1) << "PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_TRUE(w.sampleRate == 44100 || w.sampleRate == 22050) << w.sampleRate;
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.byteRate, w.sampleRate * 2);
    EXPECT_TRUE(w.dataComplete) << "data chunk cut short or odd";
}

TEST_P(GeneratedSound, LastsAsLongAsItsMoment) {
    EXPECT_GE(wave().seconds(), GetParam().shortest);
    EXPECT_LE(wave().seconds(), GetParam().longest);
}

TEST_P(GeneratedSound, PeaksNearMinusOneDecibel) {
    EXPECT_GE(wave().peakDb(), -3.0);
    EXPECT_LE(wave().peakDb(), -0.5);
}

// A sample far from zero at either end is a click when the sound starts or is cut off.
TEST_P(GeneratedSound, StartsAndEndsInSilence) {
    const std::vector<qint16>& s = wave().samples;
    ASSERT_GT(s.size(), 32u);
    const int quiet = 32768 / 100;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_LE(std::abs(s[i]), quiet) << "sample " << i;
        EXPECT_LE(std::abs(s[s.size() - 1 - i]), quiet) << "sample " << i << " from the end";
    }
    EXPECT_LE(std::abs(s.front()), 16);
    EXPECT_LE(std::abs(s.back()), 16);
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedSound, testing::ValuesIn(soundCases),
                         [](const auto& info) {
                             return QString(info.param.file).section('.', 0, 0).toStdString();
                         });

TEST_F(GeneratedSounds, AreSixDifferentSounds) {
    for (const SoundCase& a : soundCases)
        for (const SoundCase& b : soundCases) {
            if (&a >= &b) continue;
            EXPECT_NE(waves[a.file].samples, waves[b.file].samples) << a.file << " " << b.file;
        }
}

// The build may run the generator again at any time; the game folder must not change with it.
TEST(SoundGenerator, WritesTheSameFilesOnEveryRun) {
    QTemporaryDir first, second;
    ASSERT_EQ(runSoundgen(first.path()), 0);
    ASSERT_EQ(runSoundgen(second.path()), 0);
    for (const SoundCase& c : soundCases) {
        const QByteArray bytes = readWave(first.filePath(c.file)).bytes;
        EXPECT_FALSE(bytes.isEmpty()) << c.file;
        EXPECT_EQ(bytes, readWave(second.filePath(c.file)).bytes) << c.file;
    }
}

// A build must fail loudly rather than ship a game folder without its sounds.
TEST(SoundGenerator, FailsWhenItCannotWrite) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_NE(runSoundgen(blocker.fileName() + QStringLiteral("/Sound")), 0);
}

// ---- Playing ----------------------------------------------------------------------------------

TEST(PlaySound, HandsEachPathToTheSinkAsGiven) {
    RecordingSounds sound;
    PlaySound(QStringLiteral("/game/Sound/Start.wav"), SND_ASYNC);
    PlaySound(QStringLiteral("C:\\game\\Sound\\Drop.wav"), SND_ASYNC);
    EXPECT_EQ(sound.paths, QStringList({QStringLiteral("/game/Sound/Start.wav"),
                                        QStringLiteral("C:\\game\\Sound\\Drop.wav")}));
}

TEST(PlaySound, ClearingTheSinkGoesBackToTheRealOutput) {
    RecordingSounds sound;
    setSoundSink(nullptr);
    PlaySound(QStringLiteral("/nowhere/Start.wav"), SND_ASYNC);
    EXPECT_TRUE(sound.paths.isEmpty());
}

// ---- Loading the sound system -----------------------------------------------------------------

bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

bool becomesMapped(const char* library) {
    for (int waited = 0; waited < 3000 && !mapped(library); waited += 20) QTest::qWait(20);
    return mapped(library);
}

// Each case runs in a process of its own, in which no sound has been asked for yet.
class SoundSystemLoading : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Exit codes of the child, so that a failure says which step failed.
enum LoadingStep { Loaded, MappedBeforeASound, NotMappedAfterASound, PlayingWaited };

TEST_F(SoundSystemLoading, WaitsForTheFirstSoundAndThenForNothing) {
    EXPECT_EXIT(
        {
            if (mapped("libQt6Multimedia")) std::_Exit(MappedBeforeASound);
            QElapsedTimer clock;
            clock.start();
            PlaySound(QStringLiteral("/nowhere/Start.wav"), SND_ASYNC);
            if (clock.nsecsElapsed() > 50'000'000) std::_Exit(PlayingWaited);
            if (!becomesMapped("libQt6Multimedia") || !mapped(SoundOutputModuleFileName))
                std::_Exit(NotMappedAfterASound);
            std::_Exit(Loaded);
        },
        testing::ExitedWithCode(Loaded), "");
}

TEST_F(SoundSystemLoading, AGameFolderWithoutTheModulePlaysOnInSilence) {
    EXPECT_EXIT(
        {
            QTemporaryDir folder;
            SetProgramFilePath(folder.filePath(QStringLiteral("tumblor")));
            PlaySound(QStringLiteral("/nowhere/Start.wav"), SND_ASYNC);
            QTest::qWait(300);
            PlaySound(QStringLiteral("/nowhere/Drop.wav"), SND_ASYNC);
            QTest::qWait(100);
            std::_Exit(mapped("libQt6Multimedia") ? NotMappedAfterASound : Loaded);
        },
        testing::ExitedWithCode(Loaded), "Tumblor plays no sound: .*tumblor_sound.so");
}

// The real output, asked to play files of a game folder whose Sound folder holds the six sounds,
// a file that is no WAV at all, and a folder where a file is expected.
class RealPlayback : public testing::Test {
public:
    static void SetUpTestSuite() {
        game = std::make_unique<QTemporaryDir>();
        ready = runSoundgen(game->filePath(QStringLiteral("Sound"))) == 0 &&
                QDir(game->path()).mkpath(QStringLiteral("Sound/Folder.wav"));
        QFile broken(game->filePath(QStringLiteral("Sound/Broken.wav")));
        ready = ready && broken.open(QIODevice::WriteOnly) && broken.write("RIFF, but not really");
    }
    static void TearDownTestSuite() { game.reset(); }

protected:
    void SetUp() override { ASSERT_TRUE(ready); }
    // Lets the audio thread work through the requests while the files still exist.
    void TearDown() override { QTest::qWait(150); }
    static QString path(const char* relative) { return game->filePath(relative); }

    static inline std::unique_ptr<QTemporaryDir> game;
    static inline bool ready = false;
};

// Loose bound: a guard against a call that waits on the sound system, not a benchmark.
constexpr qint64 BlockingNanoseconds = 50'000'000;

struct PathCase {
    const char* name;
    const char* relative;
};

class RealPlaybackOf : public RealPlayback, public testing::WithParamInterface<PathCase> {};

TEST_P(RealPlaybackOf, ReturnsAtOnceWithoutAnError) {
    QElapsedTimer clock;
    clock.start();
    PlaySound(path(GetParam().relative), SND_ASYNC);
    EXPECT_LT(clock.nsecsElapsed(), BlockingNanoseconds);
}

INSTANTIATE_TEST_SUITE_P(Files, RealPlaybackOf,
                         testing::Values(PathCase{"Sound", "Sound/Start.wav"},
                                         PathCase{"MissingFile", "Sound/Missing.wav"},
                                         PathCase{"MissingFolder", "NoSound/Start.wav"},
                                         PathCase{"BackslashFolder", "Sound\\Drop.wav"},
                                         PathCase{"NotAWav", "Sound/Broken.wav"},
                                         PathCase{"Folder", "Sound/Folder.wav"},
                                         PathCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealPlayback, ANewSoundCutsInWhileOneStillPlays) {
    QElapsedTimer clock;
    clock.start();
    PlaySound(path("Sound/GameOver.wav"), SND_ASYNC);
    PlaySound(path("Sound/Line.wav"), SND_ASYNC);
    EXPECT_LT(clock.nsecsElapsed(), BlockingNanoseconds);
    QTest::qWait(50);
    clock.restart();
    PlaySound(path("Sound/Level.wav"), SND_ASYNC);
    EXPECT_LT(clock.nsecsElapsed(), BlockingNanoseconds);
}

// A held key drops piece after piece: the requests must never pile up on the game's thread.
TEST_F(RealPlayback, ABurstOfRequestsCostsTheGameNothing) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 200; ++i)
        PlaySound(path(i % 2 ? "Sound/Drop.wav" : "Sound/Line.wav"), SND_ASYNC);
    EXPECT_LT(clock.nsecsElapsed(), BlockingNanoseconds);
}

}  // namespace
