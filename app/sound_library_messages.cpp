#include "app/sound_library_messages.h"

#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

namespace zelvo {

namespace {

// The shapes of ALSA's error handler and of the call that sets it, as its manual gives them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void quietAlsaMessages() {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        return;
    }
    auto* setHandler =
        reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) {
        setHandler(dropAlsaMessage);
    }
}

void quietPulseAudioMessages() {
    for (const char* asked : {"PULSE_LOG", "PULSE_LOG_SYSLOG", "PULSE_LOG_JOURNAL"}) {
        if (std::getenv(asked) != nullptr) {
            return;
        }
    }
    setenv("PULSE_LOG_SYSLOG", "1", 0);
}

} // namespace zelvo
