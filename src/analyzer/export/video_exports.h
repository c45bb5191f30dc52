#pragma once
// The run-analysis screen's export panel and the video exports it starts. The panel is built
// in one of two forms into the screen's `exportV` outlet; every export reads the screen on the
// main thread, runs as a media task with copies of what it needs, and ends in its alert.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QPushButton;
class QWidget;

namespace gt {
class mainAnalyzerVC;
namespace media {
class MediaTask;
class Player;
}  // namespace media
}  // namespace gt

namespace gt::analyzer {

struct PanelControl;

class VideoExports : public QObject {
public:
    explicit VideoExports(mainAnalyzerVC& vc) : vc_(vc) {}

    // Opens the panel in the form the screen calls for (comparing: the comparison form; one
    // run with boat-motion data: the sensor form), or closes it.
    void updateExportPanel();
    void buildComparisonExportPanel();
    void buildSensorExportPanel();
    void applyExportLayoutChoice(QComboBox* sender);
    void updateExportSensorOptions();
    // A section button ("S<n>") or "Full": the two runs' clips of that stretch.
    void exportComparisonClip(QPushButton* sender);
    void exportFullComparisonVideo();
    // "Set start", "Set end", "Export": the stretch between marks taken on the two players.
    void customExportStep(QPushButton* sender);
    // "Test export": the shown run's video with the chosen sensor overlays.
    void exportVideoTask();
    // Video exports still running; each ends in its alert.
    int runningExports() const { return int(exportTasks_.size()); }

private:
    QComboBox* makeExportLayoutPopUp(const QStringList& items);
    void placePanelControls(const std::vector<PanelControl>& controls,
                            const std::function<QWidget*(const PanelControl&)>& makeOwn);
    QPushButton* makeSessionReportButton(const PanelControl& c);
    void clearExportPanel();
    // sectionIndex: a section from 0, -1 the whole runs, -2 the players' items between the marks.
    void exportComparisonClipTask(int sectionIndex, const QString& destination, bool replaceExisting);
    void exportFullComparisonTask(const QString& destination, bool replaceExisting);
    void exportOverlayTask(bool horizontal, const QString& destination, bool replaceExisting);
    // Keeps a started export until it ends, then reports it as `fullComparison` asks.
    void watchExport(media::MediaTask* task, const QString& destination, bool fullComparison);
    media::Player* mainPlayer() const;
    media::Player* comparedPlayer() const;

    mainAnalyzerVC& vc_;
    std::vector<media::MediaTask*> exportTasks_;
};

}  // namespace gt::analyzer
