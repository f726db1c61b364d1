// Build-time program: synthesises the six sounds of the game as 16-bit mono WAV files, so the
// game folder never depends on recordings nobody can rebuild. Every sound is a short score of
// notes played on a few small additive instruments; the output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double PeakLevel = 0.891;     // -1 dBFS: loud enough, with room for the sound card
constexpr double FileFadeIn = 0.003;    // seconds; no sound may start or stop on a click
constexpr double FileFadeOut = 0.006;   // seconds
constexpr double NoteRelease = 0.008;   // seconds; every note closes smoothly within its length
constexpr double Minus60dB = 6.907755;  // ln(1000): decay times below are to -60 dB

// ---- Note table -------------------------------------------------------------------------------

// "C4" is middle C, "A4" 440 Hz; "#" and "b" raise and lower by a semitone.
constexpr int midiNote(std::string_view name) {
    constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    int note = steps[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') note += 1, ++i;
    if (name[i] == 'b') note -= 1, ++i;
    return note + 12 * (name[i] - '0' + 1);
}
static_assert(midiNote("A4") == 69 && midiNote("C4") == 60 && midiNote("Eb4") == 63);

double noteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// ---- Instruments ------------------------------------------------------------------------------

struct Partial {
    double ratio;  // to the note's frequency
    double gain;
};

struct Instrument {
    std::vector<Partial> partials;
    double attack;      // seconds of the soft rise
    double decay;       // seconds to fall by 60 dB
    double brightFade;  // how much faster the upper partials die away: the tone mellows as it rings
    double glide;       // semitones the pitch bends over the note (the drop falls)
    double vibrato;     // semitones of slow wobble that grows in over the note
    double noise;       // share of a dull knock of filtered noise at the start
};

// A xylophone-like bar: bright, quick to speak, short.
const Instrument mallet{
    {{1, 1.0}, {2, 0.42}, {3, 0.20}, {4, 0.09}, {5, 0.04}}, 0.004, 0.55, 1.2, 0, 0, 0};
// A small bell: a slightly stretched overtone lends the shimmer of metal.
const Instrument chime{
    {{1, 1.0}, {2, 0.38}, {2.92, 0.16}, {4.16, 0.07}, {5.43, 0.03}}, 0.003, 1.1, 0.9, 0, 0, 0};
// Nearly a pure tone with a slow rise: a nudge, not an event.
const Instrument soft{{{1, 1.0}, {2, 0.10}, {3, 0.025}}, 0.014, 0.45, 0.5, 0, 0, 0};
// A low body falling in pitch under a short knock; the overtones let small speakers carry it.
const Instrument thud{{{1, 1.0}, {2, 0.45}, {3, 0.18}, {4, 0.06}}, 0.002, 0.22, 1.5, -14, 0, 0.55};
// A warm, round reed for the end of a game; the last long note wavers a little.
const Instrument mellow{{{1, 1.0}, {2, 0.32}, {3, 0.14}, {4, 0.05}}, 0.012, 1.6, 0.8, 0, 0.12, 0};

// ---- Envelopes --------------------------------------------------------------------------------

// Raised cosine from 0 to 1 over `span`: no corner, so no click.
double smoothRise(double t, double span) {
    if (t >= span) return 1.0;
    if (t <= 0) return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / span);
}

// The shape every note shares: a soft rise, then the fall of a struck or plucked body, closed by a
// short release at the end of its length.
double noteEnvelope(double t, double length, double attack, double decay) {
    return smoothRise(t, attack) * std::exp(-Minus60dB * t / decay) *
           smoothRise(length - t, NoteRelease);
}

// ---- Oscillators ------------------------------------------------------------------------------

double partialsAt(const Instrument& instrument, double phase, double t) {
    double sum = 0;
    for (const Partial& p : instrument.partials) {
        const double fade =
            std::exp(-Minus60dB * t * instrument.brightFade * (p.ratio - 1) / instrument.decay);
        sum += p.gain * fade * std::sin(p.ratio * phase);
    }
    return sum;
}

// White noise from a fixed seed through two gentle low-passes: a dull knock with no hiss, the
// same every build.
class Knock {
public:
    double next() {
        m_state = m_state * 1664525u + 1013904223u;
        const double white = (m_state >> 8) / double(1 << 24) * 2.0 - 1.0;
        m_low += 0.08 * (white - m_low);
        m_lower += 0.08 * (m_low - m_lower);
        return m_lower * 6.0;
    }

private:
    std::uint32_t m_state = 0x5eed;
    double m_low = 0;
    double m_lower = 0;
};

// ---- Scores -----------------------------------------------------------------------------------

struct Note {
    double start;  // seconds
    double length;
    std::string_view pitch;
    const Instrument* instrument;
    double gain;
};

struct Sound {
    const char* file;
    double seconds;
    std::vector<Note> notes;
};

const std::vector<Sound>& sounds() {
    static const std::vector<Sound> all{
        // A bright upward call: a bar struck twice, landing on a major third.
        {"Start.wav",
         0.50,
         {{0.00, 0.14, "G5", &mallet, 0.8},
          {0.10, 0.40, "C6", &mallet, 1.0},
          {0.10, 0.40, "E6", &mallet, 0.55}}},
        // Two quiet tones down a fourth; the same for pausing and resuming.
        {"Pause.wav", 0.36, {{0.00, 0.16, "A5", &soft, 0.9}, {0.11, 0.25, "E5", &soft, 1.0}}},
        // The piece hits the floor.
        {"Drop.wav", 0.24, {{0.00, 0.24, "D3", &thud, 1.0}}},
        // A line clears: two bells a fifth apart, the second just after the first.
        {"Line.wav", 0.62, {{0.00, 0.60, "C6", &chime, 0.9}, {0.07, 0.55, "G6", &chime, 0.75}}},
        // A new level: the bells climb a major chord and ring out on top.
        {"Level.wav",
         0.95,
         {{0.00, 0.16, "C5", &chime, 0.7},
          {0.08, 0.16, "E5", &chime, 0.7},
          {0.16, 0.16, "G5", &chime, 0.75},
          {0.24, 0.71, "C6", &chime, 0.9},
          {0.32, 0.63, "E6", &chime, 0.6}}},
        // The game is over: a slow fall in minor to a low, held close.
        {"GameOver.wav",
         1.50,
         {{0.00, 0.30, "G4", &mellow, 1.0},
          {0.24, 0.30, "Eb4", &mellow, 1.0},
          {0.48, 0.30, "D4", &mellow, 1.0},
          {0.72, 0.78, "C4", &mellow, 0.8},
          {0.72, 0.78, "G3", &mellow, 0.35}}},
    };
    return all;
}

// ---- Rendering --------------------------------------------------------------------------------

void renderNote(const Note& note, std::vector<double>& mix) {
    const Instrument& in = *note.instrument;
    const double base = noteFrequency(midiNote(note.pitch));
    const std::size_t first = std::size_t(std::lround(note.start * SampleRate));
    const std::size_t count = std::size_t(std::lround(note.length * SampleRate));
    Knock knock;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double bend = in.glide * t / note.length +
                            in.vibrato * (t / note.length) * std::sin(2 * std::numbers::pi * 5 * t);
        phase += 2 * std::numbers::pi * base * std::pow(2.0, bend / 12.0) / SampleRate;
        const double tone = partialsAt(in, phase, t);
        const double knockLevel = in.noise * std::exp(-Minus60dB * t / 0.05);
        const double body = tone + (knockLevel > 1e-6 ? knockLevel * knock.next() : 0.0);
        mix[first + i] += note.gain * noteEnvelope(t, note.length, in.attack, in.decay) * body;
    }
}

// Fades the ends and scales the loudest sample to the peak level.
std::vector<std::int16_t> finish(std::vector<double> mix) {
    const double length = double(mix.size()) / SampleRate;
    double peak = 1e-9;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / SampleRate;
        mix[i] *= smoothRise(t, FileFadeIn) * smoothRise(length - t, FileFadeOut);
        peak = std::max(peak, std::abs(mix[i]));
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = std::int16_t(std::lround(mix[i] / peak * PeakLevel * 32767.0));
    return samples;
}

std::vector<std::int16_t> render(const Sound& sound) {
    std::vector<double> mix(std::size_t(std::lround(sound.seconds * SampleRate)), 0.0);
    for (const Note& note : sound.notes) renderNote(note, mix);
    return finish(std::move(mix));
}

// ---- WAV file ---------------------------------------------------------------------------------

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);  // size of the format chunk
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, SampleRate, 4);
    putLittleEndian(out, SampleRate * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);               // bytes per frame
    putLittleEndian(out, 16, 2);              // bits per sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples) putLittleEndian(out, std::uint16_t(s), 2);
    out.close();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    bool ok = true;
    for (const Sound& sound : sounds()) {
        if (writeWav(dir / sound.file, render(sound))) continue;
        std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / sound.file).c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
