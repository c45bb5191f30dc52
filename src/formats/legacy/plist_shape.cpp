/*
 * Decides from the raw bytes whether a property list may go on to the parser, and answers with an
 * empty string or the reason against it. Binary lists have their trailer and object table bounded
 * first; then a depth-first walk from the top object, on a stack of its own, finds cycles, nesting
 * depth and the size once shared objects are copied. Other input is scanned as XML for the nesting
 * of its tags.
 */
#include "formats/legacy/plist_shape.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace gt::legacy {
namespace {

// Callers pass sizes of 1 to 8 bytes; past 8 the leading bytes would be shifted out.
std::uint64_t bigEndian(const unsigned char* p, std::size_t size) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i) v = (v << 8) | p[i];
    return v;
}

// The binary form: a trailer at the end names the object table; containers (arrays, sets,
// dictionaries) hold object numbers. Walks them without recursion.
std::string checkBinary(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // 40 bytes are the least that hold the 8-byte signature and the 32-byte trailer; with fewer,
    // the trailer would overlap the signature or start before the data.
    if (size < 8 + 32) return "not a property list: too short";
    const unsigned char* trailer = b + size - 32;
    const std::size_t offsetSize = trailer[6];
    const std::size_t refSize = trailer[7];
    const std::uint64_t objectCount = bigEndian(trailer + 8, 8);
    const std::uint64_t top = bigEndian(trailer + 16, 8);
    const std::uint64_t tableOffset = bigEndian(trailer + 24, 8);
    const std::size_t tableLimit = size - 32;
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8)
        return "not a property list: bad trailer";
    // Dividing the room by offsetSize avoids a product that could overflow with a huge
    // objectCount, and needs the offsetSize test above to have run.
    if (objectCount == 0 || top >= objectCount || tableOffset < 8 || tableOffset > tableLimit ||
        objectCount > (tableLimit - tableOffset) / offsetSize)
        return "not a property list: bad object table";
    // Must come before the tables below are allocated: they take 6 bytes an object, so 16,000,000
    // objects cap them at 96 MB.
    if (objectCount > maxPlistValues * 2) return "property list holds too many values";

    const auto offsetOf = [&](std::uint64_t object) {
        return bigEndian(b + tableOffset + object * offsetSize, offsetSize);
    };
    // An object's marker: its type and its count (bytes, characters or references), and where
    // its content starts. False when it runs past the objects.
    const auto headerOf = [&](std::uint64_t object, int& type, std::uint64_t& count, std::size_t& p) -> bool {
        const std::uint64_t at = offsetOf(object);
        if (at < 8 || at >= tableOffset) return false;
        const unsigned char marker = b[at];
        type = marker >> 4;
        count = marker & 0x0F;
        p = std::size_t(at) + 1;
        // A low nibble of 15 means that the count follows as an integer object. The bytes AF 11 01
        // 2C start an array of 300 references, and p ends 4 bytes after the marker's own position.
        if (count == 0x0F && ((type >= 0x4 && type <= 0x7) || type >= 0xA)) {
            if (p >= tableOffset || (b[p] >> 4) != 0x1 || (b[p] & 0x0F) > 3) return false;
            const std::size_t width = std::size_t(1) << (b[p] & 0x0F);
            if (p + 1 + width > tableOffset) return false;
            count = bigEndian(b + p + 1, width);
            p += 1 + width;
        }
        return true;
    };
    // The object numbers a container refers to: [first, first + count * refSize); for a
    // dictionary the keys come first.
    struct Refs {
        std::size_t first = 0;
        std::uint64_t count = 0;
        bool dictionary = false;
    };
    const auto refsOf = [&](std::uint64_t object, Refs& refs) -> bool {
        int type = 0;
        std::uint64_t count = 0;
        std::size_t p = 0;
        refs = {};
        if (!headerOf(object, type, count, p)) return false;
        if (type != 0xA && type != 0xB && type != 0xC && type != 0xD) return true;  // a plain value
        if (type == 0xD) {
            // A dictionary stores a key and a value reference per pair, so 3 pairs count as 6. The
            // bound keeps the doubling from overflowing.
            if (count > (std::uint64_t(1) << 62)) return false;
            count *= 2;
        }
        if (count > (tableOffset - p) / refSize) return false;
        refs = {p, count, type == 0xD};
        return true;
    };
    // libplist asserts that a key holds no NUL character: such a key is refused here.
    const auto keyHoldsNul = [&](std::uint64_t object) -> bool {
        int type = 0;
        std::uint64_t count = 0;
        std::size_t p = 0;
        if (!headerOf(object, type, count, p)) return false;  // libplist refuses it
        const std::uint64_t unit = type == 0x6 ? 2 : 1;
        if ((type != 0x5 && type != 0x6 && type != 0x7) || count > (tableOffset - p) / unit) return false;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t at = p + std::size_t(i * unit);
            // In two-byte text one zero byte is ordinary, as in 00 41 for A, so both bytes must be
            // zero.
            if (b[at] == 0 && (unit == 1 || b[at + 1] == 0)) return true;
        }
        return false;
    };
    const auto keysClean = [&](const Refs& refs) {
        if (!refs.dictionary) return true;
        for (std::uint64_t i = 0; i < refs.count / 2; ++i) {
            const std::uint64_t key = bigEndian(b + refs.first + i * refSize, refSize);
            // A key number past the table is left to the walk, which refuses it when it gets
            // there.
            if (key < objectCount && keyHoldsNul(key)) return false;
        }
        return true;
    };
    const char* const nulKey = "not a property list: a key holds a NUL character";

    // Busy objects are on the stack, so meeting one again means a cycle; Done ones have their
    // height and expanded size final.
    enum : std::uint8_t { Fresh, Busy, Done };
    std::vector<std::uint8_t> state(objectCount, Fresh);
    std::vector<std::uint8_t> height(objectCount, 0);
    std::vector<std::uint32_t> expanded(objectCount, 0);  // nodes once libplist copies shared objects
    struct Frame {
        std::uint64_t object;
        Refs refs;
        std::uint64_t next;
    };
    std::vector<Frame> stack;
    std::uint64_t referenceCount = 0;
    constexpr std::uint64_t saturated = 0xFFFFFFFFu;

    Refs rootRefs;
    if (!refsOf(top, rootRefs)) return "not a property list: bad object";
    if (!keysClean(rootRefs)) return nulKey;
    stack.push_back({top, rootRefs, 0});
    state[top] = Busy;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.refs.count) {
            const std::uint64_t child = bigEndian(b + frame.refs.first + frame.next * refSize, refSize);
            ++frame.next;
            ++referenceCount;
            if (child >= objectCount) return "not a property list: reference past the object table";
            if (state[child] == Busy) return "not a property list: an object contains itself";
            if (state[child] == Done) {
                // A shared object is not walked again, but it may hang deeper here than where it
                // was first met: 10 frames and a height of 23 make 33, one over the limit.
                if (stack.size() + height[child] > std::size_t(maxPlistNesting))
                    return "property list nested too deeply";
                continue;
            }
            if (stack.size() >= std::size_t(maxPlistNesting)) return "property list nested too deeply";
            Refs refs;
            if (!refsOf(child, refs)) return "not a property list: bad object";
            if (!keysClean(refs)) return nulKey;
            state[child] = Busy;
            // push_back may move the frames, so frame must not be used after it.
            stack.push_back({child, refs, 0});
            continue;
        }
        // All children done: this object's height and expanded size.
        std::uint8_t h = 0;  // objects on the longest path down from here, itself included
        std::uint64_t total = 1;
        for (std::uint64_t i = 0; i < frame.refs.count; ++i) {
            const std::uint64_t child = bigEndian(b + frame.refs.first + i * refSize, refSize);
            if (height[child] > h) h = height[child];
            // Stops at the largest 32-bit value, so repeated doubling cannot wrap round to a small
            // total.
            total = total + expanded[child] > saturated ? saturated : total + expanded[child];
        }
        height[frame.object] = std::uint8_t(h + 1);
        expanded[frame.object] = std::uint32_t(total);
        state[frame.object] = Done;
        stack.pop_back();
    }
    // Each reference is one node when only plain values are shared; allow a little more.
    if (expanded[top] > maxPlistValues) return "property list holds too many values";
    // Catches sharing that multiplies while still under the limit above: 20 arrays, each naming
    // the next twice and the last a plain value twice, make 40 references but 2^21 - 1 = 2,097,151
    // nodes, against 4 * 41 + 4096 = 4260 allowed.
    if (expanded[top] > 4 * (referenceCount + 1) + 4096) return "not a property list: shared containers";
    return {};
}

// The XML form: element nesting, found by a scan of its tags.
std::string checkXml(std::string_view text) {
    int depth = 0;
    std::size_t i = 0;
    const auto skipPast = [&](std::string_view end) {
        const std::size_t at = text.find(end, i);
        // An unclosed construct moves i to the end of the text, which ends the loop.
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        // The longer prefixes must be tested before "<!", which would end a comment or CDATA
        // section at the first > inside it.
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!")) {
            skipPast(">");
        } else if (rest.starts_with("</")) {
            --depth;
            skipPast(">");
        } else {
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) break;
            // A tag ending in /> opens nothing. Plain values count as a level while open, and the
            // 33rd open element is refused.
            if (text[close - 1] != '/' && ++depth > maxPlistNesting) return "property list nested too deeply";
            i = close + 1;
        }
    }
    return {};
}

}  // namespace

std::string checkPropertyListShape(std::string_view bytes) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "bplist00", 8) == 0) return checkBinary(bytes);
    return checkXml(bytes);
}

}  // namespace gt::legacy
