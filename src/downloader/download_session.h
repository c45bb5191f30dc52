#pragma once
// The timed checks of a download session. Every tick counts down one second; at zero a check
// walks the rows: a row whose video is present becomes "Downloaded" (a fix row first asks for
// its gate clips), a row still "Waiting" and not already being fetched is fetched. Transfers
// and file probes sit behind interfaces, so tests step the session with tick() and no clock.
#include <QString>
#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "downloader/download_rows.h"
#include "downloader/media_service.h"

namespace gt::downloader {

// One file to fetch: from an http(s) URL or a local file, into `destination`, never replacing
// a file there and keeping only a real video.
struct FetchJob {
    int id = 0;
    QUrl url;             // http(s); empty for a local copy
    QString localSource;  // a file of a mounted media folder
    std::filesystem::path destination;
};

struct FetchOutcome {
    int id = 0;
    bool kept = false;
    std::string console;  // why nothing was kept, or empty
};

struct GateClip {
    QUrl url;             // http(s) entry of the index
    QString localSource;  // or a file of the folder
    std::string lastComponent;
};

// Outcomes come back on the session's thread, in any order.
class Transfers {
public:
    virtual ~Transfers() = default;
    virtual void fetch(const FetchJob& job) = 0;
    virtual void listGateClips(int requestId) = 0;
    std::function<void(const FetchOutcome&)> onFetched;
    std::function<void(int requestId, std::vector<GateClip>)> onListed;
};

struct ProbedFile {
    std::int64_t size = 0;
};
class FileProbe {
public:
    virtual ~FileProbe() = default;
    virtual std::optional<ProbedFile> probe(const std::filesystem::path& file) = 0;
};
class DiskProbe final : public FileProbe {
public:
    std::optional<ProbedFile> probe(const std::filesystem::path& file) override;
};

class DownloadSession {
public:
    enum class Mode {
        Both,
        EvenThenOdd
    };  // tick A: both camera folders at once; tick B: odd only after even

    DownloadSession(Transfers& transfers, FileProbe& probe);

    void setRows(std::vector<downloaderStruct>* rows) { rows_ = rows; }
    void setService(std::optional<MediaService> service) { service_ = std::move(service); }
    void setMode(Mode mode) { mode_ = mode; }
    void setDate(int year, int month, int day) { year_ = year, month_ = month, day_ = day; }
    // Only a positive interval is taken; false leaves the previous one.
    bool setInterval(std::int64_t seconds);
    std::int64_t interval() const { return interval_; }
    std::int64_t secondsLeft() const { return sec_; }

    // One second of the session: the label's text ("Checking" is passed to `showChecking`
    // before a check) and whether rows changed (`changedRows`).
    std::string tick(std::vector<int>* changedRows = nullptr, const std::function<void()>& showChecking = {});

    // Console lines written so far (also printed).
    const std::vector<std::string>& console() const { return console_; }
    bool inFlight(const std::string& destination) const;
    std::function<void(int row)> onRowChanged;
    // A category analysis file was rewritten with the gate clips of a run.
    std::function<void(const std::filesystem::path& analysisFile)> onAnalysisFileWritten;

private:
    void check(std::vector<int>* changed);
    void fetchRow(const downloaderStruct& row);
    void startFetch(const std::string& key, FetchJob job, std::optional<FetchJob> thenIfNothing);
    void fetched(const FetchOutcome& outcome);
    void listed(int requestId, std::vector<GateClip> clips);
    void say(std::string line);

    Transfers& transfers_;
    FileProbe& probe_;
    std::vector<downloaderStruct>* rows_ = nullptr;
    std::optional<MediaService> service_;
    Mode mode_ = Mode::Both;
    int year_ = 2001, month_ = 1, day_ = 1;
    std::int64_t interval_ = 60;
    std::int64_t sec_ = 0;
    int nextId_ = 1;
    struct Pending {
        std::string key;                 // the row's destination
        std::optional<FetchJob> orElse;  // tick B's odd fetch after a failed even one
    };
    std::map<int, Pending> pending_;
    std::map<std::string, int> inFlight_;
    std::map<int, downloaderStruct> clipRequests_;
    std::vector<std::string> console_;
};

}  // namespace gt::downloader
