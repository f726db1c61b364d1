#pragma once

#include <QFileInfo>
#include <QStringList>

#include "sound.h"

// Stands in for the sound card while it lives: records every requested path, and its file name.
class RecordingSounds : public SoundSink {
public:
    RecordingSounds() { setSoundSink(this); }
    ~RecordingSounds() override { setSoundSink(nullptr); }
    void play(const QString& path) override {
        paths << path;
        played << QFileInfo(path).fileName();
    }
    void setVolume(double gain) override { volume = gain; }
    QStringList paths;
    QStringList played;
    double volume = 1.0;
};
