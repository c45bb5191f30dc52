// The fixed-camera videos of the run in hand, chosen and played beside the run video.
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/app_state.h"
#include "core/log.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "splittaker/record_text.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/table_cells.h"

namespace gt::splittaker {

namespace {}  // namespace

// Keeps the run's list of extra video files and plays one of them at a time in a pane of its own.
// The run holds bare file names, and playFixedCamera joins them to the session folder to find the
// file. selectedVideo_ is the row being played, or -1 for none; it decides whether a click opens
// or closes a video and which button the table highlights.
void SplitMarks::selectFixedCameraVideos() {
    if (!vc_.session().splitsfile) return;
    if (vc_.athleteCB->currentText().isEmpty()) {
        vc_.athleteCB->setStyleSheet(QStringLiteral("background: red;"));
        return;
    }
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose the fixed-camera videos");
    request.directory = QFileInfo(*vc_.session().splitsfile).path();
    request.allowsMultipleSelection = true;
    const auto chosen = appState().dialogs().openPanel(request);
    // Cancelling keeps the earlier list; a new choice replaces it whole.
    if (!chosen || chosen->isEmpty()) return;
    std::vector<std::string> names;
    for (const QString& p : *chosen) names.push_back(QFileInfo(p).fileName().toStdString());
    // Plain character order, whatever order the files were clicked in: "cam10" comes before
    // "cam2".
    std::sort(names.begin(), names.end());
    vc_.currentRun().fixvideos = names;
}

void SplitMarks::playFixedCamera(int row) {
    if (!vc_.session().folderURL) return;
    // A click on the row being played closes it. The view lets go of the player before reset()
    // destroys it.
    if (selectedVideo_ != -1 && selectedVideo_ == row) {
        selectedVideo_ = -1;
        vc_.fixvideoPV->setPlayer(nullptr);
        fixPlayer_.reset();
        vc_.fixvideoPV->hide();
        vc_.fixvideoControlsV->hide();
        return;
    }
    if (row < 0 || static_cast<std::size_t>(row) >= vc_.currentRun().fixvideos.size()) return;
    selectedVideo_ = row;
    auto player = std::make_unique<media::Player>();
    // Read off the window's thread, as the run video is.
    const QString path = *vc_.session().folderURL + QLatin1Char('/') +
                         q(vc_.currentRun().fixvideos[static_cast<std::size_t>(row)]);
    // Connected before the opening starts, so that an early failure is still logged.
    QObject::connect(player.get(), &media::Player::openFailed, &vc_,
                     [path] { gt::log(QStringLiteral("The video could not be opened: ") + path); });
    player->openInBackground(path);
    // The view moves to the new player first, because the assignment to fixPlayer_ destroys the
    // one it showed before.
    vc_.fixvideoPV->setPlayer(player.get());
    fixPlayer_ = std::move(player);
    vc_.fixvideoPV->show();
    vc_.fixvideoControlsV->show();
}

void SplitMarks::reloadFixVideoTable() {
    vc_.fixvideoTV->setRowCount(static_cast<int>(vc_.currentRun().fixvideos.size()));
    for (int row = 0; row < vc_.fixvideoTV->rowCount(); ++row) {
        auto* b =
            buttonCell(q(vc_.currentRun().fixvideos[static_cast<std::size_t>(row)]), selectedVideo_ == row);
        QObject::connect(b, &QPushButton::clicked, &vc_, [this, row] { playFixedCamera(row); });
        // The table takes ownership of the button and drops the one that stood in the cell.
        vc_.fixvideoTV->setCellWidget(row, 0, b);
    }
}

}  // namespace gt::splittaker
