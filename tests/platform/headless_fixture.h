#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/headless/headless_session.h"

// A headless session per test, and a way to make a form of the test's own straight from
// description text, as the application would from a resource.
class HeadlessTest : public ::testing::Test {
protected:
    template <class TFormClass>
    TFormClass* Make(std::string_view description) {
        TFormClass* form = nullptr;
        Application->CreateForm(form, "TTESTFORM", description);
        return form;
    }

    THeadlessSession Session;
};
