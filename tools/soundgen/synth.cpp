/*
 * Builds tones, noise and envelopes from plain arithmetic. Sine and exponential each reduce their
 * argument to a small range and sum a fixed number of series terms there, so every call takes the
 * same steps. Strikes are added into a buffer that the caller has already sized, and whatever runs
 * past its end is dropped. Fading and peak scaling then work on the whole buffer in place; fading
 * comes first where both are used, since it can lower the peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace zelvo::soundgen {

namespace {

constexpr double ln2 = 0.69314718055994530942;

// Taylor series of sin on -pi/2..pi/2, good to about 1e-9.
double sineNearZero(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        // Each term comes from the one before: n = 1 divides by 2 * 3 to give -x^3/6, and n = 7
        // ends the series at x^15.
        term = term * -x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum = sum + term;
    }
    return sum;
}

} // namespace

double sineOfCycles(double cycles) {
    const double p = cycles - std::floor(cycles + 0.5); // -0.5 .. 0.5
    double x = 2.0 * pi * p;
    // sin(pi - x) equals sin(x), so the outer quarters fold into the range the series is good for:
    // 0.4 cycles is 0.8 pi and becomes 0.2 pi.
    if (x > pi / 2) {
        x = pi - x;
    } else if (x < -pi / 2) {
        x = -pi - x;
    }
    return sineNearZero(x);
}

double exponential(double x) {
    // Stops short of the subnormal range, where ldexp would have to round.
    if (x < -700.0) {
        return 0.0;
    }
    // Splits e^x into 2^n * e^r. For x = -1, n is -1 and r about -0.307; e^r is about 0.736, and
    // halving it gives 0.368.
    const double n = std::floor(x / ln2 + 0.5);
    const double r = x - n * ln2; // |r| <= ln2 / 2
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k <= 16; ++k) {
        term = term * r / static_cast<double>(k);
        sum = sum + term;
    }
    return std::ldexp(sum, static_cast<int>(n));
}

double semitoneRatio(double semitones) { return exponential(semitones / 12.0 * ln2); }

double nextNoise(Noise& noise) {
    noise.state = noise.state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, as the low bits of such a generator repeat after short periods.
    // Dividing by 2^23 gives 0 up to just under 2, hence -1 up to just under 1.
    return static_cast<double>(noise.state >> 8) / 8388608.0 - 1.0;
}

LowPass lowPassAt(double cutoffHz, double rate) {
    return LowPass{1.0 - exponential(-2.0 * pi * cutoffHz / rate), 0.0};
}

double filter(LowPass& lp, double x) {
    lp.value = lp.value + lp.coefficient * (x - lp.value);
    return lp.value;
}

void addStrike(std::vector<double>& out, double rate, double startSeconds, const Strike& s) {
    const auto start = static_cast<std::size_t>(startSeconds * rate);
    // Past twelve time constants the tone is far below one step of 16 bits.
    const auto length = static_cast<std::size_t>((s.attack + 12.0 * s.decay) * rate);
    const double step = 1.0 / rate;
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) * step;
        // The fall starts only when the rise has reached 1, so the envelope has no jump at the
        // join. With an attack of 0 the first branch is never taken and nothing is divided by 0.
        const double rise = t < s.attack ? t / s.attack : 1.0;
        const double fall = t < s.attack ? 1.0 : exponential(-(t - s.attack) / s.decay);
        out[start + i] += s.amplitude * rise * rise * fall * sineOfCycles(s.hz * t);
    }
}

void normalisePeak(std::vector<double>& samples, double peak) {
    double largest = 0.0;
    for (double s : samples) {
        largest = std::max(largest, std::fabs(s));
    }
    // Silence has no peak to scale and would divide by 0.
    if (largest == 0.0) {
        return;
    }
    const double gain = peak / largest;
    for (double& s : samples) {
        s = s * gain;
    }
}

void fadeOut(std::vector<double>& samples, double rate, double seconds) {
    const auto n = std::min(samples.size(), static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(n);
        // Counts back from the end: i = 0 is the last sample and gets gain 0. A sound shorter than
        // the fade is ramped over its whole length.
        samples[samples.size() - 1 - i] *= g * g;
    }
}

} // namespace zelvo::soundgen
