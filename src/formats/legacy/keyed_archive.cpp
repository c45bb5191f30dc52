/*
 * Turns a keyed archive, a property list whose objects refer to each other by index, into an
 * ArchivedValue tree that holds its own copies of the data. The bytes pass a size and shape check
 * before libplist parses them; then the Unarchiver follows the root reference through the object
 * table. Each object is decoded at most once and kept in its slot, which also serves to detect
 * cycles and to bound nesting. The first failure anywhere ends the read, and its reason becomes
 * the ArchiveError.
 */
#include "formats/legacy/keyed_archive.h"

#include <plist/plist.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "core/atomic_file.h"
#include "formats/legacy/plist_shape.h"

namespace gt::legacy {

// The dictionary sits behind a shared pointer to const, so copies of the value share it and cannot
// change it. The indirection also lets a value contain a dictionary whose entries are themselves
// values.
ArchivedValue::ArchivedValue(ArchivedDictionary dictionary)
    : v_(std::make_shared<const ArchivedDictionary>(std::move(dictionary))) {}

// Kinds must match before contents are compared, so the integer 1 and the real 1.0 differ. That
// first test also makes the dereferences below valid, as both sides hold the kind of the case. A
// real that is NaN is unequal even to its own copy.
bool operator==(const ArchivedValue& a, const ArchivedValue& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case ArchivedValue::Kind::Null:
            return true;
        case ArchivedValue::Kind::Text:
            return *a.text() == *b.text();
        case ArchivedValue::Kind::Integer:
            return *a.integer() == *b.integer();
        case ArchivedValue::Kind::Real:
            return *a.real() == *b.real();
        case ArchivedValue::Kind::Boolean:
            return *a.boolean() == *b.boolean();
        case ArchivedValue::Kind::Date:
            return *a.date() == *b.date();
        case ArchivedValue::Kind::Data:
            return *a.data() == *b.data();
        case ArchivedValue::Kind::List:
            return *a.list() == *b.list();
        case ArchivedValue::Kind::Dictionary:
            return *a.dictionary() == *b.dictionary();
        case ArchivedValue::Kind::MediaTime:
            return *a.mediaTime() == *b.mediaTime();
        case ArchivedValue::Kind::Location:
            return *a.location() == *b.location();
    }
    return false;
}

// Linear search by exact name; the first match wins and an absent name gives null. The pointer
// refers into fields, so it lasts only while that list is unchanged.
const ArchivedValue* ArchivedLocation::field(std::string_view name) const {
    for (const ArchivedField& f : fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

const char* kindName(ArchivedValue::Kind kind) {
    switch (kind) {
        case ArchivedValue::Kind::Null:
            return "null";
        case ArchivedValue::Kind::Text:
            return "text";
        case ArchivedValue::Kind::Integer:
            return "an integer";
        case ArchivedValue::Kind::Real:
            return "a real";
        case ArchivedValue::Kind::Boolean:
            return "a boolean";
        case ArchivedValue::Kind::Date:
            return "a date";
        case ArchivedValue::Kind::Data:
            return "data";
        case ArchivedValue::Kind::List:
            return "a list";
        case ArchivedValue::Kind::Dictionary:
            return "a dictionary";
        case ArchivedValue::Kind::MediaTime:
            return "a media time";
        case ArchivedValue::Kind::Location:
            return "a location";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return "?";
}

namespace {

// Frees the parsed tree on every way out of readKeyedArchive, including the early refusals. Nodes
// taken from the tree are borrowed and end with it. It must not be copied, or the tree would be
// freed twice.
struct PlistOwner {
    plist_t node = nullptr;
    ~PlistOwner() {
        if (node) plist_free(node);
    }
};

// The length comes from libplist, so text with an embedded zero byte is kept whole. A null pointer
// gives empty text.
std::string textOf(plist_t node) {
    std::uint64_t length = 0;
    const char* p = plist_get_string_ptr(node, &length);
    return p ? std::string(p, length) : std::string();
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    // Without this test the iterator below would start before the beginning of a text shorter than
    // the suffix.
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 127 can be, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An array's items, walked once. libplist's own lookup by index walks the list from its start
// each time, so reading an object table of N entries by index took time in N squared.
std::vector<plist_t> itemsOf(plist_t array) {
    std::vector<plist_t> items;
    items.reserve(plist_array_get_size(array));
    plist_array_iter it = nullptr;
    plist_array_new_iter(array, &it);
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(array, it, &item);
        // libplist marks the end of the list by leaving item null. The nodes collected still
        // belong to the array.
        if (!item) break;
        items.push_back(item);
    }
    // The iterator is allocated by libplist and has to be released by the caller.
    free(it);
    return items;
}

// Gives the index a reference holds, or nothing if the node is not a reference. Null is accepted,
// so the result of a dictionary lookup can be passed in unchecked, as classNameOf does.
std::optional<std::uint64_t> uidOf(plist_t node) {
    if (!node) return std::nullopt;
    std::uint64_t v = 0;
    if (plist_get_node_type(node) == PLIST_UID) {
        plist_get_uid_val(node, &v);
        return v;
    }
    // The XML form writes a reference as a dictionary of the one key "CF$UID".
    if (plist_get_node_type(node) == PLIST_DICT && plist_dict_get_size(node) == 1) {
        // A dictionary {"CF$UID": 5} reads as reference 5. The test for exactly one key keeps an
        // ordinary object, which also has a $class, from being taken for a reference.
        plist_t n = plist_dict_get_item(node, "CF$UID");
        if (n && plist_get_node_type(n) == PLIST_UINT) {
            plist_get_uint_val(n, &v);
            return v;
        }
    }
    return std::nullopt;
}

// The four parts of a media time, in the order value, timescale, flags, epoch.
constexpr std::array<std::string_view, 4> mediaTimeParts = {"value", "timescale", "flags", "epoch"};

// Decodes the object table on demand, starting from one reference. decodeReference and
// decodeObject call each other: the first handles slots, cycles and depth, the second the content.
// The nodes in objects_ are borrowed, so the property list must outlive this object. After a false
// return the output is not to be used, and error() holds the reason.
class Unarchiver {
public:
    explicit Unarchiver(plist_t objects) : objects_(itemsOf(objects)), slots_(objects_.size()) {}

    // Decodes the object `uid` found inside `depth` lists, dictionaries or locations.
    bool decodeReference(std::uint64_t uid, int depth, ArchivedValue& out, int& nesting) {
        if (uid >= slots_.size())
            return fail("reference " + std::to_string(uid) + " is past the end of the object table");
        Slot& slot = slots_[uid];
        // Busy means the object is among those now being decoded, so it contains itself: a list at
        // index 2 with a member that refers to 2 is refused here and does not recurse without end.
        if (slot.state == Slot::Busy)
            return fail("object " + std::to_string(uid) + " is reached again while it is being decoded");
        if (slot.state == Slot::Fresh) {
            slot.state = Slot::Busy;
            ArchivedValue value;
            int n = 0;
            if (!decodeObject(uid, depth, value, n)) return false;
            Slot& done = slots_[uid];
            // The result is kept with its nesting, so a later reference to the same object only
            // copies it.
            done = {Slot::Done, std::move(value), n};
        }
        const Slot& done = slots_[uid];
        // The depth must be tested again for a finished object, because it may have been decoded
        // nearer the root. A value of nesting 3 first met at depth 1 reaches level 4; met again at
        // depth 10 it reaches 13.
        if (depth + done.nesting > maxArchiveNesting) return tooDeep();
        out = done.value;
        nesting = done.nesting;
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // One entry for each object in the table. nesting counts the container levels of the value,
    // its own included: a text has 0, a list of texts 1, a list of such lists 2.
    struct Slot {
        enum State { Fresh, Busy, Done } state = Fresh;
        ArchivedValue value;
        int nesting = 0;
    };

    // Only the first reason is kept. Callers further out may fail again with a more general text,
    // which must not replace the one from where decoding stopped. It returns false so that it can
    // stand in a return statement.
    bool fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }
    bool tooDeep() {
        return fail("values nested deeper than " + std::to_string(maxArchiveNesting) + " levels");
    }
    std::string where(std::uint64_t uid) const { return "object " + std::to_string(uid) + ": "; }

    // A plain property-list value, as it stands in the object table or in a member.
    static std::optional<ArchivedValue> plainValue(plist_t node) {
        switch (plist_get_node_type(node)) {
            case PLIST_STRING: {
                std::string text = textOf(node);
                // Keyed archives store nil as this text, so it becomes a null value; a genuine
                // text of the same characters would read as null too.
                if (text == "$null") return ArchivedValue();
                return ArchivedValue(std::move(text));
            }
            case PLIST_UINT: {
                std::uint64_t v = 0;
                plist_get_uint_val(node, &v);
                // The cast keeps the 64 bits, so a negative number handed over as unsigned gets
                // its sign back: 2^64 - 1 reads as -1.
                return ArchivedValue(static_cast<std::int64_t>(v));
            }
            case PLIST_REAL: {
                double v = 0;
                plist_get_real_val(node, &v);
                return ArchivedValue(v);
            }
            case PLIST_BOOLEAN: {
                std::uint8_t v = 0;
                plist_get_bool_val(node, &v);
                return ArchivedValue(v != 0);
            }
            case PLIST_DATE: {
                std::int32_t sec = 0, usec = 0;
                plist_get_date_val(node, &sec, &usec);
                // Seconds and microseconds join into one real number: 10 and 500000 give 10.5.
                return ArchivedValue(ArchivedDate{double(sec) + double(usec) / 1e6});
            }
            case PLIST_DATA: {
                std::uint64_t length = 0;
                const char* p = plist_get_data_ptr(node, &length);
                ArchivedData data;
                if (p) data.bytes.assign(p, p + length);
                return ArchivedValue(std::move(data));
            }
            // References, arrays and dictionaries are not plain; the caller decides whether they
            // are allowed where they stand.
            default:
                return std::nullopt;
        }
    }

    // A member of an object: a reference or a plain value.
    bool decodeMember(std::uint64_t owner, std::string_view name, plist_t node, int depth, ArchivedValue& out,
                      int& nesting) {
        if (const auto uid = uidOf(node)) return decodeReference(*uid, depth, out, nesting);
        if (auto plain = plainValue(node)) {
            out = std::move(*plain);
            nesting = 0;
            return true;
        }
        // An array or dictionary written inline ends up here, since containers are read only
        // through a reference to an archived object.
        return fail(where(owner) + "member " + std::string(name) + " is not a value");
    }

    // The references of a member that must be a list of them ("NS.objects", "NS.keys").
    bool decodeMembers(std::uint64_t owner, plist_t dict, const char* name, int depth, ArchivedList& out,
                       int& nesting) {
        plist_t array = plist_dict_get_item(dict, name);
        // A missing list is a failure, while one that is present but empty gives an empty result.
        if (!array || plist_get_node_type(array) != PLIST_ARRAY)
            return fail(where(owner) + "no list " + name);
        const std::vector<plist_t> items = itemsOf(array);
        out.reserve(items.size());
        for (plist_t item : items) {
            ArchivedValue v;
            int n = 0;
            if (!decodeMember(owner, name, item, depth, v, n)) return false;
            // nesting becomes that of the deepest item. The container's own level is added by the
            // caller, so lists of keys and of values can be combined first.
            nesting = std::max(nesting, n);
            out.push_back(std::move(v));
        }
        return true;
    }

    // Follows $class to the class object and reads its $classname. Any broken step gives nothing,
    // which decodeObject reports as an object without a class.
    std::optional<std::string> classNameOf(plist_t object) {
        const auto classUid = uidOf(plist_dict_get_item(object, "$class"));
        // objects_ is indexed directly below, without the range check that decodeReference makes,
        // so the index is tested here.
        if (!classUid || *classUid >= slots_.size()) return std::nullopt;
        plist_t classObject = objects_[*classUid];
        if (plist_get_node_type(classObject) != PLIST_DICT) return std::nullopt;
        plist_t name = plist_dict_get_item(classObject, "$classname");
        if (!name || plist_get_node_type(name) != PLIST_STRING) return std::nullopt;
        return textOf(name);
    }

    // A media time from four integer parts, each checked against its type's range.
    bool makeMediaTime(std::uint64_t uid, const std::array<ArchivedValue, 4>& parts, ArchivedValue& out) {
        std::array<std::int64_t, 4> v{};
        for (std::size_t i = 0; i < 4; ++i) {
            // Null and real parts are refused as well; nothing is rounded or given a default.
            if (!parts[i].integer())
                return fail(where(uid) + "media time " + std::string(mediaTimeParts[i]) +
                            " is not an integer");
            v[i] = *parts[i].integer();
        }
        // The timescale is stored in 32 signed bits and the flags in 32 unsigned bits, so larger
        // numbers would change silently in the casts below. A timescale of 600 passes, while
        // 2147483648 is refused.
        if (v[1] < std::numeric_limits<std::int32_t>::min() ||
            v[1] > std::numeric_limits<std::int32_t>::max())
            return fail(where(uid) + "media time timescale out of range");
        if (v[2] < 0 || v[2] > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
            return fail(where(uid) + "media time flags out of range");
        out = ArchivedValue(CMTime{v[0], std::int32_t(v[1]), std::uint32_t(v[2]), v[3]});
        return true;
    }

    // Decodes the content of one object. decodeReference calls it with an index already checked
    // and with nesting at 0, so the branches for leaf values leave nesting alone.
    bool decodeObject(std::uint64_t uid, int depth, ArchivedValue& out, int& nesting) {
        plist_t node = objects_[uid];
        if (auto plain = plainValue(node)) {
            out = std::move(*plain);
            return true;
        }
        // An entry of the table that is itself a reference is refused and not followed.
        if (plist_get_node_type(node) != PLIST_DICT || uidOf(node))
            return fail(where(uid) + "not an archived object");
        const std::optional<std::string> className = classNameOf(node);
        if (!className) return fail(where(uid) + "no class");
        const std::string& name = *className;
        // Tested before any member is read, so a container that lies too deep is refused without
        // entering it.
        if (depth + 1 > maxArchiveNesting) return tooDeep();
        const int inner = depth + 1;

        // Arrays and sets all become a plain list in stored order; the result does not tell which
        // class it was.
        if (isOneOf(name, {"NSArray", "NSMutableArray", "NSSet", "NSMutableSet", "NSOrderedSet",
                           "NSMutableOrderedSet"})) {
            ArchivedList list;
            if (!decodeMembers(uid, node, "NS.objects", inner, list, nesting)) return false;
            // decodeMembers left the nesting of the deepest item, and this adds the list's own
            // level.
            ++nesting;
            out = ArchivedValue(std::move(list));
            return true;
        }
        if (isOneOf(name, {"NSDictionary", "NSMutableDictionary"}))
            return decodeDictionary(uid, node, inner, out, nesting);
        if (isOneOf(name, {"NSString", "NSMutableString"})) {
            plist_t text = plist_dict_get_item(node, "NS.string");
            if (!text || plist_get_node_type(text) != PLIST_STRING)
                return fail(where(uid) + name + " without NS.string");
            out = ArchivedValue(textOf(text));
            return true;
        }
        if (isOneOf(name, {"NSData", "NSMutableData"})) {
            ArchivedValue data;
            int n = 0;
            plist_t member = plist_dict_get_item(node, "NS.data");
            // The bytes may stand inline or behind a reference. The last test refuses a member
            // that decodes to some other kind.
            if (!member || !decodeMember(uid, "NS.data", member, depth, data, n) || !data.data())
                return fail(where(uid) + name + " without NS.data");
            out = std::move(data);
            return true;
        }
        if (name == "NSDate") {
            plist_t time = plist_dict_get_item(node, "NS.time");
            // Only an inline number is accepted here; a reference gives no plain value and is
            // refused. A whole number of seconds may be stored as an integer, so both number kinds
            // are read.
            const auto plain = time ? plainValue(time) : std::nullopt;
            if (!plain || !(plain->real() || plain->integer()))
                return fail(where(uid) + "NSDate without NS.time");
            out = ArchivedValue(ArchivedDate{plain->real() ? *plain->real() : double(*plain->integer())});
            return true;
        }
        if (name == "CLLocation") {
            ArchivedLocation location{name, {}};
            // A location keeps each member under its archived key without interpreting it, for
            // lookup through ArchivedLocation::field. One member that cannot be decoded fails the
            // whole object.
            if (!eachMember(uid, node, [&](const std::string& key, plist_t member) {
                    ArchivedValue v;
                    int n = 0;
                    if (!decodeMember(uid, key, member, inner, v, n)) return false;
                    nesting = std::max(nesting, n);
                    location.fields.push_back({key, std::move(v)});
                    return true;
                }))
                return false;
            ++nesting;
            out = ArchivedValue(std::move(location));
            return true;
        }
        return decodeMediaTimeObject(uid, node, name, depth, out);
    }

    // Calls f with the name and node of each member except $class, and stops at the first false,
    // which it passes on. The iterator is freed on both outcomes.
    template <class F>
    bool eachMember(std::uint64_t uid, plist_t dict, F&& f) {
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(dict, &it);
        bool ok = true;
        while (ok) {
            char* key = nullptr;
            plist_t member = nullptr;
            plist_dict_next_item(dict, it, &key, &member);
            if (!member) {
                free(key);
                break;
            }
            // libplist allocates the key for the caller. It is copied and freed before f runs, so
            // no way out of f can leak it.
            const std::string name = key ? key : "";
            free(key);
            if (name != "$class") ok = f(name, member);
        }
        free(it);
        (void)uid;
        return ok;
    }

    bool decodeDictionary(std::uint64_t uid, plist_t node, int inner, ArchivedValue& out, int& nesting) {
        ArchivedList keys, values;
        int keyNesting = 0;
        // Keys and values are two parallel lists matched by position. Their nestings are kept
        // apart until both are read.
        if (!decodeMembers(uid, node, "NS.keys", inner, keys, keyNesting) ||
            !decodeMembers(uid, node, "NS.objects", inner, values, nesting))
            return false;
        if (keys.size() != values.size())
            return fail(where(uid) + "dictionary with " + std::to_string(keys.size()) + " keys and " +
                        std::to_string(values.size()) + " values");
        // The deeper side counts, plus the dictionary's own level: text keys (0) with values of
        // nesting 2 give 3.
        nesting = std::max(nesting, keyNesting) + 1;
        // The dictionary form of a media time: exactly the four keys.
        if (keys.size() == 4) {
            std::array<ArchivedValue, 4> parts;
            std::size_t found = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto at = std::find(mediaTimeParts.begin(), mediaTimeParts.end(),
                                          keys[i].text() ? *keys[i].text() : "");
                // Any other key, or one that is not text, ends the search with found below 4, and
                // the entries then form an ordinary dictionary. The order of the four keys does
                // not matter.
                if (at == mediaTimeParts.end()) break;
                const std::size_t part = std::size_t(at - mediaTimeParts.begin());
                if (!parts[part].isNull()) break;
                // Copied and not moved, because values is still needed whole if a later key shows
                // that this is no media time.
                parts[part] = values[i];
                ++found;
            }
            if (found == 4) {
                // A media time is a single value and adds no container level. From here a part
                // that is not an integer in range is a failure, with no return to the dictionary
                // form.
                nesting = 0;
                return makeMediaTime(uid, parts, out);
            }
        }
        ArchivedDictionary entries;
        entries.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            entries.push_back({std::move(keys[i]), std::move(values[i])});
        out = ArchivedValue(std::move(entries));
        return true;
    }

    // Any other class is read only as the object form of a media time.
    bool decodeMediaTimeObject(std::uint64_t uid, plist_t node, const std::string& name, int depth,
                               ArchivedValue& out) {
        std::array<ArchivedValue, 4> parts;
        std::array<bool, 4> seen{};
        // $class is known to be present, since the class name was read from it, so five members
        // leave exactly four for the parts.
        bool shaped = plist_dict_get_size(node) == 5;  // four parts and $class
        if (shaped && !eachMember(uid, node, [&](const std::string& key, plist_t member) {
                // "timescale" before "value" would not matter: no name ends in both.
                for (std::size_t i = 0; i < 4; ++i) {
                    // Only the end of the key has to match, in any case: a key ending in
                    // "TimeScale" fills the timescale part. A second key for a part already seen
                    // matches nothing and spoils the shape.
                    if (!endsWithNoCase(key, mediaTimeParts[i]) || seen[i]) continue;
                    int n = 0;
                    if (!decodeMember(uid, key, member, depth + 1, parts[i], n)) return false;
                    seen[i] = true;
                    return true;
                }
                // An unmatched key is no decoding error, so the walk goes on and the object is
                // refused after it, with its class named.
                shaped = false;
                return true;
            }))
            return false;
        if (!shaped || !std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }))
            return fail(where(uid) + "class " + name + " is not read");
        return makeMediaTime(uid, parts, out);
    }

    // Must stay declared before slots_: members are initialised in declaration order, and the
    // constructor sizes slots_ from this list. Neither list changes length afterwards, so
    // references to slots stay valid during the recursion.
    std::vector<plist_t> objects_;
    std::vector<Slot> slots_;
    std::string error_;
};

Unexpected<ArchiveError> refuse(std::string reason) {
    return Unexpected(ArchiveError{std::move(reason)});
}

}  // namespace

// The checks run from cheap to costly, each with its own reason. The value returned owns its text
// and bytes, so it outlives both the input and the parsed tree.
Expected<ArchivedValue, ArchiveError> readKeyedArchive(std::string_view bytes) {
    if (bytes.size() > maxArchiveBytes)
        return refuse(tooLargeText("the file", archiveFileKind, bytes.size()));
    if (bytes.empty()) return refuse("no property list: the file is empty");
    // An empty string means the shape was accepted. This has to come before plist_from_memory,
    // which would otherwise parse the bytes first.
    if (std::string shape = checkPropertyListShape(bytes); !shape.empty()) return refuse(std::move(shape));

    PlistOwner plist;
    plist_from_memory(bytes.data(), std::uint32_t(bytes.size()), &plist.node);
    if (!plist.node) return refuse("no property list");
    if (plist_get_node_type(plist.node) != PLIST_DICT)
        return refuse("not a keyed archive: no top dictionary");
    plist_t objects = plist_dict_get_item(plist.node, "$objects");
    if (!objects || plist_get_node_type(objects) != PLIST_ARRAY)
        return refuse("not a keyed archive: no object table");
    plist_t top = plist_dict_get_item(plist.node, "$top");
    // $top is looked into only if it is a dictionary; a missing $top and a missing root both give
    // null and the same refusal.
    plist_t root = top && plist_get_node_type(top) == PLIST_DICT ? plist_dict_get_item(top, "root") : nullptr;
    if (!root) return refuse("no root object");

    // Declared after plist, so it is destroyed first and its borrowed nodes never outlast the
    // tree.
    Unarchiver unarchiver(objects);
    ArchivedValue value;
    int nesting = 0;
    const std::optional<std::uint64_t> uid = uidOf(root);
    // The root has to be a reference into the table; a plain value written in its place is
    // refused.
    if (!uid) return refuse("no root object");
    if (!unarchiver.decodeReference(*uid, 0, value, nesting)) return refuse(unarchiver.error());
    return value;
}

// The error carries only the reason, not the path, so a caller that wants the file named must add
// it.
Expected<ArchivedValue, ArchiveError> readKeyedArchiveFile(const std::filesystem::path& path) {
    auto bytes = readWholeFile(path, archiveFileKind);
    if (!bytes) return refuse(bytes.error().reason);
    return readKeyedArchive(*bytes);
}

}  // namespace gt::legacy
