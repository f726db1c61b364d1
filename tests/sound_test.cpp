// The six sounds the build synthesises, and playing them without ever holding up the game.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <map>

#include "program.h"
#include "recordingsounds.h"
#include "sound.h"
#include "soundmixer.h"
#include "soundoutput.h"
#include "wavclip.h"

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

// One run of the generator, made for the first test that looks at its files and kept for every
// other one: each run takes a while.
struct GeneratorRun {
    QTemporaryDir folder;
    int exitCode = runSoundgen(folder.filePath(QStringLiteral("Sound")));
    QString file(const char* name) const {
        return folder.filePath(QStringLiteral("Sound/") + name);
    }
};

const GeneratorRun& generatorRun() {
    static const GeneratorRun run;
    return run;
}

class GeneratedSounds : public testing::Test {
public:
    static void SetUpTestSuite() {
        for (const SoundCase& c : soundCases) waves[c.file] = readWave(generatorRun().file(c.file));
    }

protected:
    void SetUp() override { ASSERT_EQ(generatorRun().exitCode, 0) << "soundgen failed"; }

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
    QTemporaryDir second;
    ASSERT_EQ(generatorRun().exitCode, 0);
    ASSERT_EQ(runSoundgen(second.path()), 0);
    for (const SoundCase& c : soundCases) {
        const QByteArray bytes = readWave(generatorRun().file(c.file)).bytes;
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

// The threads of this process, as the kernel lists them.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// The window sets the stored volume at every start: that must not start the sound thread, which
// waits for the first sound. (Before any test here plays through the real output.)
TEST(PlaySound, AVolumeAloneStartsNoSoundThread) {
    const int before = threadCount();
    SetSoundVolume(50);
    SetSoundVolume(100);
    EXPECT_EQ(threadCount(), before);
}

TEST(PlaySound, HandsEachPathToTheSinkAsGiven) {
    RecordingSounds sound;
    PlaySound(QStringLiteral("/game/Sound/Start.wav"), SND_ASYNC);
    PlaySound(QStringLiteral("C:\\game\\Sound\\Drop.wav"), SND_ASYNC);
    EXPECT_EQ(sound.paths, QStringList({QStringLiteral("/game/Sound/Start.wav"),
                                        QStringLiteral("C:\\game\\Sound\\Drop.wav")}));
}

TEST(PlaySound, GivesTheVolumeToTheSinkAsAGain) {
    RecordingSounds sound;
    for (auto [percent, gain] : {std::pair{25, 0.25}, {100, 1.0}, {130, 1.0}, {-5, 0.0}}) {
        SetSoundVolume(percent);
        EXPECT_DOUBLE_EQ(sound.volume, gain) << percent;
    }
}

TEST(PlaySound, ClearingTheSinkGoesBackToTheRealOutput) {
    RecordingSounds sound;
    setSoundSink(nullptr);
    PlaySound(QStringLiteral("/nowhere/Start.wav"), SND_ASYNC);
    EXPECT_TRUE(sound.paths.isEmpty());
}

// ---- Reading WAV files for the mixer -----------------------------------------------------------

// A WAV file's bytes: a format chunk (18 bytes, or 40 when extensible), any extra chunks, and
// a data chunk that may claim more bytes than follow.
struct WavLayout {
    quint16 encoding = 1, channels = 1, bits = 16;
    quint32 rate = 44100;
    QByteArray data = {};
    quint32 claimedSize = 0;  // 0: the data's real size
    QByteArray extraChunk = {};
};

void putU16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
void putU32(QByteArray& b, quint32 v) {
    putU16(b, quint16(v & 0xFFFF));
    putU16(b, quint16(v >> 16));
}

QByteArray wavBytes(const WavLayout& layout) {
    const bool extensible = layout.encoding == 0xFFFE;
    QByteArray fmt;
    putU16(fmt, layout.encoding);
    putU16(fmt, layout.channels);
    putU32(fmt, layout.rate);
    putU32(fmt, layout.rate * layout.channels * (layout.bits / 8));
    putU16(fmt, quint16(layout.channels * (layout.bits / 8)));
    putU16(fmt, layout.bits);
    putU16(fmt, extensible ? 22 : 0);
    if (extensible) {
        putU16(fmt, layout.bits);
        putU32(fmt, 0);
        putU16(fmt, 1);  // the sub-format's first two bytes: integer PCM
        fmt.append(14, '\0');
    }
    QByteArray body = "WAVEfmt ";
    putU32(body, quint32(fmt.size()));
    body += fmt + layout.extraChunk + "data";
    putU32(body, layout.claimedSize ? layout.claimedSize : quint32(layout.data.size()));
    body += layout.data;
    QByteArray file = "RIFF";
    putU32(file, quint32(body.size()));
    return file + body;
}

QByteArray samples16(std::initializer_list<qint16> values) {
    QByteArray b;
    for (qint16 v : values) putU16(b, quint16(v));
    return b;
}

struct DecodeCase {
    const char* name;
    WavLayout layout;
    SoundClip expected;
};

class DecodingWav : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodingWav, GivesMonoSamplesAtTheMixRate) {
    const std::optional<SoundClip> clip = decodeWav(wavBytes(GetParam().layout));
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, GetParam().expected);
}

const QByteArray junkChunk = QByteArray("LIST\x04\0\0\0abcd", 12);

INSTANTIATE_TEST_SUITE_P(
    Formats, DecodingWav,
    testing::Values(
        DecodeCase{
            "Int16", {.data = samples16({0, 1, -1, 32767, -32768})}, {0, 1, -1, 32767, -32768}},
        DecodeCase{
            "UnsignedByte", {.bits = 8, .data = QByteArray("\x80\xff\x00", 3)}, {0, 32512, -32768}},
        DecodeCase{"Int24",
                   {.bits = 24, .data = QByteArray("\0\0\x80\xff\xff\x7f\0\x01\0", 9)},
                   {-32768, 32767, 1}},
        DecodeCase{"Int32",
                   {.bits = 32, .data = QByteArray("\0\0\0\x80\0\0\x34\x12", 8)},
                   {-32768, 0x1234}},
        DecodeCase{"Float",
                   {.encoding = 3,
                    .bits = 32,
                    .data = QByteArray("\0\0\x80\x3f\0\0\x80\xbf\0\0\0\x3f\0\0\xc0\x7f", 16)},
                   {32767, -32768, 16384, 0}},  // 1, -1, 0.5 and a NaN
        DecodeCase{"Extensible", {.encoding = 0xFFFE, .data = samples16({5, -5})}, {5, -5}},
        DecodeCase{"StereoAveraged",
                   {.channels = 2, .data = samples16({1000, 3000, -10, -20})},
                   {2000, -15}},
        DecodeCase{"HalfRateInterpolated",
                   {.rate = 22050, .data = samples16({0, 1000, -1000})},
                   {0, 500, 1000, 0, -1000}},
        DecodeCase{"ExtraChunkSkipped", {.data = samples16({7}), .extraChunk = junkChunk}, {7}},
        DecodeCase{"DataCutShortPlaysWhatArrived",
                   {.data = samples16({1, 2, 3}), .claimedSize = 600},
                   {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectCase {
    const char* name;
    QByteArray bytes;
};

class RejectingWav : public testing::TestWithParam<RejectCase> {};

TEST_P(RejectingWav, GivesNothingToPlay) {
    EXPECT_FALSE(decodeWav(GetParam().bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RejectingWav,
    testing::Values(RejectCase{"Empty", {}}, RejectCase{"NotRiff", "RIFF, but not really"},
                    RejectCase{"Compressed", wavBytes({.encoding = 2, .bits = 4, .data = "abcd"})},
                    RejectCase{"NoChannels", wavBytes({.channels = 0, .data = samples16({1})})},
                    RejectCase{"OddBits", wavBytes({.bits = 12, .data = samples16({1})})},
                    RejectCase{"NoSamples", wavBytes({})},
                    RejectCase{"DataBeforeFormat",
                               QByteArray("RIFF\x0c\0\0\0WAVEdata\x02\0\0\0\x01\0", 22)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Mixing -----------------------------------------------------------------------------------

std::vector<qint16> readSamples(SoundMixer& mixer, std::size_t count) {
    QByteArray bytes = mixer.read(qint64(count * 2));
    std::vector<qint16> out(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = qint16(u16At(bytes, qsizetype(i * 2)));
    return out;
}

std::shared_ptr<const SoundClip> clipOf(std::initializer_list<qint16> samples) {
    return std::make_shared<const SoundClip>(samples);
}

TEST(SoundMixer, GivesSilenceWhileNothingPlaysAndNeverEnds) {
    SoundMixer mixer;
    EXPECT_EQ(readSamples(mixer, 4), std::vector<qint16>(4, 0));
    EXPECT_FALSE(mixer.atEnd());
    EXPECT_GT(mixer.bytesAvailable(), 1 << 20);
}

TEST(SoundMixer, PlaysAClipWholeThenFallsSilentOnce) {
    int silences = 0;
    SoundMixer mixer([&] { ++silences; });
    mixer.play(clipOf({1, 2, 3, 4, 5}));
    EXPECT_TRUE(mixer.isPlaying());
    EXPECT_EQ(readSamples(mixer, 3), std::vector<qint16>({1, 2, 3}));
    EXPECT_EQ(silences, 0);
    EXPECT_EQ(readSamples(mixer, 4), std::vector<qint16>({4, 5, 0, 0}));
    EXPECT_EQ(silences, 1);
    EXPECT_FALSE(mixer.isPlaying());
    readSamples(mixer, 4);
    EXPECT_EQ(silences, 1);
}

// A second sound joins the first where the stream stands; the first goes on to its end.
TEST(SoundMixer, AddsASoundToOneStillPlayingWithoutCuttingItShort) {
    SoundMixer mixer;
    mixer.play(clipOf({100, 100, 100, 100}));
    EXPECT_EQ(readSamples(mixer, 2), std::vector<qint16>({100, 100}));
    mixer.play(clipOf({1, 2, 3}));
    mixer.play(clipOf({10, 10, 10}));  // the same moment twice: both sound
    EXPECT_EQ(readSamples(mixer, 4), std::vector<qint16>({111, 112, 13, 0}));
}

// The loudest a generated sound gets, -1 dBFS.
constexpr qint16 SoundPeak = 29204;

TEST(SoundMixer, ASoundAlonePassesSampleForSampleAtItsPeak) {
    SoundMixer mixer;
    mixer.play(clipOf({SoundPeak, -SoundPeak, 1, -1, SoundPeak}));
    EXPECT_EQ(readSamples(mixer, 5),
              std::vector<qint16>({SoundPeak, -SoundPeak, 1, -1, SoundPeak}));
}

// Two, three or ten loud sounds at once stay under the ceiling, turned down no more than they
// must; a sound after them is as loud as it is alone.
TEST(SoundMixer, OverlappingSoundsStayUnderTheCeilingAndTheLevelComesBack) {
    for (const int voices : {2, 3, 10}) {
        SCOPED_TRACE(voices);
        SoundMixer mixer;
        std::vector<qint16> tone;
        for (int i = 0; i < 4410; ++i)  // 100 ms of a 441 Hz tone at the peak
            tone.push_back(qint16(std::lround(SoundPeak * std::sin(2 * M_PI * i / 100.0))));
        const auto clip = std::make_shared<const SoundClip>(tone);
        for (int v = 0; v < voices; ++v) mixer.play(clip);
        const std::vector<qint16> mixed = readSamples(mixer, tone.size());
        int loudest = 0;
        for (qint16 s : mixed) loudest = std::max(loudest, std::abs(int(s)));
        EXPECT_LE(loudest, int(SoundMixer::Ceiling));
        EXPECT_GE(loudest, int(SoundMixer::Ceiling) - 200) << "turned down no more than needed";
        mixer.play(clip);
        const std::vector<qint16> alone = readSamples(mixer, tone.size());
        EXPECT_EQ(alone, tone) << "a sound after the others plays at its own level";
    }
}

// The player's volume scales every sample, those of a sound already playing too; overlapping
// sounds are kept under the ceiling first and then turned down, so a quiet game sounds the same.
TEST(SoundMixer, PlaysAtThePlayersVolume) {
    struct Case {
        double volume;
        std::vector<qint16> expected;
    };
    for (const Case& c : {Case{1.0, {SoundPeak, -1000, 2}}, Case{0.75, {21903, -750, 2}},
                          Case{0.5, {14602, -500, 1}}, Case{0.25, {7301, -250, 1}},
                          Case{0.0, {0, 0, 0}}, Case{2.0, {SoundPeak, -1000, 2}}}) {
        SCOPED_TRACE(c.volume);
        SoundMixer mixer;
        mixer.setVolume(c.volume);
        mixer.play(clipOf({SoundPeak, -1000, 2}));
        EXPECT_EQ(readSamples(mixer, 3), c.expected);
    }
    SoundMixer mixer;
    mixer.play(clipOf({1000, 1000, 1000}));
    EXPECT_EQ(readSamples(mixer, 1), std::vector<qint16>({1000}));
    mixer.setVolume(0.5);
    EXPECT_EQ(readSamples(mixer, 2), std::vector<qint16>({500, 500})) << "a sound already playing";
}

TEST(SoundMixer, ALongOverlapComesBackUpWithinTheReleaseTime) {
    SoundMixer mixer;
    std::vector<qint16> loud(4410, SoundPeak), quiet(44100, 5000);
    mixer.play(std::make_shared<const SoundClip>(loud));
    mixer.play(std::make_shared<const SoundClip>(loud));
    mixer.play(std::make_shared<const SoundClip>(quiet));
    const std::vector<qint16> mixed = readSamples(mixer, quiet.size());
    EXPECT_LE(*std::max_element(mixed.begin(), mixed.end()), qint16(SoundMixer::Ceiling));
    // The quiet sound goes on alone; five release times later it is back at its own level.
    const std::size_t later = loud.size() + std::size_t(5 * SoundMixer::ReleaseSeconds * 44100);
    EXPECT_LT(mixed[loud.size() + 10], 5000) << "still turned down just after";
    EXPECT_NEAR(mixed[later], 5000, 40);
}

TEST(SoundMixer, ClearStopsEverySound) {
    SoundMixer mixer;
    mixer.play(clipOf({5, 5, 5}));
    mixer.play(std::make_shared<const SoundClip>());  // an empty clip is no sound
    mixer.clear();
    EXPECT_FALSE(mixer.isPlaying());
    EXPECT_EQ(readSamples(mixer, 2), std::vector<qint16>({0, 0}));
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
enum LoadingStep { Loaded, MappedBeforeASound, NotMappedAfterASound, PlayingWaited, SilenceUntold };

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

// Set once the sound thread has said it plays nothing; the message goes on to the usual output.
std::atomic<bool> toldOfSilence = false;
QtMessageHandler usualMessageOutput = nullptr;

void noteSilence(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("Tumblor plays no sound"))) toldOfSilence = true;
    if (usualMessageOutput) usualMessageOutput(type, context, message);
}

TEST_F(SoundSystemLoading, AGameFolderWithoutTheModulePlaysOnInSilence) {
    EXPECT_EXIT(
        {
            QTemporaryDir folder;
            SetProgramFilePath(folder.filePath(QStringLiteral("tumblor")));
            usualMessageOutput = qInstallMessageHandler(noteSilence);
            PlaySound(QStringLiteral("/nowhere/Start.wav"), SND_ASYNC);
            LoadingStep step = SilenceUntold;
            if (QTest::qWaitFor([] { return toldOfSilence.load(); }, 3000)) {
                PlaySound(QStringLiteral("/nowhere/Drop.wav"), SND_ASYNC);
                QTest::qWait(100);
                step = mapped("libQt6Multimedia") ? NotMappedAfterASound : Loaded;
            }
            folder.remove();  // the quick exit leaves it otherwise
            std::_Exit(step);
        },
        testing::ExitedWithCode(Loaded), "Tumblor plays no sound: .*tumblor_sound.so");
}

// The real output, asked to play files of a game folder whose Sound folder holds the six sounds,
// a file that is no WAV at all, and a folder where a file is expected. The folder is made for the
// first case and serves every suite of them.
class RealPlayback : public testing::Test {
public:
    static void SetUpTestSuite() {
        if (game) return;
        game = std::make_unique<QTemporaryDir>();
        ready = generatorRun().exitCode == 0 &&
                QDir(game->path()).mkpath(QStringLiteral("Sound/Folder.wav"));
        for (const SoundCase& c : soundCases)
            ready = ready && QFile::copy(generatorRun().file(c.file), path("Sound/") + c.file);
        QFile broken(game->filePath(QStringLiteral("Sound/Broken.wav")));
        ready = ready && broken.open(QIODevice::WriteOnly) && broken.write("RIFF, but not really");
    }
    static void removeGameFolder() {
        if (!game) return;
        // Lets the audio thread work through the requests while the files still exist.
        QTest::qWait(150);
        game.reset();
    }

protected:
    void SetUp() override { ASSERT_TRUE(ready); }
    static QString path(const char* relative) { return game->filePath(relative); }

    static inline std::unique_ptr<QTemporaryDir> game;
    static inline bool ready = false;
};

class AfterRealPlayback : public testing::Environment {
    void TearDown() override { RealPlayback::removeGameFolder(); }
};
[[maybe_unused]] testing::Environment* const afterRealPlayback =
    testing::AddGlobalTestEnvironment(new AfterRealPlayback);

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

TEST_F(RealPlayback, SoundsStartingWhileOthersPlayReturnAtOnce) {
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
