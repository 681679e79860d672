// The Windows side of the file layer: the same rules as on Linux, in Windows' own calls. Paths
// are UTF-8 here and UTF-16 at the system. A save writes a new temporary file (CREATE_NEW, so
// nothing planted there is written through), flushes it and moves it over the old file with
// write-through; the lock is a mutex named after the folder, which the system lets go when a
// game dies, and which leaves no file behind.
#include "file_io.h"
#include "temporary_names.h"

#include "files/wide_path.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <string>

namespace zelvo {

namespace {

// Lets other programs read, write, rename or delete the file while it is open here, so that a read
// or a check does not get in the way of another game's save.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int nameAttempts = 16;

// The C library's numbers for Windows' errors, so that the messages read as on Linux.
int errorNumber(DWORD error) {
    // Several Windows errors share one number, and one without a case becomes EIO. readRegularFile
    // relies on the ENOENT group: those errors make a file missing rather than unreadable.
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    default:
        return EIO;
    }
}

// The next system call may overwrite the thread's last error, so call this before any cleanup.
int lastError() { return errorNumber(GetLastError()); }

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // The failure value has all its bits set, the folder bit included, so without the first test a
    // missing path would pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring inFolder(const char* folder, const char* name) {
    return widePath(folder) + L"\\" + widePath(name);
}

// What a lock holds: the mutex, and the folder the save writes into.
struct HeldLock {
    HANDLE mutex = nullptr;
    std::wstring folder;
};

// The handle field holds a pointer to a HeldLock on this side; it may be turned back only while
// held() is true.
HeldLock* lockOf(std::intptr_t handle) { return reinterpret_cast<HeldLock*>(handle); }

// One name per folder, the same for every game of this user whatever the path's case.
std::wstring mutexName(const std::wstring& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : folder) {
        // Slashes count as backslashes and letters as lower case, so "C:/Games" and "c:\games"
        // reach the same mutex. Other spellings of one folder, such as a relative path or a
        // trailing separator, give different names and would not take turns.
        hash = (hash ^ static_cast<std::uint64_t>(std::towlower(c == L'/' ? L'\\' : c))) *
               1099511628211ull;
    }
    // A mutex name may hold no backslash after its "Local\" prefix, so the path goes in as a
    // number. That prefix limits the name to the current logon session.
    return L"Local\\zelvo3d-settings-" + std::to_wstring(hash);
}

bool writeAll(HANDLE file, std::string_view text) {
    while (!text.empty()) {
        // WriteFile counts in 32 bits, so a longer text goes out in pieces of at most 1 GiB; a
        // plain cast of the size could cut it down to a wrong length.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
        DWORD put = 0;
        // A write that succeeds but takes nothing would repeat forever, so it counts as a failure.
        if (WriteFile(file, text.data(), wanted, &put, nullptr) == 0 || put == 0) {
            return false;
        }
        text.remove_prefix(put);
    }
    return true;
}

// A new file of a fresh name in the folder, opened for writing; INVALID_HANDLE_VALUE when none
// could be made.
HANDLE createTemporary(const std::wstring& folder, const char* name, std::wstring& temporary) {
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        std::uint64_t random = 0;
        FilePath made{};
        if (BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&random), sizeof random,
                            BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0 ||
            !formatTemporaryName(name, random, made)) {
            // BCryptGenRandom returns its status and need not set the last error. Setting one here
            // gives replaceFile something definite to report, which errorNumber turns into EIO.
            SetLastError(ERROR_GEN_FAILURE);
            return INVALID_HANDLE_VALUE;
        }
        temporary = folder + L"\\" + widePath(made.data());
        // Share mode 0 keeps everyone else out while the file is written. It also means that
        // replaceFile has to close this handle before it can move the file.
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace

// An empty value takes the variable out there.
void removeEnvironmentVariable(const char* name) { _putenv_s(name, ""); }

UserFolders userFolders() {
    // Owns the converted text after the return. The next call overwrites it, so the pointers from
    // an earlier call should not be kept across one.
    static std::string appData;
    const wchar_t* wide = _wgetenv(L"APPDATA");
    if (wide == nullptr || wide[0] == L'\0') {
        return {};
    }
    appData = utf8Text(wide);
    return {appData.c_str(), nullptr};
}

bool isAbsolutePath(const char* path) {
    if (path == nullptr) {
        return false;
    }
    // The tests run left to right and stop at the first mismatch, so a short string is never read
    // past its terminator. "C:\x" passes; "C:x" does not, because it counts from the drive's
    // current folder.
    const bool drive = std::isalpha(static_cast<unsigned char>(path[0])) != 0 && path[1] == ':' &&
                       isSeparator(path[2]);
    return drive || (isSeparator(path[0]) && isSeparator(path[1]));
}

char pathSeparator() { return '\\'; }

FileRead readRegularFile(const char* path, std::span<char> buffer, std::size_t limit) {
    FileRead result;
    const std::wstring wide = widePath(path);
    // Opening a folder with the flags below fails as access denied; asking first gives the more
    // telling EISDIR.
    if (isFolder(wide)) {
        result.status = ReadStatus::unreadable;
        result.error = EISDIR;
        return result;
    }
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.error = lastError();
        result.status = result.error == ENOENT ? ReadStatus::missing : ReadStatus::unreadable;
        return result;
    }
    result.status = ReadStatus::read;
    // The type is known only once the file is open; setting the status here skips the read loop
    // but still reaches CloseHandle.
    if (GetFileType(file) != FILE_TYPE_DISK) { // a pipe or a device such as CON
        result.status = ReadStatus::unreadable;
        result.error = EINVAL;
    }
    // As on the POSIX side, one byte over the limit is asked for, so that a file of exactly
    // `limit` bytes and a longer one can be told apart. A buffer smaller than that would hide the
    // difference.
    const std::size_t wanted = std::min(buffer.size(), limit + 1);
    while (result.status == ReadStatus::read && result.length < wanted) {
        DWORD got = 0;
        if (ReadFile(file, buffer.data() + result.length,
                     static_cast<DWORD>(wanted - result.length), &got, nullptr) == 0) {
            result.status = ReadStatus::unreadable;
            result.error = lastError();
        } else if (got == 0) {
            break;
        }
        result.length += got;
    }
    CloseHandle(file);
    if (result.status == ReadStatus::read && result.length > limit) {
        result.status = ReadStatus::tooLong;
    }
    return result;
}

// Folders under the user's profile are the user's alone already: they inherit its permissions.
bool makePrivateFolders(const char* folder, int& error) {
    const std::size_t length = std::strlen(folder);
    if (length >= FilePath{}.size()) {
        error = ENAMETOOLONG;
        return false;
    }
    std::string path(folder);
    // Past the drive ("C:\") or the share ("\\server\share\"), which cannot be made.
    std::size_t start =
        isSeparator(path[0]) && isSeparator(path[1]) ? path.find_first_of("\\/", 2) + 1 : 3;
    // For "\\srv\share\a" the line above gives 6, the start of the share's name, and this one
    // gives 11, the separator after it. A share with nothing behind it gives npos, which the
    // loop's min cuts down to the length.
    start = isSeparator(path[0]) && isSeparator(path[1]) ? path.find_first_of("\\/", start) : start;
    // "C:\a\b" starts at 3 and makes "C:\a" at i = 4, then "C:\a\b" at i = 6, the end of the text,
    // which counts as a last separator.
    for (std::size_t i = std::min(start, length); i <= length; ++i) {
        if (i < length && !isSeparator(path[i])) {
            continue;
        }
        const std::wstring prefix = widePath(path.substr(0, i).c_str());
        if (prefix.empty() || isFolder(prefix)) {
            continue;
        }
        // Another process may have made the folder since the check above, which is as good. A
        // plain file of that name gives the same error and is caught by the final test.
        if (CreateDirectoryW(prefix.c_str(), nullptr) == 0 &&
            GetLastError() != ERROR_ALREADY_EXISTS) {
            error = lastError();
            return false;
        }
    }
    if (!isFolder(widePath(folder))) {
        error = ENOTDIR;
        return false;
    }
    return true;
}

// The system resolves every link on the way when the file is opened; a path with nothing there
// yet is its own target.
bool followLinks(const char* path, FilePath& target, int& error) {
    const std::size_t length = std::strlen(path);
    if (length >= target.size()) {
        error = ENAMETOOLONG;
        return false;
    }
    std::memcpy(target.data(), path, length + 1);
    // Access 0 is enough to ask for the path and needs no right to read the contents. The backup
    // flag is what allows a folder to be opened as well.
    const HANDLE file = CreateFileW(widePath(path).c_str(), 0, shareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_CANT_RESOLVE_FILENAME) {
            error = ELOOP;
            return false;
        }
        // Not only a missing file ends here but also one that cannot be opened for another reason:
        // the path as given, already copied, is the answer.
        return true;
    }
    std::wstring resolved(32768, L'\0');
    const DWORD got =
        GetFinalPathNameByHandleW(file, resolved.data(), static_cast<DWORD>(resolved.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    // Zero is a failure, and a count as large as the buffer means the path did not fit; either way
    // `target` keeps the path as given.
    if (got == 0 || got >= resolved.size()) {
        return true;
    }
    resolved.resize(got);
    // Takes off the prefix that the system puts before the path. The longer form must be tested
    // first, since the shorter matches it too: "\\?\UNC\srv\share\f" becomes "\\srv\share\f", and
    // "\\?\C:\f" becomes "C:\f".
    if (resolved.starts_with(L"\\\\?\\UNC\\")) {
        resolved = L"\\\\" + resolved.substr(8);
    } else if (resolved.starts_with(L"\\\\?\\")) {
        resolved = resolved.substr(4);
    }
    const std::string text = utf8Text(resolved.c_str());
    if (text.size() >= target.size()) {
        error = ENAMETOOLONG;
        return false;
    }
    std::memcpy(target.data(), text.c_str(), text.size() + 1);
    return true;
}

bool splitPath(const char* path, FilePath& folder, FilePath& name) {
    const std::string_view whole(path);
    const std::size_t slash = whole.find_last_of("\\/");
    std::string folderPart =
        slash == std::string_view::npos ? "." : std::string(whole.substr(0, slash));
    // "C:\f" leaves "C:" before its last separator, and "\f" leaves nothing; both get the
    // backslash back, giving "C:\" and "\".
    if (slash != std::string_view::npos && (folderPart.empty() || folderPart.back() == ':')) {
        folderPart += '\\'; // the root of the drive, not its current folder
    }
    const std::string_view namePart =
        slash == std::string_view::npos ? whole : whole.substr(slash + 1);
    // The terminator needs a place in both arrays, so a part of exactly the array's size is
    // refused. A path ending in a separator has no name and fails; neither output is written then.
    if (namePart.empty() || folderPart.size() >= folder.size() || namePart.size() >= name.size()) {
        return false;
    }
    *std::copy(folderPart.begin(), folderPart.end(), folder.begin()) = '\0';
    *std::copy(namePart.begin(), namePart.end(), name.begin()) = '\0';
    return true;
}

bool isReadOnly(const char* path) {
    const std::wstring wide = widePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // A missing file is not read-only, so a first save is not held back by this check.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return true;
    }
    // Opening for writing, without truncating, asks the permissions the way a save would.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Only a refused permission counts. A sharing violation, say while another program has the
        // file open, passes with time and does not make it read-only.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    CloseHandle(file);
    return false;
}

void removeStaleTemporaries(const char* folder, const char* name, int ageSeconds) {
    const std::wstring pattern = inFolder(folder, "*");
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // Joins the two 32-bit halves into one count of 100-nanosecond ticks, 10,000,000 to the
    // second: an age of 60 seconds is 600,000,000 ticks.
    const auto ticks = [](const FILETIME& time) {
        return static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    };
    const std::uint64_t oldest = ticks(now) - static_cast<std::uint64_t>(ageSeconds) * 10000000u;
    // FindFirstFileW has already filled in the first entry, so the body runs before the search
    // moves on.
    do {
        // Reparse points, symbolic links among them, are left alone along with folders.
        const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((entry.dwFileAttributes & skipped) == 0 &&
            isTemporaryOf(utf8Text(entry.cFileName), name) &&
            ticks(entry.ftLastWriteTime) < oldest) {
            DeleteFileW((widePath(folder) + L"\\" + entry.cFileName).c_str());
        }
    } while (FindNextFileW(search, &entry) != 0);
    FindClose(search);
}

LockedFolder::LockedFolder(const char* path) {
    // The object belongs to this constructor until the last line stores it in handle. Each earlier
    // return must therefore delete it itself, because the destructor does nothing while handle is
    // -1.
    auto* lock = new HeldLock;
    lock->folder = widePath(path);
    if (!isFolder(lock->folder)) {
        failure = GetFileAttributesW(lock->folder.c_str()) == INVALID_FILE_ATTRIBUTES ? lastError()
                                                                                      : ENOTDIR;
        delete lock;
        return;
    }
    lock->mutex = CreateMutexW(nullptr, FALSE, mutexName(lock->folder).c_str());
    // The mutex belongs to the thread that waited for it, so the folder must be let go on that
    // same thread. A second lock on the same folder from one thread would not wait at all.
    const DWORD waited =
        lock->mutex != nullptr ? WaitForSingleObject(lock->mutex, INFINITE) : WAIT_FAILED;
    // An abandoned mutex is owned by the waiter just like a free one, so the save may go ahead.
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) { // abandoned: its game died
        failure = lastError();
        if (lock->mutex != nullptr) {
            CloseHandle(lock->mutex);
        }
        delete lock;
        return;
    }
    handle = reinterpret_cast<std::intptr_t>(lock);
}

LockedFolder::~LockedFolder() {
    if (held()) {
        HeldLock* lock = lockOf(handle);
        // Closing the handle alone would leave the mutex owned for as long as this thread lives,
        // and other games waiting; it has to be released first, while the handle is still valid.
        ReleaseMutex(lock->mutex);
        CloseHandle(lock->mutex);
        delete lock;
    }
}

bool LockedFolder::replaceFile(const char* name, std::string_view text) {
    // The constructor's error stays in place for error() to report.
    if (!held()) {
        return false;
    }
    const std::wstring& folder = lockOf(handle)->folder;
    std::wstring temporary;
    const HANDLE file = createTemporary(folder, name, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        failure = lastError();
        return false;
    }
    // The contents are flushed before the move, so that the real name does not come to stand for
    // data still in memory.
    bool done = writeAll(file, text) && FlushFileBuffers(file) != 0;
    // The close comes first in the expression so that it also happens after a failed write; the
    // move below needs the file closed.
    done = CloseHandle(file) != 0 && done;
    const std::wstring target = folder + L"\\" + widePath(name);
    done = done && MoveFileExW(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!done) {
        // Taken before DeleteFileW, whose own outcome could replace the error that matters. The
        // old file has not been touched, so only the temporary needs removing.
        failure = lastError();
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace zelvo
