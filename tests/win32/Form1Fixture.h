// Tests of the main form, made inside the test process as the program makes
// it: from the description it carries, with its windows.
#pragma once

#include "Unit1.h"

#include <gtest/gtest.h>

class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application->Initialize();
        form = new TForm1(Application);
        form->ReadDescription();
    }
    void TearDown() override { delete form; }

    TForm1* form = nullptr;
};
