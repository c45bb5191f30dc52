/*
 * Carries the texts and choices of the report form into PDF files. A prebuilt interval fills the
 * text fields, which stay editable. makeTrainingReport reads the fields, check boxes and weight
 * choice once, has trainingReportRequest turn them into a list of files, and writes one PDF for
 * each from the loaded session.
 */
#include <QFile>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "boatmotion/sessioncreator/training_report_request.h"
#include "boatmotion/training_report/boat_motion_report.h"

namespace gt::boatmotion {

// `index` is a row of prebuiltIntervalsPUB; setUpCreatorScreen fills that box and
// prebuiltIntervals in one loop, so the same number fits both. Text already typed into the four
// fields is replaced.
void sbmCreatorVC::applyPrebuiltInterval(int index) {
    if (index < 0 || index >= static_cast<int>(prebuiltIntervals.size())) return;
    const prebuiltStruct& row = prebuiltIntervals[static_cast<std::size_t>(index)];
    reportTitleTF->setText(row.title);
    reportSubtitleTF->setText(row.subtitle);
    reportExplanationTextV->setPlainText(row.comments);
    repspersetTF->setText(QString::number(row.repsPerSet));
}

void sbmCreatorVC::setHeartRateOptions(bool on) {
    for (int i : {startHrOption, endHrOption}) {
        // The list is empty until setUpCreatorScreen has built the check boxes.
        if (i >= static_cast<int>(reportToInclude.size())) continue;
        QCheckBox* box = reportToInclude[static_cast<std::size_t>(i)].but;
        // Switching off also unchecks the box, because makeTrainingReport reads isChecked() and
        // takes no notice of whether a box is enabled.
        box->setChecked(on);
        box->setEnabled(on);
    }
}

void sbmCreatorVC::makeTrainingReport() {
    if (!sbmdata || !smbFileURL) {
        appState().dialogs().message(
            QStringLiteral("Load or convert a session first."),
            QStringLiteral("The training report is made from a session file (.bms)."));
        return;
    }
    std::vector<bool> on;
    // The flags carry no names: a flag's position in reportToInclude alone says which measure it
    // stands for.
    for (const reportToIncludeStruct& option : reportToInclude) on.push_back(option.but->isChecked());
    const int w = weightNormalizedPUB->currentIndex();
    // Row 0, and -1 when nothing is chosen, both fall through to normal.
    const auto choice = w == 1   ? WeightNormalization::weightNormalized
                        : w == 2 ? WeightNormalization::both
                                 : WeightNormalization::normal;
    const TrainingReportRequest request = trainingReportRequest(
        reportTitleTF->text(), reportSubtitleTF->text(), reportExplanationTextV->toPlainText(),
        repspersetTF->text(), on, choice, *smbFileURL, sbmdata->info.name);
    std::vector<std::filesystem::path> written;
    for (const TrainingReportFile& file : request.files) {
        const reports::SaveOutcome saved =
            makeBoatMotionReportPDF(*sbmdata, file.location, request.title, request.subtitle,
                                    request.explanation, file.columns, request.repsPerSet);
        // Only files whose outcome is `written` are counted and listed, under the path the outcome
        // gives.
        if (saved.kind == reports::SaveOutcome::written)
            written.emplace_back(QFile::encodeName(saved.path).toStdString());
    }
    tellFilesWritten(written.size() == 1 ? QStringLiteral("Training report")
                                         : QStringLiteral("%1 training reports").arg(written.size()),
                     written);
}

}  // namespace gt::boatmotion
