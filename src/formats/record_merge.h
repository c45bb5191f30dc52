#pragma once
// Three-way merge of any stored record (a tests file, a selection series): base (the record as
// its file held it when last read or written), mine (the screen's) and theirs (the file now).
// Members merge one by one, lists of records element by element (list_merge.h: what each side
// added or removed is so; athletes pair by name), and only a value both changed differently is a
// conflict, named by its path ("athletes.tests"), settled for one side.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "formats/list_merge.h"
#include "records/coding/equality.h"
#include "records/coding/traits.h"

namespace gt {

template <class T>
struct RecordMerge {
    T record;
    std::vector<std::string> conflicts;
    bool tookFromFile = false;
};

namespace record_merge_detail {

// Lists of athletes pair by name and lists of categories by category: an athlete renamed or
// removed on one side and another added on the other are two changes, both kept. Other
// elements pair by content.
template <class E>
concept NamedElement = requires {
    requires std::is_same_v<decltype(E::name), std::string>;
};
template <class E>
concept CategoryElement = requires {
    requires std::is_same_v<decltype(E::cat), std::string>;
};

template <class E>
ListPairing<E> elementPairing() {
    if constexpr (NamedElement<E>)
        return pairedByIdentity<E>([](const E& e) { return e.name; });
    else if constexpr (CategoryElement<E>)
        return pairedByIdentity<E>([](const E& e) { return e.cat; });
    else
        return pairedByContent<E>();
}

struct Context {
    std::vector<std::string>& conflicts;
    bool keepMine;
    bool tookFromFile = false;
};

template <class T>
T merged(const T& base, const T& mine, const T& theirs, const std::string& path, Context& ctx) {
    if (coding::equalValues(mine, base)) {
        ctx.tookFromFile = ctx.tookFromFile || !coding::equalValues(theirs, base);
        return theirs;
    }
    if (coding::equalValues(theirs, base) || coding::equalValues(mine, theirs)) return mine;
    if constexpr (coding::Record<T>) {
        T out = mine;
        coding::forEachField<T>([&](const auto& fd) {
            const std::string inner = path.empty() ? std::string(fd.name) : path + "." + std::string(fd.name);
            out.*fd.member = merged(base.*fd.member, mine.*fd.member, theirs.*fd.member, inner, ctx);
            return true;
        });
        return out;
    } else if constexpr (coding::IsVector<T>::value && !std::is_same_v<T, Bytes>) {
        using E = typename T::value_type;
        if constexpr (coding::Record<E>) {
            auto list =
                mergeList<E>(base, mine, theirs, ctx.keepMine, elementPairing<E>(),
                             [&](const E& b, const E& m, const E& t) { return merged(b, m, t, path, ctx); });
            if (!list.conflicts.empty() &&
                std::find(ctx.conflicts.begin(), ctx.conflicts.end(), path) == ctx.conflicts.end())
                ctx.conflicts.push_back(path);
            ctx.tookFromFile = ctx.tookFromFile || list.tookFromFile;
            return std::move(list.list);
        }
    }
    if (std::find(ctx.conflicts.begin(), ctx.conflicts.end(), path) == ctx.conflicts.end())
        ctx.conflicts.push_back(path.empty() ? std::string("the file") : path);
    ctx.tookFromFile = ctx.tookFromFile || !ctx.keepMine;
    return ctx.keepMine ? mine : theirs;
}

}  // namespace record_merge_detail

template <class T>
RecordMerge<T> mergeRecord(const T& base, const T& mine, const T& theirs, bool keepMine = true) {
    RecordMerge<T> result;
    record_merge_detail::Context ctx{result.conflicts, keepMine};
    result.record = record_merge_detail::merged(base, mine, theirs, std::string(), ctx);
    result.tookFromFile = ctx.tookFromFile;
    return result;
}

}  // namespace gt
