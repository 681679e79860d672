// The decoder on good, odd and hostile bytes, and the loader on real files.
#include "audio/sound_bank.h"
#include "audio/sound_decoder.h"
#include "wav_bytes.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace zelvo::testkit {
namespace {

// The plain tests build WAV bytes in memory, hand them straight to decodeSound and check the clip
// that comes back, or that there is none and a reason is given. The SoundFileTest cases go through
// the disk: write or writeEncoded puts a file in the fixture's folder, then load runs
// loadSoundFile on it and returns whatever was printed, so an empty string means the loader kept
// quiet. The last case loads the whole folder with loadSoundBank, so its files must carry the
// names the bank looks for.
TEST(SoundDecoderTest, ConvertsRateAndChannelsToTheMixersShape) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        SoundShape shape;
        std::int64_t expectedFrames;
    };
    // Half a second gives 24000 frames at 48 kHz whatever the source rate: 22050 Hz holds 11025
    // frames, and 11025 * 48000 / 22050 = 24000.
    const Case cases[] = {
        {"mono at the mixing rate", 1, 48000, effectShape, 24000},
        {"stereo effect at 44.1 kHz", 2, 44100, effectShape, 24000},
        {"mono loop at 22.05 kHz", 1, 22050, loopShape, 24000},
        {"stereo loop at 24 kHz", 2, 24000, loopShape, 24000},
    };
    for (const Case& c : cases) {
        SoundClip clip;
        std::string why;
        ASSERT_TRUE(decodeSound(sineWav(c.channels, c.rate, 0.5, 440.0), c.shape, clip, why))
            << c.name << ": " << why;
        EXPECT_EQ(clip.channels, c.shape.channels) << c.name;
        EXPECT_NEAR(static_cast<double>(clip.frames), static_cast<double>(c.expectedFrames), 2.0)
            << c.name;
        // The frame count may be off by two after a rate change, but the samples must match it
        // exactly, since they are interleaved by channel.
        EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(clip.frames * clip.channels));
        // The sine at half scale keeps its level through the conversion.
        float peak = 0.0f;
        for (float s : clip.samples) {
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_NEAR(peak, 0.5f, 0.03f) << c.name;
    }
}

// A loop at another rate is converted as if it went on round: its seam stays as smooth as its
// inside, where converting it as a one-off would fade both ends against silence.
TEST(SoundDecoderTest, ALoopAtAnotherRateStillJoinsItself) {
    struct Case {
        int rate;
        double hz; // a whole number of cycles in the one-second loop; it starts at its crest
    };
    // Each rate divides evenly by its tone: 44100 / 441 = 100 samples a cycle, 22050 / 150 = 147,
    // 96000 / 1000 = 96. A tone with a broken cycle would jump at the seam before any conversion.
    const Case cases[] = {{44100, 441.0}, {22050, 150.0}, {96000, 1000.0}};
    for (const Case& c : cases) {
        SoundClip clip;
        std::string why;
        ASSERT_TRUE(decodeSound(sineWav(2, c.rate, 1.0, c.hz, 0.25), loopShape, clip, why)) << why;
        // No tolerance here, unlike a one-off sound: a frame too many or too few would shift the
        // wave where the end meets the start.
        ASSERT_EQ(clip.frames, mixRate) << c.rate;
        double inside = 0.0;
        // Samples are interleaved in stereo, so i - 2 is the same channel one frame earlier; i - 1
        // would compare left with right.
        for (std::size_t i = 2; i < clip.samples.size(); ++i) {
            inside = std::max(
                inside, static_cast<double>(std::fabs(clip.samples[i] - clip.samples[i - 2])));
        }
        const std::size_t n = clip.samples.size();
        const double seam = std::fabs(clip.samples[0] - clip.samples[n - 2]);
        EXPECT_LE(seam, inside * 1.05) << c.rate;
        // A clip of zeroes would pass the seam check as 0 <= 0, so some sound has to be there too.
        EXPECT_GT(std::fabs(clip.samples[n - 2]) + std::fabs(clip.samples[n / 2]), 0.0);
        // Nothing fades at the ends: the last millisecond is as loud as the middle.
        float endPeak = 0.0f;
        // 96 samples are 48 stereo frames, one millisecond at 48 kHz. The loop starts and ends
        // near its crest of 0.5, so a fade at the end would pull this peak down.
        for (std::size_t i = n - 96; i < n; ++i) {
            endPeak = std::max(endPeak, std::fabs(clip.samples[i]));
        }
        EXPECT_GT(endPeak, 0.3f) << c.rate;
    }
}

TEST(SoundDecoderTest, FloatSamplesOutsideTheRangeAreTamed) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> samples(4800, 0.25f);
    // Bad samples must not refuse the file, only be brought into range. 1e30 is finite, so a check
    // for infinity and NaN alone would let it through; the bound of 1.0 below catches it.
    samples[100] = inf;
    samples[200] = -inf;
    samples[300] = nan;
    samples[400] = 1e30f;
    SoundClip clip;
    std::string why;
    ASSERT_TRUE(decodeSound(floatWav(1, 48000, samples), effectShape, clip, why)) << why;
    for (float s : clip.samples) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::fabs(s), 1.0f);
    }
}

TEST(SoundDecoderTest, BrokenFilesDecodeToNothingWithAReason) {
    // Expectations rather than assertions, so one failing case does not hide those after it. The
    // result, the clip and the reason must agree, as the fuzzer also demands.
    for (const DecoderCase& c : brokenSoundFiles()) {
        SoundClip clip;
        std::string why;
        EXPECT_FALSE(decodeSound(c.bytes, effectShape, clip, why)) << c.name;
        EXPECT_TRUE(clip.empty()) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

class SoundFileTest : public testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("zelvo-sound-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same id may have left; a folder that is not
        // there is no error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (folder / name).string();
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // A real FLAC or Ogg file, written by the same library the game reads with.
    std::string writeEncoded(const std::string& name, int format) {
        const std::string path = (folder / name).string();
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        // 22050 frames at 44100 Hz are half a second, which loads as 24000 frames at the mixing
        // rate.
        std::vector<float> samples(22050);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = 0.5f * static_cast<float>(std::sin(0.06 * static_cast<double>(i)));
        }
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        // Closing finishes the encoded file, so it has to come before any load of the path.
        sf_close(file);
        return path;
    }

    std::string load(const std::string& path, SoundClip& clip) {
        std::ostringstream err;
        loadSoundFile(path, effectShape, clip, err);
        return err.str();
    }
};

TEST_F(SoundFileTest, AMissingFileIsSilentWithoutAWord) {
    SoundClip clip;
    EXPECT_EQ(load((folder / "nothing.wav").string(), clip), "");
    EXPECT_TRUE(clip.empty());
    // A missing parent folder counts as a missing file, not as an error to report.
    EXPECT_EQ(load((folder / "no-folder" / "nothing.wav").string(), clip), "");
}

TEST_F(SoundFileTest, AnUnusableFileIsSilentWithOneLine) {
    std::filesystem::create_directories(folder / "a-folder.wav");
    const std::string fifo = (folder / "pipe.wav").string();
    // Fatal, because without the pipe the path would merely be missing, and a missing file prints
    // nothing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string paths[] = {
        write("garbage.wav", brokenSoundFiles()[3].bytes), write("empty.wav", {}),
        (folder / "a-folder.wav").string(),
        fifo, // reading it would wait for a writer for ever
    };
    for (const std::string& path : paths) {
        SoundClip clip;
        const std::string said = load(path, clip);
        EXPECT_TRUE(clip.empty()) << path;
        // Exactly one newline: silence would hide the fault, and a second line would repeat it.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << path << ": " << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
}

TEST_F(SoundFileTest, FlacAndOggVorbisLoadLikeWav) {
    const std::string paths[] = {
        writeEncoded("a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16),
        writeEncoded("a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS),
        write("a.wav", sineWav(1, 44100, 0.5, 440.0)),
    };
    for (const std::string& path : paths) {
        SoundClip clip;
        EXPECT_EQ(load(path, clip), "") << path;
        EXPECT_NEAR(static_cast<double>(clip.frames), 24000.0, 64.0) << path;
    }
}

TEST_F(SoundFileTest, TheBankTakesWhicheverKindOfFileIsThere) {
    writeEncoded("land_single.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    // Index 3 picks by position, so reordering brokenSoundFiles changes which bytes are tested
    // here.
    write("square_cleared.wav", brokenSoundFiles()[3].bytes);
    SoundBank bank;
    std::ostringstream err;
    loadSoundBank(folder.string(), bank, err);
    EXPECT_FALSE(bank.clip(SoundId::singleLanded).empty());
    EXPECT_TRUE(bank.clip(SoundId::squareCleared).empty());
    EXPECT_TRUE(bank.clip(SoundId::ambientLoop).empty());
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1)
        << "only the broken file speaks: " << said;
}

} // namespace
} // namespace zelvo::testkit
