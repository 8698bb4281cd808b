// The graphics draw text and decode pictures through the SDL room's services, as the game does.
#include "platform/sdl/sdl_services.h"

#include <gtest/gtest.h>

namespace {

class TSdlServices : public testing::Environment {
public:
    void SetUp() override { InstallSdlServices(); }
};

[[maybe_unused]] const testing::Environment* const Services =
    testing::AddGlobalTestEnvironment(new TSdlServices);

} // namespace
