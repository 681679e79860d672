// Reading the game's files on every system the same way: only a regular file is opened, without
// blocking on a named pipe or a device at its path, and read at offsets. Paths are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelvo {

enum class FileOpening { opened, missing, notRegular, failed };

class RegularFile {
public:
    RegularFile() = default;
    explicit RegularFile(const char* path);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return opening_ == FileOpening::opened; }
    FileOpening opening() const { return opening_; }
    // The system's words for a failed opening, for the player's one line.
    const std::string& failure() const { return failure_; }
    std::uint64_t size() const { return size_; }

    // Exactly size bytes from offset on, or false.
    bool readAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const;

private:
    void close();

    std::intptr_t handle_ = -1; // a descriptor, or a Windows handle
    FileOpening opening_ = FileOpening::missing;
    std::string failure_;
    std::uint64_t size_ = 0;
};

// Whether there is anything at path, a symbolic link there not followed: a dangling link, or a
// path whose check fails for another reason than its absence, counts as something.
bool somethingAt(const char* path);

} // namespace zelvo
