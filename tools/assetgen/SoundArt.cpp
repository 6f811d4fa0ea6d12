/*
 * Builds short sound effects as mono sample buffers and writes them as WAV files, and has
 * espeak-ng speak text into others. Each effect starts as a zeroed buffer of fixed length, has
 * noise, clicks or tones mixed into it by addition, and ends in one shared writer. Samples are
 * doubles around -1 to 1 that may overshoot while mixing, since the writer clamps them. Random
 * generators are seeded with constants, so an effect does not change from run to run.
 */
#include "SoundArt.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace ovanta::assetgen {

namespace {

constexpr int kRate = 22050;

using Samples = std::vector<double>;

void WriteWav(const Samples& s, const QString& path) {
    QByteArray data;
    auto put16 = [&data](int v) {
        data.append(static_cast<char>(v & 0xff));
        data.append(static_cast<char>((v >> 8) & 0xff));
    };
    auto put32 = [&data](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto bytes = static_cast<uint32_t>(s.size() * 2);
    data.append("RIFF");
    // The RIFF size leaves out its own 8 bytes, so it is the 36 remaining header bytes plus the
    // sample data.
    put32(36 + bytes);
    data.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(bytes);
    // Clamping comes first so that overlapping sounds cannot wrap round in 16 bits; a full-scale
    // 1.0 becomes 32000, stored low byte first as 00 7D.
    for (double v : s)
        put16(static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 32000)));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

// A short filtered noise burst: the snap of a card or the click of a chip.
void AddClick(Samples& s, double at, double length, double bright, double gain, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> d(-1, 1);
    const auto start = static_cast<size_t>(at * kRate);
    const auto n = static_cast<size_t>(length * kRate);
    double low = 0;
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double noise = d(rng);
        // A one-pole low-pass whose output is subtracted below, leaving the high part. With bright
        // at 0.3, low moves 70% of the way to the new noise value, so a higher bright leaves more
        // of the noise in.
        low += (noise - low) * (1 - bright);
        // Five time constants fit in length, so the burst has faded to under 1% where the loop
        // cuts it off.
        const double env = std::exp(-t / (length / 5));
        s[start + i] += gain * env * (noise - low);
    }
}

// A ringing tone, as a chip edge sounds when it strikes another chip.
void AddRing(Samples& s, double at, double freq, double decay, double gain) {
    const auto start = static_cast<size_t>(at * kRate);
    for (size_t i = 0; start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::exp(-t / decay);
        // Reached after about 6.9 times decay, for example 0.14 s for a decay of 0.02.
        if (env < 0.001) break;
        s[start + i] +=
            gain * env * (std::sin(2 * M_PI * freq * t) + 0.4 * std::sin(2 * M_PI * freq * 2.71 * t));
    }
}

Samples CardSnap() {
    Samples s = Silence(0.09);
    AddClick(s, 0.0, 0.05, 0.3, 0.8, 1u);
    return s;
}

Samples CardFlip() {
    Samples s = Silence(0.2);
    std::mt19937 rng(2u);
    std::uniform_real_distribution<double> d(-1, 1);
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The rustle swells to its peak at 0.07 s and is back to zero at 0.14 s, where the snap
        // below begins.
        const double env = std::sin(M_PI * std::min(1.0, t / 0.14)) * 0.35;
        const double noise = d(rng);
        low += (noise - low) * 0.2;
        s[i] = env * low;
    }
    AddClick(s, 0.14, 0.04, 0.25, 0.7, 3u);
    return s;
}

Samples Shuffle() {
    Samples s = Silence(1.4);
    // A riffle: clicks that come faster and then slow, twice, then the bridge.
    double t = 0.02;
    unsigned seed = 10;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 52; ++i) {
            const double x = i / 52.0;
            AddClick(s, t, 0.012, 0.35, 0.35, seed++);
            // Gaps shrink from 7 ms at the ends of a pass to 4 ms in the middle. A pass takes
            // about 0.29 s, so the bridge starts near 0.83 s and fits in the 1.4 s buffer; longer
            // gaps need a longer buffer.
            t += 0.004 + 0.006 * std::abs(x - 0.5);
        }
        t += 0.12;
    }
    AddClick(s, t, 0.15, 0.1, 0.4, seed);
    return s;
}

Samples Drip(double pitch) {
    Samples s = Silence(0.3);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = pitch * (1 + 1.5 * std::min(1.0, t / 0.06));
        // The pitch climbs to 2.5 times its start within 0.06 s, so the phase is summed step by
        // step; sin(2 * pi * f * t) with a moving f would sweep too far.
        phase += 2 * M_PI * f / kRate;
        s[i] = 0.6 * std::exp(-t / 0.07) * std::sin(phase);
    }
    return s;
}

Samples Buzz() {
    Samples s = Silence(0.4);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Fades in over 10 ms and out over the last 30 ms to avoid clicks at the ends; the 0.4
        // must match the buffer length above.
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.4 - t) / 0.03);
        const double sq = std::sin(2 * M_PI * 140 * t) > 0 ? 1.0 : -1.0;
        s[i] = 0.25 * env * (sq + 0.3 * std::sin(2 * M_PI * 280 * t));
    }
    return s;
}

Samples Chips(int count, double spacing, unsigned seed) {
    // The extra 0.2 s leaves room for the last chip to ring out.
    Samples s = Silence(spacing * count + 0.2);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(0.8, 1.2);
    for (int i = 0; i < count; ++i) {
        const double at = 0.01 + i * spacing * jitter(rng);
        AddClick(s, at, 0.02, 0.6, 0.5, seed + static_cast<unsigned>(i));
        // The jitter gives 2560 to 3840 Hz, which keeps the 2.71 overtone below half the sample
        // rate, at 10406 Hz at most.
        AddRing(s, at, 3200 * jitter(rng), 0.02, 0.12);
    }
    return s;
}

Samples Push() {
    Samples s = Chips(3, 0.05, 50u);
    std::mt19937 rng(51u);
    std::uniform_real_distribution<double> d(-1, 1);
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += (d(rng) - low) * 0.1;
        s[i] += 0.3 * std::sin(M_PI * std::min(1.0, t / 0.3)) * low;
    }
    return s;
}

}  // namespace

void WriteEffect(const QString& name, const QString& path) {
    const QString n = name.toLower();
    Samples s;
    if (n == "cl1.wav") {
        s = CardSnap();
    } else if (n == "fl4.wav") {
        s = CardFlip();
    } else if (n == "shuf.wav") {
        s = Shuffle();
    } else if (n == "drip2.wav") {
        // Case matters only here: the exact spelling DRIP2.wav gives the lower drop, any other
        // spelling the higher one.
        s = Drip(name == "DRIP2.wav" ? 700 : 900);
    } else if (n == "buzz.wav") {
        s = Buzz();
    } else if (n == "chips2.wav") {
        s = Chips(7, 0.045, 30u);
    } else if (n == "chipin2.wav") {
        s = Chips(2, 0.03, 40u);
    } else if (n == "push2.wav") {
        s = Push();
    } else {
        throw std::invalid_argument("no sound effect " + name.toStdString());
    }
    WriteWav(s, path);
}

void WriteSpoken(const QString& text, bool second, const QString& path) {
    QProcess espeak;
    const QStringList args = {
        "-w", path, "-s", "165", "-p", second ? "32" : "50", "-v", second ? "en-us" : "en", text};
    espeak.start("espeak-ng", args);
    // The wait also returns false when the program could not be started, so a missing espeak-ng
    // ends in the same exception as a timeout or an error code.
    if (!espeak.waitForFinished(30000) || espeak.exitStatus() != QProcess::NormalExit ||
        espeak.exitCode() != 0) {
        throw std::runtime_error("espeak-ng failed for " + path.toStdString());
    }
}

}  // namespace ovanta::assetgen
