#pragma once
// The player of a section's team-radio clip: the clip's bytes in a private temporary file,
// played through Qt Multimedia. Its length is read when it is made, so the panel can show it
// at once and a clip that cannot be read is refused before anything changes.
#include <QByteArray>
#include <QString>
#include <memory>

#include "core/expected.h"

namespace gt::analyzer {

class TeamRadioPlayer {
public:
    virtual ~TeamRadioPlayer() = default;
    virtual double duration() const = 0;  // seconds
    virtual double position() const = 0;  // seconds
    virtual void play() = 0;
    virtual void pause() = 0;
};

// The clip's length in seconds, or why it cannot be read.
Expected<double, QString> audioDuration(const QString& path);

Expected<std::unique_ptr<TeamRadioPlayer>, QString> makeTeamRadioPlayer(const QByteArray& data);

}  // namespace gt::analyzer
