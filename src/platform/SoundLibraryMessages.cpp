// Hushes ALSA's error printer. SDL loads ALSA at run time, so we load the same library and hand it a
// printer that prints nothing; where there is no ALSA there is nothing to hush.
#include "platform/SoundLibraryMessages.hpp"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>

namespace {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void PrintNothing(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void HushSoundLibraryMessages() {
    // Kept loaded for the rest of the run: the handler must stay in the library SDL goes on to use.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&PrintNothing);
}
#else
void HushSoundLibraryMessages() {}
#endif
