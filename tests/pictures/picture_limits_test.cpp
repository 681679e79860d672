// Pictures the game cannot use, and things at a picture's path that are no picture: refused
// from the headers, without waiting and without reading more than the headers call for.
#include "bmp_builder.h"
#include "error_record.h"
#include "test_host.h"

#include "assets/bmp_decoder.h"
#include "assets/texture_loader.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace zelvo::testkit {
namespace {

// A run-length picture of any declared size that is only its end mark: a few dozen bytes that
// decode to a black picture of that size.
Bytes blackRunLength(std::int32_t width, std::int32_t height) {
    BmpParts parts;
    parts.width = width;
    parts.height = height;
    parts.bitsPerPixel = 8;
    parts.compression = 1;
    parts.palette = {{0, 0, 0}};
    parts.coloursUsed = 1;
    parts.pixels = {0, 1};
    return buildBmp(parts);
}

struct SizeCase {
    std::int32_t width;
    std::int32_t height;
    std::int64_t maxSide; // what OpenGL takes
    bool accepted;
};

constexpr SizeCase sizeCases[] = {
    {4096, 1024, 4096, true},  {1024, 4096, 4096, true}, {2048, 2048, 4096, true},
    {4097, 1, 4096, false},    {1, 4097, 4096, false},   {4096, 1025, 4096, false},
    {2049, 2048, 4096, false}, {16384, 16, 4096, false}, {4096, 4096, 4096, false},
    {2048, 1, 1024, false},    {1024, 1024, 1024, true}, {1, -4097, 4096, false},
    {4096, 1024, 16384, true}, // a larger texture size still leaves the decoder's own limit
    {8192, 8, 16384, false},
};

TEST(PictureLimits, ASideOrPixelCountPastWhatTheGameUsesIsRefused) {
    for (const SizeCase& c : sizeCases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << ", textures up to " << c.maxSide);
        const BmpResult result = decodeBmpBytes(blackRunLength(c.width, c.height), {c.maxSide});
        EXPECT_EQ(result.error, c.accepted ? BmpError::none : BmpError::conversionError);
        EXPECT_EQ(static_cast<bool>(result.image), c.accepted);
    }
}

class PictureFolder : public testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zelvo-picture-paths-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        recordedErrors.clear();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    std::string write(const char* name, const Bytes& bytes) const {
        const std::string p = path(name);
        std::FILE* file = std::fopen(p.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return p;
    }
};

// Runs a decode in a child process, so that one that waits for ever is stopped: 0 when it
// yields nothing with exactly the given messages, 1 otherwise, -1 when it did not finish.
template <typename Decode>
int boundedChild(Decode decode) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(decode() ? 0 : 1);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

bool makeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const bool made =
        fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) {
        close(fd);
    }
    return made;
}

TEST_F(PictureFolder, NoRegularFileIsAFileThatCannotBeOpenedAndNothingWaits) {
    ASSERT_EQ(mkfifo(path("pipe.bmp").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder.bmp"));
    std::filesystem::create_symlink("/dev/zero", path("zero.bmp"));
    const bool socketMade = makeSocket(path("socket.bmp"));
    const char* names[] = {"pipe.bmp", "folder.bmp", "zero.bmp", "socket.bmp"};
    for (const char* name : names) {
        if (std::strcmp(name, "socket.bmp") == 0 && !socketMade) {
            continue;
        }
        SCOPED_TRACE(name);
        const std::string p = path(name);
        EXPECT_EQ(boundedChild([&p] {
                      return !decodeBmp(p.c_str(), testHost) && recordedErrors.size() == 1 &&
                             recordedErrors[0].text == "Failed to open DIB file " + p + ".\n";
                  }),
                  0)
            << "the decoder reports it as a file it cannot open";
        EXPECT_EQ(boundedChild([&p] {
                      return !loadBitmapIfPresent(p.c_str(), testHost) && recordedErrors.empty();
                  }),
                  0)
            << "the load skips it silently, as a missing picture";
    }
}

long peakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A small picture followed by 192 MiB (a sparse file, so it costs no disk): only the picture's
// own bytes are read. A header that declares more than the game takes is refused before any
// of the rest is read.
TEST_F(PictureFolder, OnlyTheBytesThePictureUsesAreRead) {
    BmpParts parts;
    parts.width = 4;
    parts.height = 4;
    parts.pixels.assign(4 * 4 * 3, 0x80);
    const std::string small = write("trailing.bmp", buildBmp(parts));
    const std::string large = write("large.bmp", blackRunLength(8192, 8192));
    constexpr off_t trailing = off_t{192} << 20;
    ASSERT_EQ(truncate(small.c_str(), trailing), 0);
    ASSERT_EQ(truncate(large.c_str(), trailing), 0);
    EXPECT_EQ(boundedChild([&] {
                  const long before = peakResidentKib();
                  const RgbImagePtr image = decodeBmp(small.c_str(), testHost);
                  const bool refused = !decodeBmp(large.c_str(), testHost) &&
                                       recordedErrors.size() == 1 &&
                                       recordedErrors[0].text == "Image file conversion error.";
                  const long grown = peakResidentKib() - before;
                  std::printf("peak memory grew by %ld KiB reading two 192 MiB files\n", grown);
                  std::fflush(stdout);
                  return image && image->width == 4 && refused && grown < 32 * 1024;
              }),
              0);
}

} // namespace
} // namespace zelvo::testkit
