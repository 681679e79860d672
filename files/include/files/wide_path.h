// Windows keeps paths in UTF-16; the game keeps them in UTF-8. These convert at the system's
// calls, so that a folder named in any script works.
#pragma once

#include <cstdint>
#include <string>

namespace zelvo {

// UTF-16 of a UTF-8 path; invalid bytes become U+FFFD, so the call fails to find the file
// rather than finding another one.
std::wstring widePath(const char* utf8);

// UTF-8 of a UTF-16 text.
std::string utf8Text(const wchar_t* wide);

// The system's words for a Windows error code.
std::string windowsErrorText(std::uint32_t error);

} // namespace zelvo
