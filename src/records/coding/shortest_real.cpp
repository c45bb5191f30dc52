#include "records/coding/shortest_real.h"

// The digits come from the Schubfach method (R. Giulietti, "The Schubfach way to render
// doubles"): scale the value and the two ends of its rounding interval by one 126-bit
// approximation of a power of ten, rounded to odd, which keeps every comparison with a
// multiple of four exact. Then one candidate with one digit fewer, or the two neighbours
// s·10^k and (s+1)·10^k, settle the shortest and nearest digits in at most two tests.
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gt::coding {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// floor(q·log10(2)), floor(q·log10(2) + log10(3/4)) and floor(e·log2(10)) for the exponents
// used here (|q|, |e| well below 10^4); the table below checks the last at compile time.
constexpr int floorLog10Pow2(int q) {
    return static_cast<int>((std::int64_t{q} * 661971961083) >> 41);
}
constexpr int floorLog10ThreeQuartersPow2(int q) {
    return static_cast<int>((std::int64_t{q} * 661971961083 - 274743187321) >> 41);
}
constexpr int floorLog2Pow10(int e) {
    return static_cast<int>((std::int64_t{e} * 913124641741) >> 38);
}

// ---- powers of ten: g(x) = floor(10^x · 2^(125 - floorLog2Pow10(x))) + 1, in [2^125, 2^126),
// kept as g1 = g >> 63 and g0 = g mod 2^63 for the round-to-odd product. Built here with exact
// integer arithmetic: 5^x by repeated multiplication, and floor(2^N / 5^m) by repeated
// division (floor(floor(a/b)/c) = floor(a/(b·c))).
constexpr int kMinPow = -292;  // 10^x for x = -k, k from the smallest to the largest double
constexpr int kMaxPow = 324;
constexpr int kPowCount = kMaxPow - kMinPow + 1;
constexpr int kLimbs = 28;  // 896 bits: 5^324 has 753, 2^kTwoPower below has 865
constexpr int kTwoPower = 864;

struct Pow10Approx {
    u64 g1;
    u64 g0;
};

struct BigInt {
    std::array<u32, kLimbs> limb{};  // least significant first

    constexpr int bitLength() const {
        for (int i = kLimbs - 1; i >= 0; --i)
            if (limb[static_cast<std::size_t>(i)])
                return i * 32 + std::bit_width(limb[static_cast<std::size_t>(i)]);
        return 0;
    }
    constexpr bool multiplyBy(u32 m) {
        u64 carry = 0;
        for (auto& w : limb) {
            const u64 t = u64{w} * m + carry;
            w = static_cast<u32>(t);
            carry = t >> 32;
        }
        return carry == 0;
    }
    constexpr void divideBy(u32 d) {
        u64 rem = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const u64 cur = (rem << 32) | limb[static_cast<std::size_t>(i)];
            limb[static_cast<std::size_t>(i)] = static_cast<u32>(cur / d);
            rem = cur % d;
        }
    }
    constexpr bool bit(int i) const {
        if (i < 0 || i >= kLimbs * 32) return false;
        return (limb[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u;
    }
    // floor(this / 2^shift), which must fit 128 bits; a negative shift multiplies.
    constexpr u128 shiftedDown(int shift) const {
        u128 r = 0;
        for (int i = 127; i >= 0; --i) r = (r << 1) | static_cast<u128>(bit(shift + i));
        return r;
    }
};

struct PowTable {
    std::array<Pow10Approx, kPowCount> entry{};
    bool exact = true;  // every entry has 126 bits where floorLog2Pow10 says it does
};

constexpr PowTable makePowTable() {
    PowTable t;
    const auto store = [&t](int x, const BigInt& n, int shift) {
        // n / 2^shift is 10^x · 2^(125 - floorLog2Pow10(x)) when the logarithm is right.
        const u128 g = n.shiftedDown(shift) + 1;
        if (n.bitLength() - shift != 126 || (g >> 126) != 0) t.exact = false;
        t.entry[static_cast<std::size_t>(x - kMinPow)] = {static_cast<u64>(g >> 63),
                                                          static_cast<u64>(g) & ((u64{1} << 63) - 1)};
    };
    BigInt five;  // 5^x: 10^x · 2^(125 - L) = 5^x · 2^(x + 125 - L)
    five.limb[0] = 1;
    for (int x = 0; x <= kMaxPow; ++x) {
        if (x > 0 && !five.multiplyBy(5)) t.exact = false;
        store(x, five, floorLog2Pow10(x) - x - 125);
    }
    BigInt inverse;  // floor(2^N / 5^m): 10^-m · 2^(125 - L) = (2^N / 5^m) / 2^(N + m - 125 + L)
    inverse.limb[kTwoPower / 32] = u32{1} << (kTwoPower % 32);
    for (int m = 1; m <= -kMinPow; ++m) {
        inverse.divideBy(5);
        store(-m, inverse, kTwoPower + m - 125 + floorLog2Pow10(-m));
    }
    return t;
}

constexpr PowTable kPowTable = makePowTable();
static_assert(kPowTable.exact, "floorLog2Pow10 is off somewhere in the table's range");
static_assert(kPowTable.entry[0 - kMinPow].g1 == u64{1} << 62 && kPowTable.entry[0 - kMinPow].g0 == 1,
              "10^0 is 2^125, plus one");

// floorLog10Pow2 against the exact floorLog2Pow10: 10^k <= 2^q < 10^(k+1).
constexpr bool log10Pow2Holds(int qMin, int qMax) {
    for (int q = qMin; q <= qMax; ++q) {
        const int k = floorLog10Pow2(q);
        const bool low = k == 0 ? q >= 0 : floorLog2Pow10(k) < q;
        const bool high = k + 1 == 0 ? q < 0 : q <= floorLog2Pow10(k + 1);
        if (!low || !high || -k < kMinPow || -k > kMaxPow) return false;
    }
    return true;
}
static_assert(log10Pow2Holds(-1074, 971));

// The value times 10^-k with two more bits, rounded to odd: floor(g·cp / 2^127), with its
// lowest bit set when anything was dropped.
inline u64 roundToOdd(const Pow10Approx& g, u64 cp) {
    const u128 x = static_cast<u128>(g.g0) * cp;
    const u128 y = static_cast<u128>(g.g1) * cp;
    const u64 x1 = static_cast<u64>(x >> 64);
    const u64 y0 = static_cast<u64>(y);
    const u64 y1 = static_cast<u64>(y >> 64);
    const u64 z = (y0 >> 1) + x1;
    const u64 high = y1 + (z >> 63);
    constexpr u64 kMask63 = (u64{1} << 63) - 1;
    return high | (((z & kMask63) + kMask63) >> 63);
}

struct Decimal {
    u64 digits;
    int exponent;  // value = digits · 10^exponent
};

// c·2^q, c > 0; cMin is the hidden bit and qMin the exponent of the subnormals.
inline Decimal shortestDecimal(u64 c, int q, u64 cMin, int qMin) {
    const u64 out = c & 1;  // an odd significand leaves the interval's ends out
    const u64 cb = c << 2;
    const u64 cbr = cb + 2;
    u64 cbl;
    int k;
    if (c != cMin || q == qMin) {
        cbl = cb - 2;
        k = floorLog10Pow2(q);
    } else {  // first of a binade: the neighbour below is half as far
        cbl = cb - 1;
        k = floorLog10ThreeQuartersPow2(q);
    }
    const int h = q + floorLog2Pow10(-k) + 2;  // 2..5, so cb << h stays below 2^60
    const Pow10Approx& g = kPowTable.entry[static_cast<std::size_t>(-k - kMinPow)];
    const u64 vb = roundToOdd(g, cb << h);
    const u64 vbl = roundToOdd(g, cbl << h);
    const u64 vbr = roundToOdd(g, cbr << h);

    // Every outcome is worked out and one picked without branching: which one it is is close
    // to random from one value to the next, and mispredicted branches cost more than the work.
    const u64 s = vb >> 2;
    const u64 t = s + 1;
    // One digit fewer: the multiples of 10^(k+1) on either side, when exactly one is in.
    const u64 sp10 = s / 10 * 10;
    const u64 tp10 = sp10 + 10;
    const bool upIn = vbl + out <= sp10 << 2;
    const bool wpIn = (tp10 << 2) + out <= vbr;
    const bool shorter = (upIn != wpIn) & (s >= 10);
    // Else s·10^k or (s+1)·10^k, at least one in; both in: the nearer, the even one on a tie.
    const bool uIn = vbl + out <= s << 2;
    const bool wIn = (t << 2) + out <= vbr;
    const auto cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
    const bool nearerS = (cmp < 0) | ((cmp == 0) & ((s & 1) == 0));
    // In arithmetic, as the compiler turns the plain selections back into branches.
    const u64 neighbour = t - static_cast<u64>(uIn & (!wIn | nearerS));
    const u64 fewer = tp10 - 10 * static_cast<u64>(upIn);
    const u64 useFewer = 0 - static_cast<u64>(shorter);
    return {(fewer & useFewer) | (neighbour & ~useFewer), k};
}

// ---- text

constexpr std::array<char, 200> makePairs() {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}
constexpr auto kPairs = makePairs();

constexpr std::array<u64, 20> makePowers() {
    std::array<u64, 20> t{};
    u64 p = 1;
    for (auto& e : t) {
        e = p;
        p *= 10;
    }
    return t;
}
constexpr auto kPowers = makePowers();

inline void putPair(char* p, u32 v) {
    std::memcpy(p, kPairs.data() + 2 * v, 2);
}

// Exactly `count` digits of d (leading zeros included), ending just before `end`.
inline void putDigits(char* end, u64 d, int count) {
    while (count >= 8) {
        const auto chunk = static_cast<u32>(d % 100000000);
        d /= 100000000;
        end -= 8;
        putPair(end, chunk / 1000000);
        putPair(end + 2, chunk / 10000 % 100);
        putPair(end + 4, chunk / 100 % 100);
        putPair(end + 6, chunk % 100);
        count -= 8;
    }
    auto v = static_cast<u32>(d);
    for (; count >= 2; count -= 2) {
        end -= 2;
        putPair(end, v % 100);
        v /= 100;
    }
    if (count) *--end = static_cast<char>('0' + v);
}

inline int digitCount(u64 d) {                            // d >= 1
    const int approx = (std::bit_width(d) * 1233) >> 12;  // floor or floor - 1 of log10
    return approx + (d >= kPowers[static_cast<std::size_t>(approx)]);
}

// The eight digits of v < 10^8 as byte values 0..9, first digit in the lowest byte: the
// halves, quarters and digits are split in parallel lanes of one word (x·10486 >> 20 is x/100
// below 10^4, x·103 >> 10 is x/10 below 100).
inline u64 eightDigits(u32 v) {
    u64 w = (v / 10000) | (u64{v % 10000} << 32);
    const u64 hundreds = ((w * 10486) >> 20) & 0x0000007F0000007F;
    w = hundreds | ((w - hundreds * 100) << 16);
    const u64 tens = ((w * 103) >> 10) & 0x000F000F000F000F;
    return tens | ((w - tens * 10) << 8);
}

// Zero digits at the end of such a word.
inline int trailingZeroDigits(u64 w) {
    if constexpr (std::endian::native == std::endian::little)
        return std::countl_zero(w) / 8;
    else
        return std::countr_zero(w) / 8;
}

inline void putWord(char* p, u64 digits) {
    const u64 text = digits + 0x3030303030303030;
    std::memcpy(p, &text, 8);
}

// Bytes of a word from the b-th in memory order on, at the start of the word.
inline u64 fromByte(u64 w, int b) {
    if constexpr (std::endian::native == std::endian::little)
        return w >> (8 * b);
    else
        return w << (8 * b);
}

// The whole number c·2^q, below 10^23 here.
char* putWholeNumber(char* p, u64 c, int q) {
    const u128 v = q >= 0 ? static_cast<u128>(c) << q : q > -64 ? u128{c >> -q} : 0;
    constexpr u64 k1e16 = 10000000000000000;
    const auto high = static_cast<u64>(v / k1e16);
    const auto low = static_cast<u64>(v % k1e16);
    if (high == 0) {
        const int n = digitCount(low);
        putDigits(p + n, low, n);
        return p + n;
    }
    const int n = digitCount(high);
    putDigits(p + n, high, n);
    putDigits(p + n + 16, low, 16);
    return p + n + 16;
}

// The layouts store whole words of digits, so they write past the text's end; this is the
// room they need after the sign.
constexpr std::size_t kLayoutRoom = 26;
static_assert(kLayoutRoom + 1 <= kShortestRealBufferSize);

char* format(char* out, Decimal d, u64 c, int q) {
    // Always 17 digits, so they come out in straight-line code; the zeros that adds, and any
    // the decimal had, are left off the text.
    u64 digits = d.digits;
    int e = d.exponent;
    constexpr u64 k1e15 = 1000000000000000;
    if (digits >= 100 * k1e15) [[unlikely]] {  // 10^17 itself, from the upper neighbour
        digits /= 10;
        ++e;
    } else if (digits < k1e15) [[unlikely]] {  // subnormals and floats
        const int count = digitCount(digits);
        digits *= kPowers[static_cast<std::size_t>(16 - count)];
        e -= 16 - count;
    }
    const bool sixteen = digits < 10 * k1e15;  // 16 or 17 at random: no branch
    digits = sixteen ? digits * 10 : digits;
    e -= sixteen;
    const auto first = static_cast<char>('0' + digits / 10000000000000000);
    const u64 w1 = eightDigits(static_cast<u32>(digits / 100000000 % 100000000));  // digits 2-9
    const u64 w2 = eightDigits(static_cast<u32>(digits % 100000000));              // 10-17
    const int zeros = w2 ? trailingZeroDigits(w2) : 8 + trailingZeroDigits(w1);
    const int n = 17 - zeros;
    const int x = e + 16;  // the exponent of the first digit
    e += zeros;            // the value is the first n digits times 10^e

    // Plain unless the exponent form is shorter: 1e-03 / 0.001 and 1e+04 / 10000 tie.
    const bool plain = n == 1 ? (e >= -3 && e <= 4) : (e >= -(n + 3) && e <= 5);
    if (!plain) {
        out[0] = first;
        out[1] = '.';
        putWord(out + 2, w1);
        putWord(out + 10, w2);
        char* p = out + (n > 1 ? n + 1 : 1);
        p[0] = 'e';
        p[1] = x < 0 ? '-' : '+';
        const auto ax = static_cast<u32>(x < 0 ? -x : x);
        if (ax < 100) {
            putPair(p + 2, ax);
            return p + 4;
        }
        p[2] = static_cast<char>('0' + ax / 100);
        putPair(p + 3, ax % 100);
        return p + 5;
    }
    if (e >= 0) return putWholeNumber(out, c, q);  // the exact digits, not the shortest plus zeros
    const int whole = n + e;                       // digits before the point
    if (whole <= 0) {
        std::memcpy(out, "0.000000", 8);  // at most three zeros follow the point
        char* p = out + 2 - whole;
        p[0] = first;
        putWord(p + 1, w1);
        putWord(p + 9, w2);
        return p + n;
    }
    // The point goes after digit `whole`: the word it falls in is stored twice, the second
    // time one place on from there.
    out[0] = first;
    putWord(out + 1, w1);
    if (whole <= 8) {
        putWord(out + whole + 1, fromByte(w1, whole - 1));
        putWord(out + 10, w2);
    } else {
        putWord(out + 9, w2);
        putWord(out + whole + 1, fromByte(w2, whole - 9));
    }
    out[whole] = '.';
    return out + n + 1;
}

}  // namespace

char* writeShortestReal(char* out, double v) {
    assert(std::isfinite(v));
    const auto bits = std::bit_cast<u64>(v);
    *out = '-';  // kept only for a negative value: no branch on the sign
    out += bits >> 63;
    const u64 fraction = bits & ((u64{1} << 52) - 1);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 && fraction == 0) {
        *out = '0';
        return out + 1;
    }
    const u64 c = biased ? fraction | (u64{1} << 52) : fraction;
    const int q = biased ? biased - 1075 : -1074;
    return format(out, shortestDecimal(c, q, u64{1} << 52, -1074), c, q);
}

char* writeShortestReal(char* out, float v) {
    assert(std::isfinite(v));
    const auto bits = std::bit_cast<u32>(v);
    *out = '-';
    out += bits >> 31;
    const u32 fraction = bits & ((u32{1} << 23) - 1);
    const auto biased = static_cast<int>((bits >> 23) & 0xff);
    if (biased == 0 && fraction == 0) {
        *out = '0';
        return out + 1;
    }
    const u64 c = biased ? fraction | (u32{1} << 23) : fraction;
    const int q = biased ? biased - 150 : -149;
    return format(out, shortestDecimal(c, q, u64{1} << 23, -149), c, q);
}

}  // namespace gt::coding
