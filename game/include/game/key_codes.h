// Key codes of the key-down table. Letters and main-row digits are their upper-case ASCII codes;
// the other keys take the classic desktop virtual-key numbers, which the platform layer maps to.
#pragma once

namespace zelvo {

constexpr int keyTab = 0x09;
constexpr int keyEnter = 0x0D;
constexpr int keyPause = 0x13;
constexpr int keyEscape = 0x1B;
constexpr int keyLeft = 0x25;
constexpr int keyUp = 0x26;
constexpr int keyRight = 0x27;
constexpr int keyDown = 0x28;
constexpr int keyF1 = 0x70;
constexpr int keyF2 = 0x71;
constexpr int keyF3 = 0x72;

constexpr int keyOf(char letterOrDigit) { return static_cast<unsigned char>(letterOrDigit); }

} // namespace zelvo
