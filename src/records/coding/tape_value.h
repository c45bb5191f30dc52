#pragma once
// A value of a parsed document read straight from the parser's tape, simdjson's documented DOM
// layout: one word a value (its kind in the top byte), a number's bits in the word after it,
// a text's length and bytes in the string buffer beside the tape, and a list or an object
// holding the index just past its end and the count of its items. The typed decode reads a
// document once, value after value: through the DOM's own accessors every member cost a few
// calls the compiler does not inline, most of the decode's time for records of a few numbers.
// A TapeValue is valid while the parse it came from is (as a simdjson element is).
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace gt::coding {

// Each step is a load or two: inlined where it is used, as the compiler does not always do
// on its own in the large decoders.
#define GT_TAPE_INLINE [[gnu::always_inline]] inline

class TapeValue {
public:
    TapeValue() = default;
    // The document's root.
    explicit TapeValue(const simdjson::dom::document& doc)
        : TapeValue(doc.tape.get(), doc.string_buf.get(), 1) {}

    GT_TAPE_INLINE bool isNull() const { return kind() == 'n'; }
    GT_TAPE_INLINE bool isBool() const { return kind() == 't' || kind() == 'f'; }
    GT_TAPE_INLINE bool isInt64() const { return kind() == 'l'; }
    GT_TAPE_INLINE bool isUint64() const { return kind() == 'u'; }
    GT_TAPE_INLINE bool isDouble() const { return kind() == 'd'; }
    GT_TAPE_INLINE bool isString() const { return kind() == '"'; }
    GT_TAPE_INLINE bool isArray() const { return kind() == '['; }
    GT_TAPE_INLINE bool isObject() const { return kind() == '{'; }

    // The value, for a value of that kind.
    GT_TAPE_INLINE bool boolValue() const { return kind() == 't'; }
    GT_TAPE_INLINE std::int64_t int64Value() const { return static_cast<std::int64_t>(tape_[at_ + 1]); }
    GT_TAPE_INLINE std::uint64_t uint64Value() const { return tape_[at_ + 1]; }
    GT_TAPE_INLINE double doubleValue() const {
        double d;
        std::memcpy(&d, &tape_[at_ + 1], sizeof d);
        return d;
    }
    GT_TAPE_INLINE std::string_view stringValue() const { return textAt(payload()); }

    // The items of a list or the members of an object (as a list's size in the DOM: a count
    // past 16,777,214 reads as 16,777,215).
    GT_TAPE_INLINE std::size_t count() const {
        return static_cast<std::size_t>((tape_[at_] >> 32) & kCountMask);
    }

    // A list's items in order: for (TapeValue item = list.first(); item.within(list); item = item.next()).
    GT_TAPE_INLINE TapeValue first() const { return {tape_, strings_, at_ + 1}; }
    GT_TAPE_INLINE bool within(const TapeValue& scope) const { return at_ + 1 < scope.scopeEnd(); }
    GT_TAPE_INLINE TapeValue next() const { return {tape_, strings_, after()}; }

    // An object's members: `first()` is the first key (a text) while it is `within` the object,
    // its value the value after it; the next key follows that value.
    GT_TAPE_INLINE std::string_view keyText() const { return textAt(payload()); }
    GT_TAPE_INLINE TapeValue keyValue() const { return {tape_, strings_, at_ + 1}; }
    GT_TAPE_INLINE TapeValue afterMember() const { return keyValue().next(); }

    friend bool operator==(const TapeValue& a, const TapeValue& b) {
        return a.at_ == b.at_ && a.tape_ == b.tape_;
    }

private:
    static constexpr std::uint64_t kPayloadMask = 0x00FFFFFFFFFFFFFFull;
    static constexpr std::uint64_t kCountMask = 0xFFFFFF;

    TapeValue(const std::uint64_t* tape, const std::uint8_t* strings, std::size_t at)
        : tape_(tape), strings_(strings), at_(at) {}

    GT_TAPE_INLINE char kind() const { return static_cast<char>(tape_[at_] >> 56); }
    GT_TAPE_INLINE std::uint64_t payload() const { return tape_[at_] & kPayloadMask; }
    // The index just past a list or an object.
    GT_TAPE_INLINE std::size_t scopeEnd() const { return static_cast<std::uint32_t>(tape_[at_]); }
    // The index just past this value.
    GT_TAPE_INLINE std::size_t after() const {
        switch (kind()) {
            case '[':
            case '{':
                return scopeEnd();
            case 'l':
            case 'u':
            case 'd':
                return at_ + 2;
            default:
                return at_ + 1;
        }
    }
    GT_TAPE_INLINE std::string_view textAt(std::uint64_t offset) const {
        std::uint32_t length;
        std::memcpy(&length, strings_ + offset, sizeof length);
        return {reinterpret_cast<const char*>(strings_ + offset + sizeof length), length};
    }

    const std::uint64_t* tape_ = nullptr;
    const std::uint8_t* strings_ = nullptr;
    std::size_t at_ = 0;
};

#undef GT_TAPE_INLINE

}  // namespace gt::coding
