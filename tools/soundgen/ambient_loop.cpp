#include "ambient_loop.h"

#include "synth.h"

#include <cstdint>

namespace zelvo::soundgen {

namespace {

// Every tone makes a whole number of cycles per loop. Its phase is worked out from the frame
// number in integers, so the last frame leads into the first exactly.
double loopSine(std::uint64_t cyclesPerLoop, std::uint64_t frame) {
    const std::uint64_t turn = cyclesPerLoop * frame % loopFrames;
    return sineOfCycles(static_cast<double>(turn) / loopFrames);
}

std::uint64_t cyclesFor(double hz) { return static_cast<std::uint64_t>(hz * loopSeconds + 0.5); }

struct PadTone {
    double hz;
    double amplitude;
    std::uint64_t swellCycles; // slow rise and fall of this tone, per loop
    double swellPhase;         // in loops
};

// An A minor colour and an F major seventh under it.
constexpr PadTone chordA[] = {
    {110.0, 1.0, 1, 0.0},   {164.81, 0.7, 2, 0.3}, {246.94, 0.45, 3, 0.6},
    {261.63, 0.35, 1, 0.5}, {329.63, 0.3, 2, 0.8},
};
constexpr PadTone chordB[] = {
    {87.31, 1.0, 1, 0.25}, {130.81, 0.7, 3, 0.1}, {220.0, 0.45, 2, 0.7},
    {329.63, 0.3, 1, 0.9}, {392.0, 0.3, 2, 0.4},
};

// A tone and two soft overtones; the right channel sits one cycle per loop higher, so each
// tone beats very slowly across the field.
void addPadTone(std::vector<double>& out, const PadTone& tone, bool isChordA) {
    const std::uint64_t k = cyclesFor(tone.hz);
    const std::uint64_t chordCycles = 2; // the chords trade places twice a loop
    for (std::uint64_t n = 0; n < loopFrames; ++n) {
        const double swell =
            0.65 + 0.35 * sineOfCycles(static_cast<double>(tone.swellCycles * n % loopFrames) /
                                           loopFrames +
                                       tone.swellPhase);
        const double trade = 0.5 + 0.5 * loopSine(chordCycles, n + loopFrames / 8);
        const double weight = tone.amplitude * swell * (isChordA ? trade : 1.0 - trade);
        for (int channel = 0; channel < 2; ++channel) {
            const std::uint64_t kc = k + static_cast<std::uint64_t>(channel);
            const double v =
                loopSine(kc, n) + 0.25 * loopSine(2 * kc, n) + 0.08 * loopSine(3 * kc, n);
            out[2 * n + static_cast<std::uint64_t>(channel)] += weight * v;
        }
    }
}

// A soft bell whose tail runs on past the end of the loop into its start.
void addBell(std::vector<double>& out, double startSeconds, double hz, double pan) {
    const auto start = static_cast<std::uint64_t>(startSeconds * loopRate);
    const auto length = static_cast<std::uint64_t>(4.0 * loopRate);
    const double left = 0.5 - 0.4 * pan;
    const double right = 0.5 + 0.4 * pan;
    for (std::uint64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / loopRate;
        const double rise = t < 0.02 ? t / 0.02 : 1.0;
        const double v = 0.5 * rise * exponential(-t / 0.6) *
                         (sineOfCycles(hz * t) + 0.2 * sineOfCycles(hz * 2.0 * t));
        const std::uint64_t n = (start + i) % loopFrames;
        out[2 * n] += v * left;
        out[2 * n + 1] += v * right;
    }
}

// Low-passed noise, run round the loop twice so the filter meets itself at the seam.
void addAir(std::vector<double>& out) {
    LowPass lp[2] = {lowPassAt(500.0, loopRate), lowPassAt(500.0, loopRate)};
    for (int pass = 0; pass < 2; ++pass) {
        Noise noise[2] = {{101}, {202}};
        for (std::uint64_t n = 0; n < loopFrames; ++n) {
            for (int c = 0; c < 2; ++c) {
                const double v = filter(lp[c], nextNoise(noise[c]));
                if (pass == 1) {
                    out[2 * n + static_cast<std::uint64_t>(c)] += 0.35 * v;
                }
            }
        }
    }
}

} // namespace

std::vector<double> ambientLoop() {
    std::vector<double> out(2 * static_cast<std::size_t>(loopFrames), 0.0);
    for (const PadTone& tone : chordA) {
        addPadTone(out, tone, true);
    }
    for (const PadTone& tone : chordB) {
        addPadTone(out, tone, false);
    }
    // A minor pentatonic, sparse and unhurried.
    const double bells[][3] = {
        {3.0, 880.0, -0.6},  {11.0, 659.25, 0.5}, {18.5, 783.99, -0.2}, {26.0, 587.33, 0.7},
        {34.0, 880.0, -0.5}, {41.5, 523.25, 0.3}, {49.0, 659.25, -0.7}, {57.5, 587.33, 0.4},
    };
    for (const auto& b : bells) {
        addBell(out, b[0], b[1], b[2]);
    }
    addAir(out);
    normalisePeak(out, 1.0);
    return out;
}

} // namespace zelvo::soundgen
