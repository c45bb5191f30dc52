#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <memory>

#include "app/view_controller.h"

namespace gt::test {

// The screen registered under `identifier`, shown as the active window, so its key handling is
// live. Call it through ASSERT_NO_FATAL_FAILURE: it stops the test when the screen is missing.
template <class Screen>
void showActiveScreen(const QString& identifier, std::unique_ptr<Screen>& screen) {
    auto made = instantiateController(identifier);
    ASSERT_NE(made, nullptr) << identifier.toStdString();
    screen.reset(static_cast<Screen*>(made.release()));
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
}

}  // namespace gt::test
