#pragma once
// The value types of stored records that are not plain C++ types: raw bytes (Base64 in JSON),
// URLs (their absolute text) and points (two numbers).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gt {

// "bytes": Base64 text of the standard alphabet, padded, in JSON.
struct Bytes : std::vector<std::uint8_t> {
    using std::vector<std::uint8_t>::vector;
    static Bytes fromString(std::string_view s) { return Bytes(s.begin(), s.end()); }
    std::string_view view() const { return {reinterpret_cast<const char*>(data()), size()}; }
};

// "URL": an absolute URL, kept as its exact text (a file as a file URL).
struct Url {
    std::string text;
    friend bool operator==(const Url&, const Url&) = default;
};

// "point": a position of two reals, an array of exactly two numbers [x, y] in JSON.
struct CGPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

// True when the text is non-empty and parses as a valid absolute URL (strict parsing).
bool isValidAbsoluteUrl(std::string_view text);

namespace base64 {
std::string encode(const std::uint8_t* data, std::size_t size);
// Strict: standard alphabet, padded, no line breaks or spaces; false on anything else.
bool decode(std::string_view text, Bytes& out);
}  // namespace base64

}  // namespace gt
