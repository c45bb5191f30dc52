// Property lists that would crash libplist or keep it busy are refused before it parses them:
// deep nesting (its parser and its free recurse per level), binary objects that contain
// themselves, and shared binary containers that it would copy out exponentially.
#include "formats/legacy/plist_shape.h"

#include <gtest/gtest.h>

#include "formats/legacy/keyed_archive.h"
#include "keyed_archive_builder.h"

namespace gt::legacy {
namespace {

void putBigEndian(std::string& out, std::uint64_t v, int size) {
    for (int i = size - 1; i >= 0; --i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A binary property list of the given objects, encoded by hand (references 4 bytes wide);
// object 0 is the top.
std::string binaryObjects(const std::vector<std::string>& objects) {
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    for (const auto& o : objects) {
        offsets.push_back(out.size());
        out += o;
    }
    const std::uint64_t table = out.size();
    for (std::uint64_t o : offsets) putBigEndian(out, o, 4);
    out.append(6, '\0');
    out.push_back(4);  // offset size
    out.push_back(4);  // reference size
    putBigEndian(out, objects.size(), 8);
    putBigEndian(out, 0, 8);  // the top object
    putBigEndian(out, table, 8);
    return out;
}

// Arrays only: object i holds the object numbers refs[i].
std::string binaryArrays(const std::vector<std::vector<std::uint32_t>>& refs) {
    std::vector<std::string> objects;
    for (const auto& r : refs) {
        std::string o;
        if (r.size() < 15) {
            o.push_back(char(0xA0 | r.size()));
        } else {
            o.push_back(char(0xAF));
            o.push_back(char(0x12));  // a 4-byte count
            putBigEndian(o, r.size(), 4);
        }
        for (std::uint32_t ref : r) putBigEndian(o, ref, 4);
        objects.push_back(o);
    }
    return binaryObjects(objects);
}

// n arrays, each holding the next one `width` times.
std::string chain(std::uint32_t n, int width) {
    std::vector<std::vector<std::uint32_t>> refs(n);
    for (std::uint32_t i = 0; i + 1 < n; ++i) refs[i] = std::vector<std::uint32_t>(width, i + 1);
    return binaryArrays(refs);
}

std::string nestedXml(int levels) {
    std::string s = "<?xml version=\"1.0\"?><!-- <array> in a comment --><plist version=\"1.0\">";
    for (int i = 0; i < levels; ++i) s += "<array>";
    s += "<string><![CDATA[<array><array>]]></string><array/>";
    for (int i = 0; i < levels; ++i) s += "</array>";
    return s + "</plist>";
}

TEST(PlistShape, RefusesWhatLibplistCannotSurvive) {
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"binary nested 100000 deep", chain(100000, 1), "property list nested too deeply"},
        {"binary nested 33 deep", chain(33, 1), "property list nested too deeply"},
        {"array holding itself", binaryArrays({{1}, {0}}), "not a property list: an object contains itself"},
        {"reference past the table", binaryArrays({{7}}),
         "not a property list: reference past the object table"},
        {"shared containers, 2^30 copies", chain(30, 2), "property list holds too many values"},
        {"shared containers, a few thousand copies", chain(14, 2), "not a property list: shared containers"},
        {"XML nested 100000 deep", nestedXml(100000), "property list nested too deeply"},
        // libplist asserts on reading such a key back.
        {"dictionary key holding a NUL",
         binaryObjects({std::string("\xD1\0\0\0\1\0\0\0\2", 9),
                        std::string("\x53"
                                    "a\0b",
                                    4),
                        "\x10\x01"}),
         "not a property list: a key holds a NUL character"},
        {"UTF-16 key holding a NUL",
         binaryObjects({std::string("\xD1\0\0\0\1\0\0\0\2", 9), std::string("\x62\0a\0\0", 5), "\x10\x01"}),
         "not a property list: a key holds a NUL character"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkPropertyListShape(c.bytes), c.reason) << c.name;
        const auto read = readKeyedArchive(c.bytes);
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.error().message(), c.reason) << c.name;
    }
}

TEST(PlistShape, LetsOrdinaryListsThrough) {
    EXPECT_EQ(checkPropertyListShape(chain(32, 1)), "");
    EXPECT_EQ(checkPropertyListShape(chain(8, 2)), "");  // a little sharing does no harm
    EXPECT_EQ(checkPropertyListShape(binaryArrays({std::vector<std::uint32_t>(100, 1), {}})), "");
    EXPECT_EQ(checkPropertyListShape(binaryObjects({std::string("\xD1\0\0\0\1\0\0\0\2", 9),
                                                    "\x53"
                                                    "abc",
                                                    "\x10\x01"})),
              "");
    // Tags inside comments and CDATA do not count; 30 arrays inside the plist element do.
    EXPECT_EQ(checkPropertyListShape(nestedXml(30)), "");

    test::KeyedArchiveBuilder b;
    b.setRoot(b.list({b.texts({"a", "b"}), b.reals({1, 2}), b.mediaTime({1, 600, 1, 0})}));
    EXPECT_EQ(checkPropertyListShape(b.binary()), "");
    EXPECT_EQ(checkPropertyListShape(b.xml()), "");
}

}  // namespace
}  // namespace gt::legacy
