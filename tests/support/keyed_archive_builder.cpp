/*
 * Grows a table of libplist nodes in which an object's position is the number other objects refer
 * to it by, then wraps a copy of that table in a keyed archive and serialises it as binary or XML.
 * Each method that makes an object ends in a node being appended or, for lists, put into a slot
 * taken beforehand, and hands back its position. Class objects join the table on first use, so the
 * order of calls decides the numbering. The last function shares none of this: it writes the
 * binary format byte by byte, with object numbers fixed by hand.
 */
#include "keyed_archive_builder.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gt::test {
namespace {

plist_t node(void* p) {
    return static_cast<plist_t>(p);
}

plist_t memberNode(const KeyedArchiveBuilder::Member& m) {
    if (const auto* r = std::get_if<KeyedArchiveBuilder::Ref>(&m)) return plist_new_uid(r->uid);
    if (const auto* i = std::get_if<std::int64_t>(&m)) return plist_new_uint(static_cast<std::uint64_t>(*i));
    if (const auto* d = std::get_if<double>(&m)) return plist_new_real(*d);
    if (const auto* b = std::get_if<bool>(&m)) return plist_new_bool(*b ? 1 : 0);
    return plist_new_string(std::get<std::string>(m).c_str());
}

plist_t uidArray(const std::vector<KeyedArchiveBuilder::Uid>& uids) {
    plist_t array = plist_new_array();
    for (auto uid : uids) plist_array_append_item(array, plist_new_uid(uid));
    return array;
}

}  // namespace

// Takes position 0, which null() returns as a constant, so this has to be the first add().
KeyedArchiveBuilder::KeyedArchiveBuilder() {
    add(plist_new_string("$null"));
}

KeyedArchiveBuilder::~KeyedArchiveBuilder() {
    for (void* n : objects_) plist_free(node(n));
}

// Takes ownership of the node: it is freed by the destructor, or by setList() when its slot is
// filled. Positions never shift, since nothing is removed from the table.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::add(void* n) {
    objects_.push_back(n);
    return Uid(objects_.size() - 1);
}

// One class object per name, however many objects use it. The chain is always the name itself and
// then NSObject, so an NSMutableString made here does not list NSString as a parent.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::classFor(const std::string& className) {
    for (const auto& [name, uid] : classes_)
        if (name == className) return uid;
    plist_t c = plist_new_dict();
    plist_dict_set_item(c, "$classname", plist_new_string(className.c_str()));
    plist_t chain = plist_new_array();
    plist_array_append_item(chain, plist_new_string(className.c_str()));
    plist_array_append_item(chain, plist_new_string("NSObject"));
    plist_dict_set_item(c, "$classes", chain);
    const Uid uid = add(c);
    classes_.push_back({className, uid});
    return uid;
}

// The node returned is not in the table yet; the caller must add it or put it in a slot. Its class
// may be appended on the way, so a new class gets a lower number than the object passed to add()
// afterwards.
void* KeyedArchiveBuilder::objectNode(const std::string& className,
                                      const std::vector<std::pair<std::string, Member>>& members) {
    const Uid cls = classFor(className);
    plist_t o = plist_new_dict();
    for (const auto& [name, member] : members) plist_dict_set_item(o, name.c_str(), memberNode(member));
    // Set after the members, so a member that is itself named "$class" is replaced by this one.
    plist_dict_set_item(o, "$class", plist_new_uid(cls));
    return o;
}

KeyedArchiveBuilder::Uid KeyedArchiveBuilder::text(const std::string& t) {
    return add(plist_new_string(t.c_str()));
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::mutableText(const std::string& t) {
    return object("NSMutableString", {{"NS.string", t}});
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::integer(std::int64_t v) {
    return add(plist_new_uint(static_cast<std::uint64_t>(v)));
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::real(double v) {
    return add(plist_new_real(v));
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::boolean(bool v) {
    return add(plist_new_bool(v ? 1 : 0));
}
// Takes the length along, so zero bytes survive; text() passes a C string, which ends at the first
// zero byte.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::data(const std::string& bytes) {
    return add(plist_new_data(bytes.data(), bytes.size()));
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::date(double seconds) {
    return object("NSDate", {{"NS.time", seconds}});
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::plainDate(double seconds) {
    // Rounding down keeps the microseconds from going negative before 2001: -1.25 becomes -2
    // seconds and 750000 microseconds.
    const double whole = std::floor(seconds);
    return add(plist_new_date(std::int32_t(whole), std::int32_t(std::lround((seconds - whole) * 1e6))));
}

// The slot is taken before the class is made, so a list numbers itself ahead of a new class: the
// first empty list of a fresh builder is 1 and its class 2.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::list(const std::vector<Uid>& entries,
                                                   const std::string& className) {
    const Uid slot = reserve();
    setList(slot, entries, className);
    return slot;
}

// Keys and values become two parallel arrays, paired by position. Nothing is merged, so a key
// given twice stays in the archive twice.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::dictionary(const std::vector<std::pair<Uid, Uid>>& entries,
                                                         const std::string& className) {
    std::vector<Uid> keys, values;
    for (const auto& [k, v] : entries) {
        keys.push_back(k);
        values.push_back(v);
    }
    plist_t o = node(objectNode(className, {}));
    plist_dict_set_item(o, "NS.keys", uidArray(keys));
    plist_dict_set_item(o, "NS.objects", uidArray(values));
    return add(o);
}

KeyedArchiveBuilder::Uid KeyedArchiveBuilder::mediaTime(const CMTime& t, const std::string& className) {
    return object(className, {{"CMTimeValue", t.value},
                              {"CMTimeScale", std::int64_t(t.timescale)},
                              {"CMTimeFlags", std::int64_t(t.flags)},
                              {"CMTimeEpoch", t.epoch}});
}

// Braced lists are evaluated left to right, so the numbering is stable: in a fresh builder the
// keys and values take 1 to 8, the class 9 and the dictionary 10.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::mediaTimeDictionary(const CMTime& t) {
    return dictionary({{text("value"), integer(t.value)},
                       {text("timescale"), integer(t.timescale)},
                       {text("flags"), integer(t.flags)},
                       {text("epoch"), integer(t.epoch)}});
}

KeyedArchiveBuilder::Uid KeyedArchiveBuilder::location(
    const std::vector<std::pair<std::string, Member>>& members) {
    return object("CLLocation", members);
}

KeyedArchiveBuilder::Uid KeyedArchiveBuilder::object(
    const std::string& className, const std::vector<std::pair<std::string, Member>>& members) {
    return add(objectNode(className, members));
}

KeyedArchiveBuilder::Uid KeyedArchiveBuilder::texts(std::initializer_list<std::string> values) {
    return texts(std::vector<std::string>(values));
}
// Each value gets an object of its own, equal ones too, and all of them come before the list.
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::texts(const std::vector<std::string>& values) {
    std::vector<Uid> uids;
    for (const auto& v : values) uids.push_back(text(v));
    return list(uids);
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::reals(const std::vector<double>& values) {
    std::vector<Uid> uids;
    for (double v : values) uids.push_back(real(v));
    return list(uids);
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::integers(const std::vector<std::int64_t>& values) {
    std::vector<Uid> uids;
    for (auto v : values) uids.push_back(integer(v));
    return list(uids);
}
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::mediaTimes(const std::vector<CMTime>& values) {
    std::vector<Uid> uids;
    for (const auto& v : values) uids.push_back(mediaTime(v));
    return list(uids);
}

// The placeholder reads as a "$null" text until setList() replaces it. Its number can already
// stand in entries, which is how a cycle is made: reserve a, then setList(a, {a}).
KeyedArchiveBuilder::Uid KeyedArchiveBuilder::reserve() {
    return add(plist_new_string("$null"));
}

void KeyedArchiveBuilder::setList(Uid slot, const std::vector<Uid>& entries, const std::string& className) {
    // Built before the slot is touched, because making the class may append to the table. The old
    // node is then freed and replaced, which leaves one owner for each; a slot past the table
    // throws at at().
    plist_t o = node(objectNode(className, {}));
    plist_dict_set_item(o, "NS.objects", uidArray(entries));
    plist_free(node(objects_.at(slot)));
    objects_[slot] = o;
}

// The caller frees the result. Without a root, "$top" is still written, as an empty dictionary.
void* KeyedArchiveBuilder::build() const {
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_dict_set_item(archive, "$version", plist_new_uint(100000));
    plist_t top = plist_new_dict();
    if (root_) plist_dict_set_item(top, "root", plist_new_uid(*root_));
    plist_dict_set_item(archive, "$top", top);
    plist_t objects = plist_new_array();
    // An array owns what is appended to it, so copies go in; the builder keeps its nodes and can
    // be serialised again or extended.
    for (void* n : objects_) plist_array_append_item(objects, plist_copy(node(n)));
    plist_dict_set_item(archive, "$objects", objects);
    return archive;
}

std::string KeyedArchiveBuilder::binary() const {
    plist_t archive = node(build());
    char* out = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(archive, &out, &length);
    std::string bytes(out, length);
    plist_to_bin_free(out);
    plist_free(archive);
    return bytes;
}

// libplist writes each reference as a dictionary of the one key "CF$UID", as keyed archivers do.
std::string KeyedArchiveBuilder::xml() const {
    plist_t archive = node(build());
    char* out = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(archive, &out, &length);
    std::string text(out, length);
    plist_to_xml_free(out);
    plist_free(archive);
    return text;
}

// Padded to ten digits: 12345 gives "T0000012345". The min keeps the subtraction from wrapping
// round for a longer number, which is then written unpadded.
std::string textListEntry(std::size_t index) {
    std::string digits = std::to_string(index);
    return "T" + std::string(10 - std::min<std::size_t>(10, digits.size()), '0') + digits;
}

std::string textListArchive(std::size_t count) {
    // Object numbers: the fixed ones first, then text i at 23 + 2i and its reference at 24 + 2i.
    const std::uint64_t objects = 23 + 2 * std::uint64_t(count);
    // Every reference has the same width, chosen from the object count: 116 texts make 255 objects
    // and one byte each, 117 make 257 and two.
    const std::size_t refSize = objects < (1u << 8)    ? 1
                                : objects < (1u << 16) ? 2
                                : objects < (1u << 24) ? 3
                                                       : 4;
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    auto bigEndian = [&](std::uint64_t v, std::size_t size) {
        for (std::size_t i = size; i-- > 0;) out.push_back(char((v >> (8 * i)) & 0xFF));
    };
    // Called once at the start of each object. An object's number is its place in this sequence,
    // so adding or moving one below shifts every hand-written reference after it.
    auto begin = [&] { offsets.push_back(out.size()); };
    // A length under 15 fits in the marker byte: "$archiver" has 9 letters and gives 0x59. From 15
    // on, as with "NSKeyedArchiver", the low half is 0xF and an eight-byte integer follows.
    auto counted = [&](unsigned type, std::uint64_t n) {
        if (n < 15) {
            out.push_back(char((type << 4) | n));
        } else {
            out.push_back(char((type << 4) | 0x0F));
            out.push_back(char(0x13));
            bigEndian(n, 8);
        }
    };
    auto text = [&](std::string_view t) {
        begin();
        counted(0x5, t.size());
        out.append(t);
    };
    // The value is a position in the "$objects" array, not one of the object numbers that refs()
    // writes.
    auto uid = [&](std::uint64_t v) {
        begin();
        out.push_back(char(0x83));
        bigEndian(v, 4);
    };
    auto refs = [&](std::initializer_list<std::uint64_t> list) {
        for (std::uint64_t r : list) bigEndian(r, refSize);
    };
    auto dictionary = [&](std::initializer_list<std::uint64_t> keys,
                          std::initializer_list<std::uint64_t> values) {
        begin();
        counted(0xD, keys.size());
        refs(keys);
        refs(values);
    };
    dictionary({1, 2, 3, 4}, {5, 6, 7, 8});  // 0: the top dictionary
    text("$archiver");                       // 1
    text("$version");                        // 2
    text("$top");                            // 3
    text("$objects");                        // 4
    text("NSKeyedArchiver");                 // 5
    begin();                                 // 6: 100000
    out.push_back(char(0x12));
    bigEndian(100000, 4);
    dictionary({9}, {10});  // 7: $top
    begin();                // 8: $objects: "$null", the root, its class, the texts
    counted(0xA, 3 + std::uint64_t(count));
    refs({11, 12, 17});
    // After the three fixed entries, text i stands at position 3 + i of "$objects", the value its
    // reference object holds.
    for (std::size_t i = 0; i < count; ++i) bigEndian(23 + 2 * i, refSize);
    text("root");                    // 9
    uid(1);                          // 10
    text("$null");                   // 11
    dictionary({13, 14}, {15, 16});  // 12: the root NSArray
    text("$class");                  // 13
    text("NS.objects");              // 14
    uid(2);                          // 15
    begin();                         // 16: its references
    counted(0xA, count);
    for (std::size_t i = 0; i < count; ++i) bigEndian(24 + 2 * i, refSize);
    dictionary({18, 19}, {20, 21});  // 17: the class
    text("$classname");              // 18
    text("$classes");                // 19
    text("NSArray");                 // 20
    begin();                         // 21
    counted(0xA, 2);
    refs({20, 22});
    text("NSObject");  // 22
    for (std::size_t i = 0; i < count; ++i) {
        text(textListEntry(i));
        uid(3 + i);
    }
    // Offsets take four bytes each, so the objects must end below 4 GiB. With 2 million texts,
    // each costs 12 bytes of text, 5 of reference, two 3-byte entries in the arrays and two
    // offsets: 31 bytes, 62 MB together.
    const std::uint64_t table = out.size();
    for (std::uint64_t offset : offsets) bigEndian(offset, 4);
    // The trailer is 32 bytes that readers find from the end of the file: six zeros, the offset
    // and reference widths, the object count, the top object's number 0 and where the offset table
    // starts.
    out.append(6, '\0');
    out.push_back(char(4));
    out.push_back(char(refSize));
    bigEndian(offsets.size(), 8);
    bigEndian(0, 8);
    bigEndian(table, 8);
    return out;
}

}  // namespace gt::test
