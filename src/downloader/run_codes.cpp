/*
 * Turns the screen's category and phase titles plus a bib into the codes a download row carries:
 * category code, phase code, run code and download name. Small helpers hold the string layouts,
 * and one set of public functions per source of rows picks which helper and which phase table
 * applies. Manual entry and start lists share categoryCodeOf and the manual phase functions, while
 * download lists, athletes of interest and the phase change go through listPhase. A change to a
 * shared helper therefore reaches several sources at once, and the results are compared as text
 * elsewhere, so spelling and dash counts matter. No state is kept between calls.
 */
#include "downloader/run_codes.h"

#include <algorithm>
#include <cctype>

#include "core/numbers.h"

namespace gt::downloader {
namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes of accented letters.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// The space is part of the match, so just a suffix such as the one in "MK1 j" counts.
bool isYouth(const std::string& title) {
    return contains(title, " U23") || contains(title, " j");
}

// The category title without its age suffix, lower-cased, then the teams suffix, then the age
// code back at the end: "MK1 U23" + TEAMS gives mk1team3u23.
std::string categoryCodeOf(const std::string& title, const std::string& teamsSuffix, bool teams) {
    std::string code;
    if (title == "DEMO") {
        code = "frh";
    } else {
        code = lower(title);
        // The suffix is cut by length, space included: "mk1 u23" loses four characters and "mk1 j"
        // two, both leaving mk1. This works because the suffix ends the title.
        if (contains(title, " U23"))
            code.resize(code.size() >= 4 ? code.size() - 4 : 0);
        else if (contains(title, " j"))
            code.resize(code.size() >= 2 ? code.size() - 2 : 0);
    }
    // The teams suffix has to go on before the age code, as the age code ends the finished text.
    if (teams) code += teamsSuffix;
    if (contains(title, " U23"))
        code += "u23";
    else if (contains(title, " j"))
        code += "jun";
    return code;
}

// The demo form has the same word for each phase, so the digit alone tells them apart: 3 for SF, 4
// for FL, otherwise the run number. SF with bib 7 ends in demo000300--_7.
std::string demoRunCode(const std::string& phaseTitle, int runNumber, const std::string& bib) {
    int digit = phaseTitle == "SF" ? 3 : phaseTitle == "FL" ? 4 : runNumber;
    return "csl-sl----------------demo000" + std::to_string(digit) + "00--_" + bib;
}

// The caller picks the dash count; nothing is measured here. A three-letter code with 16 dashes
// and a six-letter one such as mk1u23 with 13 both fill 19 characters, so the phase word starts at
// the same place. MK1 in H2 with bib 12 gives cslmk1----------------heat000200--_12.
std::string plainRunCode(const std::string& cat, std::size_t dashes, const std::string& word, int runNumber,
                         const std::string& bib) {
    return "csl" + cat + std::string(dashes, '-') + word + "000" + std::to_string(runNumber) + "00--_" + bib;
}

// Each word is four characters long, which is why "fnl-" carries its own dash. Adding and changing
// differ for "EXTREME FL" alone.
std::string manualPhaseWord(const std::string& phaseTitle, bool adding) {
    if (phaseTitle == "SF") return "sfnl";
    if (phaseTitle == "FL" || phaseTitle == "TEAMS") return "fnl-";
    if (phaseTitle == "EXTREME") return "qual";
    if (phaseTitle == "EXTREME FL") return adding ? "qual" : "heat";
    return "heat";
}

// A title outside the table gives nht1 when adding but an empty code otherwise, and so does
// "EXTREME FL" when not adding. An empty code reaches rowFolder as an empty label, and the row
// then gets no folder.
std::string manualPhaseCode(const std::string& phaseTitle, bool adding) {
    if (phaseTitle == "H1") return "nht1";
    if (phaseTitle == "H2") return "nht2";
    if (phaseTitle == "SF") return "sf";
    if (phaseTitle == "FL") return "fi";
    if (phaseTitle == "TEAMS") return "tfi";
    if (phaseTitle == "EXTREME") return "xt";
    if (phaseTitle == "EXTREME FL") return adding ? "xt elimination" : "";
    return adding ? "nht1" : "";
}

// The phase table shared by the download-list file and the athletes of interest.
void listPhase(const std::string& phaseTitle, std::string& code, std::string& word) {
    // The last branch also takes "EXTREME FL" and unknown titles, so unlike manualPhaseCode this
    // table never yields an empty code.
    if (phaseTitle == "H2")
        code = "nht2", word = "heat";
    else if (phaseTitle == "SF")
        code = "sf", word = "sfnl";
    else if (phaseTitle == "FL")
        code = "fi", word = "fnl-";
    else if (phaseTitle == "TEAMS")
        code = "tfi", word = "fnl-";
    else if (phaseTitle == "EXTREME")
        code = "xt", word = "qual";
    else
        code = "nht1", word = "heat";
}

// Just H2 is a second run; SF, FL and the others count as run 1 and are told apart by their phase
// word or code.
int runNumberOf(const std::string& phaseTitle) {
    return phaseTitle == "H2" ? 2 : 1;
}

struct ManualCodes {
    std::string cat, phaseCode, runCode, downloadName;
};

// The flag `adding` separates addRun from changeSelectedRun, which share this path. It picks the
// teams suffix (MK1 becomes mk1team3 when adding, mk13x when changing), the "EXTREME FL" codes and
// whether Olympic naming applies. The bib goes in as typed text and is not checked here.
ManualCodes manualCodes(const RunEntry& e, bool adding) {
    ManualCodes m;
    const bool teams = e.phaseTitle == "TEAMS";
    m.cat = categoryCodeOf(e.categoryTitle, adding ? "team3" : "3x", teams);
    m.phaseCode = manualPhaseCode(e.phaseTitle, adding);
    const int run = runNumberOf(e.phaseTitle);
    if (e.categoryTitle == "DEMO") {
        m.runCode = demoRunCode(e.phaseTitle, run, e.bibText);
    } else {
        std::size_t dashes = 16;
        // An added youth team has the longest code, such as mk1team3u23, and gets 11 dashes; other
        // youth codes get 13. The counts are fixed per case, so a new suffix needs its own count.
        if (isYouth(e.categoryTitle)) dashes = (adding && teams) ? 11 : 13;
        m.runCode = plainRunCode(m.cat, dashes, manualPhaseWord(e.phaseTitle, adding), run, e.bibText);
    }
    // Olympic names put the category first, shorten nht1 and nht2, and leave out the athlete:
    // mk1_h1_12 in place of nht1_mk1_12_ and the name. A later change of the row goes back to the
    // long form, since `adding` is false there.
    if (adding && e.olympicNaming) {
        std::string oly = m.phaseCode == "nht1" ? "h1" : m.phaseCode == "nht2" ? "h2" : m.phaseCode;
        m.downloadName = m.cat + "_" + oly + "_" + e.bibText;
    } else {
        m.downloadName = m.phaseCode + "_" + m.cat + "_" + e.bibText + "_" + e.name;
    }
    return m;
}

}  // namespace

// nht1 and nht2 match just as written, while the FI test comes after upper-casing. An empty code
// stays empty, and rowFolder relies on that to refuse the row.
std::string phaseLabel(const std::string& phaseCode) {
    if (phaseCode == "nht1") return "H1";
    if (phaseCode == "nht2") return "H2";
    std::string up = upper(phaseCode);
    return up == "FI" ? "FL" : up;
}

// The table's order is the order of the result. At the Olympic Games it gives 31 races (11 + 5 + 8
// + 4 + 2 + 1), elsewhere 15, as the first two rounds drop out.
std::vector<CrossRace> kayakCrossRaces(const std::string& categoryTitle, const std::string& event) {
    const bool olympic = event == "Olympic Games";
    struct Round {
        const char* name;
        int races;
        bool olympicOnly;
    };
    static constexpr Round rounds[] = {{"round 1", 11, true},   {"repechage", 5, true},
                                       {"heat", 8, false},      {"quarterfinal", 4, false},
                                       {"semifinal", 2, false}, {"final", 1, false}};
    // A title without WX1 counts as men's; no check is made that it is a kayak-cross category.
    std::string stem = contains(categoryTitle, "WX1") ? "women's" : "men's";
    stem += " kayak cross";
    if (contains(categoryTitle, " U23"))
        stem += " under 23";
    else if (contains(categoryTitle, " j"))
        stem += " junior";
    std::vector<CrossRace> out;
    for (const Round& r : rounds) {
        if (r.olympicOnly && !olympic) continue;
        const std::string round = r.name;
        std::string label = round;
        // Only the two Olympic rounds take the word "race", giving "round 1 race 3" but "heat 3".
        if (olympic && (contains(round, "round") || round == "repechage")) label += " race";
        for (int n = 1; n <= r.races; ++n) {
            std::string race = stem + " " + label;
            // The comparison is with the whole name, so semifinals keep their number and the
            // single final has none.
            if (round != "final") race += " " + std::to_string(n);
            out.push_back({round, n, race});
        }
    }
    return out;
}

// The elimination ignores the typed bib, which is why the refusal lets it through: each row's bib
// is the race number instead. Its rows carry the round as name, and the race name serves as both
// download string and download name.
AddRunResult addRun(const RunEntry& entry) {
    AddRunResult result;
    const bool elimination = entry.phaseTitle == "EXTREME FL";
    const auto bib = parseWholeNumber(entry.bibText);
    if (!bib && !elimination) {
        result.bibRefused = true;
        return result;
    }
    const ManualCodes codes = manualCodes(entry, true);
    if (elimination) {
        for (const CrossRace& race : kayakCrossRaces(entry.categoryTitle, entry.event)) {
            downloaderStruct row;
            row.name = race.round;
            row.cat = codes.cat;
            row.phase = "xt elimination";
            row.bib = race.number;
            row.downloadString = race.raceName;
            row.nametodownload = race.raceName;
            result.rows.push_back(std::move(row));
        }
        return result;
    }
    downloaderStruct row;
    row.name = entry.name;
    row.cat = codes.cat;
    row.phase = codes.phaseCode;
    // The elimination has returned by now, so the check at the top guarantees a parsed bib here.
    row.bib = *bib;
    row.downloadString = codes.runCode;
    row.nametodownload = codes.downloadName;
    result.rows.push_back(std::move(row));
    return result;
}

// The name is not compared, so the same athlete may appear again under another bib, category or
// phase.
bool isDuplicateRun(const std::vector<downloaderStruct>& rows, const downloaderStruct& row) {
    return std::any_of(rows.begin(), rows.end(), [&](const downloaderStruct& r) {
        return r.bib == row.bib && r.cat == row.cat && r.phase == row.phase;
    });
}

// Uses the changing rules, so codes can differ from those addRun gave the same entry. downloadURL
// keeps its old value until prepareSession sets it again.
void changeSelectedRun(downloaderStruct& row, const RunEntry& entry) {
    const ManualCodes codes = manualCodes(entry, false);
    if (auto bib = parseWholeNumber(entry.bibText)) row.bib = *bib;
    row.cat = codes.cat;
    row.phase = codes.phaseCode;
    row.nametodownload = codes.downloadName;
    row.name = entry.name;
    row.downloadString = codes.runCode;
    row.status = statusWaiting;
}

// Category and phase code come from the same calls as in changeSelectedRun, and
// assignStartListBibs finds its rows by comparing exactly these two.
StartListCodes startListCodes(const std::string& categoryTitle, const std::string& phaseTitle) {
    StartListCodes c;
    c.categoryTitle = categoryTitle;
    c.phaseTitle = phaseTitle;
    c.categoryCode = categoryCodeOf(categoryTitle, "3x", phaseTitle == "TEAMS");
    c.phaseWord = manualPhaseWord(phaseTitle, false);
    c.phaseCode = manualPhaseCode(phaseTitle, false);
    c.runNumber = runNumberOf(phaseTitle);
    return c;
}

// The titles are kept beside the codes because DEMO and the dash count are decided by title, not
// by code.
std::string StartListCodes::runCode(std::int64_t bib) const {
    if (categoryTitle == "DEMO") return demoRunCode(phaseTitle, runNumber, std::to_string(bib));
    return plainRunCode(categoryCode, isYouth(categoryTitle) ? 13 : 16, phaseWord, runNumber,
                        std::to_string(bib));
}

std::string StartListCodes::downloadName(std::int64_t bib, const std::string& name) const {
    return phaseCode + "_" + categoryCode + "_" + std::to_string(bib) + "_" + name;
}

// The code comes from the file and is merely lower-cased, while the title decides the demo form
// and the padding, so both should name the same category.
DownloadListCodes downloadListCodes(const std::string& fileCategory, const std::string& categoryTitle,
                                    const std::string& phaseTitle) {
    DownloadListCodes c;
    c.categoryCode = lower(fileCategory);
    c.categoryTitle = categoryTitle;
    c.phaseTitle = phaseTitle;
    listPhase(phaseTitle, c.phaseCode, c.phaseWord);
    c.runNumber = runNumberOf(phaseTitle);
    return c;
}

std::string DownloadListCodes::runCode(std::int64_t bib) const {
    if (categoryTitle == "DEMO") return demoRunCode(phaseTitle, runNumber, std::to_string(bib));
    return plainRunCode(categoryCode, isYouth(categoryTitle) ? 13 : 16, phaseWord, runNumber,
                        std::to_string(bib));
}

std::string DownloadListCodes::downloadName(std::int64_t bib, const std::string& name) const {
    return phaseCode + "_" + categoryCode + "_" + std::to_string(bib) + "_" + name;
}

InterestCodes interestCodes(const std::string& categoryTitle, const std::string& phaseTitle, int dayOfMonth,
                            const std::string& bibText) {
    InterestCodes c;
    c.categoryCode = categoryTitle == "DEMO" ? "frh" : lower(categoryTitle);
    std::string word;
    listPhase(phaseTitle, c.phaseCode, word);
    const int run = runNumberOf(phaseTitle);
    // TEAMS is tested first and has a layout of its own with day and typed bib: MK1 on day 27 with
    // bib 5 gives mk1x3_tfi_27_5. The other two forms carry bib 0 and ignore both arguments.
    if (phaseTitle == "TEAMS")
        c.runCode = c.categoryCode + "x3_" + c.phaseCode + "_" + std::to_string(dayOfMonth) + "_" + bibText;
    else if (categoryTitle == "DEMO")
        c.runCode = demoRunCode(phaseTitle, run, "0");
    else
        c.runCode = plainRunCode(c.categoryCode, 16, word, run, "0");
    return c;
}

std::string InterestCodes::downloadName(const std::string& name) const {
    return phaseCode + "_" + categoryCode + "_0_" + name;
}

RephaseCodes rephaseCodes(const std::string& phaseTitle) {
    RephaseCodes c;
    listPhase(phaseTitle, c.phaseCode, c.phaseWord);
    c.runNumber = runNumberOf(phaseTitle);
    return c;
}

// Narrower than listPhase: TEAMS and EXTREME fall to nht1 and heat here, so the two tables cannot
// be merged without changing codes.
RephaseCodes fetchedListCodes(const std::string& phaseTitle) {
    RephaseCodes c;
    if (phaseTitle == "H2")
        c.phaseCode = "nht2", c.phaseWord = "heat";
    else if (phaseTitle == "SF")
        c.phaseCode = "sf", c.phaseWord = "sfnl";
    else if (phaseTitle == "FL")
        c.phaseCode = "fi", c.phaseWord = "fnl-";
    else
        c.phaseCode = "nht1", c.phaseWord = "heat";
    c.runNumber = runNumberOf(phaseTitle);
    return c;
}

// Works from a finished category code with no title at hand, so the padding is 16 throughout and
// there is no demo form.
std::string RephaseCodes::runCode(const std::string& cat, std::int64_t bib) const {
    return plainRunCode(cat, 16, phaseWord, runNumber, std::to_string(bib));
}

std::string RephaseCodes::downloadName(const std::string& cat, std::int64_t bib,
                                       const std::string& name) const {
    return phaseCode + "_" + cat + "_" + std::to_string(bib) + "_" + name;
}

}  // namespace gt::downloader
