/*
 * A thread opens the sound device, lets SDL pull samples from the mixer, and closes it after
 * silence. `wake` leaves a flag that `awaitWake` takes, both under the mutex. After a failure the
 * thread rests, and until that is over `wake` returns false.
 */
#include "platform/audio/speaker.h"

#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "platform/sdl_subsystem.h"

namespace sarvento {
namespace {

constexpr Uint16 bufferLength = 512;  // About 12 ms.
constexpr Millis silenceBeforeClosing = 10s;
constexpr Millis restBeforeRetry = 30s;

/// Without a card, ALSA prints a page of complaints for every attempt to open one.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Ignore {
        static void complaint(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so the program need not link to ALSA and carries on where the symbol
    // is absent.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(Ignore::complaint);
}

/// Zero when there is none.
SDL_AudioDeviceID openDevice(Mixer& mixer) {
    // SDL calls this on its audio thread. A buffer of 512 mono samples arrives as 2048 bytes.
    const auto fill = [](void* source, Uint8* buffer, int bytes) {
        static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = bufferLength,
                               .callback = fill,
                               .userdata = &mixer};
    // With no changes allowed, SDL converts for the hardware itself, so the callback can count on
    // mono floats.
    return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

}  // namespace

// `thread_` is declared last, so it starts when the other members are ready and is joined before
// they go.
Speaker::Speaker(Mixer& mixer)
    : mixer_(mixer), thread_([this](const std::stop_token& stop) {
          serve(stop);
          SDL_TLSCleanup();  // SDL does this by itself only for its own threads.
      }) {}

bool Speaker::wake() {
    const std::lock_guard lock(mutex_);
    if (hasFailed_) return false;
    isWoken_ = true;
    woken_.notify_one();
    return true;
}

/// Opens the device once before it is needed, so that the first sound is on time.
void Speaker::serve(const std::stop_token& stop) {
    hushAlsa();
    while (!stop.stop_requested()) {
        const SdlSubsystem audio(SDL_INIT_AUDIO);
        while (audio.isRunning() && playUntilSilence(stop)) {
            // Without a time limit, only a stop request makes this false.
            if (!awaitWake(stop, std::nullopt)) return;
        }
        restAfterFailure(stop);
        awaitWake(stop, std::nullopt);
    }
}

bool Speaker::playUntilSilence(const std::stop_token& stop) {
    const SDL_AudioDeviceID device = openDevice(mixer_);
    if (device == 0) return false;
    SDL_PauseAudioDevice(device, SDL_FALSE);
    for (bool isInUse = true; isInUse && !stop.stop_requested();) {
        // A tune of 25 s is found playing at 10 s and 20 s, and the device closes at 30 s if no
        // wake comes between.
        isInUse = awaitWake(stop, silenceBeforeClosing) || !mixer_.isIdle();
    }
    SDL_CloseAudioDevice(device);
    return true;
}

bool Speaker::awaitWake(const std::stop_token& stop, std::optional<Millis> patience) {
    std::unique_lock lock(mutex_);
    // A wake that comes before the wait is kept in the flag, and several count as one.
    const auto takeWake = [this] { return std::exchange(isWoken_, false); };
    return patience ? woken_.wait_for(lock, stop, *patience, takeWake) : woken_.wait(lock, stop, takeWake);
}

void Speaker::restAfterFailure(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    hasFailed_ = true;
    isWoken_ = false;
    // Drops what was waiting for the device. Sounds started from now on are refused by `wake`.
    mixer_.dropAll();
    // The condition never holds, so only a stop request cuts the rest short.
    woken_.wait_for(lock, stop, restBeforeRetry, [] { return false; });
    hasFailed_ = false;
}

}  // namespace sarvento
