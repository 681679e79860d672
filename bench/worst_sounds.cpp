// Writes the largest sound files a player's sound folder could hold, with libsndfile, for
// bench/run.sh to measure the game's peak memory and start against: the two memory bombs of
// silence (both refused from their headers) and the largest loops the game still plays.
//   bench_worst_sounds KIND FOLDER   (writes FOLDER/sound/ambient_loop.*)
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct WorstSound {
    const char* kind;
    const char* file;
    int format;
    int channels;
    int rate;
    double seconds;
};

constexpr WorstSound worstSounds[] = {
    // 179 s of 8 channels at 384 kHz in 602 KB: a rate the game does not take.
    {"flac-bomb", "ambient_loop.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8, 384000, 179.0},
    // 150 s of 8 channels at 192 kHz in about 90 KB: more samples than the game decodes.
    {"ogg-bomb", "ambient_loop.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 8, 192000, 150.0},
    // The largest loop that is converted: 90 s of 96 kHz stereo fills the cap exactly.
    {"largest-converted", "ambient_loop.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 96000, 90.0},
    // The largest loop at the mixing rate, in the largest file the game reads.
    {"largest-file", "ambient_loop.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000, 180.0},
};

bool write(const WorstSound& w, const std::filesystem::path& path) {
    SF_INFO info{};
    info.samplerate = w.rate;
    info.channels = w.channels;
    info.format = w.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "bench_worst_sounds: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    constexpr sf_count_t block = 65536;
    const std::vector<float> silence(static_cast<std::size_t>(block * w.channels), 0.0f);
    const auto frames = static_cast<sf_count_t>(w.seconds * w.rate);
    for (sf_count_t done = 0; done < frames; done += block) {
        sf_writef_float(file, silence.data(), std::min(block, frames - done));
    }
    return sf_close(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_worst_sounds KIND FOLDER\n");
        return 2;
    }
    for (const WorstSound& w : worstSounds) {
        if (std::string_view(argv[1]) == w.kind) {
            const std::filesystem::path folder = std::filesystem::path(argv[2]) / "sound";
            std::filesystem::create_directories(folder);
            return write(w, folder / w.file) ? 0 : 1;
        }
    }
    std::fprintf(stderr, "bench_worst_sounds: no kind %s\n", argv[1]);
    return 2;
}
