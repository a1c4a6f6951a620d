#pragma once

#include "AudioPlayer.h"

#include <QHash>
#include <memory>

class QSoundEffect;

// Plays clips through QSoundEffect, each loaded once and kept ready.
class SoundEffectPlayer : public AudioPlayer
{
public:
    SoundEffectPlayer();
    ~SoundEffectPlayer() override;
    void Play(const QString& clip, float volume) override;

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};
