#pragma once
// What the session creator's report button asks of the training report: the title and
// subtitle (defaults for empty fields), the columns of the options switched on (their
// per-kilogram labels for "Weight normalized"), the repetitions per set as typed, and the
// report files in the session file's folder: one, or for "Both" first the plain one, then
// "_WN.pdf" with the per-kilogram labels.
//
// Built with the screens: the file names come from the training report's own rule
// (trainingReportFileName), whose library draws with widgets.
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace gt::boatmotion {

enum class WeightNormalization { normal = 0, weightNormalized = 1, both = 2 };

struct TrainingReportFile {
    std::filesystem::path location;
    std::vector<std::string> columns;
};

struct TrainingReportRequest {
    QString title;
    QString subtitle;
    QString explanation;
    int repsPerSet = 0;
    std::vector<TrainingReportFile> files;  // in the order they are made
};

// The whole text as a whole decimal number with an optional sign; anything else, or a number
// beyond an int, gives 0.
int repsPerSetOf(const QString& text);

// `optionsOn[i]` tells whether report option i is switched on (its checkbox's state only).
std::vector<std::string> reportColumns(const std::vector<bool>& optionsOn, bool perKilogram);

TrainingReportRequest trainingReportRequest(const QString& title, const QString& subtitle,
                                            const QString& explanation, const QString& repsText,
                                            const std::vector<bool>& optionsOn, WeightNormalization choice,
                                            const std::filesystem::path& sessionFile,
                                            const std::string& sessionName);

}  // namespace gt::boatmotion
