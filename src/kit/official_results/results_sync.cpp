/*
 * Runs two downloads in sequence and reports them through signals. start() launches the results
 * fetch, its handler reads the PDF, emits what it found and launches the analysis fetch, whose
 * handler finishes. A failed download does not break the chain, while a cancelled one skips the
 * handler and goes straight to finish(). The request is stored in the object because the second
 * address is built from it long after start() has returned.
 */
#include "kit/official_results/results_sync.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "core/log.h"
#include "kit/official_results/official_documents.h"
#include "kit/official_results/results_matching.h"
#include "kit/official_results/results_pdf.h"
#include "kit/official_results/service_addresses.h"

namespace gt::official {

namespace {

DocumentAddressParts partsOf(const ResultsSyncRequest& r) {
    return {r.year, r.raceCode, r.category, r.firstRunPhase.value_or(std::string())};
}

}  // namespace

// A manager made here is a child of this object and is deleted with it; one passed in stays the
// caller's.
ResultsSynchronisation::ResultsSynchronisation(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network_(network ? network : new QNetworkAccessManager(this)) {}

ResultsSynchronisation::~ResultsSynchronisation() = default;

QUrl ResultsSynchronisation::officialResultsAddress(const ResultsSyncRequest& request) {
    return documentAddress(request.serviceBase, ServiceDocument::officialResults, partsOf(request));
}

QUrl ResultsSynchronisation::raceAnalysisAddress(const ResultsSyncRequest& request) {
    return documentAddress(request.serviceBase, ServiceDocument::raceAnalysis, partsOf(request));
}

void ResultsSynchronisation::start(const ResultsSyncRequest& request) {
    request_ = request;
    running_ = true;
    // Without runs there is nothing to fill in, so nothing is fetched.
    if (!request_.firstRunPhase || !request_.serviceBase.isValid() || request_.serviceBase.host().isEmpty()) {
        if (request_.firstRunPhase) log("The results service address is not set: nothing was fetched");
        // Queued, so that finished is not emitted inside start(); until it arrives, isRunning()
        // stays true.
        QMetaObject::invokeMethod(this, &ResultsSynchronisation::finish, Qt::QueuedConnection);
        return;
    }
    const QUrl address = officialResultsAddress(request_);
    log(QStringLiteral("THE URL ") + address.toString(QUrl::FullyEncoded));
    // The results document is fetched once: its bytes are both read and attached.
    fetch(address, &ResultsSynchronisation::resultsFetched);
}

void ResultsSynchronisation::cancel() {
    if (!running_) return;
    // Nothing is finished here: the cancelled reply comes back through the callback in fetch(),
    // which queues finish().
    if (reply_) http::cancel(reply_);
}

void ResultsSynchronisation::fetch(const QUrl& address, void (ResultsSynchronisation::*then)(FetchResult)) {
    reply_ = fetchPdfDocument(
        *network_, address, officialDocumentFileKind, request_.times, this, [this, then](FetchResult result) {
            // Must precede the handler call, because resultsFetched() starts the next fetch and so
            // stores a new reply here; clearing afterwards would lose it and cancel() would have
            // nothing to stop.
            reply_.clear();
            if (!result && result.error().kind == FetchFailure::Kind::cancelled) {
                log(QStringLiteral("The synchronisation was cancelled"));
                // From the event loop, as every other ending.
                QMetaObject::invokeMethod(this, &ResultsSynchronisation::finish, Qt::QueuedConnection);
                return;
            }
            (this->*then)(std::move(result));
        });
}

void ResultsSynchronisation::finish() {
    // Cleared before the signal, so a slot connected to finished already sees isRunning() as
    // false.
    running_ = false;
    emit finished();
}

void ResultsSynchronisation::resultsFetched(FetchResult result) {
    std::vector<resultsData> rows;
    QString problem;
    if (!result) {
        problem = result.error().message;
        log(QStringLiteral("Official results not fetched: ") + problem);
    } else {
        auto read = readOfficialResultsPDF(*result, request_.countries);
        if (read) {
            rows = std::move(*read);
        } else {
            problem = read.error().message;
            log(problem);
        }
    }
    emit resultsRead(rows, downloadResultsOfInterest(rows), problem);
    // Depends on the download, not on the reading: a PDF whose rows could not be read is still
    // handed over, after resultsRead has carried the problem.
    if (result) emit officialResultsDownloaded(*result);

    // Reached after a failed results download too, since the analysis is a separate document.
    fetch(raceAnalysisAddress(request_), &ResultsSynchronisation::analysisFetched);
}

void ResultsSynchronisation::analysisFetched(FetchResult result) {
    if (result)
        emit officialAnalysisDownloaded(*result);
    else
        log(QStringLiteral("Race analysis not fetched: ") + result.error().message);
    finish();
}

}  // namespace gt::official
