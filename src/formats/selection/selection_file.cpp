/*
 * Reads and writes selection series, turning two older layouts into the current one on the way. A
 * read tries the current layout first, and only when that fails to decode does the upgrade try
 * layout 2, then layout 1, and write the result over the file. After a successful rewrite the
 * series is decoded again from disk, so the caller gets what the file now holds; after a failed
 * one it gets the converted series from memory.
 */
#include "formats/selection/selection_file.h"

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"

namespace gt {

namespace {

// Fills the three values the older athlete records have no counterpart for.
constexpr double noBonus = -1.0;

srAthleteStruct_v3 toCurrent(const srAthleteStruct_v2& a) {
    return {a.name, a.year, a.club, a.racedata, a.preselected, a.result, {noBonus, noBonus, noBonus}};
}

// Layout 1 has a single preselected flag, which becomes the first of three: true gives {true,
// false, false}.
srAthleteStruct_v3 toCurrent(const srAthleteStruct& a) {
    return {a.name,
            a.year,
            a.club,
            a.racedata,
            {a.preselected, false, false},
            a.result,
            {noBonus, noBonus, noBonus}};
}

// Serves both older layouts: the athlete type of Old picks the toCurrent overload. Categories and
// athletes keep their order.
template <class Old>
selectionracesStruct_v3 toCurrentSeries(const Old& old) {
    selectionracesStruct_v3 series{old.year, old.rules, old.races, {}};
    series.categories.reserve(old.categories.size());
    for (const auto& category : old.categories) {
        srCategoryStruct_v3& c = series.categories.emplace_back();
        c.cat = category.cat;
        c.athletes.reserve(category.athletes.size());
        for (const auto& athlete : category.athletes) c.athletes.push_back(toCurrent(athlete));
    }
    return series;
}

// Takes the result of a read rather than bytes, so a read error and a decoding error both come out
// as one text.
template <class Layout>
Expected<Layout, std::string> decodeFile(const Expected<std::string, FileError>& bytes) {
    if (!bytes) return Unexpected(describeFileError(bytes.error()));
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) return Unexpected(decoded.error().message());
    return std::move(*decoded);
}

}  // namespace

std::optional<selectionracesStruct_v3> upgradeSelectionRaceFile(const std::filesystem::path& file,
                                                                bool* written) {
    if (written) *written = false;
    std::optional<selectionracesStruct_v3> converted;
    // Read once: both layouts are tried on the same bytes, which the rewrite checks the file by.
    const auto bytes = readWholeFile(file, selectionSeriesFileKind);
    log("doing v2");
    if (auto v2 = decodeFile<selectionracesStruct_v2>(bytes)) {
        converted = toCurrentSeries(*v2);
    } else {
        log("doing v1");
        auto v1 = decodeFile<selectionracesStruct>(bytes);
        if (!v1) {
            // Only the layout 1 error is printed; the one from layout 2 was dropped when its
            // attempt failed.
            log(v1.error());
            log("I could not");
            return std::nullopt;
        }
        converted = toCurrentSeries(*v1);
    }
    // A failed read makes both attempts fail and has returned above, so bytes holds a value here.
    // A failed rewrite does not discard the conversion; it only shows in the flag.
    const bool replaced = static_cast<bool>(rewriteInPlace(file, *bytes, *converted));
    if (written) *written = replaced;
    return converted;
}

Expected<SelectionRead, SelectionReadError> readSelectionRaceFile(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file, selectionSeriesFileKind);
    if (!bytes) {  // refused (too large) or unreadable: no older layout can take it
        log(describeFileError(bytes.error()));
        log("Failed to open selection race file");
        return Unexpected(SelectionReadError{describeFileError(bytes.error())});
    }
    auto first = decodeDocument<selectionracesStruct_v3>(*bytes);
    if (first) return SelectionRead{std::move(*first), std::nullopt};
    log(first.error().message());
    log("Trying old versions...");
    bool written = false;
    std::optional<selectionracesStruct_v3> converted = upgradeSelectionRaceFile(file, &written);
    if (converted && !written) {
        // The coach keeps the series although the file could not be brought up to date.
        return SelectionRead{std::move(*converted),
                             std::string("the file could not be rewritten in the current layout")};
    }
    // Reached when the upgrade replaced the file or when it converted nothing. The file is read
    // anew because the bytes from the start of this function predate the rewrite; if nothing was
    // converted, the error of this attempt is the one returned.
    auto second = decodeFile<selectionracesStruct_v3>(readWholeFile(file, selectionSeriesFileKind));
    if (!second) {
        log("Failed to open selection race file");
        log(second.error());
        return Unexpected(SelectionReadError{second.error()});
    }
    return SelectionRead{std::move(*second), std::nullopt};
}

Expected<void, std::string> writeSelectionRaceFile(const ChosenFile& file,
                                                   const selectionracesStruct_v3& series) {
    // Encoding comes first, so a series that cannot be encoded never reaches the chosen file.
    auto bytes = encodeDocument(series);
    if (!bytes) {
        log("Failed to save selection race file");
        log(bytes.error().message());
        return Unexpected(bytes.error().message());
    }
    if (auto ok = writeChosenFile(file, *bytes); !ok) {
        log("Failed to save selection race file");
        log(ok.error());
        return Unexpected(ok.error());
    }
    return {};
}

}  // namespace gt
