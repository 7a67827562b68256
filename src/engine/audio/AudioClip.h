#pragma once

#include <string>

#include "engine/resources/Resource.h"

/// A sound: a .wav file of uncompressed samples. Only its header is read; the sound output reads the rest.
class AudioClip : public Resource {
public:
    /// Throws when the file is not such a sound.
    explicit AudioClip(std::string file);

    std::string File;
    float Duration = 0;  ///< Seconds.
};
