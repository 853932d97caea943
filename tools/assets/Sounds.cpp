/*
 * Builds short game sounds from sine waves and filtered noise and stores them as WAV files.
 * writeSounds walks the list of names; for each, synthesise allocates a silent buffer of fixed
 * length and lets ring, noiseBurst, note and thump add their layers through mixIn. The buffer
 * holds plain doubles that may go beyond 1 while layers pile up, because wav scales the finished
 * sum to a fixed peak. Levels in a recipe therefore set only the balance between its layers, not
 * the loudness of the file.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "Draw.h"
#include "OutputTree.h"

namespace assets {

namespace {
constexpr int kRate = 22050;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// Rises in a straight line to 1 during the attack, then falls exponentially: `decay` seconds after
// the attack the value is about 0.37. With an attack of 0 the division is never reached for t >=
// 0.
double envelope(double t, double attack, double decay) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }

// Adds `sample(t)` to the samples from `at` seconds on, for `length` seconds (to the end when the
// sound is shorter); t counts from 0 at `at`.
void mixIn(Samples& s, double at, double length, const std::function<double(double)>& sample) {
    size_t start = static_cast<size_t>(at * kRate);
    // The end is cut to the buffer, so a layer can't make the sound longer. A start beyond the
    // buffer gives end < start and adds nothing. The samples are visited in order, once each,
    // which the callbacks that carry state rely on.
    size_t end = std::min(s.size(), start + static_cast<size_t>(length * kRate));
    for (size_t i = start; i < end; ++i) s[i] += sample(static_cast<double>(i - start) / kRate);
}

// Adds a struck metallic tone: inharmonic partials that die away, starting at `at` seconds.
void ring(Samples& s, double at, double base, double decay, double level) {
    const double partials[][2] = {{1.0, 1.0}, {1.51, 0.55}, {2.08, 0.4}, {2.76, 0.25}, {3.6, 0.15}};
    mixIn(s, at, 1e3, [&](double t) {
        double v = 0;
        // Higher partials die sooner: with a decay of 0.05 the 3.6 partial falls to 1/e in about
        // 0.014 seconds.
        for (auto [ratio, amp] : partials) v += amp * std::sin(2 * M_PI * base * ratio * t) * std::exp(-t / (decay / ratio));
        // The partials already decay, so the envelope adds just a 1 ms rise; 1e9 keeps its own
        // fall negligible.
        return level * v * envelope(t, 0.001, 1e9);
    });
}

// Adds a short burst of band-passed noise: the sound of a card or a click.
void noiseBurst(Samples& s, double at, double length, double centre, double width, double level, unsigned seed,
                double attack = 0.002) {
    Random r(seed);
    // A two-pole resonator picks the band out of white noise.
    double w = 2 * M_PI * centre / kRate, rr = std::exp(-M_PI * width / kRate);
    // y1 and y2 are the filter's last two outputs, kept between calls by reference. A positive
    // width keeps rr below 1, and with it the feedback stable; a wider band gives a smaller rr and
    // a shorter ringing.
    double a1 = 2 * rr * std::cos(w), a2 = -rr * rr, y1 = 0, y2 = 0;
    mixIn(s, at, length, [&](double t) {
        double y = r.uniform(-1, 1) * (1 - rr) + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        // After the attack the level falls as a square and reaches 0 at `length`; halfway down it
        // is 0.25. The length must be greater than the attack.
        double env = t < attack ? t / attack : std::pow(1 - (t - attack) / (length - attack), 2);
        return level * y * env * 4;
    });
}

// Adds a bell-like note for melodies.
void note(Samples& s, double at, double frequency, double length, double level) {
    mixIn(s, at, length, [&](double t) {
        double v = std::sin(2 * M_PI * frequency * t) + 0.35 * std::sin(4 * M_PI * frequency * t) +
                   0.12 * std::sin(6 * M_PI * frequency * t);
        return level * v * envelope(t, 0.006, length * 0.35);
    });
}

// A thump: a low sine falling in pitch.
void thump(Samples& s, double at, double frequency, double length, double level) {
    double phase = 0;
    mixIn(s, at, length, [&](double t) {
        // The phase is summed sample by sample because the pitch moves: 170 Hz slides to 60
        // percent, 102 Hz, at the end. Computing sin(2 * pi * f * t) with a changing f would bend
        // the pitch wrongly.
        phase += 2 * M_PI * frequency * (1 - 0.4 * t / length) / kRate;
        return level * std::sin(phase) * envelope(t, 0.002, length * 0.3);
    });
}

// Equal temperament: 3 semitones above A4 gives 440 * 2^(3/12), about 523 Hz.
double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Each name in soundNames needs a branch here, otherwise the throw at the end stops writeSounds.
// The noise bursts use different seeds, so no two share the same noise.
Samples synthesise(const std::string& name) {
    if (name == "click") {
        Samples s = silence(0.06);
        noiseBurst(s, 0, 0.02, 3200, 1800, 0.8, 1, 0.0005);
        thump(s, 0, 900, 0.04, 0.5);
        return s;
    }
    if (name == "card_flip") {
        Samples s = silence(0.14);
        noiseBurst(s, 0, 0.05, 2400, 2600, 0.9, 2, 0.004);
        noiseBurst(s, 0.045, 0.08, 1500, 1800, 0.6, 3, 0.002);
        return s;
    }
    if (name == "draw_one") {
        Samples s = silence(0.24);
        noiseBurst(s, 0, 0.18, 1800, 3000, 0.7, 4, 0.05);
        noiseBurst(s, 0.17, 0.05, 900, 900, 0.6, 5, 0.002);
        return s;
    }
    if (name == "bet") {
        Samples s = silence(0.3);
        noiseBurst(s, 0, 0.012, 5000, 3000, 0.9, 6, 0.0005);
        ring(s, 0, 2350, 0.05, 0.35);
        noiseBurst(s, 0.055, 0.01, 5200, 3000, 0.6, 7, 0.0005);
        ring(s, 0.055, 2500, 0.04, 0.25);
        return s;
    }
    if (name == "unbet") {
        Samples s = silence(0.22);
        noiseBurst(s, 0, 0.012, 4200, 3000, 0.8, 8, 0.0005);
        ring(s, 0, 1900, 0.05, 0.35);
        return s;
    }
    if (name == "stand") {
        Samples s = silence(0.2);
        thump(s, 0, 170, 0.16, 0.9);
        noiseBurst(s, 0, 0.03, 700, 800, 0.5, 9, 0.001);
        thump(s, 0.08, 160, 0.1, 0.6);
        return s;
    }
    if (name == "win") {
        Samples s = silence(0.95);
        const int steps[] = {3, 7, 10, 15};  // C5 E5 G5 C6
        // The notes start 0.11 seconds apart and last 0.5, so they overlap into a chord. The
        // quieter top note below ends at 0.94, just inside the 0.95 second buffer.
        for (int i = 0; i < 4; ++i) note(s, i * 0.11, noteHz(steps[i]), 0.5, 0.4);
        note(s, 0.44, noteHz(19), 0.5, 0.2);
        return s;
    }
    if (name == "lose") {
        Samples s = silence(0.75);
        note(s, 0, noteHz(-2), 0.35, 0.45);
        note(s, 0.22, noteHz(-6), 0.5, 0.45);
        note(s, 0.22, noteHz(-9), 0.5, 0.25);
        return s;
    }
    if (name == "sound_show_bonus") {
        Samples s = silence(0.6);
        // Eight whole-tone steps from 8 to 22 semitones above A4; the ring that follows at 3136 Hz
        // is an octave above the last.
        for (int i = 0; i < 8; ++i) note(s, i * 0.04, noteHz(8 + i * 2), 0.25, 0.22);
        ring(s, 0.32, 3136, 0.12, 0.15);
        return s;
    }
    if (name == "buy_success") {
        Samples s = silence(0.9);
        Random r(10);
        for (int i = 0; i < 9; ++i) {
            // The start times are spread by up to 0.02 seconds, so the last coin begins no later
            // than 0.5, where the closing two notes enter.
            double at = i * 0.06 + r.uniform(0, 0.02);
            ring(s, at, r.uniform(2600, 3800), 0.07, 0.2);
            noiseBurst(s, at, 0.01, 6000, 3000, 0.4, 11 + i, 0.0005);
        }
        note(s, 0.5, noteHz(15), 0.38, 0.3);
        note(s, 0.5, noteHz(22), 0.38, 0.2);
        return s;
    }
    throw std::runtime_error("no recipe for sound " + name);
}

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order.
void put16(std::vector<unsigned char>& b, uint32_t v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}

void put32(std::vector<unsigned char>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

void putTag(std::vector<unsigned char>& b, const std::string& tag) {
    for (char c : tag) b.push_back(static_cast<unsigned char>(c));
}

// Peak at -1 dBFS and a 30 ms fade at the end so nothing clicks when the sound stops.
std::vector<unsigned char> wav(Samples s) {
    // The small floor avoids a division by zero when all samples are silent.
    double peak = 1e-9;
    for (double v : s) peak = std::max(peak, std::abs(v));
    double gain = std::pow(10.0, -1.0 / 20) / peak;
    // 0.03 * 22050 gives 661 samples, or fewer when the sound is shorter. The last sample is
    // multiplied by 0, the ones before it by steadily more.
    size_t fade = std::min(s.size(), static_cast<size_t>(0.03 * kRate));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
    std::vector<unsigned char> b;
    b.reserve(44 + s.size() * 2);
    putTag(b, "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself: 44 - 8 = 36 header
    // bytes plus the data.
    put32(b, static_cast<uint32_t>(36 + s.size() * 2));
    putTag(b, "WAVEfmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kRate);
    // Bytes per second, then bytes per sample frame: one channel of two bytes. These must change
    // along with the channel count or sample width.
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, static_cast<uint32_t>(s.size() * 2));
    for (double v : s) {
        // A full peak becomes 0.891 * 32767, about 29204. The cast through int16_t keeps the two's
        // complement bits of negative samples.
        long sample = std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767);
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(sample)));
    }
    return b;
}
}  // namespace

const std::vector<std::string>& soundNames() {
    static const std::vector<std::string> names = {
        "click", "bet", "unbet", "stand", "card_flip", "draw_one", "win", "lose", "sound_show_bonus", "buy_success"};
    return names;
}

void writeSounds(OutputTree& out) {
    for (const std::string& name : soundNames()) out.write("sounds/" + name + ".wav", wav(synthesise(name)));
}

}  // namespace assets
