#include "analyzer/playback/captions.h"

#include "core/values.h"

namespace gt::analyzer {

namespace {
QString text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

QString captionTime(double seconds) {
    return twoDecimalString(seconds);
}

QString runCaption(const analyzerdata& run, const QString& sessionKind, int section, bool comparing) {
    const QString head = QStringLiteral("Athlete: ") + text(run.name);
    const QString wide = comparing ? QStringLiteral("          ") : QStringLiteral("         ");
    const sectionmaindata& info = run.sectioninfo;
    if (sessionKind == QLatin1String("Race")) {
        QString caption = head + QStringLiteral("         Run: ") + text(run.phase) + wide +
                          QStringLiteral("Totaltime:  ") + captionTime(info.realtime) +
                          QStringLiteral("  (+") + QString::number(info.realpen) + QStringLiteral(")");
        if (run.pos != "0") caption += QStringLiteral("          Pos: ") + text(run.pos);
        return caption;
    }
    if (sessionKind == QLatin1String("Training")) {
        const double time =
            section >= 1 && std::size_t(section) <= info.times.size() ? info.times[section - 1] : 0.0;
        return head + QStringLiteral("         Run: ") + text(run.phase) + wide +
               QStringLiteral("Section: ") + QString::number(section) +
               QStringLiteral("          Section time: ") + captionTime(time);
    }
    return head;
}

QString fixCameraCaption(const analyzerdata& run, int cameraNumber) {
    return QStringLiteral("Athlete: ") + text(run.name) + QStringLiteral("    Fix camera ") +
           QString::number(cameraNumber);
}

QString commentsTitle(const analyzerdata& run, int section) {
    return QStringLiteral("Athlete: ") + text(run.name) + QStringLiteral(" \t\t Run: ") + text(run.phase) +
           QStringLiteral(" \t\t Section: ") + QString::number(section);
}

}  // namespace gt::analyzer
