// Official results: the results CSV dropped on the runs table, the synchronisation with the
// results service, the live-results page and the results of interest.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <memory>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "core/log.h"
#include "kit/official_results/results_csv.h"
#include "kit/official_results/results_matching.h"
#include "kit/official_results/results_sync.h"
#include "kit/official_results/service_addresses.h"
#include "splittaker/current_run.h"
#include "splittaker/split_drop_targets.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

using official::OfficialDocument;

namespace {

// Builds the official-results controls and feeds results into the session from two sources, a CSV
// file and the results service. Both end in showResultsOfInterest, which redraws the runs table
// and fills the result fields. A synchronisation runs as a child object of the window and reports
// through signals; being a child is what marks it as under way, and both cancelling and the Cancel
// button's visibility rely on that. Fetching and opening the live page first need a race code and
// then a service address, and each refusal is told in an alert.
QString listText(const std::vector<double>& values) {
    QStringList parts;
    for (double v : values) parts << QString::number(v);
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// An opener set in the application state takes precedence over the desktop's own. The result tells
// whether the page opened, and the caller alerts on false.
bool openInBrowser(const QUrl& url) {
    if (appState().openURL) return appState().openURL(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace

QWidget* SplitResults::buildOfficialResultsControls(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("officialResultsV"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    vc_.synchrowithZoroB = new QPushButton(QStringLiteral("Synchronise results"), box);
    vc_.synchrowithZoroB->setObjectName(QStringLiteral("synchrowithZoroB"));
    vc_.synchrowithZoroB->setCheckable(true);
    vc_.synchrowithZoroB->setToolTip(QStringLiteral("Fetch the official results of the race code"));
    vc_.zoroGoB = new QPushButton(QStringLiteral("Live results"), box);
    vc_.zoroGoB->setObjectName(QStringLiteral("zoroGoB"));
    vc_.cancelResultsSyncB = new QPushButton(QStringLiteral("Cancel"), box);
    vc_.cancelResultsSyncB->setObjectName(QStringLiteral("cancelResultsSyncB"));
    vc_.cancelResultsSyncB->setToolTip(QStringLiteral("Stop fetching the official results"));
    // Shown only while a synchronisation is under way: startResultsSync shows it and the finished
    // handler hides it again.
    vc_.cancelResultsSyncB->hide();
    grid->addWidget(vc_.synchrowithZoroB, 0, 0);
    grid->addWidget(vc_.zoroGoB, 0, 1);
    grid->addWidget(vc_.cancelResultsSyncB, 0, 2);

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
    // Grid row 0 holds the synchronisation buttons. Each document takes two rows, its buttons and
    // then a drop target across both columns: results use rows 1 and 2, analysis rows 3 and 4.
    int line = 1;
    for (const auto& r : rows) {
        auto* add = new QPushButton(box);
        add->setObjectName(QLatin1String(r.add));
        auto* show = new QPushButton(QStringLiteral("Show"), box);
        show->setObjectName(QLatin1String(r.show));
        auto* drop = new SplittakerPDFDragImageView(&vc_, static_cast<int>(r.document), box);
        drop->setTakesText(QStringLiteral("a PDF document"));
        drop->setObjectName(QLatin1String(r.drop));
        drop->setText(QLatin1String(r.hint));
        drop->setMinimumHeight(36);
        drop->setStyleSheet(QStringLiteral("border: 1px dashed palette(mid); font-size: 11px;"));
        grid->addWidget(add, line, 0);
        grid->addWidget(show, line, 1);
        grid->addWidget(drop, line + 1, 0, 1, 2);
        line += 2;
        // Copied out of the row because the click handlers run long after this local table is
        // gone; capturing r by reference would dangle.
        const OfficialDocument document = r.document;
        QObject::connect(add, &QPushButton::clicked, &vc_,
                         [this, document] { toggleOfficialDocument(document); });
        QObject::connect(show, &QPushButton::clicked, &vc_,
                         [this, document] { showOfficialDocument(documentBytes(document)); });
        if (document == OfficialDocument::results) {
            vc_.officialresultsB = add;
            vc_.officialResultsShowB = show;
            vc_.offresultsDragIV = drop;
        } else {
            vc_.officialanalysisB = add;
            vc_.officialAnalysisShowB = show;
            vc_.offanalysisDragIV = drop;
        }
    }
    QObject::connect(vc_.synchrowithZoroB, &QPushButton::clicked, &vc_,
                     [this] { startResultsSync(vc_.synchrowithZoroB); });
    QObject::connect(vc_.zoroGoB, &QPushButton::clicked, &vc_, [this] { openLiveResultsPage(); });
    QObject::connect(vc_.cancelResultsSyncB, &QPushButton::clicked, &vc_, [this] { cancelResultsSync(); });
    // The add buttons were made without a caption, and this gives them one. It must follow the
    // loop, which sets the pointers it works on.
    applyDocumentControls(OfficialDocument::results);
    applyDocumentControls(OfficialDocument::analysis);
    return box;
}

// Replaces the imported rows as a whole, then recomputes the perfect time from the session and
// marks it as not saved. A read error returns before any of this.
void SplitResults::importResultsCSV(const QString& path) {
    auto imported = official::importResultsCSV(path, vc_.session().athletesdata);
    if (!imported.readError.isEmpty()) {
        // Nothing was read: the results imported before and the runs stay as they are.
        appState().dialogs().alert(
            {QStringLiteral("Sorry!"),
             QStringLiteral("The results file could not be read: %1").arg(imported.readError),
             {}});
        return;
    }
    vc_.session().resultsCSV = std::move(imported.rows);
    vc_.numberOfAthletesL->setText(QString::number(imported.athletes));
    vc_.numberOfNationsL->setText(QString::number(imported.nations));
    computePerfectTime(vc_.session());
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
    // Queued, so the runs table is rebuilt once control is back in the event loop and not inside
    // the handler that delivered the path. The totals are moved into the call, so
    // imported.resultsOfInterest must not be used after this.
    QMetaObject::invokeMethod(
        &vc_, [this, totals = std::move(imported.resultsOfInterest)] { showResultsOfInterest(totals); },
        Qt::QueuedConnection);
}

void SplitResults::showResultsOfInterest(const std::vector<double>& totals) {
    gt::log(listText(totals));
    reloadRunsTable();
    for (std::size_t i = 0; i < vc_.raceResultsTFs.size(); ++i) {
        // Field i belongs to total i, and a missing or hidden field doesn't shift the rest: with
        // field 1 hidden, field 2 still shows totals[2]. Fields beyond the last total keep the
        // text they had.
        if (!vc_.raceResultsTFs[i] || vc_.raceResultsTFs[i]->isHidden() || i >= totals.size()) continue;
        vc_.raceResultsTFs[i]->setText(QString::fromStdString(twoDecimals(totals[i])));
    }
}

// An empty result means the coach has already been told, so callers just return without a second
// alert.
std::optional<QUrl> SplitResults::resultsServiceBase(const QString& title, bool live) {
    const InstallationSettings settings = loadInstallationSettings();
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
    return std::nullopt;
}

bool SplitResults::refuseWithoutRaceCode(const QString& title) {
    // A code made of blanks only counts as none.
    if (!vc_.siwicodeTF->text().trimmed().isEmpty()) return false;
    appState().dialogs().alert({title, QStringLiteral("Type the race code of the live results first."), {}});
    return true;
}

void SplitResults::startResultsSync(QPushButton* sender) {
    // A click on a checkable button has already flipped its state, so a second click would switch
    // it off; setting it here keeps it on. A null sender is accepted.
    if (sender) {
        sender->setCheckable(true);
        sender->setChecked(true);
    }
    const QString title = QStringLiteral("No results were fetched");
    if (refuseWithoutRaceCode(title)) return;
    // The downloaded rows are matched against the stored runs, so without runs there would be
    // nothing to fill in.
    if (vc_.session().athletesdata.empty()) {
        appState().dialogs().alert(
            {title, QStringLiteral("Load the runs first: the results fill in their times."), {}});
        return;
    }
    const auto base = resultsServiceBase(title, false);
    if (!base) return;
    // The fields are read once, here. Changing the date, code or category while the fetch is under
    // way doesn't alter the request.
    official::ResultsSyncRequest request;
    request.serviceBase = *base;
    request.year = vc_.dateDP->date().year();
    request.raceCode = vc_.siwicodeTF->text();
    request.category = vc_.categoryCB->currentText();
    if (!vc_.session().athletesdata.empty()) request.firstRunPhase = vc_.session().athletesdata.front().phase;
    request.countries = vc_.setup().countries();

    // The window is the parent on purpose: cancelResultsSync and the finished handler find running
    // synchronisations among its children.
    auto* sync = new official::ResultsSynchronisation(nullptr, &vc_);
    // A document that came but could not be read is told once everything else was applied.
    auto unreadable = std::make_shared<QString>();
    // The handlers share the problem text through a shared pointer, since both run after this
    // function has returned.
    QObject::connect(sync, &official::ResultsSynchronisation::resultsRead, &vc_,
                     [this, unreadable](const std::vector<official::resultsData>& rows,
                                        const std::vector<double>& totals, const QString& problem) {
                         // Only a match makes the session unsaved; rows that fit no run change
                         // nothing to store. The totals are shown either way.
                         if (official::matchDownloadedResults(vc_.session().athletesdata, rows) > 0)
                             vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
                         showResultsOfInterest(totals);
                         *unreadable = problem;
                     });
    QObject::connect(
        sync, &official::ResultsSynchronisation::officialResultsDownloaded, &vc_,
        [this, unreadable](const QByteArray& pdf) {
            setOfficialDocument(OfficialDocument::results, pdf);
            if (!unreadable->isEmpty()) {
                const QString problem = *unreadable;
                // Emptied after being copied, so the same problem can't be told a second time.
                unreadable->clear();
                // The alert waits for the event loop, so a dialog doesn't hold up the
                // synchronisation in the middle of its signal.
                QMetaObject::invokeMethod(
                    &vc_,
                    [problem] {
                        appState().dialogs().alert(
                            {QStringLiteral("The official results could not be read"), problem, {}});
                    },
                    Qt::QueuedConnection);
            }
        });
    QObject::connect(sync, &official::ResultsSynchronisation::officialAnalysisDownloaded, &vc_,
                     [this](const QByteArray& pdf) { setOfficialDocument(OfficialDocument::analysis, pdf); });
    QObject::connect(sync, &official::ResultsSynchronisation::finished, &vc_, [this, sync] {
        // The object is still emitting this signal, so it can't be deleted on the spot;
        // deleteLater waits for the event loop.
        sync->deleteLater();
        sync->setParent(nullptr);  // no longer among the synchronisations under way
        // Other synchronisations may still run: if two were started and one ends, one child is
        // left and Cancel stays visible. Without the detaching above, the ending one would count
        // itself and the button would never hide.
        const bool others = !vc_.findChildren<official::ResultsSynchronisation*>().isEmpty();
        vc_.cancelResultsSyncB->setVisible(others);
    });
    // Shown before the start: should finished arrive while start is still running, its hiding of
    // the button comes last and holds.
    vc_.cancelResultsSyncB->show();
    sync->start(request);
}

void SplitResults::cancelResultsSync() {
    // findChildren returns a list of its own, so a synchronisation that finishes and leaves the
    // window during the loop doesn't disturb it.
    for (auto* sync : vc_.findChildren<official::ResultsSynchronisation*>()) sync->cancel();
}

void SplitResults::openLiveResultsPage() {
    const QString title = QStringLiteral("The live results were not opened");
    if (refuseWithoutRaceCode(title)) return;
    const QString code = vc_.siwicodeTF->text();
    const auto base = resultsServiceBase(title, true);
    if (!base) return;
    // The code is typed freely, so it may not form a valid address; the alert then quotes it.
    const auto address = official::liveResultsPageAddress(*base, code);
    if (!address) {
        appState().dialogs().alert({title, QStringLiteral("\"%1\" makes no web address.").arg(code), {}});
        return;
    }
    if (openInBrowser(*address)) {
        gt::log("default browser was successfully opened");
        return;
    }
    appState().dialogs().alert(
        {title, QStringLiteral("No web browser opened %1").arg(address->toString()), {}});
}

}  // namespace gt::splittaker
