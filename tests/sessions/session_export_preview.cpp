// Opens the session browser on three generated sessions with the export panel open and a
// destination chosen, for a look at it (not a test). With "export", the copy export runs once
// into a destination that already holds one of its files, so the question and the summary show.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "session_files.h"
#include "session_rows.h"
#include "sessions/sessionVC.h"
#include "sessions/session_export.h"

namespace {

// The real alerts; the destination panel answered with the preview's own folder.
class PreviewDialogs final : public gt::Dialogs {
public:
    explicit PreviewDialogs(QString destination) : destination_(std::move(destination)) {}
    int alert(const gt::AlertRequest& request) override { return real_.alert(request); }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override {
        return QStringList{destination_};
    }
    std::optional<QString> savePanel(const gt::SavePanelRequest& request) override {
        return real_.savePanel(request);
    }

private:
    gt::QtDialogs real_;
    QString destination_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace gt::test;
    namespace fs = std::filesystem;
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const fs::path root = fs::path(tmp.path().toStdString());
    gt::AppState state;
    gt::installAppState(&state);
    const fs::path dest = root / "Export for Ana";
    fs::create_directories(dest);
    state.setDialogs(std::make_unique<PreviewDialogs>(QString::fromStdString(dest.string())));
    const char* places[] = {"Tacen", "Pau", "Augsburg"};
    fs::path first;
    for (int i = 0; i < 3; ++i) {
        const fs::path file = root / "Documents/Sessions/2024" / places[i] / "splits.gkx";
        writeSession(file, session(places[i], "Training", "K1W",
                                   {run("Ana Berg", {"R1.mov"}), run("Jon Dahl", {"R2.mov"})}));
        writeFile(file.parent_path() / "R1.mov", "video");
        writeFile(file.parent_path() / "R2.mov", "video");
        RowSpec s(localSeconds2001(2024, 3 + i, 10), places[i]);
        s.athletes = {"Ana Berg", "Jon Dahl"};
        gt::eventdataRef row = rowOf(s);
        row->fileurl = QUrl::fromLocalFile(QString::fromStdString(file.string()));
        state.sessionIndex.push_back(row);
        if (i == 0) first = file;
    }
    writeFile(gt::mirroredFolder(dest, first) / "R1.mov", "already there");
    gt::sessionVC vc;
    vc.resize(1500, 900);
    vc.move(10, 10);
    vc.show();
    app.processEvents();
    vc.toggleSessionExportPanel();
    vc.chooseExportFolder();
    if (argc > 1 && QByteArray(argv[1]) == "export")
        if (auto* b = vc.findChild<QPushButton*>("exportB")) b->click();
    return app.exec();
}
