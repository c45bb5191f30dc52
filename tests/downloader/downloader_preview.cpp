// Opens the downloader on a race against a loopback media service, for a look at it (not a
// test): eight runs, gate clips on for two, one bib refused in red, a session started so rows
// turn "Downloaded" as their videos arrive. downloader_preview [--grab PATH] grabs the window
// after a few seconds and quits.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <fstream>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/qt_dialogs.h"
#include "app/view_controller.h"
#include "downloader/media_service.h"
#include "downloader/ui/downloaderproVC.h"
#include "support/local_http_server.h"

using namespace gt;

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    test::LocalHttpServer server(test::LocalHttpServer::Threading::OwnThread);
    server.setReply("/", {404, {}});
    QTemporaryDir dir;
    const QString ini = dir.filePath("gatetracer.ini");
    std::ofstream(ini.toStdString()) << "[downloader]\nmediaServiceURL="
                                     << server.base().toString().toStdString() << "\n";
    setInstallationSettingsPath(ini);
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    state.icfRankingList = {{"Ana Lopez", "ESP", {3}, {"MK1"}, {1}}, {"Ben Ott", "GER", {1}, {"MK1"}, {1}}};
    downloader::registerDownloaderScreens();
    std::unique_ptr<downloader::downloaderproVC> vc(
        static_cast<downloader::downloaderproVC*>(instantiateController("downloaderpro").release()));
    // opens at its own size
    vc->show();
    vc->eventCB->setEditText("WC1");
    vc->locationCB->setEditText("Tacen");
    const char* names[] = {"Ana Lopez", "Ben Ott",  "Cai Novak", "Dan Berg",
                           "Eva Kral",  "Fin Lind", "Gus Dahl",  "Ida Roth"};
    for (int i = 0; i < 8; ++i) {
        vc->categoryPUB->setCurrentIndex(i % 4);
        vc->phasePUB->setCurrentText(i < 4 ? "H1" : "SF");
        vc->bibTF->setText(QString::number(3 + 2 * i));
        vc->nameCB->setEditText(names[i]);
        vc->addB->click();
    }
    QAbstractItemModel* model = vc->downloadTV->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->flags(model->index(0, c)) & Qt::ItemIsUserCheckable)
            for (int r : {1, 4}) model->setData(model->index(r, c), Qt::Checked, Qt::CheckStateRole);
    QByteArray video(6000, 'v');
    video.replace(0, 8,
                  QByteArray("\0\0\0\x18"
                             "ftyp",
                             8));
    const auto service = *downloader::parseMediaService(server.base().toString());
    for (std::size_t r = 0; r < vc->rows().size(); r += 2)
        server.setReply(downloader::runVideoUrl(service, "even", vc->rows()[r].downloadString)
                            .path(QUrl::FullyEncoded)
                            .toUtf8(),
                        {200, video});
    vc->setDownloadFolder(dir.filePath("race"));
    vc->updateintervalTF->setText("2");
    vc->startB->click();
    vc->bibTF->setText("12a");  // refused: shown in red
    if (argc > 2 && std::strcmp(argv[1], "--grab") == 0) {
        const QString out = argv[2];
        QTimer::singleShot(5000, [&app, &vc, out] {
            vc->grab().save(out);
            app.quit();
        });
    }
    return app.exec();
}
