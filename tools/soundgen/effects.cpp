#include "effects.h"

#include "synth.h"

#include <algorithm>

namespace zelvo::soundgen {

namespace {

// Even a tap takes a millisecond and a half to arrive; an instant edge would be a click.
constexpr double contactRise = 0.0015;

std::vector<double> silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds * effectRate), 0.0);
}

// A short breath of low-passed noise: the contact of one thing with another.
void addContact(std::vector<double>& out, double startSeconds, double seconds, double cutoffHz,
                double amplitude, std::uint32_t seed) {
    Noise noise{seed};
    // Two poles: the soft, muffled noise of wood and card rather than a hiss.
    LowPass first = lowPassAt(cutoffHz, effectRate);
    LowPass second = lowPassAt(cutoffHz, effectRate);
    const auto start = static_cast<std::size_t>(startSeconds * effectRate);
    const auto n = static_cast<std::size_t>(seconds * effectRate);
    for (std::size_t i = 0; i < n && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const double rise = std::min(1.0, static_cast<double>(i) / (contactRise * effectRate));
        const double envelope = rise * rise * (1.0 - t) * (1.0 - t);
        out[start + i] += amplitude * envelope * filter(second, filter(first, nextNoise(noise)));
    }
}

// Each sound ends in exact silence and peaks at 1 before the table's gain.
std::vector<double> finished(std::vector<double> samples) {
    fadeOut(samples, effectRate, 0.05);
    normalisePeak(samples, 1.0);
    return samples;
}

} // namespace

// Wood rings briefly in a few inharmonic modes; body lengthens the ring for the double block.
std::vector<double> woodKnock(double pitchHz, double body) {
    std::vector<double> out = silence(0.6);
    const Strike modes[] = {
        {pitchHz, 1.0, 0.002, 0.045 * body},
        {pitchHz * 2.57, 0.45, 0.001, 0.028 * body},
        {pitchHz * 4.21, 0.2, 0.001, 0.016 * body},
    };
    for (const Strike& m : modes) {
        addStrike(out, effectRate, 0.0, m);
    }
    addContact(out, 0.0, 0.012, 2500.0, 0.5, 7);
    return finished(out);
}

// Thin glass: high, widely spaced partials with long, clean decays.
std::vector<double> glassChime() {
    std::vector<double> out = silence(1.4);
    const double f = 1318.5; // E6
    const Strike partials[] = {
        {f, 1.0, 0.003, 0.32},
        {f * 2.76, 0.4, 0.002, 0.16},
        {f * 5.40, 0.18, 0.002, 0.08},
        {f * 1.5, 0.35, 0.003, 0.25}, // a softer fifth rings with it
    };
    for (const Strike& p : partials) {
        addStrike(out, effectRate, 0.0, p);
    }
    addStrike(out, effectRate, 0.07, {f * 2.0, 0.3, 0.003, 0.22});
    return finished(out);
}

// A low, muffled thud: little above a few hundred hertz.
std::vector<double> dullKnock() {
    std::vector<double> out = silence(0.7);
    const Strike modes[] = {
        {98.0, 1.0, 0.004, 0.09},
        {98.0 * 1.59, 0.5, 0.003, 0.06},
        {98.0 * 2.4, 0.2, 0.002, 0.03},
    };
    for (const Strike& m : modes) {
        addStrike(out, effectRate, 0.0, m);
    }
    addContact(out, 0.0, 0.03, 400.0, 0.8, 11);
    return finished(out);
}

// Four mallet notes up a major chord, the last held a little longer.
std::vector<double> risingPhrase() {
    std::vector<double> out = silence(1.45);
    const double root = 523.25; // C5
    const double steps[] = {0.0, 4.0, 7.0, 12.0};
    for (int i = 0; i < 4; ++i) {
        const double f = root * semitoneRatio(steps[i]);
        const double start = 0.12 * i;
        const double decay = i == 3 ? 0.22 : 0.12;
        addStrike(out, effectRate, start, {f, 1.0, 0.004, decay});
        addStrike(out, effectRate, start, {f * 2.0, 0.3, 0.003, decay * 0.5});
        addStrike(out, effectRate, start, {f * 3.0, 0.12, 0.002, decay * 0.3});
    }
    return finished(out);
}

// Cards laid down one after another.
std::vector<double> cardShuffle() {
    std::vector<double> out = silence(0.6);
    for (int i = 0; i < 5; ++i) {
        addContact(out, 0.05 * i, 0.035, 1800.0 - 200.0 * i, 1.0 - 0.1 * i,
                   static_cast<std::uint32_t>(21 + i));
    }
    return finished(out);
}

// Two soft notes a fourth apart: upward as the panel appears, downward as it goes.
std::vector<double> twoNotes(bool rising) {
    std::vector<double> out = silence(0.7);
    const double low = 587.33; // D5
    const double high = low * semitoneRatio(5.0);
    const double first = rising ? low : high;
    const double second = rising ? high : low;
    addStrike(out, effectRate, 0.0, {first, 1.0, 0.01, 0.09});
    addStrike(out, effectRate, 0.0, {first * 2.0, 0.15, 0.01, 0.05});
    addStrike(out, effectRate, 0.11, {second, 1.0, 0.01, 0.12});
    addStrike(out, effectRate, 0.11, {second * 2.0, 0.15, 0.01, 0.06});
    return finished(out);
}

// A small switch: a tick of noise and a brief high ping.
std::vector<double> softClick() {
    std::vector<double> out = silence(0.5);
    addContact(out, 0.0, 0.012, 4000.0, 1.0, 31);
    addStrike(out, effectRate, 0.0, {2400.0, 0.6, 0.001, 0.012});
    addStrike(out, effectRate, 0.0, {1200.0, 0.4, 0.001, 0.025});
    return finished(out);
}

} // namespace zelvo::soundgen
