// The keyed-archive reader: every decoded class, in the binary and the XML form, and the files
// it refuses whole.
#include "formats/legacy/keyed_archive.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <fstream>
#include <functional>

#include "keyed_archive_builder.h"
#include "temp_dir.h"

namespace gt::legacy {
namespace {

using test::KeyedArchiveBuilder;
using Kind = ArchivedValue::Kind;

// Builds keyed archives with KeyedArchiveBuilder, serialises them and checks what readKeyedArchive
// makes of them: a tree of ArchivedValue, or one error for the whole input. The suites with a Form
// parameter run the same archive through the binary and the XML encoding, so a result has to hold
// in both. The refusal table pairs a way of building a bad archive with the exact message
// expected. The plain tests feed raw bytes, cut-off and oversized input, a very long list and
// files on disk. A builder gets its root before it is serialised, except where the missing root is
// the case itself.
enum class Form { Binary, Xml };

// Both forms come from the same builder, so the two runs of a test differ in the encoding alone.
std::string bytesOf(const KeyedArchiveBuilder& b, Form form) {
    return form == Form::Binary ? b.binary() : b.xml();
}

class KeyedArchiveForms : public ::testing::TestWithParam<Form> {};

TEST_P(KeyedArchiveForms, EveryReadKindDecodes) {
    KeyedArchiveBuilder b;
    // The two times differ in all four fields: value 1234 and -7, timescale 600 and 30000, flags
    // without and with the rounded bit, epoch 0 and 2. A field lost in decoding shows in the
    // comparison.
    const CMTime mark{1234, 600, CMTime::Valid, 0};
    const CMTime other{-7, 30000, CMTime::Valid | CMTime::HasBeenRounded, 2};
    // The position in this list is the index used in the checks, so an entry added anywhere but at
    // the end shifts the numbers below.
    const auto root = b.list({
        b.null(),
        b.text("Brückner"),
        b.mutableText("K1M"),
        b.integer(-5),
        b.integer(INT64_MAX),
        b.real(93.25),
        b.boolean(true),
        b.data(std::string("\x00\x01\xff", 3)),
        b.date(0),
        b.plainDate(0),
        b.date(-86400.5),
        b.list({b.text("a"), b.integer(2)}),
        b.list({b.text("x"), b.text("y")}, "NSMutableSet"),
        b.dictionary({{b.text("water"), b.text("WW")}, {b.integer(3), b.real(1.5)}}),
        b.mediaTime(mark),
        b.mediaTimeDictionary(other),
        b.location({{"kCLLocationCodingKeyCoordinateLatitude", 46.5},
                    {"kCLLocationCodingKeyCoordinateLongitude", 6.25},
                    {"kCLLocationCodingKeyTimestamp", KeyedArchiveBuilder::Ref{b.date(12.0)}},
                    {"kCLLocationCodingKeyFloor", std::int64_t(2)}}),
    });
    b.setRoot(root);

    const auto value = readKeyedArchive(bytesOf(b, GetParam()));
    ASSERT_TRUE(value) << value.error().message();
    const ArchivedList& l = *value->list();
    // Asserted because the checks below index up to 16.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_TRUE(l[0].isNull());
    EXPECT_EQ(*l[1].text(), "Brückner");
    EXPECT_EQ(*l[2].text(), "K1M");
    EXPECT_EQ(*l[3].integer(), -5);
    EXPECT_EQ(*l[4].integer(), INT64_MAX);
    EXPECT_EQ(*l[5].real(), 93.25);
    EXPECT_EQ(*l[6].boolean(), true);
    // The first byte is zero. The builder was given an explicit length of 3, since a plain C
    // string would have ended at that byte.
    EXPECT_EQ(l[7].data()->bytes, (std::vector<std::uint8_t>{0, 1, 255}));

    // Date 0 is 1 January 2001 00:00 UTC, in the archived form and as a plain property-list date.
    const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i : {8, 9}) {
        ASSERT_EQ(l[i].kind(), Kind::Date) << i;
        EXPECT_EQ(epoch.addMSecs(qint64(l[i].date()->secondsSince2001 * 1000)),
                  QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
    }
    EXPECT_EQ(l[10].date()->secondsSince2001, -86400.5);

    // The kind is asserted before the accessor is dereferenced: list() tests false on a value that
    // is no list, and a wrong kind should end the test here instead of crashing it.
    ASSERT_EQ(l[11].kind(), Kind::List);
    EXPECT_EQ(*l[11].list(), (ArchivedList{"a", 2}));
    // A set comes back as a list too, with its entries in the order of the archive.
    EXPECT_EQ(*l[12].list(), (ArchivedList{"x", "y"}));
    ASSERT_EQ(l[13].kind(), Kind::Dictionary);
    // Keys need not be text: the integer 3 is a key here.
    EXPECT_EQ(*l[13].dictionary(), (ArchivedDictionary{{"water", "WW"}, {3, 1.5}}));

    ASSERT_EQ(l[14].kind(), Kind::MediaTime);
    EXPECT_EQ(*l[14].mediaTime(), mark);
    // The dictionary shape of a media time ends in the same kind as the first shape, so a caller
    // need not tell them apart.
    ASSERT_EQ(l[15].kind(), Kind::MediaTime);
    EXPECT_EQ(*l[15].mediaTime(), other);

    ASSERT_EQ(l[16].kind(), Kind::Location);
    const ArchivedLocation& where = *l[16].location();
    EXPECT_EQ(where.className, "CLLocation");
    EXPECT_EQ(where.fields.size(), 4u);
    EXPECT_EQ(*where.field("kCLLocationCodingKeyCoordinateLatitude"), ArchivedValue(46.5));
    EXPECT_EQ(*where.field("kCLLocationCodingKeyFloor"), ArchivedValue(2));
    EXPECT_EQ(where.field("kCLLocationCodingKeyTimestamp")->date()->secondsSince2001, 12.0);
    // The class reference belongs to the archive format. It comes out as className and is neither
    // counted nor found among the four fields.
    EXPECT_EQ(where.field("$class"), nullptr);
}

// Builds lists nested `levels` deep, the innermost holding one integer.
KeyedArchiveBuilder::Uid nestedLists(KeyedArchiveBuilder& b, int levels) {
    // This list is level 1, so the loop adds levels - 1 more, and the integer adds none.
    // nestedLists(b, 1) is a single list.
    auto inner = b.list({b.integer(7)});
    for (int i = 1; i < levels; ++i) inner = b.list({inner});
    return inner;
}

TEST_P(KeyedArchiveForms, ListsNest64DeepButNot65) {
    KeyedArchiveBuilder ok;
    ok.setRoot(nestedLists(ok, 64));
    const auto value = readKeyedArchive(bytesOf(ok, GetParam()));
    ASSERT_TRUE(value) << value.error().message();
    const ArchivedValue* v = &*value;
    int depth = 0;
    // Goes down until list() tests false, which happens at the integer. front() needs a non-empty
    // list, which holds here because nestedLists gives each list one entry.
    while (v->list()) {
        ++depth;
        v = &v->list()->front();
    }
    EXPECT_EQ(depth, 64);
    EXPECT_EQ(*v, ArchivedValue(7));

    KeyedArchiveBuilder deep;
    deep.setRoot(nestedLists(deep, 65));
    const auto refused = readKeyedArchive(bytesOf(deep, GetParam()));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), "values nested deeper than 64 levels");
}

// A list decoded once and reached again from a deeper place still counts its full depth.
TEST_P(KeyedArchiveForms, SharedListCountsItsDepthWhereverItIsReached) {
    KeyedArchiveBuilder b;
    const auto shared = nestedLists(b, 60);
    auto deeper = b.list({shared});
    for (int i = 0; i < 4; ++i) deeper = b.list({deeper});  // 66 levels down this way
    // The root reaches shared directly at 1 + 60 = 61 levels, within the limit, and again through
    // deeper at 1 + 5 + 60 = 66. A reader that reuses the decoded list has to add its height to
    // the depth at which it is met, or the second way would pass.
    b.setRoot(b.list({shared, deeper}));
    const auto refused = readKeyedArchive(bytesOf(b, GetParam()));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), "values nested deeper than 64 levels");
}

// Lists shared twice on each of 50 levels would be 2^50 values if copied: each is decoded once.
TEST_P(KeyedArchiveForms, SharedObjectsAreNoCycleAndDecodeOnce) {
    KeyedArchiveBuilder b;
    auto level = b.list({b.text("leaf")});
    // The leaf list, these 50 levels and the root make 52 nested lists, below the limit of 64, so
    // the depth rule does not interfere.
    for (int i = 0; i < 50; ++i) level = b.list({level, level});
    const auto name = b.text("same");
    b.setRoot(b.list({level, name, name}));
    const auto value = readKeyedArchive(bytesOf(b, GetParam()));
    ASSERT_TRUE(value) << value.error().message();
    EXPECT_EQ(value->list()->at(1), value->list()->at(2));
    // Only the top of the tree is inspected, since following both entries on each level would
    // visit 2^50 leaves.
    EXPECT_EQ(value->list()->at(0).list()->size(), 2u);
}

// One archive that must be refused. build fills a fresh builder, name becomes part of the test's
// name and reason is the whole message. GoogleTest allows letters, digits and underscores in such
// names, so a name takes no spaces and must not repeat within the table.
struct Refusal {
    const char* name;
    std::function<void(KeyedArchiveBuilder&)> build;
    const char* reason;
};
// GoogleTest finds PrintTo by argument-dependent lookup. Without it, a failure would print the
// struct as raw bytes.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}
void PrintTo(Form f, std::ostream* out) {
    *out << (f == Form::Binary ? "binary" : "XML");
}

class KeyedArchiveRefusals : public ::testing::TestWithParam<std::tuple<Form, Refusal>> {};

TEST_P(KeyedArchiveRefusals, RefusedWholeWithTheReason) {
    const auto& [form, refusal] = GetParam();
    KeyedArchiveBuilder b;
    refusal.build(b);
    // The form has no influence on the expected message: a refusal reads the same for both
    // encodings.
    const auto value = readKeyedArchive(bytesOf(b, form));
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error().message(), refusal.reason);
}

// Several messages carry object numbers, so changing what a build function adds, or in which
// order, can change the reason that belongs to it.
const Refusal refusals[] = {
    {"NoRoot",
     [](KeyedArchiveBuilder& b) {
         // The object table is filled, so the refusal comes from the missing root and not from an
         // empty archive.
         b.list({b.text("a")});
         b.omitRoot();
     },
     "no root object"},
    {"ReferencePastTheObjects",
     [](KeyedArchiveBuilder& b) {
         b.setRoot(b.list({b.text("a"), b.pastTheEnd()}));
     },
     "reference 7 is past the end of the object table"},
    {"RootPastTheObjects", [](KeyedArchiveBuilder& b) { b.setRoot(b.pastTheEnd()); },
     "reference 6 is past the end of the object table"},
    {"ListHoldingItself",
     [](KeyedArchiveBuilder& b) {
         // reserve() hands out a reference before the list has contents, which is what lets the
         // list hold itself. An object shared by several lists is allowed; this one is met while
         // its own entries are still being read.
         const auto self = b.reserve();
         b.setList(self, {b.text("a"), self});
         b.setRoot(b.list({self}));
     },
     "object 1 is reached again while it is being decoded"},
    {"UnknownClass",
     [](KeyedArchiveBuilder& b) {
         // A single value of an unread class refuses the whole archive; it is neither skipped nor
         // replaced by a null.
         b.setRoot(b.list({b.object("NSURL", {{"NS.relative", std::string("file:///tmp/x")}})}));
     },
     "object 2: class NSURL is not read"},
    {"MediaTimeOfAThirdShape",
     [](KeyedArchiveBuilder& b) {
         // The class NSValue alone does not make a media time; the keys decide. These fit neither
         // accepted shape, so the message is that of an unread class, while the next case has
         // media time keys and fails on a number.
         b.setRoot(b.list({b.object("NSValue", {{"NS.rangeval.location", std::int64_t(3)},
                                                {"NS.rangeval.length", std::int64_t(4)}})}));
     },
     "object 2: class NSValue is not read"},
    {"MediaTimeTimescaleOutOfRange",
     [](KeyedArchiveBuilder& b) {
         // 1 << 40 is 1,099,511,627,776, far past the 2,147,483,647 that a 32-bit timescale can
         // hold. Its low 32 bits are 0, so narrowing without a range check would quietly give a
         // timescale of 0.
         b.setRoot(b.list({b.object("NSValue", {{"CMTimeValue", std::int64_t(3)},
                                                {"CMTimeScale", std::int64_t(1) << 40},
                                                {"CMTimeFlags", std::int64_t(1)},
                                                {"CMTimeEpoch", std::int64_t(0)}})}));
     },
     "object 2: media time timescale out of range"},
    {"StringWithoutItsText",
     [](KeyedArchiveBuilder& b) { b.setRoot(b.list({b.object("NSMutableString", {})})); },
     "object 2: NSMutableString without NS.string"},
    {"ListWithoutEntries", [](KeyedArchiveBuilder& b) { b.setRoot(b.object("NSArray", {})); },
     "object 2: no list NS.objects"},
};

INSTANTIATE_TEST_SUITE_P(Forms, KeyedArchiveForms, ::testing::Values(Form::Binary, Form::Xml),
                         [](const auto& info) { return info.param == Form::Binary ? "Binary" : "Xml"; });
// Two forms times nine refusals give 18 tests.
INSTANTIATE_TEST_SUITE_P(Cases, KeyedArchiveRefusals,
                         ::testing::Combine(::testing::Values(Form::Binary, Form::Xml),
                                            ::testing::ValuesIn(refusals)),
                         [](const auto& info) {
                             // Gives names such as Binary_NoRoot and Xml_NoRoot. The prefix keeps
                             // them apart, as a name may occur only once in a suite.
                             return std::string(std::get<0>(info.param) == Form::Binary ? "Binary" : "Xml") +
                                    "_" + std::get<1>(info.param).name;
                         });

TEST(KeyedArchive, BytesThatAreNoArchive) {
    // The reasons follow how far the input gets: no bytes, no known beginning, the binary header
    // alone, a property list with an array at the top, and a dictionary without an object table.
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "no property list: the file is empty"},
        {"hello, no plist here", "no property list"},
        {"bplist00", "not a property list: too short"},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>",
         "not a keyed archive: no top dictionary"},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>$top</key><dict/></dict></plist>",
         "not a keyed archive: no object table"},
    };
    for (const auto& c : cases) {
        const auto value = readKeyedArchive(c.bytes);
        ASSERT_FALSE(value) << c.bytes;
        EXPECT_EQ(value.error().message(), c.reason) << c.bytes;
    }
    // A binary archive cut short anywhere is refused, never read in part.
    KeyedArchiveBuilder b;
    // Text, reals and a media time are mixed so that the cuts fall into objects of several kinds.
    b.setRoot(b.list({b.text("Boat7"), b.reals({31.2, 28.4}), b.mediaTime({600, 600, 1, 0})}));
    const std::string whole = b.binary();
    // cut stops at size - 1, so the complete archive is not among the inputs. A binary property
    // list ends with the trailer that locates its tables, so losing even the last byte damages it.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(readKeyedArchive(whole.substr(0, cut))) << cut;
}

TEST(KeyedArchive, OverSixtyFourMegabytesIsRefusedBeforeParsing) {
    // Valid-looking bytes would take libplist a while; the size alone refuses them.
    std::string bytes(maxArchiveBytes + 1, ' ');
    // Five bytes replace five, so the size stays one byte over the limit.
    bytes.replace(0, 5, "<?xml");
    const auto value = readKeyedArchive(bytes);
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error().message(), "the file is too large to be a keyed archive file (64 MB)");
}

// A root list of 200,000 references: every object read once, each array walked once, so the
// reader's time grows with the archive (the figures for 100,000 and 2 million objects are in
// the keyed-archive benchmark).
TEST(KeyedArchive, AnObjectTableOfHundredsOfThousandsIsReadWhole) {
    const std::size_t count = 200000;
    const auto value = readKeyedArchive(test::textListArchive(count));
    ASSERT_TRUE(value) << value.error().message();
    // This check and the next end the test before a missing or short list is indexed.
    ASSERT_TRUE(value->list());
    ASSERT_EQ(value->list()->size(), count);
    // Samples both ends and the middle, entries 0, 1, 100,000 and 199,999, instead of comparing
    // the whole list.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, count / 2, count - 1})
        EXPECT_EQ(*(*value->list())[i].text(), test::textListEntry(i)) << i;
}

class KeyedArchiveFile : public test::TempDirTest {};

TEST_F(KeyedArchiveFile, ReadsAFileAndRefusesAnOversizedOneUnread) {
    KeyedArchiveBuilder b;
    b.setRoot(b.texts({"H1", "H2"}));
    test::writeFile(file("run.gkw"), b.binary());
    const auto value = readKeyedArchiveFile(file("run.gkw"));
    ASSERT_TRUE(value) << value.error().message();
    EXPECT_EQ(*value->list(), (ArchivedList{"H1", "H2"}));

    { std::ofstream big(file("big.gkw"), std::ios::binary); }
    // resize_file needs an existing file, and the stream that creates it sits in its own block so
    // that it is closed by now.
    std::filesystem::resize_file(file("big.gkw"), maxArchiveBytes + 1);  // sparse: nothing written
    const auto big = readKeyedArchiveFile(file("big.gkw"));
    ASSERT_FALSE(big);
    // When read from a path, the message starts with the file's name, where the reader of bytes
    // says "the file".
    EXPECT_EQ(big.error().message(), "big.gkw is too large to be a keyed archive file (64 MB)");

    EXPECT_FALSE(readKeyedArchiveFile(file("missing.gkw")));
}

}  // namespace
}  // namespace gt::legacy
