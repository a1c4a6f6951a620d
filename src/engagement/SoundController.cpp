/*
 * Gates sound clips on the stored Sound setting. The setting is read afresh for each clip, so a
 * change made by ChangeStatusSound counts from the next sound on.
 */
#include "SoundController.h"

#include "data/Settings.h"
#include "platform/AudioPlayer.h"
#include "platform/PreferenceStore.h"

SoundController* SoundController::soundcontroller = nullptr;

SoundController::SoundController(AudioPlayer& player, PreferenceStore& preferences)
    : MusicSource(player), preferences_(preferences)
{
}

bool SoundController::IsSoundOn() const
{
    return preferences_.Get(Settings::Sound) == 1;
}

void SoundController::Play(const QString& clip)
{
    if (IsSoundOn())
        MusicSource.Play(clip, 1.0f);
}

void SoundController::PlaySoundButton()
{
    Play(soundButton);
}
void SoundController::PlaySoundTrue()
{
    Play(soundTrue);
}
void SoundController::PlaySoundFalse()
{
    Play(soundFalse);
}
void SoundController::PlaySoundResult()
{
    Play(soundResult);
}

void SoundController::ChangeStatusSound()
{
    // IsSoundOn accepts 1 alone, so a stored 0 or 2 both turn into 1 here.
    preferences_.Set(Settings::Sound, IsSoundOn() ? 0 : 1);
}
