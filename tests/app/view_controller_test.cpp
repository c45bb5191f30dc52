#include "app/view_controller.h"

#include <gtest/gtest.h>

#include "log_capture.h"

namespace {

class CountingVC : public gt::ViewControllerBase {
public:
    inline static int loads = 0;
    inline static int appears = 0;
    void viewDidLoad() override { ++loads; }
    void viewWillAppear() override { ++appears; }
};

TEST(ScreenRegistry, MakesScreensByIdentifier) {
    gt::registerController("countingID", [] { return std::make_unique<CountingVC>(); });
    ASSERT_TRUE(gt::isControllerRegistered("countingID"));
    auto vc = gt::instantiateController("countingID");
    ASSERT_NE(vc, nullptr);
    EXPECT_EQ(vc->objectName(), "countingID");

    CountingVC::loads = CountingVC::appears = 0;
    vc->show();
    vc->hide();
    vc->show();
    EXPECT_EQ(CountingVC::loads, 1);    // loaded once
    EXPECT_EQ(CountingVC::appears, 2);  // appears every time it is shown
}

TEST(ScreenRegistry, UnknownIdentifierGivesNothing) {
    gt::test::LogCapture capture;
    EXPECT_EQ(gt::instantiateController("noSuchScreen"), nullptr);
    EXPECT_TRUE(capture.contains("No screen with the identifier noSuchScreen"));
}

}  // namespace
