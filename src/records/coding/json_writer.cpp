#include "records/coding/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include "records/coding/shortest_real.h"

namespace gt::coding {
namespace {

// 0: copy as is; otherwise the character after the backslash ('u' for \u00XX).
constexpr std::array<char, 256> makeEscapes() {
    std::array<char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = 'u';
    t['\b'] = 'b';
    t['\f'] = 'f';
    t['\n'] = 'n';
    t['\r'] = 'r';
    t['\t'] = 't';
    t['"'] = '"';
    t['\\'] = '\\';
    t['/'] = '/';
    return t;
}
constexpr auto kEscapes = makeEscapes();

// Whole values below 2^53 in magnitude print as integers; beyond that the shortest form
// (which may use an exponent) is both shorter and exact.
constexpr double kIntegralLimit = 9007199254740992.0;

template <class F>
void appendReal(std::string& out, F v) {
    char buf[kShortestRealBufferSize];
    std::to_chars_result r;
    if (v == 0) {
        if (std::signbit(v))
            out.append("-0", 2);
        else
            out.push_back('0');
        return;
    }
    if (std::trunc(v) == v) {
        // Larger whole values go in exponent form: as bare digits they would be integers
        // beyond 64 bits, which JSON readers refuse.
        if (std::fabs(static_cast<double>(v)) < kIntegralLimit)
            r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v));
        else
            r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    } else {
        // The same characters as std::to_chars(buf, end, v), in about two thirds of the time.
        r.ptr = writeShortestReal(buf, v);
    }
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

}  // namespace

void JsonWriter::string(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_.push_back('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const char e = kEscapes[c];
        if (!e) continue;
        out_.append(s.data() + run, i - run);
        run = i + 1;
        out_.push_back('\\');
        out_.push_back(e);
        if (e == 'u') {
            out_.append("00", 2);
            out_.push_back(kHex[c >> 4]);
            out_.push_back(kHex[c & 15]);
        }
    }
    out_.append(s.data() + run, s.size() - run);
    out_.push_back('"');
}

void JsonWriter::integer(std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void JsonWriter::unsignedInteger(std::uint64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void JsonWriter::real(double v) {
    appendReal(out_, v);
}
void JsonWriter::real32(float v) {
    appendReal(out_, v);
}

}  // namespace gt::coding
