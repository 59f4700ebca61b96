// The fixture of the tests that work Promptwright: a passing test leaves the
// program running and the fixture closes its window (Alt+F4) and expects the
// exit code 0; after a failure the program is ended by its process handle.
#pragma once

#include "PromptwrightWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace e2e {

class PromptwrightTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (app && app->Program().Running() && !HasFailure()) {
            EXPECT_EQ(app->CloseWithAltF4(), 0u);
        }
        app.reset();
    }

    std::unique_ptr<Promptwright> app;
};

template <class Param>
class PromptwrightTestWithParam : public PromptwrightTest, public testing::WithParamInterface<Param> {};

}  // namespace e2e
