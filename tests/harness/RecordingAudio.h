#pragma once

#include "platform/AudioPlayer.h"

#include <QStringList>

// Records which clips were played, by file name ("right.wav").
class RecordingAudio : public AudioPlayer
{
public:
    QStringList played;
    void Play(const QString& clip, float) override { played << clip.section(QLatin1Char('/'), -1); }
};
