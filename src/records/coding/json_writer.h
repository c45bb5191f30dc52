#pragma once
// The writer of every stored document: compact, members in the order handed over, '/'
// escaped as "\/", non-ASCII as raw UTF-8, whole reals without a fraction, other reals in the
// shortest digits that read back exactly.
#include <cstdint>
#include <string>
#include <string_view>

namespace gt::coding {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void beginObject() { out_.push_back('{'); }
    void endObject() { out_.push_back('}'); }
    void beginArray() { out_.push_back('['); }
    void endArray() { out_.push_back(']'); }
    void comma() { out_.push_back(','); }
    // A member name known to need no escaping (record keys are identifiers).
    void plainKey(std::string_view key) {
        out_.push_back('"');
        out_.append(key);
        out_.append("\":", 2);
    }

    void string(std::string_view s);
    void integer(std::int64_t v);
    void unsignedInteger(std::uint64_t v);
    void boolean(bool v) { v ? out_.append("true", 4) : out_.append("false", 5); }
    // The caller has checked that the value is finite.
    void real(double v);
    void real32(float v);

private:
    std::string& out_;
};

}  // namespace gt::coding
