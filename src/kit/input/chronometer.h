#pragma once
// The on-screen chronometer's arithmetic: how far each player's video time moved since the
// chronometer was switched on, and the difference between two players, as the labels show them.
// It counts video time, so stepping, seeking and slow playback all count as the video does.
#include <QString>
#include <optional>

namespace gt::analyzer {

// An elapsed time as a label shows it: rounded to hundredths, then the shortest decimal that
// reads back as that number, always with a fraction digit: 3.1, 3.14, 2.0, -0.4. A time that
// rounds to zero from below keeps its sign ("-0.0"): the video is just behind where it was.
QString chronometerText(double elapsedSeconds);

// The difference label: main minus compared elapsed time, rounded. `ahead` (main at least as
// far on) is shown with a "+" in orange, behind with its minus sign in green. A difference that
// rounds to zero is "+0.0", whichever side it came from.
struct ChronometerDifference {
    QString text;
    bool ahead = true;
};
ChronometerDifference chronometerDifference(double mainElapsed, double comparedElapsed);

// The chronometer's own state: the reference times taken when it was switched on. One player
// (one label) or two (three labels: main, compared, difference). A player without a time at
// switch-on is referenced at the first reading that has one.
class Chronometer {
public:
    bool isOn() const { return on_; }
    bool hasComparedPlayer() const { return two_; }

    // `comparedNow` given (even empty) means the compared player is shown: three labels.
    void start(std::optional<double> mainNow);
    void start(std::optional<double> mainNow, std::optional<double> comparedNow);
    void stop();

    // The label texts at the players' current times; a label whose player has no time keeps its
    // text (none here), and so does the difference.
    struct Reading {
        std::optional<QString> main;
        std::optional<QString> compared;
        std::optional<ChronometerDifference> difference;
    };
    Reading read(std::optional<double> mainNow, std::optional<double> comparedNow = std::nullopt);

    std::optional<double> mainReference() const { return mainRef_; }
    std::optional<double> comparedReference() const { return comparedRef_; }

private:
    bool on_ = false;
    bool two_ = false;
    std::optional<double> mainRef_;
    std::optional<double> comparedRef_;
};

}  // namespace gt::analyzer
