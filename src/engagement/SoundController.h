/*
 * Plays the app's sound clips through one gate: each public PlaySound method hands its clip to the
 * private Play, which asks IsSoundOn first. The on/off state lives in the preference store, not in
 * a member, so there is no copy here to keep in step.
 */
#pragma once

#include "platform/InstanceSlot.h"
#include "shell/Controller.h"

#include <QString>

class AudioPlayer;
class PreferenceStore;

// The four sounds of the app, played while the Sound setting is 1.
class SoundController : public Controller
{
public:
    SoundController(AudioPlayer& player, PreferenceStore& preferences);

    static SoundController* soundcontroller;
    InstanceSlot<SoundController> slot_{soundcontroller, this};

    const char* Name() const override { return "SoundController"; }

    void PlaySoundButton();
    void PlaySoundTrue();
    void PlaySoundFalse();
    void PlaySoundResult();
    void ChangeStatusSound();
    bool IsSoundOn() const;

    QString soundTrue = QStringLiteral("qrc:/assets/sounds/right.wav");
    QString soundFalse = QStringLiteral("qrc:/assets/sounds/wrong.wav");
    QString soundResult = QStringLiteral("qrc:/assets/sounds/result.wav");
    QString soundButton = QStringLiteral("qrc:/assets/sounds/button.wav");

private:
    void Play(const QString& clip);

    // Held by reference and not owned: the player and the store must outlive this controller.
    AudioPlayer& MusicSource;
    PreferenceStore& preferences_;
};
