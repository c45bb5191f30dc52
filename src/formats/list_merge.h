#pragma once
// Three-way merge of a list whose elements are changed one by one (a run's tags, its time
// losses, the kayak-cross time trials): an element one side added is kept, an element one side
// changed takes that side's value, an element one side removed goes unless the other changed
// it. Only an element both sides changed differently (or, for keyed lists, added under one key
// with different values) is a conflict, settled for the screen's side or the file's.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/coding/equality.h"

namespace gt {

template <class T>
struct ListMerge {
    std::vector<T> list;
    std::vector<T> conflicts;   // the screen's side of each element both changed differently
    bool tookFromFile = false;  // the list holds some change of the file's own
    std::size_t addedFromFile = 0;
};

// What stays of an element through every change but its removal (a tag's video and first
// word); none: any element may have become any other.
template <class T>
using ElementIdentity = std::function<std::string(const T&)>;

namespace list_merge_detail {

// Pairs, in order, the elements of from[i0, i1) with those of to[j0, j1) that may be one element
// changed in place: with no identity by position, else the n-th of an identity with the n-th.
template <class T>
void pairInPlace(const std::vector<T>& from, const std::vector<T>& to, std::size_t i0, std::size_t i1,
                 std::size_t j0, std::size_t j1, const ElementIdentity<T>& identity,
                 std::vector<int>& pairs) {
    if (!identity) {
        for (std::size_t a = i0, b = j0; a < i1 && b < j1; ++a, ++b) pairs[a] = int(b);
        return;
    }
    std::map<std::string, std::vector<std::size_t>> at;
    for (std::size_t b = j1; b-- > j0;) at[identity(to[b])].push_back(b);  // the first one last
    for (std::size_t a = i0; a < i1; ++a) {
        const auto it = at.find(identity(from[a]));
        if (it == at.end() || it->second.empty()) continue;
        pairs[a] = int(it->second.back());
        it->second.pop_back();
    }
}

// Positions in `to` of the elements of `from`, -1 for none, by their longest common run of equal
// elements. Unless `equalOnly`, what is left between two equal pairs pairs as an element changed
// in place (pairInPlace).
template <class T>
std::vector<int> pairByContent(const std::vector<T>& from, const std::vector<T>& to, bool equalOnly,
                               const ElementIdentity<T>& identity = {}) {
    const std::size_t n = from.size(), m = to.size();
    std::vector<int> pairs(n, -1);
    // A table of n*m cells: tags and time losses of one run are a few dozen at most. Lists far
    // beyond that pair by position.
    if (n * m > (std::size_t(1) << 22)) {
        if (equalOnly) {
            for (std::size_t i = 0; i < n && i < m; ++i)
                if (coding::equalValues(from[i], to[i])) pairs[i] = int(i);
        } else {
            pairInPlace(from, to, 0, n, 0, m, identity, pairs);
        }
        return pairs;
    }
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[i][j] = coding::equalValues(from[i], to[j]) ? lcs[i + 1][j + 1] + 1
                                                            : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::size_t i = 0, j = 0, gapI = 0, gapJ = 0;
    const auto closeGap = [&](std::size_t endI, std::size_t endJ) {
        if (!equalOnly) pairInPlace(from, to, gapI, endI, gapJ, endJ, identity, pairs);
    };
    while (i < n && j < m) {
        if (coding::equalValues(from[i], to[j]) && lcs[i][j] == lcs[i + 1][j + 1] + 1) {
            closeGap(i, j);
            pairs[i] = int(j);
            gapI = ++i;
            gapJ = ++j;
        } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    closeGap(n, m);
    return pairs;
}

// Positions in `to` of the elements of `from` by key: the n-th element of a key pairs with the
// n-th of that key.
template <class T, class Key>
std::vector<int> pairByKey(const std::vector<T>& from, const std::vector<T>& to, const Key& key) {
    std::map<std::string, std::vector<int>> at;
    for (std::size_t j = 0; j < to.size(); ++j) at[key(to[j])].push_back(int(j));
    std::map<std::string, std::size_t> used;
    std::vector<int> pairs(from.size(), -1);
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::string k = key(from[i]);
        const auto it = at.find(k);
        if (it == at.end()) continue;
        std::size_t& next = used[k];
        if (next < it->second.size()) pairs[i] = it->second[next++];
    }
    return pairs;
}

inline std::vector<int> inverted(const std::vector<int>& pairs, std::size_t size) {
    std::vector<int> out(size, -1);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i] >= 0) out[std::size_t(pairs[i])] = int(i);
    return out;
}

}  // namespace list_merge_detail

// `pair(from, to, added)` gives the position in `to` of each element of `from` (-1 for none);
// `added` is set when both lists hold only elements added since the base.
template <class T>
using ListPairing = std::function<std::vector<int>(const std::vector<T>&, const std::vector<T>&, bool added)>;

// Elements are the same element by content: equal ones, or ones changed in place.
template <class T>
ListPairing<T> pairedByContent() {
    return [](const std::vector<T>& from, const std::vector<T>& to, bool added) {
        return list_merge_detail::pairByContent(from, to, added);
    };
}

// Elements are the same element by content, and one changed in place only keeps its identity:
// a removal on one side and an addition on the other are two changes, both applied. Elements
// both sides added are one only when equal, so neither side's addition is lost to the other.
template <class T, class Identity>
ListPairing<T> pairedByIdentity(Identity identity) {
    return [identity = ElementIdentity<T>(identity)](const std::vector<T>& from, const std::vector<T>& to,
                                                     bool added) {
        return list_merge_detail::pairByContent(from, to, added, identity);
    };
}

// Elements are the same element by a key of theirs (and their order among that key).
template <class T, class Key>
ListPairing<T> pairedByKey(Key key) {
    return [key](const std::vector<T>& from, const std::vector<T>& to, bool) {
        return list_merge_detail::pairByKey(from, to, key);
    };
}

// The list in the screen's order; an element only the file has goes after the file's element
// before it.
// `combine`, when given, merges an element both sides changed differently (member by member,
// saying its own conflicts) instead of making it a conflict of its own.
template <class T>
using ElementMerge = std::function<T(const T& base, const T& mine, const T& theirs)>;

template <class T>
ListMerge<T> mergeList(const std::vector<T>& base, const std::vector<T>& mine, const std::vector<T>& theirs,
                       bool keepMine, const ListPairing<T>& pair, const ElementMerge<T>& combine = {}) {
    using list_merge_detail::inverted;
    ListMerge<T> result;
    const auto same = [](const T& a, const T& b) { return coding::equalValues(a, b); };
    const std::vector<int> mineToBase = pair(mine, base, false);
    const std::vector<int> theirsToBase = pair(theirs, base, false);
    const std::vector<int> baseToTheirs = inverted(theirsToBase, base.size());
    // Elements both added, paired with each other.
    std::vector<T> mineAdded, theirsAdded;
    std::vector<int> mineAddedAt(mine.size(), -1), theirsAddedAt;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mineToBase[i] < 0) mineAddedAt[i] = int(mineAdded.size()), mineAdded.push_back(mine[i]);
    for (std::size_t t = 0; t < theirs.size(); ++t)
        if (theirsToBase[t] < 0) theirsAddedAt.push_back(int(t)), theirsAdded.push_back(theirs[t]);
    const std::vector<int> addedPairs = pair(mineAdded, theirsAdded, true);

    const auto conflict = [&](const T& m, const T& t) -> const T& {
        result.conflicts.push_back(m);
        result.tookFromFile = result.tookFromFile || !keepMine;
        return keepMine ? m : t;
    };
    std::vector<T> out;
    std::vector<int> landed(theirs.size(), -1);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const T& element = mine[i];
        const int b = mineToBase[i];
        int t = -1;
        if (b >= 0) {
            t = baseToTheirs[std::size_t(b)];
            if (t < 0) {
                // The file removed it: it goes unless this screen changed it.
                if (same(element, base[std::size_t(b)])) {
                    result.tookFromFile = true;
                } else if (keepMine) {
                    result.conflicts.push_back(element);
                    out.push_back(element);
                } else {
                    result.conflicts.push_back(element);
                    result.tookFromFile = true;
                }
                continue;
            }
            landed[std::size_t(t)] = int(out.size());
            const T& theirsElement = theirs[std::size_t(t)];
            const T& was = base[std::size_t(b)];
            if (same(element, was)) {
                out.push_back(theirsElement);
                result.tookFromFile = result.tookFromFile || !same(theirsElement, was);
            } else if (same(theirsElement, was) || same(element, theirsElement)) {
                out.push_back(element);
            } else if (combine) {
                out.push_back(combine(was, element, theirsElement));
                result.tookFromFile = true;
            } else {
                out.push_back(conflict(element, theirsElement));
            }
            continue;
        }
        const int added = addedPairs[std::size_t(mineAddedAt[i])];
        if (added < 0) {
            out.push_back(element);
            continue;
        }
        t = theirsAddedAt[std::size_t(added)];
        landed[std::size_t(t)] = int(out.size());
        const T& theirsElement = theirs[std::size_t(t)];
        out.push_back(same(element, theirsElement) ? element : conflict(element, theirsElement));
    }
    std::vector<std::vector<T>> after(out.size() + 1);  // [0]: before every element
    int anchor = 0;
    for (std::size_t t = 0; t < theirs.size(); ++t) {
        if (landed[t] >= 0) {
            anchor = landed[t] + 1;
            continue;
        }
        if (const int b = theirsToBase[t]; b >= 0) {
            // This screen removed it: it goes unless the file changed it.
            if (same(theirs[t], base[std::size_t(b)])) continue;
            result.conflicts.push_back(theirs[t]);
            if (keepMine) continue;
        } else {
            ++result.addedFromFile;
        }
        after[std::size_t(anchor)].push_back(theirs[t]);
        result.tookFromFile = true;
    }
    for (std::size_t k = 0; k <= out.size(); ++k) {
        if (k > 0) result.list.push_back(std::move(out[k - 1]));
        for (auto& e : after[k]) result.list.push_back(std::move(e));
    }
    return result;
}

}  // namespace gt
