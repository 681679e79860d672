/*
 * Turns 16-bit samples into an Ogg Vorbis file whose bytes do not change from run to run. The
 * sound library encodes into a MemoryFile through five callbacks that share its byte buffer and
 * position. Once the encoder is closed, the finished pages are walked in memory to replace the
 * stream number and redo each checksum. Only then is the file on disk opened, so a failure in
 * either earlier step leaves an existing file as it was.
 */
#include "ogg_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace zelvo::soundgen {

namespace {

// The encoder's output, gathered in memory through the sound library's virtual I/O.
struct MemoryFile {
    std::vector<unsigned char> bytes;
    sf_count_t position = 0;
};

// The user pointer is the MemoryFile that encode passes to sf_open_virtual; it must outlive the
// open sound.
MemoryFile& fileOf(void* user) { return *static_cast<MemoryFile*>(user); }

sf_count_t memoryLength(void* user) { return static_cast<sf_count_t>(fileOf(user).bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = fileOf(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? file.position
                                                 : memoryLength(user);
    // A seek before the start stops at 0, but one past the end is kept; memoryWrite then fills the
    // gap.
    file.position = std::max<sf_count_t>(0, base + offset);
    return file.position;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
    MemoryFile& file = fileOf(user);
    // The position can lie past the end, so the remainder is held at 0 or more. With 100 bytes,
    // position 90 and count 20, the read gives 10.
    const sf_count_t left = std::max<sf_count_t>(0, memoryLength(user) - file.position);
    const sf_count_t n = std::min(count, left);
    std::memcpy(out, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

sf_count_t memoryWrite(const void* in, sf_count_t count, void* user) {
    MemoryFile& file = fileOf(user);
    const auto end = static_cast<std::size_t>(file.position + count);
    // Grows the buffer only when the write passes its end, so going back to overwrite earlier
    // bytes keeps what follows them. resize fills any gap left by a seek with zeros.
    if (end > file.bytes.size()) {
        file.bytes.resize(end);
    }
    std::memcpy(file.bytes.data() + file.position, in, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

sf_count_t memoryTell(void* user) { return fileOf(user).position; }

bool encode(MemoryFile& file, int channels, int rate, const std::vector<std::int16_t>& pcm) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (sound == nullptr) {
        return false;
    }
    double quality = oggQuality;
    // The quality has to be set before the first samples are written; after that the encoder's
    // settings are fixed.
    sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The encoder takes its input a block at a time; one call with a minute of samples overruns
    // the Vorbis analysis buffer.
    constexpr std::size_t block = 4096;
    bool written = true;
    for (std::size_t at = 0; at < pcm.size() && written; at += block) {
        // sf_write_short counts single samples, not stereo frames, so a block must hold a whole
        // number of frames; 4096 does for two channels. The minute-long loop has 5,760,000
        // samples: 1406 full blocks and a last one of 1024.
        const auto count = static_cast<sf_count_t>(std::min(block, pcm.size() - at));
        written = sf_write_short(sound, pcm.data() + at, count) == count;
    }
    // sf_close stands first so that it runs even after a failed write. It also writes out the last
    // pages, so file.bytes is complete only after it.
    return sf_close(sound) == 0 && written;
}

// Ogg's page checksum: CRC-32 with polynomial 0x04c11db7, no reflection, starting at zero.
std::uint32_t pageChecksum(const unsigned char* page, std::size_t length) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Each byte enters at the top of the register, highest bit first. A single byte 0x01 is
        // shifted up to 0x80000000 in seven steps, and the eighth leaves 0x04c11db7.
        crc ^= static_cast<std::uint32_t>(page[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
        }
    }
    return crc;
}

void putLittleEndian(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// The sound library numbers each new stream at random; a fixed number keeps the file's bytes
// the same from run to run. Every page carries the number, so every checksum is redone.
bool fixStreamSerial(std::vector<unsigned char>& bytes, std::uint32_t serial) {
    constexpr std::size_t headerLength = 27;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < headerLength || std::memcmp(&bytes[at], "OggS", 4) != 0) {
            return false;
        }
        // Byte 26 of the fixed header gives the number of entries in the segment table that
        // follows it. Each entry is the length of one piece of the body, so entries 255 and 10
        // make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at < headerLength + segments) {
            return false;
        }
        std::size_t length = headerLength + segments;
        for (std::size_t s = 0; s < segments; ++s) {
            length += bytes[at + headerLength + s];
        }
        if (bytes.size() - at < length) {
            return false;
        }
        unsigned char* page = &bytes[at];
        putLittleEndian(page + 14, serial);
        // The checksum is defined over the page with its own four bytes at zero, and it covers the
        // serial number, so the serial goes in first and the field is cleared before the sum is
        // taken.
        putLittleEndian(page + 22, 0);
        putLittleEndian(page + 22, pageChecksum(page, length));
        at += length;
    }
    return true;
}

constexpr std::uint32_t loopStreamSerial = 0x5a454c56; // "ZELV"

} // namespace

bool writeOggFile(const std::string& path, int channels, int rate,
                  const std::vector<std::int16_t>& pcm) {
    MemoryFile file;
    if (!encode(file, channels, rate, pcm) || !fixStreamSerial(file.bytes, loopStreamSerial)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    // Flushing brings out write errors before the result is given. A file that could not be opened
    // also ends here as false, since the stream is already in a failed state.
    return static_cast<bool>(out.flush());
}

} // namespace zelvo::soundgen
