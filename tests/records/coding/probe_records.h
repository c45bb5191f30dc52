#pragma once
// Small records used to pin down the coding rule, one per type word and one of each kind.
#include "records/coding/coding.h"

namespace gt::test {

template <class T>
struct one {
    T v;
};
template <class T>
constexpr auto gtRecordFields(const one<T>*) {
    return std::make_tuple(gt::coding::field("v", &one<T>::v));
}

struct inner {
    double a;
    std::string b;
};
GT_RECORD(inner, a, b)

struct probe {
    std::string text;
    std::int64_t integer;
    double real;
    float real32;
    bool flag;
    double date;
    Bytes data;
    Url url;
    CMTime time;
    std::vector<inner> items;
    std::vector<std::vector<double>> grid;
};
GT_RECORD(probe, text, integer, real, real32, flag, date, data, url, time, items, grid)

}  // namespace gt::test
