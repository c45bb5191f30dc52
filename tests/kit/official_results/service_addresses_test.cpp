/*
 * Checks the web addresses built for the result service's documents and for the live results page,
 * as whole encoded strings. The parts typed by a user are the delicate ones: they must end up
 * inside their own place in the address. The last test covers which settings are accepted as a
 * base address in the first place.
 */
#include <gtest/gtest.h>

#include "kit/official_results/service_addresses.h"

namespace gt::official {
namespace {

const QUrl base(QStringLiteral("https://results.example.org"));

// Compares the fully encoded form, because other forms of a QUrl may show escapes as plain
// characters and hide a missing one.
QString address(ServiceDocument doc, const DocumentAddressParts& parts, const QUrl& from = base) {
    return documentAddress(from, doc, parts).toString(QUrl::FullyEncoded);
}

TEST(UnitCode, ExactPhasesAndTheRestAsFirstHeat) {
    // Phases match exactly: lower case, a trailing space or an empty phase all fall back to the
    // first heat.
    const std::pair<std::string, const char*> cases[] = {
        {"H1", "HEAT0001"},      {"H2", "HEAT0002"}, {"SF", "SFNL0001"},  {"FL", "FNL-0001"},
        {"EXTREME", "HEAT0001"}, {"fl", "HEAT0001"}, {"SF ", "HEAT0001"}, {"", "HEAT0001"}};
    for (const auto& [phase, unit] : cases) EXPECT_EQ(unitCode(phase), QString::fromLatin1(unit)) << phase;
}

TEST(DocumentAddress, TheThreeDocumentsOfARacePhase) {
    const DocumentAddressParts parts{2024, "CS2024ABC", "MX1", "SF"};
    const QString folder =
        "https://results.example.org/canoe/CS_2024/siwidata/CS2024ABC/CSLMX1----------------";
    // The unit code SFNL0001 is followed by a fixed "00", hence SFNL000100.
    EXPECT_EQ(address(ServiceDocument::officialResults, parts), folder + "SFNL000100--@Results.pdf");
    EXPECT_EQ(address(ServiceDocument::raceAnalysis, parts), folder + "SFNL000100--@Race%20Analysis.pdf");
    EXPECT_EQ(address(ServiceDocument::startList, parts), folder + "SFNL000100--@Startlist.pdf");
}

TEST(DocumentAddress, TypedTextIsPercentEncoded) {
    // Slashes typed in the race code become %2F, so "../.." stays text within one folder name and
    // cannot climb out of siwidata. Likewise ? and # must not start a query or a fragment.
    const DocumentAddressParts parts{2024, "SWC 1/../../admin?x=1#y", "M K1%", "H1"};
    EXPECT_EQ(address(ServiceDocument::officialResults, parts),
              "https://results.example.org/canoe/CS_2024/siwidata/SWC%201%2F..%2F..%2Fadmin%3Fx%3D1%23y/"
              "CSLM%20K1%25----------------HEAT000100--@Results.pdf");
}

TEST(DocumentAddress, ABasePathIsKept) {
    const DocumentAddressParts parts{2023, "R1", "WK1", "FL"};
    // The base ends in a slash, yet the joined path must not have a double one.
    EXPECT_EQ(address(ServiceDocument::officialResults, parts, QUrl("http://127.0.0.1:8080/store/")),
              "http://127.0.0.1:8080/store/canoe/CS_2023/siwidata/R1/"
              "CSLWK1----------------FNL-000100--@Results.pdf");
}

TEST(LiveResultsPage, TheCodeGoesIntoTheFragment) {
    // The first # starts the fragment, so the one in the code has to become %23.
    const auto page = liveResultsPageAddress(QUrl("https://live.example.org"), "CS 2024#1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->toString(QUrl::FullyEncoded),
              "https://live.example.org/CanoeLive/#/live/icf/CS%202024%231");
    EXPECT_FALSE(liveResultsPageAddress(QUrl("https://live.example.org"), ""));
}

TEST(ServiceBase, OnlyWebAddressesWithAHost) {
    EXPECT_TRUE(serviceBaseFromSetting("https://results.example.org"));
    EXPECT_TRUE(serviceBaseFromSetting(" http://127.0.0.1:8080/store "));
    // Blank text, a missing scheme, schemes other than http and https, and a missing host.
    for (const char* bad :
         {"", "   ", "results.example.org", "ftp://results.example.org", "file:///etc", "https://"})
        EXPECT_FALSE(serviceBaseFromSetting(bad)) << bad;
}

}  // namespace
}  // namespace gt::official
