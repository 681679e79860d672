// Sound files built to eat memory: too many channels, too high a rate, too many samples, no
// stated length. Each is written by libsndfile here, put in a sound folder where the game looks,
// and must leave its sound silent with one line naming the header's fault.
#include "audio/sound_bank.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace zelvo::testkit {
namespace {

constexpr int flac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
constexpr int vorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

struct HostileSound {
    const char* name; // as the sound folder names it
    int format;
    int channels;
    int rate;
    double seconds;
    const char* reason; // part of the line the game prints
};

// Loops are capped at 180 s and effects at 8 s of 48 kHz stereo: 17,280,000 and 768,000
// samples, counted at the file's own rate and channels too. Lengths are no longer than it takes
// to pass a limit, so the files stay small.
const HostileSound hostileSounds[] = {
    {"ambient_loop.flac", flac, 8, 384000, 20.0, "sample rate of 384000 Hz"},
    {"ambient_loop.ogg", vorbis, 8, 192000, 12.0, "more samples than the game decodes"},
    {"ambient_loop.flac", flac, 2, 96000, 91.0, "more samples than the game decodes"},
    {"land_single.flac", flac, 8, 192000, 1.0, "more samples than the game decodes"},
    {"land_single.ogg", vorbis, 2, 44100, 9.0, "longer than 8 s"},
};

class SoundLimitsTest : public testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zelvo-sound-limits-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Silence of the given shape, the way any encoder would write it.
    std::string write(const char* name, int format, int channels, int rate, double seconds) {
        const std::string path = (folder / name).string();
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << path << ": " << sf_strerror(nullptr);
        if (file == nullptr) {
            return path;
        }
        double fastest = 0.0;
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &fastest, sizeof fastest);
        const std::vector<float> block(static_cast<std::size_t>(65536 * channels), 0.0f);
        const auto frames = static_cast<sf_count_t>(seconds * rate);
        for (sf_count_t done = 0; done < frames;) {
            const sf_count_t n = std::min<sf_count_t>(65536, frames - done);
            EXPECT_EQ(sf_writef_float(file, block.data(), n), n);
            done += n;
        }
        sf_close(file);
        return path;
    }

    std::string loadBank(SoundBank& bank) {
        std::ostringstream err;
        loadSoundBank(folder.string(), bank, err);
        return err.str();
    }
};

TEST_F(SoundLimitsTest, EachHostileFileIsRefusedWithOneLineAndLeavesItsSoundSilent) {
    for (const HostileSound& h : hostileSounds) {
        const std::string path = write(h.name, h.format, h.channels, h.rate, h.seconds);
        SoundBank bank;
        const std::string said = loadBank(bank);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << path << ": " << said;
        EXPECT_NE(said.find(path + " is silent: "), std::string::npos) << said;
        EXPECT_NE(said.find(h.reason), std::string::npos) << said;
        for (const SoundClip& clip : bank.clips) {
            EXPECT_TRUE(clip.empty()) << path;
        }
        std::filesystem::remove(path);
    }
}

// A FLAC header may leave its length out (a stream written to a pipe); without it nothing bounds
// the decoding, so the file is refused.
TEST_F(SoundLimitsTest, AFlacThatDoesNotSayItsLengthIsRefused) {
    const std::string path = write("ambient_loop.flac", flac, 2, 48000, 1.0);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // "fLaC", the block header, then STREAMINFO: the last 36 bits of its bytes 10..17 hold the
    // length in frames; zero means unknown.
    std::vector<char> bytes(26);
    file.read(bytes.data(), 26);
    ASSERT_EQ(std::string(bytes.data(), 4), "fLaC");
    bytes[21] = static_cast<char>(bytes[21] & 0xf0);
    std::fill(bytes.begin() + 22, bytes.end(), 0);
    file.seekp(0);
    file.write(bytes.data(), 26);
    file.close();
    SoundBank bank;
    const std::string said = loadBank(bank);
    EXPECT_NE(said.find("does not say how long it is"), std::string::npos) << said;
    EXPECT_TRUE(bank.clip(SoundId::ambientLoop).empty());
}

// The game ends while its loop still loads: the load stops at its next block, without a word.
TEST_F(SoundLimitsTest, AStoppedLoadEndsEmptyAndSilent) {
    const std::string path = write("ambient_loop.flac", flac, 2, 44100, 2.0);
    const std::atomic<bool> stop{true};
    SoundClip loop;
    std::ostringstream err;
    loadSoundLoop(folder.string(), loop, err, &stop);
    EXPECT_TRUE(loop.empty());
    EXPECT_EQ(err.str(), "");
}

// The limits cut at the cap and not below it: files that fill it exactly still play, and so do
// loops at other rates, whose end is read first.
TEST_F(SoundLimitsTest, FilesAtTheCapStillPlay) {
    struct Case {
        const char* name;
        int format;
        int channels;
        int rate;
        double seconds;
        SoundId id;
        std::int64_t frames; // at 48 kHz
    };
    const Case cases[] = {
        {"land_single.flac", flac, 8, 192000, 0.5, SoundId::singleLanded, 24000},
        {"land_single.ogg", vorbis, 1, 48000, 8.0, SoundId::singleLanded, 384000},
        {"ambient_loop.flac", flac, 8, 96000, 22.5, SoundId::ambientLoop, 1080000},
        {"ambient_loop.ogg", vorbis, 2, 44100, 2.0, SoundId::ambientLoop, 96000},
        {"ambient_loop.flac", flac, 1, 22050, 3.0, SoundId::ambientLoop, 144000},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.format, c.channels, c.rate, c.seconds);
        SoundBank bank;
        EXPECT_EQ(loadBank(bank), "") << path;
        EXPECT_NEAR(static_cast<double>(bank.clip(c.id).frames), static_cast<double>(c.frames), 2.0)
            << path;
        std::filesystem::remove(path);
    }
}

} // namespace
} // namespace zelvo::testkit
