#pragma once
// The split taker's results: the runs table of the stored runs, and the official results they
// are matched with (a dropped results CSV, the results service, the live-results page, the
// results of interest and the official results and race-analysis PDFs).
#include <QByteArray>
#include <QUrl>
#include <cstddef>
#include <optional>
#include <vector>

#include "kit/official_results/official_documents.h"

class QPushButton;
class QWidget;

namespace gt {
class splittakerVC;
}

namespace gt::splittaker {

class SplitResults {
public:
    explicit SplitResults(splittakerVC& screen) : vc_(screen) {}

    // The runs table: one row a stored run.
    void reloadRunsTable();

    // The synchronisation buttons and the two documents' controls, built and wired.
    QWidget* buildOfficialResultsControls(QWidget* parent);
    void importResultsCSV(const QString& path);
    // Started by `sender`, which stays on.
    void startResultsSync(QPushButton* sender);
    // Stops every synchronisation under way: the runs and documents keep what they had.
    void cancelResultsSync();
    void openLiveResultsPage();
    void showResultsOfInterest(const std::vector<double>& totals);

    // The official documents: add through an open panel or remove, take bytes, show one.
    void toggleOfficialDocument(official::OfficialDocument document);
    void setOfficialDocument(official::OfficialDocument document, const QByteArray& pdf);
    void applyDocumentControls(official::OfficialDocument document);
    void showOfficialDocument(const QByteArray& pdf);

private:
    void chooseRun(std::size_t row);
    // The results service's address of the installation (`live`: the live-results page's);
    // without one the coach is told, under `title`, why and where to set it.
    std::optional<QUrl> resultsServiceBase(const QString& title, bool live);
    // True, after telling the coach under `title`, when no race code is typed.
    bool refuseWithoutRaceCode(const QString& title);
    QByteArray documentBytes(official::OfficialDocument document) const;

    splittakerVC& vc_;
};

}  // namespace gt::splittaker
