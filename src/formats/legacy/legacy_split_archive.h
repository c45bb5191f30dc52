#pragma once
// A checked view of the legacy split archives ("gkw", "gke", "gkp", and the boat-motion "gkb"):
// keyed archives whose root is a list read by position. Every accessor checks presence, kind
// and length and names the place of a fault ("position 25: expected a list of reals",
// "position 3: 2 entries for 3 runs", "position 39 entry 8: expected text"), so a reader takes
// its positions through these and refuses a file that breaks one, whole.
#include <cstdint>
#include <string>
#include <vector>

#include "core/expected.h"
#include "formats/legacy/keyed_archive.h"

namespace gt::legacy {

// A value found at a named place of an archive ("position 39 entry 3"). A list seen through
// perRun() shows only its first `runs` entries.
class ArchivePlace {
public:
    template <class T>
    using Result = Expected<T, ArchiveError>;

    ArchivePlace(ArchivedValue value, std::string place);

    const ArchivedValue& value() const { return value_; }
    const std::string& place() const { return place_; }

    Result<std::string> text() const;
    Result<double> real() const;  // an integer is taken as a real
    Result<std::int64_t> integer() const;
    Result<double> date() const;  // seconds since 1 January 2001
    Result<ArchivedLocation> location() const;
    Result<CMTime> mediaTime() const;

    // A list: its entries (cut to the runs of perRun), each checked.
    Result<std::size_t> size() const;
    Result<ArchivePlace> entry(std::size_t index) const;
    Result<std::vector<std::string>> texts() const;
    Result<std::vector<double>> reals() const;  // integers accepted
    Result<std::vector<std::int64_t>> integers() const;
    Result<std::vector<double>> dates() const;
    Result<std::vector<CMTime>> mediaTimes() const;
    // A list of at least `runs` entries, seen as its first `runs` entries.
    Result<ArchivePlace> perRun(std::size_t runs) const;

private:
    Unexpected<ArchiveError> refuse(const std::string& what) const;
    const ArchivedList* entries(std::size_t& count) const;
    template <class T, class F>
    Result<std::vector<T>> listOf(const char* what, F&& take) const;

    ArchivedValue value_;
    std::string place_;
    std::size_t limit_ = SIZE_MAX;
};

// The root list of a legacy archive.
class LegacySplitArchive {
public:
    template <class T>
    using Result = Expected<T, ArchiveError>;

    // The root must be a list ("the root is not a list").
    static Result<LegacySplitArchive> fromRoot(const ArchivedValue& root);
    static Result<LegacySplitArchive> read(std::string_view bytes);
    static Result<LegacySplitArchive> readFile(const std::filesystem::path& path);

    std::size_t size() const { return root_.list()->size(); }

    // "position 40: missing" past the end.
    Result<ArchivePlace> at(std::size_t position) const;
    Result<std::vector<std::string>> texts(std::size_t position) const;
    Result<std::vector<double>> reals(std::size_t position) const;
    Result<std::vector<std::int64_t>> integers(std::size_t position) const;
    Result<std::vector<CMTime>> mediaTimes(std::size_t position) const;
    Result<ArchivePlace> list(std::size_t position) const;
    Result<ArchivePlace> entry(std::size_t position, std::size_t index) const;
    Result<ArchivePlace> perRun(std::size_t position, std::size_t runs) const;

private:
    explicit LegacySplitArchive(ArchivedValue root) : root_(std::move(root)) {}
    ArchivedValue root_;
};

// The kinds of the positions of each layout, as the readers of these files take them.
enum class PositionKind { Any, Text, Integer, Date, List, Texts, Reals, Integers, MediaTimes };

struct LayoutPosition {
    std::size_t position;
    PositionKind kind;
    const char* meaning;
};

struct LegacyLayout {
    const char* extension;
    std::vector<LayoutPosition> root;
    std::size_t infoPosition;          // the position of the session-information list
    std::vector<LayoutPosition> info;  // its entries
};

// "gkw": one phase of one race or one timed test (39 to 42 positions and more).
const LegacyLayout& gkwLayout();
// "gke": one training session timed run by run (26 positions).
const LegacyLayout& gkeLayout();
// "gkp": one training session, athlete by athlete (its session information at position 0).
const LegacyLayout& gkpLayout();

// Checks the kind of every position of `layout` below `positions` (and of the information
// list's entries below `infoEntries` when its position is among them); the first fault is
// the error. Lengths are the reader's to check.
Expected<void, ArchiveError> checkLayout(const LegacySplitArchive& archive, const LegacyLayout& layout,
                                         std::size_t positions, std::size_t infoEntries = 0);

}  // namespace gt::legacy
