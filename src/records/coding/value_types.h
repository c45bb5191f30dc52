#pragma once
// The value types of stored records that are not plain C++ types: raw bytes (Base64 in JSON),
// URLs (their absolute text) and points (two numbers).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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

// A list of samples that several records hold alike (a recording and every result computed from
// it): copies share one buffer that none of them changes. Stored, read and compared exactly as
// the list it holds.
template <class T>
class SharedList {
public:
    using value_type = T;
    SharedList() = default;
    SharedList(std::vector<T> items) : items_(std::make_shared<const std::vector<T>>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}

    const std::vector<T>& items() const { return items_ ? *items_ : none(); }
    std::size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }
    const T& operator[](std::size_t i) const { return items()[i]; }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }
    const T& front() const { return items().front(); }

private:
    static const std::vector<T>& none() {
        static const std::vector<T> empty;
        return empty;
    }
    std::shared_ptr<const std::vector<T>> items_;
};

template <class T>
struct IsSharedList : std::false_type {};
template <class T>
struct IsSharedList<SharedList<T>> : std::true_type {};

// True when the text is non-empty and parses as a valid absolute URL (strict parsing).
bool isValidAbsoluteUrl(std::string_view text);

namespace base64 {
std::string encode(const std::uint8_t* data, std::size_t size);
// Strict: standard alphabet, padded, no line breaks or spaces; false on anything else.
bool decode(std::string_view text, Bytes& out);
}  // namespace base64

}  // namespace gt
