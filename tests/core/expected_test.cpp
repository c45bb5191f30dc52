/*
 * Checks that gt::Expected holds either a value or an error, also for a move-only value and for
 * void, where success carries nothing.
 */
#include "core/expected.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

gt::Expected<int, std::string> half(int n) {
    if (n % 2) return gt::Unexpected(std::string("odd"));
    return n / 2;
}

TEST(Expected, CarriesValueOrError) {
    const auto ok = half(8);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 4);
    const auto bad = half(3);
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error(), "odd");
    EXPECT_EQ(bad.value_or(-1), -1);
}

TEST(Expected, MovesOnlyTypes) {
    gt::Expected<std::unique_ptr<int>, std::string> e(std::make_unique<int>(5));
    // Calling value() on the moved object hands the pointer out by move; a unique_ptr cannot be
    // copied, so this would not compile if value() returned a copy.
    std::unique_ptr<int> taken = std::move(e).value();
    EXPECT_EQ(*taken, 5);
}

TEST(Expected, VoidSpecialisation) {
    gt::Expected<void, std::string> ok;
    EXPECT_TRUE(ok);
    gt::Expected<void, std::string> bad = gt::Unexpected(std::string("no"));
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "no");
}

}  // namespace
