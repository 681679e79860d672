// Sound-making parts whose results are the same bits on every machine: only +, -, *, / and
// sqrt, which IEEE 754 rounds exactly, and floor and ldexp, which are exact. The maths library's
// sin and exp are left alone because their last bits differ between libraries and machines.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo::soundgen {

constexpr double pi = 3.14159265358979323846;

// sin(2 pi cycles).
double sineOfCycles(double cycles);

// e^x.
double exponential(double x);

// 2^(semitones / 12): the ratio of an equal-tempered interval.
double semitoneRatio(double semitones);

// A repeatable noise source in -1..1.
struct Noise {
    std::uint32_t state = 1;
};
double nextNoise(Noise& noise);

// One-pole low-pass; coefficient from the cut-off frequency.
struct LowPass {
    double coefficient = 1.0;
    double value = 0.0;
};
LowPass lowPassAt(double cutoffHz, double rate);
double filter(LowPass& lp, double x);

// A struck resonance: a sine at hz that rises over attack seconds and decays with time
// constant decay, added into out from sample start.
struct Strike {
    double hz;
    double amplitude;
    double attack;
    double decay;
};
void addStrike(std::vector<double>& out, double rate, double startSeconds, const Strike& s);

// Scales so that the largest magnitude is peak.
void normalisePeak(std::vector<double>& samples, double peak);

// Ramps the last seconds down to exact silence.
void fadeOut(std::vector<double>& samples, double rate, double seconds);

} // namespace zelvo::soundgen
