/*
 * Each conversion calls the system twice, first to learn the length and then to fill a string of
 * that size. A failed measurement gives an empty string.
 */
#include "files/wide_path.h"

#include <windows.h>

namespace zelvo {

std::wstring widePath(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.pop_back(); // the terminating zero the count included
    return wide;
}

std::string utf8Text(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    // The terminating zero was counted here too: "ab" measures 3 and keeps 2.
    text.pop_back();
    return text;
}

std::string windowsErrorText(std::uint32_t error) {
    // The system allocates this buffer, so its words are copied before LocalFree; it stays null
    // when no message is found, which LocalFree accepts.
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::string text = length > 0 ? utf8Text(words) : "Windows error " + std::to_string(error);
    LocalFree(words);
    // System messages usually end in a line break: "Not found.\r\n" becomes "Not found".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

} // namespace zelvo
