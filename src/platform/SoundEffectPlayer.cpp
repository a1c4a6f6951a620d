/*
 * Plays one clip at a time, from effects made on first use and owned by the table.
 */
#include "SoundEffectPlayer.h"

#include <QSoundEffect>
#include <QUrl>

SoundEffectPlayer::SoundEffectPlayer() = default;

SoundEffectPlayer::~SoundEffectPlayer()
{
    qDeleteAll(effects_);
}

void SoundEffectPlayer::Play(const QString& clip, float volume)
{
    // A new clip gets a null entry, filled through this reference.
    QSoundEffect*& effect = effects_[clip];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl(clip));
    }
    if (playing_ && playing_ != effect)
        playing_->stop();
    effect->setVolume(volume);
    effect->play();
    playing_ = effect;
}
