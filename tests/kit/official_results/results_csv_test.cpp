/*
 * Checks the semicolon-separated results file from single lines up to its effect on stored runs.
 * The first tests feed bytes straight to the parser, which skips the first line unread and drops
 * lines whose fields do not convert. The fixture then writes real files and imports them, which
 * parses the rows, fills the runs matched by name in place and gathers the counts and the totals
 * of interest.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kit/official_results/results_csv.h"
#include "run_fixture.h"

namespace gt::official {
namespace {

const char* const header = "Pos;Bib;Name;Nat;Time;Pen";

struct CsvLineCase {
    const char* line;
    bool kept;
};

// Each line read after a header, with Unix and with Windows line ends.
class ResultsCsvLine : public ::testing::TestWithParam<std::tuple<CsvLineCase, const char*>> {};

TEST_P(ResultsCsvLine, KeptOrSkipped) {
    const auto& [c, eol] = GetParam();
    // Starting from a QByteArray makes each + append; the empty line case becomes a header
    // followed by a blank line.
    const QByteArray text = QByteArray(header) + eol + c.line + eol;
    EXPECT_EQ(parseResultsCSV(text).size(), c.kept ? 1u : 0u)
        << c.line << " with " << (eol[0] == '\r' ? "CRLF" : "LF");
}

// Eleven lines times two line ends give 22 cases. Signs and an exponent are accepted, and extra
// fields after the sixth are passed over, but five fields are too few.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResultsCsvLine,
    ::testing::Combine(
        ::testing::Values(CsvLineCase{"1;12;SMITH John;GBR;85.23;2", true},
                          CsvLineCase{"1;12;SMITH John;GBR;85.23;2;extra;fields", true},
                          CsvLineCase{"-1;+12;SMITH John;GBR;1e2;0", true},
                          CsvLineCase{"2;7;JONES Tom;GBR;92,34;0", false},   // decimal comma
                          CsvLineCase{"2;7;JONES Tom;GBR; 92.34;0", false},  // fields are not trimmed
                          CsvLineCase{"2;x;JONES Tom;GBR;92.34;0", false},
                          CsvLineCase{"DNS;7;JONES Tom;GBR;92.34;0", false},
                          CsvLineCase{"2;7;JONES Tom;GBR;92.34;2.5", false},
                          CsvLineCase{"2;7;JONES Tom;GBR;inf;0", false},  // could never be saved
                          CsvLineCase{"2;7;JONES Tom;GBR;92.34", false}, CsvLineCase{"", false}),
        ::testing::Values("\n", "\r\n")),
    [](const auto& info) {
        // The index runs over all combinations and keeps the names unique, as the lines themselves
        // hold characters a test name may not have.
        return std::to_string(info.index) + (std::get<1>(info.param)[0] == '\r' ? "_CRLF" : "_LF");
    });

TEST(ResultsCsv, RowsInFileOrderWithTheirTotals) {
    const auto rows = parseResultsCSV(
        "Pos;Bib;Name;Nat;Time;Pen\r\n1;12;SMITH John;GBR;85.23;2\r\n"
        "2;7;DUPONT Marie;FRA;86.5;0\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pos, 1);
    EXPECT_EQ(rows[0].bib, 12);
    EXPECT_EQ(rows[0].name, "SMITH John");
    EXPECT_EQ(rows[0].nationality, "GBR");
    EXPECT_DOUBLE_EQ(rows[0].time, 85.23);
    EXPECT_EQ(rows[0].pen, 2);
    // The total is no column of the file: it is time plus penalty, 85.23 + 2.
    EXPECT_DOUBLE_EQ(rows[0].total, 87.23);
    EXPECT_EQ(rows[1].name, "DUPONT Marie");
    EXPECT_DOUBLE_EQ(rows[1].total, 86.5);
}

TEST(ResultsCsv, OnlyOneCarriageReturnGoesAndTheHeaderIsNeverRead) {
    // A valid row in first place is lost, because the first line is taken as the header whatever
    // it says.
    EXPECT_TRUE(parseResultsCSV("1;12;SMITH John;GBR;85.23;2\n").empty());
    // One carriage return is removed, so the last field is still 2 followed by a carriage return
    // and does not read as an integer.
    EXPECT_TRUE(parseResultsCSV("h\n1;12;SMITH John;GBR;85.23;2\r\r\n").empty());
}

class ResultsCsvImport : public ::testing::Test {
protected:
    // Leaving the function destroys the QFile, which flushes and closes it before the import opens
    // the path. The open is checked with EXPECT because ASSERT needs a function returning void.
    QString write(const QByteArray& text) {
        const QString path = dir_.filePath(QStringLiteral("results.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(ResultsCsvImport, AWindowsFileFillsTheRunsAndCounts) {
    auto hand = test::storedRun("SMITH John");
    hand.sectioninfo.totaltime = 80.5;
    auto official = test::storedRun("DUPONT Marie");
    official.sectioninfo.realtime = 99.0;  // already set: kept, with its sprint time
    official.sectioninfo.sprinttime = 7.0;
    std::vector<athletedata031> runs{hand, official, test::storedRun("NOBODY")};
    const auto import = importResultsCSV(write("Pos;Bib;Name;Nat;Time;Pen\r\n"
                                               "1;12;SMITH John;GBR;85.0;2\r\n"
                                               "3;7;DUPONT Marie;FRA;86.5;0\r\n"
                                               "10;8;JONES Tom;GBR;90.0;0\r\n"
                                               "20;9;LEE Kim;KOR;95.0;4\r\n"),
                                         runs);
    EXPECT_TRUE(import.readError.isEmpty());
    EXPECT_EQ(import.rows.size(), 4u);
    EXPECT_EQ(import.athletes, 4u);
    EXPECT_EQ(import.nations, 3u);
    // Phase H1 of the first run: positions 1, 3 and 20 count.
    EXPECT_EQ(import.resultsOfInterest, (std::vector<double>{87.0, 86.5, 99.0}));

    EXPECT_EQ(runs[0].pos, 1);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 85.0);
    EXPECT_EQ(runs[0].sectioninfo.realpen, 2);
    // Official time minus hand time, 85.0 - 80.5, without the penalty.
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.sprinttime, 4.5);
    // Each figure is filled by itself: the position was still 0 and is taken, while the time set
    // beforehand stays.
    EXPECT_EQ(runs[1].pos, 3);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.realtime, 99.0);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.sprinttime, 7.0);
    EXPECT_EQ(runs[2].pos, 0);
}

TEST_F(ResultsCsvImport, AHeaderOnlyFileGivesNothing) {
    std::vector<athletedata031> runs{test::storedRun("SMITH John")};
    const auto import = importResultsCSV(write("Pos;Bib;Name;Nat;Time;Pen\n"), runs);
    EXPECT_TRUE(import.rows.empty());
    EXPECT_EQ(import.athletes, 0u);
    EXPECT_EQ(import.nations, 0u);
    EXPECT_TRUE(import.resultsOfInterest.empty());
}

TEST_F(ResultsCsvImport, AnUnreadableFileChangesNoRun) {
    std::vector<athletedata031> runs{test::storedRun("SMITH John")};
    const auto import = importResultsCSV(dir_.filePath(QStringLiteral("missing.csv")), runs);
    EXPECT_FALSE(import.readError.isEmpty());
    EXPECT_TRUE(import.rows.empty());
    EXPECT_EQ(runs[0].pos, 0);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 0);
}

}  // namespace
}  // namespace gt::official
