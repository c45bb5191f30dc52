/*
 * Turns small specs into the bytes of .gkw, .gkp and .gke archives for the season tests and the
 * preview. Each spec has defaults that make a readable file, so a test sets just the values it is
 * about. The three functions add objects to a KeyedArchiveBuilder, collect their ids in the order
 * the format expects and set the root list last. List lengths are not checked here, which lets a
 * test write a list that is too short for its athletes.
 */
#pragma once
// Legacy race and training files built in the test with the shared archive builder.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keyed_archive_builder.h"

namespace gt::test {

struct GkwSpec {
    std::vector<std::string> athletes{"Ana", "Ben"};
    std::string phase = "H1";
    std::array<std::vector<double>, 10> times{};         // empty: 0.0 for every athlete
    std::array<std::vector<std::int64_t>, 10> pens{};    // empty: 0 for every athlete
    std::optional<std::vector<std::int64_t>> positions;  // at position 40 (41 values)
    double date = 700000000;
    std::string place = "Tacen";
    std::string comments;
    std::vector<std::string> tags;
    std::string event = "Cup";
    std::int64_t gates = 20;
    std::string category = "K1M";
    bool xml = false;
    int textAt = -1;            // a text in place of this position
    std::size_t cutTo = 0;      // the root cut to this many values
    bool badReference = false;  // position 1 refers past the object table
    bool cycle = false;         // position 2 holds itself
};

// Root layout: 0 version, 1 athletes, 2 phase, 3 to 22 the times and penalties of ten sections in
// turn, 25 a list of reals, 39 the race details, and 40 the positions if set. The gaps are filled
// with zeros. The reader refuses by these positions, so the order of the calls is part of the
// format.
inline std::string gkwBytes(const GkwSpec& s) {
    KeyedArchiveBuilder b;
    const std::size_t n = s.athletes.size();
    std::vector<KeyedArchiveBuilder::Uid> root;
    root.push_back(b.text("version"));
    root.push_back(b.texts(s.athletes));
    root.push_back(b.texts({s.phase}));
    for (std::size_t k = 0; k < 10; ++k) {
        // With no athletes at all a single 0.0 is still written for the times, while the penalties
        // become an empty list.
        root.push_back(
            b.reals(s.times[k].empty() ? std::vector<double>(std::max<std::size_t>(n, 1), 0.0) : s.times[k]));
        root.push_back(b.integers(s.pens[k].empty() ? std::vector<std::int64_t>(n, 0) : s.pens[k]));
    }
    while (root.size() < 25) root.push_back(b.integer(0));
    root.push_back(b.reals(std::vector<double>(n, 90.0)));  // 25
    while (root.size() < 39) root.push_back(b.integer(0));
    const auto location = b.location({{"kCLLocationCodingKeyCoordinateLatitude", 46.1}});
    // The details go by index as well: date, location, place, coach, comments, tags, event, gates,
    // category.
    root.push_back(b.list({b.date(s.date), location, b.text(s.place), b.text("coach"), b.text(s.comments),
                           b.texts(s.tags), b.text(s.event), b.integer(s.gates), b.text(s.category)}));
    if (s.positions) root.push_back(b.integers(*s.positions));
    // The damage is applied once the root is complete, so that position numbers are final. textAt
    // must lie inside the root, and a later cut can remove what it replaced.
    if (s.textAt >= 0) root[std::size_t(s.textAt)] = b.text("odd");
    if (s.cutTo) root.resize(s.cutTo);
    if (s.badReference) root[1] = b.pastTheEnd();
    if (s.cycle) {
        // The id is reserved before the list has content, which is what allows the list to contain
        // itself.
        const auto self = b.reserve();
        b.setList(self, {self});
        root[2] = self;
    }
    b.setRoot(b.list(root));
    return s.xml ? b.xml() : b.binary();
}

struct GkpSpec {
    double date = 700000000;
    std::string place = "Tacen";
    std::string type = "Loops";
    std::vector<std::string> names{"Ana"};
    std::vector<std::int64_t> gates{20}, touches{1}, fifties{0};
};

// The root is a list of sessions, here a single one. Its last value holds four parallel lists with
// one entry per athlete: names, gates, touches and fifties.
inline std::string gkpBytes(const GkpSpec& s) {
    KeyedArchiveBuilder b;
    const auto athletes =
        b.list({b.texts(s.names), b.integers(s.gates), b.integers(s.touches), b.integers(s.fifties)});
    b.setRoot(b.list({b.list({b.date(s.date), b.text(s.place), b.text(s.type), athletes})}));
    return b.binary();
}

struct GkeSpec {
    double date = 700000000;
    std::string place = "Tacen";
    std::string type = "Full runs";
    std::vector<std::string> names{"Ana"};
    std::vector<std::int64_t> pens{0};
    std::vector<std::int64_t> gates{20};
};

// Names are at root position 1, penalties at 24 and the session details at 25. The gates are the
// second list inside the fourth detail, and the list before them is left empty.
inline std::string gkeBytes(const GkeSpec& s) {
    KeyedArchiveBuilder b;
    std::vector<KeyedArchiveBuilder::Uid> root;
    root.push_back(b.integer(0));
    root.push_back(b.texts(s.names));
    while (root.size() < 24) root.push_back(b.integer(0));
    root.push_back(b.integers(s.pens));
    root.push_back(b.list(
        {b.date(s.date), b.text(s.place), b.text(s.type), b.list({b.integers({}), b.integers(s.gates)})}));
    b.setRoot(b.list(root));
    return b.binary();
}

}  // namespace gt::test
