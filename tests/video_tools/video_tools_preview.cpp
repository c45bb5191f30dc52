// Opens a video utility on generated files, for a look at it (not a test):
//   video_tools_preview compare    the folder player comparing two clips, with a red drawing
//   video_tools_preview refused    the athlete renamer after a rename refused for a name clash
//   video_tools_preview renamer    the video renamer with a folder loaded and a clip chosen
//   video_tools_preview drawing    the drawing screen with a clip and a stroke
#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <fstream>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"
#include "video_fixture.h"
#include "video_tools/athleterenamer/athleterenamerVC.h"
#include "video_tools/folderplayer/DrawingExpVC.h"
#include "video_tools/folderplayer/folderplayerVC.h"
#include "video_tools/renamer/renamerVC.h"

using namespace gt;
namespace fs = std::filesystem;

namespace {

// Folder and file panels answer with the preview's own paths; alerts are the real ones.
class PreviewDialogs final : public Dialogs {
public:
    // Each scene fills this just before the step that asks for a folder or file; the value at that
    // moment is what the screen receives.
    QStringList answer;
    int alert(const AlertRequest& r) override { return real.alert(r); }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return answer; }
    std::optional<QString> savePanel(const SavePanelRequest& r) override { return real.savePanel(r); }
    QtDialogs real;
};

// Creates missing parent folders first, since an output stream does not. Binary mode keeps encoded
// documents byte for byte, and the stream is closed by the time this returns.
void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Encodes a race analysis from names and their clip file names. An empty list is allowed and gives
// an athlete without clips.
std::string analysis(const std::vector<std::pair<std::string, std::vector<std::string>>>& runs) {
    splittakerdata031 s{};
    s.info.session = "Race";
    for (const auto& [name, videos] : runs) {
        athletedata031 a{};
        a.names = {name};
        a.videoname = videos;
        s.athletes.push_back(a);
    }
    return *encodeDocument(s);
}

// The name carries its extension, so a scene can mix .MOV and .mp4 files; the path of the finished
// clip is returned.
fs::path clip(const fs::path& folder, const std::string& name, double seconds) {
    fs::create_directories(folder);
    test::VideoSpec spec;
    spec.name = name;
    spec.seconds = seconds;
    spec.width = 640;
    spec.height = 360;
    return test::makeVideo(folder, spec);
}

// Plays a freehand stroke through the points, synchronously. The list must not be empty, as its
// first and last points place the press and the release. The first point is also sent as a move,
// so the widget gets a move for every point.
void stroke(QWidget* w, const std::vector<QPointF>& points) {
    auto send = [w](QEvent::Type t, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, points.front(), Qt::LeftButton);
    for (const QPointF& p : points) send(QEvent::MouseMove, p, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, points.back(), Qt::NoButton);
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    AppState state;
    installAppState(&state);
    auto owned = std::make_unique<PreviewDialogs>();
    // Stays usable after the move below because the state keeps the object alive.
    PreviewDialogs* dialogs = owned.get();
    state.setDialogs(std::move(owned));
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    // Without an argument the comparison opens; a word that matches no branch ends in the drawing
    // screen.
    const std::string what = argc > 1 ? argv[1] : "compare";
    std::unique_ptr<QWidget> screen;

    if (what == "compare") {
        for (const char* n : {"Ana_R1_S1.MOV", "Ana_R2_S1.MOV", "Bea_R1_S1.mp4"}) clip(root / "clips", n, 6);
        auto* vc = new video_tools::folderplayerVC;
        screen.reset(vc);
        vc->show();
        dialogs->answer = {QString::fromStdString((root / "clips").string())};
        vc->loadPlayerFolder();
        // The order matters here: the mode is stepped, a button is chosen with 0, the mode is
        // stepped again, a button is chosen with 2, and a third step follows.
        vc->stepComparisonMode();
        vc->butfunc(0);
        vc->stepComparisonMode();
        vc->butfunc(2);
        vc->stepComparisonMode();
        vc->allowdrawB->setChecked(true);
        // The colour handler is called directly after the index is set, and before the timer
        // draws, so that both strokes get the chosen colour.
        vc->coloroptions->setCurrentIndex(2);
        vc->coloroptionA();
        QTimer::singleShot(500, vc, [vc] {
            stroke(vc->drawerV, {{120, 80}, {180, 60}, {260, 90}, {320, 150}, {330, 220}});
            // This stroke ends on its starting point and so forms a closed diamond, unlike the
            // open curve before it.
            stroke(vc->drawerV, {{420, 200}, {470, 160}, {520, 200}, {470, 240}, {420, 200}});
            vc->toggleChronometer();
            vc->playPause();
        });
    } else if (what == "refused") {
        // Sets up the clash. Renaming Ana Lopez to Ana Lopes would turn her R2 clip into Ana
        // Lopes_R2_S1.MOV, which is already there, while the new name for her R1 clip is free. The
        // clips hold just a letter or a few words, as the scene is about file names.
        write(root / "season/tacen/race.gkx",
              analysis({{"Ana Lopez", {"Ana Lopez_R1_S1.MOV"}}, {"Bea Martin", {}}}));
        write(root / "season/tacen/Ana Lopez_R1_S1.MOV", "v");
        write(root / "season/tacen/Ana Lopez_R2_S1.MOV", "v");
        write(root / "season/tacen/Ana Lopes_R2_S1.MOV", "someone's clip already named so");
        write(root / "season/tacen/Ana Lopez.gkb", "r");
        // The same athlete appears in a second folder, so the name to change occurs in two
        // analysis files.
        write(root / "season/ivrea/training.gkx", analysis({{"Ana Lopez", {}}, {"Cai Novak", {}}}));
        auto* vc = new video_tools::athleterenamerVC;
        screen.reset(vc);
        vc->show();
        dialogs->answer = {QString::fromStdString((root / "season").string())};
        vc->importA();
        // A row can be chosen only after the import has filled the table.
        vc->athleteTV->clickRow(0);
        vc->newnameTF->setText(QStringLiteral("Ana Lopes"));
        // The refusal is shown with a real alert, so the change waits until the event loop runs
        // and the window is up, instead of holding up main before app.exec.
        QTimer::singleShot(300, vc, [vc] { vc->changeA(); });
    } else if (what == "renamer") {
        for (const char* n : {"IMG_0412.MOV", "IMG_0413.MOV", "IMG_0414.mp4"}) clip(root / "session", n, 3);
        // Set before the renamer is created, so the names are there from the moment it first looks
        // at the list.
        state.icfRankingList = {{"Ana Lopez", "ESP", {4}, {"WK1"}, {1}},
                                {"Bea Martin", "FRA", {9}, {"WK1"}, {1}}};
        auto* vc = new video_tools::renamerVC;
        screen.reset(vc);
        vc->show();
        dialogs->answer = {QString::fromStdString((root / "session").string())};
        vc->loadRenamerFolder();
        vc->butfunc(1);
        // This fills the editable line of the box, so the text need not be one of the listed
        // entries.
        vc->sessiontypeCB->setEditText(QStringLiteral("By sections"));
        vc->runCB->setEditText(QStringLiteral("3"));
        vc->sectionCB->setEditText(QStringLiteral("2"));
    } else {
        const fs::path c = clip(root, "clip.mov", 4);
        auto* vc = new video_tools::DrawingExpVC;
        screen.reset(vc);
        vc->show();
        dialogs->answer = {QString::fromStdString(c.string())};
        vc->importA();
        // The colour changes between the two strokes, so the first keeps the screen's starting
        // colour and the second shows the newly selected one.
        QTimer::singleShot(500, vc, [vc] {
            stroke(vc->drawerV, {{100, 100}, {200, 140}, {300, 120}, {380, 200}});
            vc->colorSelectorB->setCurrentIndex(1);
            vc->colorSelectorA();
            stroke(vc->drawerV, {{150, 250}, {250, 260}, {350, 300}});
        });
    }
    const int rc = app.exec();
    // Destroys the screen while the application and the installed state still exist, and only then
    // is the state pointer cleared.
    screen.reset();
    installAppState(nullptr);
    return rc;
}
