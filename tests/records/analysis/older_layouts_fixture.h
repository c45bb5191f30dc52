#pragma once
// Every analysis-file layout, newest first, and records of any layout with every value set and
// every list holding one entry: the form in which a layout's own features are present, so that
// another layout can tell it apart.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "records/analysis/analysis.h"

namespace gt::test {

template <class T>
struct Layout {
    using type = T;
    const char* label;
};

inline const auto allLayouts = std::make_tuple(
    Layout<splittakerdata031>{"0.31"}, Layout<splittakerdata030>{"0.30"}, Layout<splittakerdata029>{"0.29"},
    Layout<splittakerdata028>{"0.28"}, Layout<splittakerdata027>{"0.27"}, Layout<splittakerdata026>{"0.26"},
    Layout<splittakerdata025>{"0.25"}, Layout<splittakerdata024>{"0.24"}, Layout<splittakerdata023>{"0.23"},
    Layout<splittakerdata022>{"0.22"}, Layout<splittakerdata021>{"0.21"}, Layout<splittakerdata020>{"0.20"},
    Layout<splittakerdata019>{"0.19"}, Layout<splittakerdata018>{"0.18"}, Layout<splittakerdata017>{"0.17"},
    Layout<splittakerdata016>{"0.16"}, Layout<splittakerdata015>{"0.15"}, Layout<splittakerdata014>{"0.14"},
    Layout<splittakerdata013>{"0.13"}, Layout<splittakerdata012>{"0.12"}, Layout<splittakerdata011>{"0.11"},
    Layout<splittakerdata05>{"0.5"}, Layout<splittakerdataOLD2>{"0.4"}, Layout<splittakerdataOLD>{"0.2"});

// The labels of the layouts that decode the document, newest first; the versioned reader takes
// the first.
inline std::vector<std::string> decodingLayouts(std::string_view doc) {
    std::vector<std::string> out;
    std::apply(
        [&](const auto&... layout) {
            (
                [&] {
                    using T = typename std::decay_t<decltype(layout)>::type;
                    if (decodeDocument<T>(doc)) out.emplace_back(layout.label);
                }(),
                ...);
        },
        allLayouts);
    return out;
}

// The labels from `newest` down to `oldest`, leaving out `except`.
inline std::vector<std::string> layoutsFrom(std::string_view newest, std::string_view oldest,
                                            std::vector<std::string_view> except = {}) {
    std::vector<std::string> out;
    bool inRange = false;
    std::apply(
        [&](const auto&... layout) {
            (
                [&] {
                    const std::string_view label = layout.label;
                    if (label == newest) inRange = true;
                    bool skipped = false;
                    for (auto e : except) skipped = skipped || e == label;
                    if (inRange && !skipped) out.emplace_back(label);
                    if (label == oldest) inRange = false;
                }(),
                ...);
        },
        allLayouts);
    return out;
}

// Fills every field: numbers and texts from a running counter, one entry in every list.
class Filler {
public:
    template <class T>
    void operator()(T& v) {
        const auto n = ++count_;
        if constexpr (std::is_same_v<T, CMTime>) {
            v = {static_cast<std::int64_t>(n) * 600, 600, CMTime::Valid, 0};
        } else if constexpr (std::is_same_v<T, std::string>) {
            v = "t" + std::to_string(n);
        } else if constexpr (std::is_same_v<T, bool>) {
            v = true;
        } else if constexpr (std::is_integral_v<T>) {
            v = static_cast<T>(n);
        } else if constexpr (std::is_floating_point_v<T>) {
            v = static_cast<T>(n) + 0.5;
        } else if constexpr (std::is_same_v<T, Bytes>) {
            v = Bytes{static_cast<std::uint8_t>(n), 0, 255};
        } else if constexpr (std::is_same_v<T, Url>) {
            v = Url{"file:///runs/v" + std::to_string(n) + ".mov"};
        } else if constexpr (coding::IsVector<T>::value) {
            v.resize(1);
            (*this)(v[0]);
        } else {
            static_assert(coding::Record<T>);
            coding::forEachField<T>([&](const auto& fd) {
                (*this)(v.*fd.member);
                keepCountInRange(fd.name, v.*fd.member);
                return true;
            });
        }
    }

private:
    // Section counts are checked at decode time (0 to 10): the counter's value is brought into
    // that range, still telling one file's count from another's.
    template <class M>
    static void keepCountInRange(std::string_view name, M& value) {
        if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>)
            if (name == "totalsplits" || name == "splitnum")
                value = static_cast<M>(1 + value % maxSessionSections);
    }
    int count_ = 0;
};

template <class T>
T full() {
    T r{};
    Filler{}(r);
    return r;
}

template <class T>
std::string encoded(const T& r) {
    auto s = encodeDocument(r);
    return s ? *s : std::string("encode failed: ") + s.error().message();
}

}  // namespace gt::test
