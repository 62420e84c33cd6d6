#pragma once

#include "movie/music/score.h"

namespace sarvento {

/// What a sound is for. That sets its level, so that loops sit below everything else and overlaps leave headroom.
enum class SoundRole { Jingle, Effect, Loop };

/// Adds the asset "Sound" + `name`. It is rendered when it is first played.
void addSound(Library& library, const std::string& name, SoundRole role, Score score);

}  // namespace sarvento
