// Export: the export panel in its two forms and the video exports it starts. Every export reads
// the screen here, on the main thread, and then runs on the thread pool with copies of what it
// needs; it ends in an alert. An export never costs a file: it writes a hidden file and moves it
// into place when complete, over an existing one only when the coach confirmed replacing it in
// the save panel.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analyzer/export/comparison_export.h"
#include "analyzer/export/export_alerts.h"
#include "analyzer/export/export_names.h"
#include "analyzer/export/export_panel_layout.h"
#include "analyzer/export/overlay_drawables.h"
#include "analyzer/export/sensor_overlay_export.h"
#include "analyzer/export/video_exports.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/screen_pictures.h"
#include "app/app_state.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "kit/playback/video_files.h"
#include "platform/fonts/font_table.h"
#include "platform/media/media_task.h"
#include "platform/media/player.h"
#include "platform/media/task_progress_panel.h"

namespace gt {

using namespace analyzer;

namespace {

// The record's time and the media layer's are separate structs with the same four fields, so they
// are copied across one by one.
media::MediaTime mediaTimeOf(const CMTime& t) {
    return media::fromRecordTime({t.value, t.timescale, t.flags, t.epoch});
}

// The way back from mediaTimeOf, for marks taken from a player: the screen's state keeps its marks
// as CMTime.
CMTime recordTimeOf(media::MediaTime t) {
    const media::RecordMediaTime r = media::toRecordTime(t);
    return CMTime{r.value, r.timescale, r.flags, r.epoch};
}

// Guards the unchecked indexing of alldata that follows in the callers. The sign is tested before
// the cast, so a row of -1 for "none" is refused.
bool validRun(const AnalyzerState& st, int row) {
    return row >= 0 && std::size_t(row) < st.alldata.size();
}

// Empty when no folder is open; the overlay export then goes through the save panel instead of
// writing straight into the folder.
QString folderOf(const AnalyzerState& st) {
    return st.folderpath ? QString::fromStdString(localPathOf(*st.folderpath).string()) : QString();
}

// Without the test an empty folder would give "/name", a path at the root of the file system.
QString inFolder(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

const QStringList movieTypes{QStringLiteral("MOV"), QStringLiteral("mov"), QStringLiteral("mp4"),
                             QStringLiteral("MP4")};

// A destination the save panel returned that exists was confirmed as a replacement there.
bool confirmedReplace(const QString& destination) {
    return QFileInfo::exists(destination);
}

QLabel* panelLabel(QWidget* panel, const QString& text) {
    auto* l = new QLabel(text, panel);
    QFont font = fonts::boldSystemFont(15);
    font.setPixelSize(15);  // the panel's frames are in pixels: 15 points would not fit them
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
    return l;
}

// What a run lacks for the clip of section k: empty when it has it.
QString missingForSection(const analyzerdata& run, std::size_t k) {
    const QString who = QString::fromStdString(run.name);
    const QString section = QString::number(k + 1);
    // The tests build on one another: a name must be there before its file is looked for, and
    // pieceOf later relies on all three having passed. Sections count from 0 in the code and from
    // 1 in the messages.
    if (k >= run.videoname.size() || run.videoname[k].text.empty())
        return who + QStringLiteral(" has no video for section ") + section + QLatin1Char('.');
    const QString stored = videoPathOf(run.videoname[k].text);
    if (!findVideoFile(stored))
        return QStringLiteral("The video ") + stored + QStringLiteral(" was not found.");
    // Two marks are needed because pieceOf takes the first as the start and the second as the end.
    if (k >= run.sectioninfo.cmtimes.size() || run.sectioninfo.cmtimes[k].size() < 2)
        return who + QStringLiteral(" has no start and end marks in section ") + section + QLatin1Char('.');
    return {};
}

// Call it only for a section missingForSection finds complete: the file lookup is dereferenced and
// both marks are read without a check. The last field, the limit, stays empty as for a player's
// item that is no stretch.
ClipPiece pieceOf(const analyzerdata& run, std::size_t k) {
    const auto& cm = run.sectioninfo.cmtimes[k];
    return {*findVideoFile(videoPathOf(run.videoname[k].text)), mediaTimeOf(cm[0]), mediaTimeOf(cm[1]), {}};
}

// A run's whole course: each section's clip from its own video in order; sections sharing one
// video are one stretch of it, from the first start to the last end.
std::vector<ClipPiece> wholeRun(const analyzerdata& run, std::size_t sections) {
    std::vector<ClipPiece> pieces;
    for (std::size_t k = 0; k < sections; ++k) {
        ClipPiece p = pieceOf(run, k);
        // Only the piece just before is compared. Sections at 0 to 10 and 12 to 20 of one video,
        // then 0 to 8 of another, give the pieces 0 to 20 and 0 to 8, the gap from 10 to 12
        // included; a later return to the first video starts a new piece.
        if (!pieces.empty() && pieces.back().path == p.path)
            pieces.back().end = p.end;
        else
            pieces.push_back(std::move(p));
    }
    return pieces;
}

}  // namespace

// ---- the panel --------------------------------------------------------------------------------

void VideoExports::clearExportPanel() {
    // The list is a copy, which matters because detaching a widget below changes the panel's own
    // list of children.
    const auto children = vc_.exportV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        // The sender of the action that closes the panel may still be in its click.
        w->hide();
        // Detaching takes the widget out of the panel at once, so a form built right after this
        // does not meet the old controls; the deletion itself waits for the event loop.
        w->setParent(nullptr);
        w->deleteLater();
    }
    // The layout choice and the check boxes were just detached and will be deleted, so the
    // pointers to them must go now.
    vc_.exportPUB = nullptr;
    vc_.exportBMcheckBs.clear();
    // The name field lives with the comparison form; between forms it is a detached empty one.
    if (vc_.expovname && vc_.expovname->parentWidget() != &vc_) {
        // The old field has just lost its parent and will be deleted with the rest. A new hidden
        // one under the main widget keeps the pointer usable, but what the coach typed is gone, so
        // an export must read the name before the panel is cleared.
        vc_.expovname = new QLineEdit(&vc_);
        vc_.expovname->setObjectName(QStringLiteral("expovname"));
        vc_.expovname->hide();
    }
}

// A toggle: it closes the panel when it is showing and opens it otherwise. The exports call it
// after starting their task to close the panel. Nothing happens without a valid selected run, or
// when that run has no boat motion and no comparison is on, since there would be nothing to offer.
void VideoExports::updateExportPanel() {
    AnalyzerState& st = vc_.state();
    if (st.alldata.empty() || !validRun(st, st.selectedAthlete)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    if (run.bm.empty() && !st.iscomparing) return;
    if (!st.iscomparing) log("I have BM and I should");

    if (!vc_.exportV->isHidden()) {
        // Opening the panel pushes the panes down by hand; on closing, their places are left to
        // layoutPanes, which runs once the panel is hidden.
        vc_.exportV->hide();
        vc_.layoutPanes();  // the border's handle comes back with it
        clearExportPanel();
    } else {
        vc_.exportV->show();
        clearExportPanel();
        const QWidget* parent = vc_.exportV->parentWidget();
        const double screenWidth = parent ? parent->width() : vc_.width();
        // A column 280 wide still gives a panel of 300, unless the drawn width is smaller than
        // that.
        Frame f = vc_.frameOf(vc_.exportV);
        // Under the right column's bars, never over the players: as drawn where the column has
        // room for it, else the column's width, as high as its rows of buttons need.
        f.w = std::min(exportPanelDrawnWidth, std::max(300.0, screenWidth - vc_.frameOf(vc_.splitsSV).x));
        // The width must be settled first, because the height of the comparison form depends on
        // it.
        f.h = st.iscomparing ? comparisonPanelHeight(int(st.totalsplits), f.w) : exportPanelDrawnHeight;
        f.x = screenWidth - f.w;
        f.y = 0;
        vc_.setFrame(vc_.exportV, f);
        // Each pane moves down by the panel's height to make room for it above.
        for (QWidget* pane :
             {vc_.lowcontrolV, vc_.comparisonSV, vc_.fixcamerasSV, vc_.controlV, vc_.splitsSV}) {
            Frame p = vc_.frameOf(pane);
            p.y += f.h;
            vc_.setFrame(pane, p);
        }
        // The frame is read again because the loop has just moved it. Taking the same height off
        // keeps the bottom edge in place: with a panel of 200, a list at 40 and 600 high goes to
        // 240 and 400 high, and still ends at 640.
        Frame s = vc_.frameOf(vc_.splitsSV);
        s.h -= f.h;
        vc_.setFrame(vc_.splitsSV, s);
        vc_.placeHelpButton();
        vc_.exportV->raise();
        vc_.showBorderHandle();
        // The forms are built last because they read the panel's height and width back from its
        // frame.
        if (st.iscomparing)
            buildComparisonExportPanel();
        else
            buildSensorExportPanel();
    }
    // The drop target follows the splits list, whose frame has changed whether the panel was
    // opened or closed.
    vc_.placeDropTarget(vc_.frameOf(vc_.splitsSV));
}

// The layout choice both forms of the panel open with.
QComboBox* VideoExports::makeExportLayoutPopUp(const QStringList& items) {
    auto* p = new QComboBox(vc_.exportV);
    p->setObjectName(QStringLiteral("exportPUB"));
    p->addItems(items);
    // activated is sent only for a choice the user makes, so setting the index from code would not
    // run the action.
    connect(p, &QComboBox::activated, this, [this, p] { vc_.exportPUBaction(p); });
    vc_.exportPUB = p;
    return p;
}

// Places one form's controls on the panel: the labels and the layout choice are the same in both
// forms; `makeOwn` makes the form's own buttons, boxes and field (nullptr: none).
void VideoExports::placePanelControls(const std::vector<PanelControl>& controls,
                                      const std::function<QWidget*(const PanelControl&)>& makeOwn) {
    for (const PanelControl& c : controls) {
        QWidget* w = nullptr;
        if (c.kind == PanelControl::Kind::Label)
            w = panelLabel(vc_.exportV, c.title);
        else if (c.kind == PanelControl::Kind::PopUp)
            w = makeExportLayoutPopUp(c.items);
        else
            w = makeOwn(c);
        // A form returns nullptr for a control it does not make, and that control is passed over.
        if (!w) continue;
        vc_.setFrame(w, c.frame);
        // The panel is already on screen, and Qt keeps a child added to a visible parent hidden
        // until it is shown.
        w->show();
    }
}

QPushButton* VideoExports::makeSessionReportButton(const PanelControl& c) {
    auto* b = new QPushButton(c.title, vc_.exportV);
    vc_.setButtonTag(b, c.tag);
    b->setObjectName(QStringLiteral("exportReportB"));
    // Taken when the form is built; an analysis opened or closed later counts only from the next
    // time the panel is built.
    b->setEnabled(vc_.state().currentGKXdata.has_value());
    connect(b, &QPushButton::clicked, this, [this] { vc_.pictures().saveSessionReportPdf(); });
    return b;
}

void VideoExports::buildComparisonExportPanel() {
    AnalyzerState& st = vc_.state();
    clearExportPanel();
    // The new layout choice starts on its first item, so the stored choice goes back to 0 to agree
    // with it.
    st.viewchoice = 0;
    const double H = vc_.frameOf(vc_.exportV).h;
    const auto controls = comparisonPanelControls(int(st.totalsplits), st.sectiontitles, st.selectedSection,
                                                  H, vc_.frameOf(vc_.exportV).w);
    placePanelControls(controls, [this](const PanelControl& c) -> QWidget* {
        if (c.kind == PanelControl::Kind::TextField) {
            // clearExportPanel left a hidden field on the main widget; it is deleted before the
            // real one is made, so that only one object carries this name.
            if (vc_.expovname && vc_.expovname->parentWidget() == &vc_) delete vc_.expovname;
            vc_.expovname = new QLineEdit(vc_.exportV);
            vc_.expovname->setObjectName(QStringLiteral("expovname"));
            vc_.expovname->setPlaceholderText(c.title);
            return vc_.expovname;
        }
        if (c.kind != PanelControl::Kind::Button) return nullptr;
        if (c.action == PanelAction::SessionReport) return makeSessionReportButton(c);
        auto* b = new QPushButton(c.title, vc_.exportV);
        // exportComparisonClip reads the tag back from its sender to learn which section to
        // export: tag 1 is the first section, fullRunTag the whole course.
        vc_.setButtonTag(b, c.tag);
        b->setEnabled(c.enabled);
        if (c.action == PanelAction::SectionExport) {
            b->setObjectName(c.tag == fullRunTag ? QStringLiteral("exportFullB")
                                                 : QStringLiteral("exportS%1B").arg(c.tag));
            connect(b, &QPushButton::clicked, this, [this, b] { vc_.exportbuttonsaction(b); });
        } else if (c.action == PanelAction::FullExtended) {
            b->setObjectName(QStringLiteral("exportFullExtendedB"));
            connect(b, &QPushButton::clicked, this, [this] { vc_.exportbuttonsactionExtendedFull(); });
        } else {
            b->setObjectName(QStringLiteral("exportCustomB"));
            // The button goes along because customExportStep keeps its progress in the button's
            // text.
            connect(b, &QPushButton::clicked, this, [this, b] { vc_.exportbuttonsactionTraining(b); });
        }
        return b;
    });
}

void VideoExports::buildSensorExportPanel() {
    AnalyzerState& st = vc_.state();
    clearExportPanel();
    st.viewchoice = 0;
    const double H = vc_.frameOf(vc_.exportV).h;
    placePanelControls(sensorPanelControls(st.selectedSection, H), [this](const PanelControl& c) -> QWidget* {
        if (c.kind == PanelControl::Kind::CheckBox) {
            // The title is more than a label: exportOverlayTask passes a ticked box's text on as
            // the option, and buildOverlay compares it exactly. A title changed or translated on
            // one side alone would drop that overlay from the video.
            auto* box = new QCheckBox(c.title, vc_.exportV);
            box->setObjectName(QStringLiteral("exportBMcheckB%1").arg(c.tag));
            box->setChecked(true);
            vc_.setButtonTag(box, c.tag);
            // clicked comes from the user and not from setChecked, so applyBoxes can change the
            // boxes without starting this again.
            connect(box, &QCheckBox::clicked, this, [this] { vc_.exportBMcheckAction(); });
            // The order of this list is the order in which boxesOf and applyBoxes pair the boxes
            // with their states.
            vc_.exportBMcheckBs.push_back(box);
            return box;
        }
        if (c.kind != PanelControl::Kind::Button) return nullptr;
        if (c.action == PanelAction::SessionReport) return makeSessionReportButton(c);
        auto* b = new QPushButton(c.title, vc_.exportV);
        vc_.setButtonTag(b, c.tag);
        b->setObjectName(QStringLiteral("exportTestB"));
        connect(b, &QPushButton::clicked, this, [this] { vc_.exportwithBM(); });
        return b;
    });
}

namespace {

// A snapshot in plain values: the limiting rules work on the copy, and applyBoxes then writes the
// outcome back to the widgets.
std::vector<OptionBox> boxesOf(const std::vector<QCheckBox*>& boxes) {
    std::vector<OptionBox> out;
    for (const QCheckBox* b : boxes) out.push_back({b->isChecked(), b->isEnabled()});
    return out;
}

// Box and state are paired by position, and the shorter list ends the loop, so a panel without
// boxes is left as it is.
void applyBoxes(const std::vector<QCheckBox*>& boxes, const std::vector<OptionBox>& states) {
    for (std::size_t i = 0; i < boxes.size() && i < states.size(); ++i) {
        boxes[i]->setChecked(states[i].on);
        boxes[i]->setEnabled(states[i].enabled);
    }
}

}  // namespace

void VideoExports::applyExportLayoutChoice(QComboBox* sender) {
    // Stored before the boxes are limited, because later clicks on a box are judged by this value
    // and the exports read it as their layout. Without a sender the first layout counts.
    vc_.state().viewchoice = sender ? sender->currentIndex() : 0;
    auto boxes = boxesOf(vc_.exportBMcheckBs);
    limitAfterLayoutChoice(boxes);
    applyBoxes(vc_.exportBMcheckBs, boxes);
}

void VideoExports::updateExportSensorOptions() {
    auto boxes = boxesOf(vc_.exportBMcheckBs);
    limitAfterOptionClick(boxes, vc_.state().viewchoice);
    applyBoxes(vc_.exportBMcheckBs, boxes);
}

// ---- comparison exports -------------------------------------------------------------------------

void VideoExports::exportComparisonClip(QPushButton* sender) {
    AnalyzerState& st = vc_.state();
    if (!sender || !validRun(st, st.compIndex1) || !validRun(st, st.compIndex2)) return;
    const analyzerdata& a = st.alldata[std::size_t(st.compIndex1)];
    const analyzerdata& b = st.alldata[std::size_t(st.compIndex2)];
    const int tag = vc_.buttonTag(sender);
    const bool full = tag == fullRunTag;
    const std::size_t sections = full ? std::size_t(std::max<std::int64_t>(0, st.totalsplits)) : 1;
    // Tag 3 gives first = 2 and one section; the whole course of four sections gives first = 0 and
    // sections = 4, hence last = 3 below.
    const std::size_t first = full ? 0 : std::size_t(std::max(0, tag - 1));
    // Every stretch asked for needs its video and marks in both runs.
    for (std::size_t k = first; k < first + sections; ++k)
        for (const analyzerdata* run : {&a, &b})
            if (const QString missing = missingForSection(*run, k); !missing.isEmpty())
                return showVideoExportError(missing);

    const QString folder = folderOf(st);
    // The typed name is read here, while the field still exists: closing the panel at the end
    // replaces the field with an empty one.
    const QString name = proposedClipName(
        comparisonClipName(tag, QString::fromStdString(a.name), QString::fromStdString(b.name)), st.isFromApp,
        st.isCustomExport, vc_.expovname ? vc_.expovname->text() : QString());
    const auto destination = appState().dialogs().savePanel({QStringLiteral("Export"), folder, name, {}});
    if (!destination) return;
    const bool replace = confirmedReplace(*destination);

    const std::size_t last = first + sections - 1;
    // One mark per run, the first run's at index 0: the start of the first section and the end of
    // the last. The request built next takes its times from the runs' own sections; only a custom
    // export reads its times from these lists.
    st.startCMtimes = {a.sectioninfo.cmtimes[first][0], b.sectioninfo.cmtimes[first][0]};
    st.endCMtimes = {a.sectioninfo.cmtimes[last][1], b.sectioninfo.cmtimes[last][1]};
    exportComparisonClipTask(full ? -1 : int(first), *destination, replace);
    updateExportPanel();
}

// One button goes through three steps, told apart by its text: "Set start", "Set end", then the
// export. The text stays "Export" after that, so a cancelled save panel keeps both marks and the
// next click asks for a destination again.
void VideoExports::customExportStep(QPushButton* sender) {
    AnalyzerState& st = vc_.state();
    if (!sender) return;
    st.isCustomExport = true;
    // A player without an item gives zero, so each step stores two marks whatever the players
    // show; whether both have a video is tested at the last step.
    const auto now = [](const media::Player* p) {
        return recordTimeOf(p && p->hasItem() ? p->currentTime() : media::MediaTime::zero());
    };
    const QString title = sender->text();
    if (title == QLatin1String("Set start")) {
        // Old end marks go too, so a new start is never paired with an end from an earlier
        // stretch.
        st.startCMtimes.clear();
        st.endCMtimes.clear();
        st.startCMtimes = {now(mainPlayer()), now(comparedPlayer())};
        sender->setText(QStringLiteral("Set end"));
        return;
    }
    if (title == QLatin1String("Set end")) {
        // Main player first, then the compared one: the request reads index 0 for the main side
        // and 1 for the other.
        st.endCMtimes.push_back(now(mainPlayer()));
        st.endCMtimes.push_back(now(comparedPlayer()));
        sender->setText(QStringLiteral("Export"));
        return;
    }
    const media::Player* main = mainPlayer();
    const media::Player* compared = comparedPlayer();
    if (!main || !main->hasItem() || !compared || !compared->hasItem())
        return showVideoExportError(QStringLiteral("Both players need a video for a custom export."));
    // The request reads two entries of both lists without a check, so a shorter list has to stop
    // here.
    if (st.startCMtimes.size() < 2 || st.endCMtimes.size() < 2)
        return showVideoExportError(QStringLiteral("Set the start and the end of the stretch first."));
    const QString name = proposedClipName(QStringLiteral("customExport.MOV"), st.isFromApp, st.isCustomExport,
                                          vc_.expovname ? vc_.expovname->text() : QString());
    const auto destination =
        appState().dialogs().savePanel({QStringLiteral("Export"), folderOf(st), name, {}});
    if (!destination) return;
    exportComparisonClipTask(-2, *destination, confirmedReplace(*destination));
    updateExportPanel();
}

// sectionIndex: a section from 0, -1 the whole runs, -2 the players' items between the marks.
void VideoExports::exportComparisonClipTask(int sectionIndex, const QString& destination,
                                            bool replaceExisting) {
    const AnalyzerState& st = vc_.state();
    RangeComparisonRequest request;
    request.viewchoice = st.viewchoice;
    request.destination = destination;
    request.replaceExisting = replaceExisting;
    // Both rows, and the sections or marks this call will use, must have been checked by the
    // caller; from here on they are indexed directly.
    const analyzerdata& a = st.alldata[std::size_t(st.compIndex1)];
    const analyzerdata& b = st.alldata[std::size_t(st.compIndex2)];
    if (sectionIndex >= 0) {
        request.main = {pieceOf(a, std::size_t(sectionIndex))};
        request.compared = {pieceOf(b, std::size_t(sectionIndex))};
    } else if (sectionIndex == -1) {
        request.main = wholeRun(a, std::size_t(st.totalsplits));
        request.compared = wholeRun(b, std::size_t(st.totalsplits));
    } else {
        // A player may show a tag's stretch: its marks count from the stretch's start.
        const auto itemPiece = [](const media::Player& p, const CMTime& start, const CMTime& end) {
            // For a stretch that starts 30 s into its file and lasts 20 s, marks at 5 and 12
            // become 35 and 42 in the file, with a limit of 50. An item that is no stretch has an
            // offset of zero and an empty limit.
            const media::MediaTime offset = p.isStretch() ? p.stretchStart() : media::MediaTime::zero();
            const media::MediaTime limit = p.isStretch() ? offset + p.duration() : media::MediaTime{};
            return ClipPiece{p.path(), offset + mediaTimeOf(start), offset + mediaTimeOf(end), limit};
        };
        request.main = {itemPiece(*mainPlayer(), st.startCMtimes[0], st.endCMtimes[0])};
        request.compared = {itemPiece(*comparedPlayer(), st.startCMtimes[1], st.endCMtimes[1])};
    }
    watchExport(media::MediaTask::start(
                    [request](const std::atomic<bool>& cancel, const media::ProgressFn& progress) {
                        return exportRangeComparisonVideo(request, &cancel, progress);
                    },
                    &vc_),
                destination, false);
}

void VideoExports::exportFullComparisonVideo() {
    AnalyzerState& st = vc_.state();
    if (!validRun(st, st.compIndex1) || !validRun(st, st.compIndex2)) return;
    // exportFullComparisonTask dereferences this data for the split titles, so the test has to
    // come before it.
    if (!st.currentGKXdata)
        return showVideoExportError(QStringLiteral("No analysis file is open for the section titles."));
    const QString name =
        fullComparisonName(QString::fromStdString(st.alldata[std::size_t(st.compIndex1)].name),
                           QString::fromStdString(st.alldata[std::size_t(st.compIndex2)].name));
    const auto destination =
        appState().dialogs().savePanel({QStringLiteral("Export"), folderOf(st), name, movieTypes});
    if (!destination) return;
    exportFullComparisonTask(*destination, confirmedReplace(*destination));
    updateExportPanel();
}

void VideoExports::exportFullComparisonTask(const QString& destination, bool replaceExisting) {
    const AnalyzerState& st = vc_.state();
    FullComparisonRequest request;
    // Both runs are copied whole; unlike the clip export, no pieces are worked out here before the
    // task starts.
    request.runA = st.alldata[std::size_t(st.compIndex1)];
    request.runB = st.alldata[std::size_t(st.compIndex2)];
    request.totalsplits = int(st.totalsplits);
    request.viewchoice = st.viewchoice;
    request.splitTitles = st.currentGKXdata->info.splitTitles;
    request.destination = destination;
    request.replaceExisting = replaceExisting;
    watchExport(media::MediaTask::start(
                    [request](const std::atomic<bool>& cancel, const media::ProgressFn& progress) {
                        return exportComparisonVideo(request, &cancel, progress);
                    },
                    &vc_),
                destination, true);
}

// ---- the sensor-overlay export -------------------------------------------------------------------

void VideoExports::exportVideoTask() {
    AnalyzerState& st = vc_.state();
    if (!validRun(st, st.selectedAthlete)) return;
    const media::Player* player = mainPlayer();
    if (!player || !player->hasItem())
        return showVideoExportError(QStringLiteral("There is no video in the player to export."));
    if (!(media::MediaTime::zero() < player->duration()))
        return showVideoExportError(QStringLiteral("The length of the video ") + player->path() +
                                    QStringLiteral(" could not be read."));
    // The first entry of the layout choice is horizontal; every other value counts as vertical.
    const bool horizontal = st.viewchoice == 0;
    const QString source = QFileInfo(player->path()).fileName();
    const QString folder = folderOf(st);
    // No dialog asks for a name on this path, so the layout goes into the file name to keep the
    // two exports apart, and replacing is refused with false. The export panel stays open here,
    // while the path through the save panel closes it.
    if (!folder.isEmpty() && writesWithoutAsking(folder)) {
        // Written straight into the analysis folder, never over a file already there.
        exportOverlayTask(horizontal,
                          inFolder(folder, overlayExportName(source, horizontal ? OverlayName::Horizontal
                                                                                : OverlayName::Vertical)),
                          false);
        return;
    }
    // The proposed name is the same for both layouts, since the coach can still change it in the
    // save panel.
    const auto destination = appState().dialogs().savePanel(
        {QStringLiteral("Export"), folder, overlayExportName(source, OverlayName::Proposed), movieTypes});
    if (!destination) return;
    exportOverlayTask(horizontal, *destination, confirmedReplace(*destination));
    updateExportPanel();
}

void VideoExports::exportOverlayTask(bool horizontal, const QString& destination, bool replaceExisting) {
    const AnalyzerState& st = vc_.state();
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    const media::Player* player = mainPlayer();
    OverlayExportRequest request;
    request.name = QString::fromStdString(run.name);
    request.source = player->path();
    // The player's time 0 is the start of its stretch, not of the file. Start and length both come
    // from the player's item, so the movie covers just what it shows.
    request.sourceStart = player->isStretch() ? player->stretchStart() : media::MediaTime::zero();
    request.clipLength = player->duration();
    request.session = run.sbm;
    request.boatMotion = run.bm;
    request.clock = vc_.sensorClock(vc_.mainPV);
    // The choices are read from the widgets themselves, so this must run before the panel is
    // cleared; afterwards the list is empty and only the logo would be drawn.
    for (const QCheckBox* box : vc_.exportBMcheckBs)
        if (box->isChecked()) request.options << box->text();
    request.destination = destination;
    request.replaceExisting = replaceExisting;
    // Without a chosen option only the logo is drawn, which needs no sample times, so a video
    // without a recording date can still be exported then.
    if (!request.options.isEmpty() && !request.clock.startKnown)
        return showVideoExportError(
            QStringLiteral("The video ") + QFileInfo(request.source).fileName() +
            QStringLiteral(" has no recording date, so its sensor data cannot be placed on it."));
    watchExport(
        media::MediaTask::start(
            [request, horizontal](const std::atomic<bool>& cancel, const media::ProgressFn& progress) {
                return horizontal ? exportAnalyzerOverlayVideo(request, &cancel, progress)
                                  : exportOverlayVideo(request, &cancel, progress);
            },
            &vc_),
        destination, false);
}

void VideoExports::watchExport(media::MediaTask* task, const QString& destination, bool fullComparison) {
    // The list holds the task only while it is unfinished; the handler below takes it out again.
    exportTasks_.push_back(task);
    // Its Cancel from the first moment: a coach who cancels at once is never too early.
    media::TaskFollow how;
    how.showAtOnce = true;
    vc_.taskProgress()->follow(task, QStringLiteral("Exporting ") + QFileInfo(destination).fileName(), how);
    // With this as the receiver, Qt drops the connection when this object is destroyed, so the
    // handler cannot run on it afterwards.
    connect(task, &media::MediaTask::finished, this, [this, task, destination, fullComparison] {
        std::erase(exportTasks_, task);
        // The result is copied out before the task is given up for deletion. deleteLater is used
        // because the task is the sender of the signal being handled and must survive until the
        // handler returns.
        const media::MediaResult<void> result = task->result().value_or(media::MediaResult<void>());
        task->deleteLater();
        reportExportStatus(result, destination,
                           fullComparison ? ExportReport::FullComparison : ExportReport::Movie);
    });
}

// Null when the view is missing or has no player, so callers test the pointer before asking
// hasItem.
media::Player* VideoExports::mainPlayer() const {
    return vc_.mainPV ? vc_.mainPV->player() : nullptr;
}

media::Player* VideoExports::comparedPlayer() const {
    return vc_.compPV ? vc_.compPV->player() : nullptr;
}

}  // namespace gt
