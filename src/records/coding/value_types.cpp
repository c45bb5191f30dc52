/*
 * Checks URL text through QUrl and converts bytes to and from padded Base64. The decoder's reverse
 * table is computed at compile time from the encoder's alphabet, so the two cannot disagree. Both
 * directions pack three bytes or four characters into one 24-bit number and size the output before
 * filling it.
 */
#include "records/coding/value_types.h"

#include <QUrl>
#include <array>

namespace gt {

bool isValidAbsoluteUrl(std::string_view text) {
    if (text.empty()) return false;
    const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
    // A URL without a scheme counts as relative, so "example.com/a" is refused.
    return url.isValid() && !url.isRelative();
}

namespace base64 {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeReverse() {
    std::array<std::int8_t, 256> table{};
    // -1 marks a byte outside the alphabet, '=' included; decode refuses on the negative value.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kReverse = makeReverse();
}  // namespace

std::string encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    out.resize((size + 2) / 3 * 4);
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 2 < size; i += 3) {
        const std::uint32_t n =
            (std::uint32_t(data[i]) << 16) | (std::uint32_t(data[i + 1]) << 8) | data[i + 2];
        *o++ = kAlphabet[(n >> 18) & 63];
        *o++ = kAlphabet[(n >> 12) & 63];
        *o++ = kAlphabet[(n >> 6) & 63];
        *o++ = kAlphabet[n & 63];
    }
    // One or two bytes are left: the single byte 77 gives indices 19 and 16, hence "TQ==".
    if (i < size) {
        std::uint32_t n = std::uint32_t(data[i]) << 16;
        if (i + 1 < size) n |= std::uint32_t(data[i + 1]) << 8;
        *o++ = kAlphabet[(n >> 18) & 63];
        *o++ = kAlphabet[(n >> 12) & 63];
        *o++ = i + 1 < size ? kAlphabet[(n >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

bool decode(std::string_view text, Bytes& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    if (text.empty()) return true;
    const std::size_t padding = text.back() == '=' ? (text[text.size() - 2] == '=' ? 2 : 1) : 0;
    out.resize(text.size() / 4 * 3 - padding);
    std::size_t o = 0;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::int32_t v[4];
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // '=' passes only in the final places counted as padding; in "====" the one at k = 0
            // reaches the table and fails.
            if (c == '=' && last && k >= 4 - static_cast<int>(padding)) {
                v[k] = 0;
                continue;
            }
            v[k] = kReverse[static_cast<unsigned char>(c)];
            // On this failure out keeps its full size, partly filled.
            if (v[k] < 0) return false;
        }
        const std::uint32_t n = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) |
                                (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        out[o++] = static_cast<std::uint8_t>(n >> 16);
        // out is already shortened by the padding, so these checks drop the filler bytes; with
        // padding at most 2, the first byte always fits.
        if (o < out.size()) out[o++] = static_cast<std::uint8_t>(n >> 8);
        if (o < out.size()) out[o++] = static_cast<std::uint8_t>(n);
    }
    return true;
}
}  // namespace base64

}  // namespace gt
