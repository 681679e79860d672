// libFuzzer entry: any bytes at all are a settings file. Whatever they hold, every option comes
// out in range, and what the game writes back parses to the same options.
#include "app/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zelvo::Settings settings = zelvo::parseSettings(text).settings;
    const auto inRange = [](int volume) {
        return volume >= zelvo::minVolume && volume <= zelvo::maxVolume;
    };
    if (!inRange(settings.effectsVolume) || !inRange(settings.musicVolume)) {
        __builtin_trap();
    }
    std::array<char, 1024> written{};
    const std::size_t length = zelvo::formatSettings(settings, written);
    const zelvo::SettingsParse again = zelvo::parseSettings({written.data(), length});
    if (length == 0 || again.rejectedLines != 0 || !(again.settings == settings)) {
        __builtin_trap();
    }
    return 0;
}
