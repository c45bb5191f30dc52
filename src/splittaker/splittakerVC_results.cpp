// Official results on the split taker: the results CSV dropped on the runs table, the
// synchronisation with the results service, the live-results page, the results of interest,
// the two official PDF documents and the section title buttons of a loaded session.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "core/log.h"
#include "kit/official_results/results_csv.h"
#include "kit/official_results/results_matching.h"
#include "kit/official_results/results_sync.h"
#include "kit/official_results/section_titles.h"
#include "kit/official_results/service_addresses.h"
#include "reports/report_screens.h"
#include "splittaker/current_run.h"
#include "splittaker/split_drop_targets.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt {

using namespace splittaker;
using official::OfficialDocument;

namespace {

// Official results come into the session from a CSV file, from the results service or as PDF
// documents, and the panel's controls follow what the session holds. A synchronisation reports
// through signals: its rows are matched to the loaded runs, its totals are shown, and its PDFs are
// handed on as they arrive. Both documents pass through the same methods, where an
// OfficialDocument value picks the bytes and the widgets. Service addresses come from the
// installation settings, and a missing race code or an unusable address ends in an alert before
// anything is requested.
QByteArray toQBytes(const Bytes& b) {
    // The length is passed along, so a zero byte inside a PDF does not end the copy.
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// Makes a copy that no longer depends on b. An empty array gives equal start and end pointers and
// so an empty result, which toggleOfficialDocument treats as no document attached.
Bytes toBytes(const QByteArray& b) {
    Bytes out;
    out.assign(reinterpret_cast<const std::uint8_t*>(b.constData()),
               reinterpret_cast<const std::uint8_t*>(b.constData()) + b.size());
    return out;
}

// Gives [98.5, 101] for 98.5 and 101, and [] for an empty list. QString::number keeps six
// significant digits by default, so 101.23456 appears as 101.235.
QString listText(const std::vector<double>& values) {
    QStringList parts;
    for (double v : values) parts << QString::number(v);
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// A handler set in appState().openURL takes the place of the desktop's browser, and its answer is
// returned as it is. On false, openLiveResultsPage shows the address in an alert.
bool openInBrowser(const QUrl& url) {
    if (appState().openURL) return appState().openURL(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace

// Builds the panel and fills the widget members that the other methods use. The widgets are
// children of the box and the box of the given parent, so Qt deletes them together.
QWidget* splittakerVC::buildOfficialResultsControls(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("officialResultsV"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    synchrowithZoroB = new QPushButton(QStringLiteral("Synchronise results"), box);
    synchrowithZoroB->setObjectName(QStringLiteral("synchrowithZoroB"));
    synchrowithZoroB->setCheckable(true);
    synchrowithZoroB->setToolTip(QStringLiteral("Fetch the official results of the race code"));
    zoroGoB = new QPushButton(QStringLiteral("Live results"), box);
    zoroGoB->setObjectName(QStringLiteral("zoroGoB"));
    cancelResultsSyncB = new QPushButton(QStringLiteral("Cancel"), box);
    cancelResultsSyncB->setObjectName(QStringLiteral("cancelResultsSyncB"));
    cancelResultsSyncB->setToolTip(QStringLiteral("Stop fetching the official results"));
    // Hidden until startResultsSync shows it; the finished slot hides it again when no
    // synchronisation is left.
    cancelResultsSyncB->hide();
    grid->addWidget(synchrowithZoroB, 0, 0);
    grid->addWidget(zoroGoB, 0, 1);
    grid->addWidget(cancelResultsSyncB, 0, 2);

    // One row for each document, with its object names and hint. The loop builds both sets of
    // widgets from it, so they share one layout.
    const struct {
        OfficialDocument document;
        const char* add;
        const char* show;
        const char* drop;
        const char* hint;
    } rows[] = {{OfficialDocument::results, "officialresultsB", "officialResultsShowB", "offresultsDragIV",
                 "Drop the results PDF here"},
                {OfficialDocument::analysis, "officialanalysisB", "officialAnalysisShowB",
                 "offanalysisDragIV", "Drop the race analysis PDF here"}};
    int line = 1;
    for (const auto& r : rows) {
        auto* add = new QPushButton(box);
        add->setObjectName(QLatin1String(r.add));
        auto* show = new QPushButton(QStringLiteral("Show"), box);
        show->setObjectName(QLatin1String(r.show));
        auto* drop = new SplittakerPDFDragImageView(this, static_cast<int>(r.document), box);
        drop->setTakesText(QStringLiteral("a PDF document"));
        drop->setObjectName(QLatin1String(r.drop));
        drop->setText(QLatin1String(r.hint));
        drop->setMinimumHeight(36);
        drop->setStyleSheet(QStringLiteral("border: 1px dashed palette(mid); font-size: 11px;"));
        grid->addWidget(add, line, 0);
        grid->addWidget(show, line, 1);
        grid->addWidget(drop, line + 1, 0, 1, 2);
        line += 2;
        // The lambdas capture this copy. r refers to the local table, which no longer exists when
        // a button is clicked.
        const OfficialDocument document = r.document;
        connect(add, &QPushButton::clicked, this, [this, document] { toggleOfficialDocument(document); });
        // The bytes are fetched at the click, so the document shown is the one attached at that
        // moment.
        connect(show, &QPushButton::clicked, this,
                [this, document] { showOfficialDocument(documentBytes(document)); });
        if (document == OfficialDocument::results) {
            officialresultsB = add;
            officialResultsShowB = show;
            offresultsDragIV = drop;
        } else {
            officialanalysisB = add;
            officialAnalysisShowB = show;
            offanalysisDragIV = drop;
        }
    }
    connect(synchrowithZoroB, &QPushButton::clicked, this, [this] { startResultsSync(synchrowithZoroB); });
    connect(zoroGoB, &QPushButton::clicked, this, [this] { openLiveResultsPage(); });
    connect(cancelResultsSyncB, &QPushButton::clicked, this, [this] { cancelResultsSync(); });
    // The add buttons were made without a caption. These calls need the members set in the loop
    // and give the buttons their text, enabled state and drop target visibility from the session.
    applyDocumentControls(OfficialDocument::results);
    applyDocumentControls(OfficialDocument::analysis);
    return box;
}

// --- results CSV ------------------------------------------------------------------------------

void splittakerVC::importResultsCSV(const QString& path) {
    // Nothing of the result is used until readError is known to be empty.
    auto imported = official::importResultsCSV(path, session_.athletesdata);
    if (!imported.readError.isEmpty()) {
        // Nothing was read: the results imported before and the runs stay as they are.
        appState().dialogs().alert(
            {QStringLiteral("Sorry!"),
             QStringLiteral("The results file could not be read: %1").arg(imported.readError),
             {}});
        return;
    }
    // The rows replace those of an earlier import and are not added to them.
    session_.resultsCSV = std::move(imported.rows);
    numberOfAthletesL->setText(QString::number(imported.athletes));
    numberOfNationsL->setText(QString::number(imported.nations));
    computePerfectTime(session_);
    setSaveStatus(QStringLiteral("Not saved"));
    // Queued, so the redraw runs from the event loop once the current call has returned. The
    // totals are moved into the lambda because imported is gone by then, and with this as context
    // the call is dropped if the view is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, totals = std::move(imported.resultsOfInterest)] { showResultsOfInterest(totals); },
        Qt::QueuedConnection);
}

// Totals and fields are paired by position. A field that is missing, hidden or past the last total
// keeps its text: with 3 totals and 5 fields, the last two are left alone.
void splittakerVC::showResultsOfInterest(const std::vector<double>& totals) {
    gt::log(listText(totals));
    reloadRunsTable();
    for (std::size_t i = 0; i < raceResultsTFs.size(); ++i) {
        if (!raceResultsTFs[i] || raceResultsTFs[i]->isHidden() || i >= totals.size()) continue;
        raceResultsTFs[i]->setText(QString::fromStdString(twoDecimals(totals[i])));
    }
}

// --- the results service ----------------------------------------------------------------------

std::optional<QUrl> splittakerVC::resultsServiceBase(const QString& title, bool live) {
    const InstallationSettings settings = loadInstallationSettings();
    // live picks the address of the live-results page, otherwise that of the service. If the
    // setting gives no usable address, the alert joins the error with advice that names the same
    // setting.
    const auto base =
        official::serviceBaseFromSetting(live ? settings.liveResultsURL : settings.resultsServiceURL);
    if (base) return *base;
    gt::log(base.error());
    appState().dialogs().alert(
        {title,
         base.error() + QLatin1Char(' ') +
             installationSettingAdvice(QStringLiteral("results"),
                                       live ? QStringLiteral("liveURL") : QStringLiteral("serviceURL")),
         {}});
    // An empty result means the user has already been told, so callers just return.
    return std::nullopt;
}

// True means refused: the alert has been shown and the caller must stop. A code made of spaces
// alone counts as missing.
bool splittakerVC::refuseWithoutRaceCode(const QString& title) {
    if (!siwicodeTF->text().trimmed().isEmpty()) return false;
    appState().dialogs().alert({title, QStringLiteral("Type the race code of the live results first."), {}});
    return true;
}

// Checks the race code, the loaded runs and the service address in that order, and alerts for the
// first one that fails. Past these checks a press makes a synchronisation object of its own, so
// several can be under way together.
void splittakerVC::startResultsSync(QPushButton* sender) {
    if (sender) {
        sender->setCheckable(true);
        sender->setChecked(true);
    }
    const QString title = QStringLiteral("No results were fetched");
    if (refuseWithoutRaceCode(title)) return;
    if (session_.athletesdata.empty()) {
        appState().dialogs().alert(
            {title, QStringLiteral("Load the runs first: the results fill in their times."), {}});
        return;
    }
    const auto base = resultsServiceBase(title, false);
    if (!base) return;
    official::ResultsSyncRequest request;
    request.serviceBase = *base;
    request.year = dateDP->date().year();
    request.raceCode = siwicodeTF->text();
    request.category = categoryCB->currentText();
    if (!session_.athletesdata.empty()) request.firstRunPhase = session_.athletesdata.front().phase;
    request.countries = countries_;

    // Being a child of this view lets findChildren find the object, which cancelResultsSync and
    // the finished slot rely on, and makes Qt delete it with the view.
    auto* sync = new official::ResultsSynchronisation(nullptr, this);
    // A document that came but could not be read is told once everything else was applied.
    auto unreadable = std::make_shared<QString>();
    connect(sync, &official::ResultsSynchronisation::resultsRead, this,
            [this, unreadable](const std::vector<official::resultsData>& rows,
                               const std::vector<double>& totals, const QString& problem) {
                // The save status changes only if at least one row matched a run; the totals are
                // shown in either case.
                if (official::matchDownloadedResults(session_.athletesdata, rows) > 0)
                    setSaveStatus(QStringLiteral("Not saved"));
                showResultsOfInterest(totals);
                *unreadable = problem;
            });
    connect(sync, &official::ResultsSynchronisation::officialResultsDownloaded, this,
            [this, unreadable](const QByteArray& pdf) {
                setOfficialResults(pdf);
                // The text was left by the resultsRead slot, so that signal has to arrive first
                // for the problem to be told here. It is copied and then cleared, so it is not
                // told twice.
                if (!unreadable->isEmpty()) {
                    const QString problem = *unreadable;
                    unreadable->clear();
                    // Queued so that the alert opens after this signal has been dealt with. An
                    // alert that waits for an answer would otherwise hold up the synchronisation
                    // inside its own signal.
                    QMetaObject::invokeMethod(
                        this,
                        [problem] {
                            appState().dialogs().alert(
                                {QStringLiteral("The official results could not be read"), problem, {}});
                        },
                        Qt::QueuedConnection);
                }
            });
    connect(sync, &official::ResultsSynchronisation::officialAnalysisDownloaded, this,
            [this](const QByteArray& pdf) { setOfficialAnalysis(pdf); });
    connect(sync, &official::ResultsSynchronisation::finished, this, [this, sync] {
        // The object is still emitting finished, so it must not be deleted on the spot. The
        // deferred deletion still takes place after the parent is removed.
        sync->deleteLater();
        sync->setParent(nullptr);  // no longer among the synchronisations under way
        // Of two synchronisations, the first to finish still finds the other and the button stays;
        // the second finds none and hides it. Without the change of parent, the finished object
        // would be found too, because its deletion is still pending.
        const bool others = !findChildren<official::ResultsSynchronisation*>().isEmpty();
        cancelResultsSyncB->setVisible(others);
    });
    // Shown before the start: if finished were emitted from within start, the slot would still
    // have the last word and hide the button.
    cancelResultsSyncB->show();
    // Comes after the connections, so an early result is not lost.
    sync->start(request);
}

// Cancels whatever is under way, not just the latest. findChildren returns a list of its own, so a
// finished slot that takes an object away from the view during the loop does not disturb it.
void splittakerVC::cancelResultsSync() {
    for (auto* sync : findChildren<official::ResultsSynchronisation*>()) sync->cancel();
}

// Needs a race code, a usable base address and a page address made from the two. The first of
// these that fails ends the method with its own alert; the browser is asked last.
void splittakerVC::openLiveResultsPage() {
    const QString title = QStringLiteral("The live results were not opened");
    if (refuseWithoutRaceCode(title)) return;
    const QString code = siwicodeTF->text();
    const auto base = resultsServiceBase(title, true);
    if (!base) return;
    const auto address = official::liveResultsPageAddress(*base, code);
    if (!address) {
        appState().dialogs().alert({title, QStringLiteral("\"%1\" makes no web address.").arg(code), {}});
        return;
    }
    if (openInBrowser(*address)) {
        gt::log("default browser was successfully opened");
        return;
    }
    // The message spells out the address, so it can still be opened by hand.
    appState().dialogs().alert(
        {title, QStringLiteral("No web browser opened %1").arg(address->toString()), {}});
}

// --- official documents -----------------------------------------------------------------------

QByteArray splittakerVC::documentBytes(OfficialDocument document) const {
    // Returns a copy, so later changes to the session do not reach it. A value other than results
    // is taken as the analysis.
    return toQBytes(document == OfficialDocument::results ? session_.officialresults
                                                          : session_.officialanalysis);
}

// Caption, enabled state and drop target follow from the session's bytes alone, so this must run
// after each change to them.
void splittakerVC::applyDocumentControls(OfficialDocument document) {
    const auto controls = official::documentControls(document, documentBytes(document));
    const bool results = document == OfficialDocument::results;
    QPushButton* add = results ? officialresultsB : officialanalysisB;
    QPushButton* show = results ? officialResultsShowB : officialAnalysisShowB;
    QWidget* drop =
        results ? static_cast<QWidget*>(offresultsDragIV) : static_cast<QWidget*>(offanalysisDragIV);
    // Nothing can be updated before the panel is built. One test is enough for the three widgets,
    // since buildOfficialResultsControls sets them together.
    if (!add) return;
    add->setText(controls.addRemoveTitle);
    show->setEnabled(controls.showEnabled);
    drop->setVisible(controls.dropTargetVisible);
}

void splittakerVC::setOfficialDocument(OfficialDocument document, const QByteArray& pdf) {
    (document == OfficialDocument::results ? session_.officialresults : session_.officialanalysis) =
        toBytes(pdf);
    // The bytes must be in the session by now, because the controls are worked out from there and
    // not from pdf.
    applyDocumentControls(document);
    setSaveStatus(QStringLiteral("Not saved"));
}

// One button both adds and removes. An attached document is dropped and the method ends; only an
// empty slot leads on to the file panel. A cancelled panel or an unreadable file leaves the
// session and the save status unchanged.
void splittakerVC::toggleOfficialDocument(OfficialDocument document) {
    // A reference, so that clear() empties the session's own bytes and not a copy.
    Bytes& bytes =
        document == OfficialDocument::results ? session_.officialresults : session_.officialanalysis;
    if (!bytes.empty()) {
        bytes.clear();
        applyDocumentControls(document);
        setSaveStatus(QStringLiteral("Not saved"));
        return;
    }
    OpenPanelRequest request;
    request.title = document == OfficialDocument::results ? QStringLiteral("Choose the official results PDF")
                                                          : QStringLiteral("Choose the race analysis PDF");
    request.extensions = {QStringLiteral("pdf")};
    request.chooseFiles = true;
    request.chooseDirectories = false;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const auto read = official::readDocumentFile(chosen->first());
    if (!read) {
        // The controls follow the bytes, so an unreadable file never shows as attached.
        gt::log(QStringLiteral("The document could not be read: ") + read.error());
        return;
    }
    setOfficialDocument(document, *read);
}

void splittakerVC::showOfficialDocument(const QByteArray& pdf) {
    showPDFPreview(pdf);
}

// --- section titles ---------------------------------------------------------------------------

void splittakerVC::titleSectionButtons(std::int64_t gates) {
    const auto titles = official::sectionTitleTexts(session_.totalsplits, session_.sectiondefined,
                                                    sectiontitleBs.size(), gates);
    // The index goes straight into sectiontitleBs, so there must be no more titles than the button
    // count passed above. Buttons beyond the last title keep their caption.
    for (std::size_t i = 0; i < titles.size(); ++i) sectiontitleBs[i]->setText(titles[i]);
}

}  // namespace gt
