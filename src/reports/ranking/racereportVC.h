#pragma once
// The race ranking screen: the coach drops race files or folders of them on the races area,
// picks a category and the number of sections that count, and reads the ranking (position,
// name, score, races). Choosing either pop-up ranks again. Built in code, every control named
// after its outlet; the screen writes nothing.
#include <QAbstractTableModel>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "app/view_controller.h"
#include "reports/ranking/race_ranking.h"

class QComboBox;
class QLabel;
class QTableView;

namespace gt {

class AnalysisDropTarget;
class SegmentedControl;
class racereportVC;

// The ranking table: one row per line of `tabledata`.
class RaceRankingModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RaceRankingModel(const racereportVC* screen);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The column identifiers, in order: "idPos", "idName", "idTotal", "idRaces".
    static QStringList columnIdentifiers();
    void reload();

private:
    const racereportVC* screen_;
};

// The races table lists `importeddata`: each imported file once.
class ImportedRacesModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ImportedRacesModel(const racereportVC* screen);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void reload();

private:
    const racereportVC* screen_;
};

class racereportVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit racereportVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // Ranks again from the pop-ups' choice.
    void refreshFromSender();
    // Imports the files of one drop (in their order), ranks again and names the files that
    // could not be read in one alert.
    void importRaceFiles(const std::vector<std::filesystem::path>& files);
    // Rebuilds the ranking for the chosen category and number of sections.
    void computeRaceRanking();
    // A click on a header: "Total" sorts by score; every click reloads the table.
    void sortRankingByColumn(int column);

    const RaceRankingState& state() const { return state_; }
    // The chosen number of counted sections, 3 to 7.
    int countedSections() const;
    QString selectedCategory() const;

    QComboBox* categoryPUB = nullptr;
    QComboBox* countedSectionsPUB = nullptr;
    SegmentedControl* countedRacesSC = nullptr;
    QTableView* analysisTV = nullptr;
    QTableView* racesTV = nullptr;
    AnalysisDropTarget* importRacesIV = nullptr;
    QLabel* racesHintL = nullptr;  // over the empty races list: what it takes

private:
    void setUpRaceRankingScreen();
    void buildRankingColumns();

    RaceRankingState state_;
    RaceRankingModel* rankingModel_ = nullptr;
    ImportedRacesModel* racesModel_ = nullptr;
};

}  // namespace gt
