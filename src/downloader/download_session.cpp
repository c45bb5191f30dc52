/*
 * Runs the periodic download of the listed runs. tick() counts down, and at zero check() probes
 * each row's file, marks large enough ones as downloaded and starts fetches for rows still
 * waiting. Results come back through the two callbacks set in the constructor and are matched to
 * their requests by ids from one shared counter. inFlight_ counts the open fetches per
 * destination, so a later check does not start a row again while one is running. For rows with fix
 * set, a finished video can also lead to a request for gate clips, which listed() filters, fetches
 * and records.
 */
#include "downloader/download_session.h"

#include <cstdio>
#include <system_error>

#include "core/file_names.h"
#include "downloader/run_codes.h"
#include "downloader/session_folders.h"

namespace gt::downloader {
namespace fs = std::filesystem;

std::optional<ProbedFile> DiskProbe::probe(const fs::path& file) {
    std::error_code ec;
    // The error_code overloads report failure without throwing, so a file that is missing, or
    // disappears between the two calls, simply counts as not there.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    return ProbedFile{std::int64_t(size)};
}

DownloadSession::DownloadSession(Transfers& transfers, FileProbe& probe)
    : transfers_(transfers), probe_(probe) {
    // Both callbacks hold this object's address, so the session must stay in place for as long as
    // transfers_ may call them.
    transfers_.onFetched = [this](const FetchOutcome& o) { fetched(o); };
    transfers_.onListed = [this](int id, std::vector<GateClip> clips) { listed(id, std::move(clips)); };
}

bool DownloadSession::setInterval(std::int64_t seconds) {
    if (seconds <= 0) return false;
    // The new interval takes effect when the countdown next restarts; the current one runs on.
    interval_ = seconds;
    return true;
}

void DownloadSession::say(std::string line) {
    std::puts(line.c_str());
    std::fflush(stdout);
    console_.push_back(std::move(line));
}

bool DownloadSession::inFlight(const std::string& destination) const {
    auto it = inFlight_.find(destination);
    return it != inFlight_.end() && it->second > 0;
}

std::string DownloadSession::tick(std::vector<int>* changed, const std::function<void()>& showChecking) {
    // The label shows the count before it is lowered. With an interval of 5 the ticks give "5 s"
    // down to "1 s", and the tick after that checks again.
    if (sec_ <= 0) {
        if (showChecking) showChecking();
        if (rows_ && !rows_->empty()) check(changed);
        sec_ = interval_;
    }
    std::string label = std::to_string(sec_) + " s";
    --sec_;
    return label;
}

void DownloadSession::check(std::vector<int>* changed) {
    const std::size_t count = rows_->size();
    // The count is taken once, so rows added during the loop wait for the next check, and the
    // second test ends the loop if the list has become shorter.
    for (std::size_t i = 0; i < count && i < rows_->size(); ++i) {
        downloaderStruct& row = (*rows_)[i];
        if (row.downloadURL.empty()) continue;  // no folder could be named for it
        if (auto file = probe_.probe(row.downloadURL)) {
            say("DATA " + std::to_string(file->size));
            if (file->size >= minimumVideoBytes) {
                // This must come before the status changes below: the row is still waiting only
                // when its finished video is first seen, so the clips are requested once and not
                // at every check.
                if (row.status == statusWaiting && row.fix && mode_ == Mode::Both) {
                    const int id = nextId_++;
                    // A copy is kept because the list may have been edited by the time the answer
                    // arrives.
                    clipRequests_[id] = row;
                    transfers_.listGateClips(id);
                }
                if (row.status != statusDownloaded) {
                    row.status = statusDownloaded;
                    if (changed) changed->push_back(int(i));
                }
            }
        }
        // A file below the minimum size leaves the row waiting, so it is fetched again once
        // nothing is in flight for its destination.
        if (row.status == statusWaiting && !inFlight(row.downloadURL)) fetchRow(row);
    }
}

void DownloadSession::fetchRow(const downloaderStruct& row) {
    if (!service_) return;
    auto job = [&](const QString& camera) {
        FetchJob j;
        j.destination = row.downloadURL;
        if (service_->isHttp())
            j.url = runVideoUrl(*service_, camera, row.downloadString);
        else
            j.localSource = runVideoPath(*service_, camera, row.downloadString);
        return j;
    };
    FetchJob even = job("even"), odd = job("odd");
    if (even.url.isEmpty() && even.localSource.isEmpty()) return;  // no address for this run code
    // In this mode the odd camera is only a fallback for when the even fetch is not kept.
    // Otherwise both start at once, the destination's count becomes 2, and the row is not retried
    // until both have reported.
    if (mode_ == Mode::EvenThenOdd) {
        say("Printing URLS");
        say(even.url.isEmpty() ? even.localSource.toStdString() : even.url.toString().toStdString());
        say(odd.url.isEmpty() ? odd.localSource.toStdString() : odd.url.toString().toStdString());
        startFetch(row.downloadURL, even, odd);
    } else {
        startFetch(row.downloadURL, even, std::nullopt);
        startFetch(row.downloadURL, odd, std::nullopt);
    }
}

void DownloadSession::startFetch(const std::string& key, FetchJob job, std::optional<FetchJob> orElse) {
    job.id = nextId_++;
    // The request is registered and counted before fetch is called, so an outcome delivered during
    // that call still finds its entry.
    pending_[job.id] = {key, std::move(orElse)};
    ++inFlight_[key];
    transfers_.fetch(job);
}

void DownloadSession::fetched(const FetchOutcome& outcome) {
    auto it = pending_.find(outcome.id);
    if (it == pending_.end()) return;
    Pending p = std::move(it->second);
    pending_.erase(it);
    if (!outcome.console.empty()) say(outcome.console);
    // The fallback starts before the finished fetch is counted off. The count goes from 1 to 2 and
    // back to 1, so the destination stays in flight in between.
    if (!outcome.kept && p.orElse) {
        startFetch(p.key, *p.orElse, std::nullopt);
    }
    if (--inFlight_[p.key] <= 0) inFlight_.erase(p.key);
}

void DownloadSession::listed(int requestId, std::vector<GateClip> clips) {
    auto it = clipRequests_.find(requestId);
    if (it == clipRequests_.end()) return;
    const downloaderStruct row = std::move(it->second);
    clipRequests_.erase(it);
    const std::string unit = gateUnitPattern(row);
    const std::string date = gateDatePattern(year_, month_, day_);
    const fs::path video(row.downloadURL);
    const fs::path folder = video.parent_path();
    std::vector<std::string> names;
    for (const GateClip& clip : clips) {
        if (!clipMatches(clip.lastComponent, unit, date)) continue;
        const std::string name = sanitizeFileName(clip.lastComponent);
        if (folder / name == video) continue;  // never in place of the run's own video
        FetchJob job;
        job.url = clip.url;
        job.localSource = clip.localSource;
        job.destination = folder / name;
        startFetch(job.destination.string(), job, std::nullopt);
        // Names are collected when the fetches start, so the category file lists clips whose
        // transfer may still be running.
        names.push_back(name);
    }
    // Without a folder for the row there is no category file to name; the clip fetches above go
    // on, but nothing is recorded.
    auto rf = rowFolder(row, {});
    if (!rf) return;
    std::string console;
    const fs::path categoryFile = folder / categoryFileName(*rf);
    if (!recordGateClips(categoryFile, row, names, &console))
        say(console);
    else if (onAnalysisFileWritten)
        onAnalysisFileWritten(categoryFile);
}

}  // namespace gt::downloader
