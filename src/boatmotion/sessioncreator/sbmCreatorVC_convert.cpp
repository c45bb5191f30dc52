/*
 * Takes the creator's results out to files: the marked recording becomes a session held in
 * sbmdata, power-meter rows are merged into that session, and a cut recording goes to a file the
 * user picks. Each path builds its result in memory and encodes it before anything is written, so
 * an encoding failure leaves the disk alone. The session in memory changes before its file is
 * written and stays changed if the write fails or is declined. convertedMarks_ holds the marks of
 * the last session file written from them and decides whether there is unsaved work.
 */
#include <QFile>
#include <QFileInfo>

#include "app/app_state.h"
#include "boatmotion/sessioncreator/recording_cut.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "boatmotion/sessioncreator/segment_conversion.h"
#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "records/coding/coding.h"
#include "reports/report_saving.h"

namespace gt::boatmotion {

namespace {

// Goes through Qt's file-name encoding, as fspath does in the other direction; the two form the
// border between Qt strings and filesystem paths.
QString qpath(const std::filesystem::path& p) {
    return QFile::decodeName(QByteArray::fromStdString(p.string()));
}
std::filesystem::path fspath(const QString& p) {
    return std::filesystem::path(QFile::encodeName(p).toStdString());
}

const QString failedToCreate = QStringLiteral("Failed to create file");

void sayWriteFailed(const std::string& why) {
    log("Failed to create file " + why);
    appState().dialogs().message(failedToCreate, QString::fromStdString(why));
}

}  // namespace

// Converts in memory, encodes, then saves with the recording's folder as the starting point.
// Returns nothing, so a caller learns the outcome from hasUnsavedChanges.
void sbmCreatorVC::convertBA() {
    if (segments.size() < 2) {
        appState().dialogs().message(
            QStringLiteral("Careful!"),
            QStringLiteral("If you want to have segments, mark at least two of them."));
        return;
    }
    if (!bmdata || !fileURL) return;
    MarkedConversion converted = convertMarkedRecording(*bmdata, segments.timestamps(), loadedFirstTimestamp);
    const SessionFileName name = sessionFileFor(*fileURL);
    if (name.redo) log("new file name for extra bms " + name.path.string());
    sbmdata = std::move(converted.session);
    smbFileURL = name.path;
    // The power meter's state describes the session just replaced, so it is dropped with it;
    // loadSessionFile does the same.
    powerMeter.forgetSession();
    // Until a file is written the area names none: the session lives in memory only.
    sbmChartV->setText(QStringLiteral("Session converted from ") + qpath(fileURL->filename()) +
                       QStringLiteral(", not saved"));

    const auto bytes = encodeDocument(*sbmdata);
    if (!bytes) {
        sayWriteFailed(bytes.error().message());
        return;
    }
    const QString folder = qpath(name.path.parent_path());
    reports::SaveBytesOptions options;
    options.failureMessage = failedToCreate;
    const reports::SaveOutcome saved =
        reports::saveReport(*bytes, folder, qpath(name.path.filename()), folder, options);
    if (saved.kind == reports::SaveOutcome::written) {
        log("Autosaved!");
        sbmChartV->setText(QStringLiteral("Session: ") + QFileInfo(saved.path).fileName());
        // Set in the written branch alone, so a failed or cancelled save does not make the marks
        // count as saved.
        convertedMarks_ = segments.timestamps();
    } else if (saved.kind == reports::SaveOutcome::failed)
        log("Failed to create file " + saved.reason.toStdString());
}

// Compares the whole list of timestamps. After marks 10 and 20 are written this is false, adding
// 30 makes it true, and removing 30 makes it false again. With no marks there is nothing to save,
// even if a session was written before.
bool sbmCreatorVC::hasUnsavedChanges() const {
    return bmdata && segments.size() > 0 && segments.timestamps() != convertedMarks_;
}

bool sbmCreatorVC::saveChanges() {
    convertBA();
    // Asks the marks again instead of assuming success. With a single mark convertBA only shows
    // its message, so the result is false and the caller knows the work is still unsaved.
    return !hasUnsavedChanges();
}

QString sbmCreatorVC::unsavedChangesSubject() const {
    if (!fileURL) return QStringLiteral("the marks");
    return QStringLiteral("the marks of \u201C%1\u201D").arg(qpath(fileURL->filename()));
}

void sbmCreatorVC::writeSessionFile(const smartAlldata_v4& session, const std::filesystem::path& target,
                                    bool ask) {
    // What the question shows is what may be replaced.
    const ChosenFile chosen = chosenFile(target);
    if (ask && chosen.shown) {
        const QString name = qpath(target.filename());
        const int answer = appState().dialogs().alert(
            {QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(name),
             QString(),
             {QStringLiteral("Replace"), QStringLiteral("Cancel")}});
        // 0 is the first button, Replace. Any other answer leaves the file as it is, and the
        // session stays in memory.
        if (answer != 0) return;
    }
    const auto bytes = encodeDocument(session);
    if (!bytes) {
        sayWriteFailed(bytes.error().message());
        return;
    }
    if (const auto written = writeChosenFile(chosen, *bytes); !written) {
        sayWriteFailed(target.string() + ": " + written.error());
        return;
    }
    log("Autosaved!");
}

// Checks what the merge needs before it reads the file: a session to merge into, the recording
// that gives the rows their place in time, and strokes to carry the values. Each missing part ends
// the merge with its own message and leaves the session unchanged.
void sbmCreatorVC::mergePowerMeterCSV(const std::filesystem::path& url) {
    Dialogs& dialogs = appState().dialogs();
    const QString file = qpath(url.filename());
    if (!sbmdata) {
        dialogs.message(QStringLiteral("Load or convert a session first."),
                        QStringLiteral("The power-meter data of %1 goes into the session.").arg(file));
        return;
    }
    if (!bmdata || !loadedFirstTimestamp) {
        dialogs.message(QStringLiteral("Load the session's recording first."),
                        QStringLiteral("The power-meter rows are placed on the recording's first sample."));
        return;
    }
    if (!hasStrokes(*sbmdata)) {
        dialogs.message(
            QStringLiteral("The session has no strokes."),
            QStringLiteral("The power-meter values of %1 belong on the session's strokes.").arg(file));
        return;
    }
    // 256 << 20 is 268,435,456 bytes, or 256 MiB.
    constexpr std::uint64_t maxCsvBytes = 256ull << 20;
    const auto text = readWholeFile(url, FileKind{"sensor CSV", maxCsvBytes});
    if (!text) {
        const std::string why = describeFileError(text.error());
        log(why);
        dialogs.message(QStringLiteral("The power-meter file could not be read."),
                        file + QStringLiteral(": ") + QString::fromStdString(why));
        return;
    }
    const auto rows = parsePowerMeterCsv(*text);
    std::error_code ec;
    // Resolves links and dot segments, so one file reached by two spellings gives merge the same
    // source string. If that fails, the path is used as given.
    const std::filesystem::path source = std::filesystem::weakly_canonical(url, ec);
    const MergeOutcome outcome =
        powerMeter.merge(*sbmdata, rows, *loadedFirstTimestamp, (ec ? url : source).string());
    if (!sbmdata->heart.empty()) setHeartRateOptions(true);
    log(std::to_string(outcome.total));

    // The merge is already in sbmdata when this is asked: No skips the file but does not undo the
    // merge.
    const int answer =
        dialogs.alert({QStringLiteral("Hello there!"),
                       QStringLiteral("Would you like to save the powermeter data into sbm file?"),
                       {QStringLiteral("Yes"), QStringLiteral("No")}});
    if (answer == 0) {
        // The name is derived from the CSV's path, not from the recording or the session file
        // loaded earlier.
        const SessionFileName target = sessionFileFor(url);
        if (target.redo) log("new file name for extra bms " + target.path.string());
        writeSessionFile(*sbmdata, target.path, true);
    } else if (answer == 1) {
        log("alertSecondButtonReturn");
    } else {
        log("default");
    }
}

void sbmCreatorVC::saveEditedRecording() {
    Dialogs& dialogs = appState().dialogs();
    if (!bmdata || !fileURL) {
        dialogs.message(QStringLiteral("Load a recording first."),
                        QStringLiteral("The edited recording is the loaded one cut to two marks."));
        return;
    }
    const auto edited = editedRecording(*bmdata, segments.timestamps());
    if (!edited) {
        dialogs.message(
            QStringLiteral("Mark exactly two points to save the edited recording."),
            QStringLiteral("It holds the samples between two marks; with %1 marks it would hold none.")
                .arg(segments.size()));
        return;
    }
    SavePanelRequest request;
    request.title = QStringLiteral("Save the edited recording");
    request.directory = qpath(fileURL->parent_path());
    request.extensions = {QStringLiteral("gkb")};
    const auto chosen = dialogs.savePanel(request);
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    // suffix() is the part after the last dot, so "row.v2" becomes "row.v2.gkb" while "row.gkb"
    // stays as it is.
    if (QFileInfo(path).suffix() != QLatin1String("gkb")) path += QStringLiteral(".gkb");
    const auto bytes = encodeDocument(*edited);
    std::string why;
    // Encoding and writing failures both fill why and fall through to the shared report below;
    // success returns before it.
    if (!bytes) {
        why = bytes.error().message();
    } else if (const auto written = writeChosenFile(chosenFile(fspath(path)), *bytes); !written) {
        why = path.toStdString() + ": " + written.error();
    } else {
        return;
    }
    log("Failed to create file");
    log("The file: " + path.toStdString());
    log(why);
    dialogs.message(failedToCreate, QString::fromStdString(why));
}

}  // namespace gt::boatmotion
