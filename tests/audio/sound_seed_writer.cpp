// Writes the fuzzer's seed corpus into the folder given: good files of each kind the game reads
// and the broken ones of the decoder's tests.
#include "wav_bytes.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Short sounds are built in memory, or encoded by libsndfile, and each goes to a fixed name, so
// another run over the same folder replaces the seeds instead of adding to them. The folder must
// exist beforehand, as nothing here creates it.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void writeEncoded(const std::string& path, int format, int channels) {
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::cerr << "cannot write " << path << "\n";
        return;
    }
    std::vector<float> samples(static_cast<std::size_t>(800 * channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // i counts samples, not frames: in stereo each channel moves 0.1 radians a frame, with the
        // right 0.05 ahead of the left.
        samples[i] = 0.4f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    }
    // The length is in frames, so it stays 800 while the buffer holds 800 * channels.
    sf_writef_float(file, samples.data(), 800);
    sf_close(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_seed_writer FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    using namespace zelvo::testkit;
    writeBytes(folder + "/mono.wav", sineWav(1, 48000, 0.02, 440.0));
    writeBytes(folder + "/stereo-44k.wav", sineWav(2, 44100, 0.02, 440.0));
    // 7919 is prime and shares no factor with 48000, and three channels are neither mono nor
    // stereo.
    writeBytes(folder + "/odd-rate.wav", sineWav(3, 7919, 0.05, 300.0));
    // 2.0 lies outside full scale, which a float file can hold.
    writeBytes(folder + "/float.wav", floatWav(1, 48000, {0.5f, -0.5f, 2.0f, 0.0f}));
    writeEncoded(folder + "/short.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1);
    writeEncoded(folder + "/short.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2);
    writeEncoded(folder + "/short.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1);
    int n = 0;
    for (const DecoderCase& c : brokenSoundFiles()) {
        // Numbered by place in the list, from broken-0.wav on.
        writeBytes(folder + "/broken-" + std::to_string(n++) + ".wav", c.bytes);
    }
    return 0;
}
