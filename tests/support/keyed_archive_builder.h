#pragma once
// Builds keyed archives for tests, binary or XML, the way a keyed archiver lays them out: an
// object table, class objects, and a top-level "root" reference. Also builds the broken ones
// a reader must refuse (a reference past the table, a cycle, an unknown class, no root).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "records/coding/coding.h"

namespace gt::test {

class KeyedArchiveBuilder {
public:
    using Uid = std::uint64_t;
    // A member of an object: a reference, or a plain value written in place.
    struct Ref {
        Uid uid;
    };
    using Member = std::variant<Ref, std::int64_t, double, bool, std::string>;

    KeyedArchiveBuilder();

    static constexpr Uid null() { return 0; }  // the "$null" object
    Uid text(const std::string& text);         // a plain string
    Uid mutableText(const std::string& text);  // NSMutableString with NS.string
    Uid integer(std::int64_t value);
    Uid real(double value);
    Uid boolean(bool value);
    Uid data(const std::string& bytes);
    Uid date(double secondsSince2001);       // NSDate with NS.time
    Uid plainDate(double secondsSince2001);  // a property-list date value
    Uid list(const std::vector<Uid>& entries, const std::string& className = "NSArray");
    Uid dictionary(const std::vector<std::pair<Uid, Uid>>& entries,
                   const std::string& className = "NSDictionary");
    // A media time as an object of "CMTimeValue", "CMTimeScale", "CMTimeFlags", "CMTimeEpoch".
    Uid mediaTime(const CMTime& time, const std::string& className = "NSValue");
    // A media time as a dictionary of "value", "timescale", "flags", "epoch".
    Uid mediaTimeDictionary(const CMTime& time);
    Uid location(const std::vector<std::pair<std::string, Member>>& members);
    // Any object: class name and members.
    Uid object(const std::string& className, const std::vector<std::pair<std::string, Member>>& members);

    // Lists of plain values, one object each.
    Uid texts(std::initializer_list<std::string> values);
    Uid texts(const std::vector<std::string>& values);
    Uid reals(const std::vector<double>& values);
    Uid integers(const std::vector<std::int64_t>& values);
    Uid mediaTimes(const std::vector<CMTime>& values);

    // A slot filled later, for lists that refer to themselves.
    Uid reserve();
    void setList(Uid slot, const std::vector<Uid>& entries, const std::string& className = "NSArray");
    // A reference past the end of the object table.
    Uid pastTheEnd() const { return Uid(objects_.size() + 5); }

    void setRoot(Uid root) { root_ = root; }
    void omitRoot() { root_.reset(); }

    std::string binary() const;
    std::string xml() const;
    std::size_t objectCount() const { return objects_.size(); }

private:
    Uid add(void* node);
    Uid classFor(const std::string& className);
    void* objectNode(const std::string& className,
                     const std::vector<std::pair<std::string, Member>>& members);
    void* build() const;

    std::vector<void*> objects_;  // plist nodes, owned
    std::vector<std::pair<std::string, Uid>> classes_;
    std::optional<Uid> root_;

public:
    ~KeyedArchiveBuilder();
    KeyedArchiveBuilder(const KeyedArchiveBuilder&) = delete;
    KeyedArchiveBuilder& operator=(const KeyedArchiveBuilder&) = delete;
};

// A binary keyed archive whose root is an NSArray of `count` distinct texts of 11 characters
// ("T0000000001"), written byte by byte without libplist's nodes, so an archive of millions of
// objects costs only its own bytes to make (2 million: about 62 MB).
std::string textListArchive(std::size_t count);
// The text textListArchive puts at `index`.
std::string textListEntry(std::size_t index);

}  // namespace gt::test
