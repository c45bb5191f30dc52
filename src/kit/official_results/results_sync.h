#pragma once
// Synchronising a race phase with the results service: fetch the official results document,
// read its rows, then fetch the race-analysis document. The split-taker screen makes one of
// these per press of its synchronise button and applies what it hands back, in this order:
// resultsRead (match the rows to the runs, then show the results of interest), then
// officialResultsDownloaded, then officialAnalysisDownloaded, then finished. A document whose
// download fails is reported on the console and simply not handed back, so the screen keeps
// the one it had. A synchronisation cancelled while it runs hands back nothing more and only
// sends finished.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "kit/official_results/document_fetch.h"
#include "kit/official_results/results_data.h"

class QNetworkAccessManager;

namespace gt::official {

struct ResultsSyncRequest {
    QUrl serviceBase;  // from serviceBaseFromSetting
    int year = 0;      // calendar year of the session date
    QString raceCode;
    QString category;
    std::optional<std::string> firstRunPhase;  // none: the session has no runs, nothing is fetched
    QStringList countries;                     // the screen's three-letter country codes
    http::TransferTimes times = http::transferTimes().document;
};

class ResultsSynchronisation : public QObject {
    Q_OBJECT
public:
    // `network` may be null: the synchronisation then makes its own manager.
    explicit ResultsSynchronisation(QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~ResultsSynchronisation() override;

    // Returns at once; the signals follow from the event loop. Call once.
    void start(const ResultsSyncRequest& request);
    // Stops the document under way; finished follows from the event loop. Nothing when done.
    void cancel();
    bool isRunning() const { return running_; }

    // The addresses a request asks for (also printed when asked).
    static QUrl officialResultsAddress(const ResultsSyncRequest& request);
    static QUrl raceAnalysisAddress(const ResultsSyncRequest& request);

signals:
    // Always sent once the results document was tried; no rows when it could not be fetched or
    // read, `problem` then saying why (empty when the rows were read).
    void resultsRead(const std::vector<gt::official::resultsData>& rows,
                     const std::vector<double>& resultsOfInterest, const QString& problem);
    void officialResultsDownloaded(const QByteArray& pdf);
    void officialAnalysisDownloaded(const QByteArray& pdf);
    void finished();

private:
    void resultsFetched(FetchResult result);
    void analysisFetched(FetchResult result);

    void fetch(const QUrl& address, void (ResultsSynchronisation::*then)(FetchResult));
    void finish();

    QNetworkAccessManager* network_ = nullptr;
    ResultsSyncRequest request_;
    QPointer<QNetworkReply> reply_;
    bool running_ = false;
};

}  // namespace gt::official
