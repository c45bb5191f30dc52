/*
 * Converts between download rows and the download-list record, and imports such a file. Import
 * reads the bytes, decodes them and checks the number of starters; a stage that fails returns at
 * once with kind still Failed and both texts filled. A file in the current layout becomes rows for
 * the chosen category and phase. One in the first layout is rewritten on disk and gives no rows,
 * so it has to be imported a second time.
 */
#include "downloader/download_list_files.h"

#include <cstdio>

#include "core/atomic_file.h"
#include "core/file_identity.h"
#include "core/file_names.h"
#include "core/guarded_rewrite.h"
#include "downloader/run_codes.h"
#include "downloader/start_list_csv.h"
#include "formats/rewrite_in_place.h"

namespace gt::downloader {

DownloadListExport exportDownloadList(const std::vector<downloaderStruct>& rows) {
    DownloadListExport out;
    std::string current;
    for (const downloaderStruct& row : rows) {
        // Each row is compared with the one before it, and the empty test lets the first row pass.
        // The categories mk1, mk1, wk1 set mixed at the third row.
        if (!current.empty() && current != row.cat) out.mixed = true;
        current = row.cat;
    }
    // A mixed list leaves with the record and the proposed name still empty, so the caller must
    // look at mixed first.
    if (out.mixed) return out;
    out.record.cat = current;
    // The run code and download name are not stored, since downloadListRows builds them again on
    // import.
    for (const downloaderStruct& row : rows)
        out.record.athletes.push_back({row.name, row.phase, row.bib, row.fix});
    out.proposedName = sanitizeFileName(current + "s");
    return out;
}

std::vector<downloaderStruct> downloadListRows(const gkdData_v2& list, const std::string& categoryTitle,
                                               const std::string& phaseTitle) {
    const DownloadListCodes codes = downloadListCodes(list.cat, categoryTitle, phaseTitle);
    std::vector<downloaderStruct> rows;
    for (const gkdSingleData_v2& entry : list.athletes) {
        downloaderStruct row;
        row.name = entry.name;
        row.cat = codes.categoryCode;
        // The phase comes from the title passed in and not from entry.phase, so a list saved for
        // one phase can be loaded for another.
        row.phase = codes.phaseCode;
        row.bib = entry.bib;
        row.downloadString = codes.runCode(entry.bib);
        row.nametodownload = codes.downloadName(entry.bib, entry.name);
        row.fix = entry.fix;
        rows.push_back(std::move(row));
    }
    return rows;
}

DownloadListImport importDownloadListFile(const std::string& path, const std::string& categoryTitle,
                                          const std::string& phaseTitle) {
    DownloadListImport out;
    auto bytes = readWholeFile(path, downloadListFileKind);
    if (!bytes) {
        out.reason = bytes.error().reason;
        out.error = "it could not\n" + out.reason;
        return out;
    }
    auto read = readDownloadList(*bytes);
    if (!read) {
        out.reason = read.error().message();
        out.error = "it could not\n" + out.reason;
        return out;
    }
    // This stands before the layout conversion, so a refused list is never rewritten on disk.
    if (auto refusal = startersRefusal(read->list.athletes.size())) {
        out.error = out.reason = *refusal;
        return out;
    }
    if (read->wasVersion1) {
        std::puts("Trying v1");
        auto encoded = encodeDocument(read->list);
        if (!encoded) {
            out.error = "Failed to create file\n" + encoded.error().path;
            out.reason = "The list could not be rewritten in the current layout.";
            return out;
        }
        // Only over the bytes just read: a list another program wrote since keeps its own.
        if (auto written = replaceIfUnchanged(path, hashOfBytes(*bytes), *encoded, changedWhileConverted);
            !written) {
            out.reason = "The list could not be rewritten in the current layout: " + written.error();
            out.error = "Failed to create file\n" + written.error();
            return out;
        }
        out.kind = DownloadListImport::Kind::Upgraded;
        return out;
    }
    out.kind = DownloadListImport::Kind::Rows;
    out.rows = downloadListRows(read->list, categoryTitle, phaseTitle);
    return out;
}

}  // namespace gt::downloader
