#pragma once
// Helpers for the tests of files that have several layouts: which layout a reader trying the
// newest first would settle on, and the write-read-write check of a current layout.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "records/coding/coding.h"

namespace gt::test {

// Index, in the order given (newest first), of the first layout that decodes the document;
// -1 when none does.
template <class... Layouts>
int firstDecodingLayout(std::string_view json) {
    int index = 0;
    int found = -1;
    const auto tryOne = [&](bool decodes) {
        if (found < 0 && decodes) found = index;
        ++index;
    };
    (tryOne(gt::decodeDocument<Layouts>(json).has_value()), ...);
    return found;
}

// Encodes the record to exactly `expected`, decodes it back to an equal record and writes
// the same text again.
template <class T>
void expectRoundTrip(const T& record, const std::string& expected) {
    const auto doc = gt::encodeDocument(record);
    ASSERT_TRUE(doc) << doc.error().message();
    EXPECT_EQ(*doc, expected);
    const auto back = gt::decodeDocument<T>(*doc);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, record));
    EXPECT_EQ(*gt::encodeDocument(*back), expected);
}

}  // namespace gt::test
