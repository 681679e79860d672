// Windows: wide paths at the system's calls, and only a disk file counts as a file. A named pipe,
// a device such as CON or NUL, and a folder are refused before anything is read from them.
#include "files/regular_file.h"
#include "files/wide_path.h"

#include <windows.h>

#include <algorithm>

namespace zelvo {

namespace {

HANDLE handleOf(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }

// A name Windows cannot hold, or a network path it cannot find, also means nothing is there. Other
// errors become a failed opening, or count as something in somethingAt.
bool isAbsence(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

} // namespace

RegularFile::RegularFile(const char* path) {
    const std::wstring wide = widePath(path);
    // Without this check a folder would reach CreateFileW, which refuses it with an access error,
    // and it would be reported as failed. When the attributes cannot be read, the opening below
    // still runs and its error decides.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        opening_ = FileOpening::notRegular;
        failure_ = "not a regular file";
        return;
    }
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        opening_ = isAbsence(error) ? FileOpening::missing : FileOpening::failed;
        failure_ = windowsErrorText(error);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        opening_ = FileOpening::notRegular;
        failure_ = "not a regular file";
    } else if (GetFileSizeEx(file, &size) == 0) {
        opening_ = FileOpening::failed;
        failure_ = windowsErrorText(GetLastError());
    } else {
        opening_ = FileOpening::opened;
        size_ = static_cast<std::uint64_t>(size.QuadPart);
        return;
    }
    close();
}

bool RegularFile::readAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED at{};
        // OVERLAPPED takes the 64-bit position in two halves: 5 GiB, 0x140000000, becomes Offset
        // 0x40000000 and OffsetHigh 1.
        const std::uint64_t position = offset + done;
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        // ReadFile counts in 32 bits, so a request goes in pieces of at most 1 GiB; 2.5 GiB takes
        // at least three rounds.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        DWORD got = 0;
        if (ReadFile(handleOf(handle_), out + done, wanted, &got, &at) == 0 || got == 0) {
            return false;
        }
        done += got;
    }
    return true;
}

void RegularFile::close() {
    // -1 is also INVALID_HANDLE_VALUE, so this skips a file never opened, moved away or already
    // closed.
    if (handle_ != -1) {
        CloseHandle(handleOf(handle_));
    }
    handle_ = -1;
}

bool somethingAt(const char* path) {
    // For a symbolic link these are the link's own attributes, so a dangling one still counts.
    if (GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    return !isAbsence(GetLastError());
}

} // namespace zelvo
