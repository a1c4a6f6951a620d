#pragma once

#include <QString>

// One player for short sounds: a new sound cuts off the one playing.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    // `clip` is a resource or file URL; volume is 0..1.
    virtual void Play(const QString& clip, float volume) = 0;
};
