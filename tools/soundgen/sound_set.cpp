/*
 * Makes each sound from its recipe, scales it to its own peak, converts it to 16 bits and writes
 * it under the name its SoundId selects. The effects come from a table and go out as mono WAV; the
 * ambient loop is handled after them as stereo Ogg. Writing stops at the first failure, and files
 * already written stay in the folder.
 */
#include "sound_set.h"

#include "ambient_loop.h"
#include "audio/sound_names.h"
#include "audio/wav_file.h"
#include "effects.h"
#include "ogg_file.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zelvo::soundgen {

namespace {

struct Recipe {
    SoundId id;
    // Returns mono samples with a peak of 1, so that peak below alone sets the level in the file.
    std::function<std::vector<double>()> make;
    double peak; // linear; every effect stays at or below -3 dBFS (0.708)
};

// The peaks bring the effects to about the same loudness: a short click needs a higher peak
// than a ringing chime to sound as loud.
std::vector<Recipe> recipes() {
    return {
        {SoundId::singleLanded, [] { return woodKnock(520.0, 1.0); }, 0.60},
        {SoundId::doubleLanded, [] { return woodKnock(330.0, 1.4); }, 0.70},
        {SoundId::squareCleared, glassChime, 0.37},
        {SoundId::ringBroken, dullKnock, 0.51},
        {SoundId::levelCompleted, risingPhrase, 0.25},
        {SoundId::boardDealt, cardShuffle, 0.70},
        {SoundId::panelShown, [] { return twoNotes(true); }, 0.34},
        {SoundId::panelWithdrawn, [] { return twoNotes(false); }, 0.34},
        {SoundId::textureChanged, softClick, 0.70},
    };
}

std::vector<std::int16_t> toPcm(const std::vector<double>& samples, double peak) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The product must stay within -1..1 before scaling, or it would not fit 16 bits; samples
        // peaking at 1 and a peak of at most 1 ensure that. A full-scale sample at peak 0.70
        // becomes 22937.
        pcm[i] = static_cast<std::int16_t>(std::lround(samples[i] * peak * 32767.0));
    }
    return pcm;
}

std::string pathOf(const std::string& folder, SoundId id, const char* extension) {
    // The id's number is the index into soundFileNames, so the enum and that array must keep the
    // same order.
    return folder + "/" + soundFileNames[static_cast<std::size_t>(id)] + extension;
}

} // namespace

bool writeSoundSet(const std::string& folder, std::ostream& err) {
    for (const Recipe& r : recipes()) {
        const std::string path = pathOf(folder, r.id, ".wav");
        if (!writeWavFile(path, 1, static_cast<int>(effectRate), toPcm(r.make(), r.peak))) {
            err << "cannot write " << path << "\n";
            return false;
        }
    }
    const std::string path = pathOf(folder, SoundId::ambientLoop, ".ogg");
    if (!writeOggFile(path, 2, loopRate, toPcm(ambientLoop(), loopPeak))) {
        err << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace zelvo::soundgen
