// The shortest-real writer against std::to_chars: the very same characters, which read back
// as the same value, on the edges of the method (first values of a binade, subnormals,
// powers of ten, the plain/exponent switches) and on millions of pseudo-random values.
#include "records/coding/shortest_real.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using gt::coding::kShortestRealMaxChars;
using gt::coding::writeShortestReal;

template <class F>
std::string ours(F v) {
    char buf[64];
    const char* end = writeShortestReal(buf, v);
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

template <class F>
std::string libraryText(F v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, static_cast<std::size_t>(r.ptr - buf));
}

// Same characters as to_chars (so the same digits and digit count), within the stated length,
// and reading back as exactly v.
template <class F>
::testing::AssertionResult likeToChars(F v) {
    const std::string text = ours(v);
    const std::string expected = libraryText(v);
    char hex[48];
    std::snprintf(hex, sizeof hex, "%a", static_cast<double>(v));
    if (text != expected)
        return ::testing::AssertionFailure()
               << hex << ": wrote \"" << text << "\", to_chars \"" << expected << '"';
    if (text.size() > kShortestRealMaxChars)
        return ::testing::AssertionFailure() << hex << ": " << text.size() << " characters";
    F back{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
    using Bits = std::conditional_t<sizeof(F) == 8, std::uint64_t, std::uint32_t>;
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() ||
        std::bit_cast<Bits>(back) != std::bit_cast<Bits>(v))
        return ::testing::AssertionFailure() << hex << ": \"" << text << "\" reads back as " << back;
    return ::testing::AssertionSuccess();
}

TEST(ShortestReal, WritesTheFormsTheStoredFilesHave) {
    struct Case {
        double in;
        const char* out;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {-0.1, "-0.1"},
        {1.25, "1.25"},
        {123456789.125, "123456789.125"},
        {1.0 / 3.0, "0.3333333333333333"},
        {978307200.123456, "978307200.123456"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {1.5e300, "1.5e+300"},
        {-2.5e-300, "-2.5e-300"},
        {0.001, "0.001"},  // plain and exponent form equally long: plain
        {0.0001, "1e-04"},
        {1.234e-4, "0.0001234"},
        {1.234e-5, "1.234e-05"},
        {10000.0, "10000"},
        {100000.0, "1e+05"},
        {1234e5, "123400000"},
        {1e16, "1e+16"},
        {0x1p60, "1152921504606846976"},  // plain, so the exact digits rather than 16 and zeros
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {0.0, "0"},
        {-0.0, "-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ours(c.in), c.out);
        EXPECT_TRUE(likeToChars(c.in));
    }
    EXPECT_EQ(ours(0.1f), "0.1");
    EXPECT_EQ(ours(16777217.0f), "16777216");
    EXPECT_EQ(ours(std::numeric_limits<float>::max()), "3.4028235e+38");
    EXPECT_EQ(ours(std::numeric_limits<float>::denorm_min()), "1e-45");
}

TEST(ShortestReal, EdgesOfTheMethodMatchToChars) {
    std::vector<double> values = {
        std::numeric_limits<double>::denorm_min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),  // largest subnormal
        std::numeric_limits<double>::min(),
        std::nextafter(std::numeric_limits<double>::min(), 1.0),
        std::numeric_limits<double>::max(),
        std::nextafter(std::numeric_limits<double>::max(), 0.0),
        std::numeric_limits<double>::epsilon(),
        9007199254740993.0,  // just past 2^53
        0x1p70,
        123456789012345680000.0,
        999999999999999900000.0,
        9.999999999999999e-5,
        1.0000000000000002e-5,
        0.30000000000000004,
    };
    // Every power of two: the first value of each binade has the lopsided interval.
    for (int q = -1074; q <= 1023; ++q) values.push_back(std::ldexp(1.0, q));
    // Powers of ten and their neighbours, over the whole range and the notation switches.
    for (int k = -325; k <= 309; ++k) {
        const double p = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        if (p == 0 || !std::isfinite(p)) continue;
        for (const double v :
             {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), p * 1.5, p * 9.87654321})
            if (std::isfinite(v)) values.push_back(v);
    }
    // The smallest subnormals, where the digits are few and the interval wide.
    for (std::uint64_t c = 1; c < 20000; ++c) values.push_back(std::bit_cast<double>(c));
    for (std::uint64_t c = (std::uint64_t{1} << 52) - 20000; c < (std::uint64_t{1} << 52) + 20000; ++c)
        values.push_back(std::bit_cast<double>(c));
    for (const double v : values) {
        ASSERT_TRUE(likeToChars(v));
        ASSERT_TRUE(likeToChars(-v));
    }

    std::vector<float> floats = {std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::epsilon(),
                                 16777216.0f,
                                 1e10f,
                                 0x1p40f,
                                 1e-3f,
                                 1e-4f,
                                 3.0e-5f};
    for (int q = -149; q <= 127; ++q) floats.push_back(std::ldexp(1.0f, q));
    for (std::uint32_t c = 1; c < 20000; ++c) floats.push_back(std::bit_cast<float>(c));
    for (const float v : floats) {
        ASSERT_TRUE(likeToChars(v));
        ASSERT_TRUE(likeToChars(-v));
    }
}

TEST(ShortestReal, RandomBitPatternsMatchToChars) {
    std::mt19937_64 random(20240501);
    int doubles = 0;
    while (doubles < 2000000) {
        const std::uint64_t bits = random();
        const auto d = std::bit_cast<double>(bits);
        if (std::isfinite(d)) {
            ++doubles;
            ASSERT_TRUE(likeToChars(d));
        }
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
        if (std::isfinite(f)) {
            ASSERT_TRUE(likeToChars(f));
        }
    }
}

// Values read from short decimal texts: their shortest digits are those few, so the
// one-digit-fewer candidate and the ties between neighbours are taken often.
TEST(ShortestReal, ValuesFromShortDecimalsMatchToChars) {
    std::mt19937_64 random(7);
    char text[48];
    for (int i = 0; i < 1000000; ++i) {
        const int digits = static_cast<int>(random() % 17) + 1;
        const auto mantissa = random() % static_cast<std::uint64_t>(std::pow(10.0, digits));
        const int exponent = static_cast<int>(random() % 650) - 340;
        std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa), exponent);
        const double d = std::strtod(text, nullptr);
        if (std::isfinite(d)) {
            ASSERT_TRUE(likeToChars(d)) << text;
        }
        const float f = std::strtof(text, nullptr);
        if (std::isfinite(f)) {
            ASSERT_TRUE(likeToChars(f)) << text;
        }
    }
}

}  // namespace
