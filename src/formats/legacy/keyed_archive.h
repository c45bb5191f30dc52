#pragma once
// Reads the keyed archives of older versions (binary or XML property lists written by a keyed
// archiver), safely: libplist parses the property list, and our own unarchiver follows the
// top-level "root" through its object references. Only the classes below are decoded; anything
// else refuses the whole file with the reason, so a short, odd or crafted file never crashes the
// reader and never keeps it busy.
//
// Decoded classes (the `$classname` of each object's `$class`):
//   NSArray, NSMutableArray, NSSet, NSMutableSet, NSOrderedSet, NSMutableOrderedSet
//                                     "NS.objects"                    -> list
//   NSDictionary, NSMutableDictionary "NS.keys", "NS.objects"         -> dictionary
//   NSString, NSMutableString         "NS.string" (or a plain string) -> text
//   NSData, NSMutableData             "NS.data" (or plain data)       -> data
//   NSDate                            "NS.time", seconds since 2001   -> date
//   CLLocation                        its members, none interpreted   -> location
// Numbers and booleans are the archive's plain values; the string "$null" is null.
//
// Assumed shapes (no older archive of these survives to compare with):
//   - a media time is an object whose members (besides `$class`) are exactly four, whose names
//     end, ignoring case, in "value", "timescale", "flags" and "epoch" ("CMTimeValue",
//     "CMTimeScale", ...), or a dictionary of exactly the keys "value", "timescale", "flags" and
//     "epoch"; any class name is taken for the object form;
//   - a location is an object of class "CLLocation".
// A value of another form where a reader expects a media time or a location refuses the file
// there (see legacy_split_archive.h).
//
// Refused whole: more than 64 MB (before parsing); bytes that are not a property list (or one
// nested deeper than keyed archives ever are, or whose binary objects refer to themselves or
// share containers to blow up); no `$top` "root"; a reference past `$objects`; a class outside
// the list; an object reached again while it is being decoded (a cycle); values nested deeper
// than 64 lists, dictionaries or locations.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "records/coding/coding.h"

namespace gt::legacy {

struct ArchiveError {
    std::string reason;
    const std::string& message() const { return reason; }
};

inline constexpr std::size_t maxArchiveBytes = 64u * 1024u * 1024u;
inline constexpr FileKind archiveFileKind{"keyed archive", maxArchiveBytes};
inline constexpr int maxArchiveNesting = 64;

class ArchivedValue;
struct ArchivedEntry;  // a dictionary entry
struct ArchivedField;  // a member of a location

struct ArchivedNull {
    friend bool operator==(const ArchivedNull&, const ArchivedNull&) = default;
};
struct ArchivedDate {
    double secondsSince2001 = 0;
    friend bool operator==(const ArchivedDate&, const ArchivedDate&) = default;
};
struct ArchivedData {
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const ArchivedData&, const ArchivedData&) = default;
};
using ArchivedList = std::vector<ArchivedValue>;
using ArchivedDictionary = std::vector<ArchivedEntry>;
struct ArchivedLocation {
    std::string className;
    std::vector<ArchivedField> fields;  // in the archive's order
    const ArchivedValue* field(std::string_view name) const;
};

// An archived value. Values are immutable and share their lists, so a value referred to from
// several places is decoded once and copies are cheap.
class ArchivedValue {
public:
    enum class Kind { Null, Text, Integer, Real, Boolean, Date, Data, List, Dictionary, MediaTime, Location };

    ArchivedValue() = default;
    ArchivedValue(std::string text) : v_(std::move(text)) {}
    ArchivedValue(const char* text) : v_(std::string(text)) {}
    ArchivedValue(std::int64_t integer) : v_(integer) {}
    ArchivedValue(int integer) : v_(std::int64_t(integer)) {}
    ArchivedValue(double real) : v_(real) {}
    ArchivedValue(bool boolean) : v_(boolean) {}
    ArchivedValue(ArchivedDate date) : v_(date) {}
    ArchivedValue(ArchivedData data) : v_(std::make_shared<const ArchivedData>(std::move(data))) {}
    ArchivedValue(ArchivedList list) : v_(std::make_shared<const ArchivedList>(std::move(list))) {}
    ArchivedValue(ArchivedDictionary dictionary);
    ArchivedValue(CMTime time) : v_(time) {}
    ArchivedValue(ArchivedLocation location)
        : v_(std::make_shared<const ArchivedLocation>(std::move(location))) {}

    Kind kind() const { return Kind(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each is null unless the value is of that kind.
    const std::string* text() const { return std::get_if<std::string>(&v_); }
    const std::int64_t* integer() const { return std::get_if<std::int64_t>(&v_); }
    const double* real() const { return std::get_if<double>(&v_); }
    const bool* boolean() const { return std::get_if<bool>(&v_); }
    const ArchivedDate* date() const { return std::get_if<ArchivedDate>(&v_); }
    const ArchivedData* data() const { return get<ArchivedData>(); }
    const ArchivedList* list() const { return get<ArchivedList>(); }
    const ArchivedDictionary* dictionary() const { return get<ArchivedDictionary>(); }
    const CMTime* mediaTime() const { return std::get_if<CMTime>(&v_); }
    const ArchivedLocation* location() const { return get<ArchivedLocation>(); }

    friend bool operator==(const ArchivedValue& a, const ArchivedValue& b);

private:
    template <class T>
    const T* get() const {
        const auto* p = std::get_if<std::shared_ptr<const T>>(&v_);
        return p ? p->get() : nullptr;
    }

    std::variant<ArchivedNull, std::string, std::int64_t, double, bool, ArchivedDate,
                 std::shared_ptr<const ArchivedData>, std::shared_ptr<const ArchivedList>,
                 std::shared_ptr<const ArchivedDictionary>, CMTime, std::shared_ptr<const ArchivedLocation>>
        v_;
};

struct ArchivedEntry {
    ArchivedValue key;
    ArchivedValue value;
    friend bool operator==(const ArchivedEntry&, const ArchivedEntry&) = default;
};

struct ArchivedField {
    std::string name;
    ArchivedValue value;
    friend bool operator==(const ArchivedField&, const ArchivedField&) = default;
};

inline bool operator==(const ArchivedLocation& a, const ArchivedLocation& b) {
    return a.className == b.className && a.fields == b.fields;
}

// The root object of the archive.
Expected<ArchivedValue, ArchiveError> readKeyedArchive(std::string_view bytes);
// The same for a file; its size is checked before it is read.
Expected<ArchivedValue, ArchiveError> readKeyedArchiveFile(const std::filesystem::path& path);

// "text", "integer", ... for messages.
const char* kindName(ArchivedValue::Kind kind);

}  // namespace gt::legacy
