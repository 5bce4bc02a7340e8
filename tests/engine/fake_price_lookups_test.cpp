#include "fake_price_lookups.h"

#include <gtest/gtest-spi.h>

using namespace tarvex;
using namespace tarvex::testing;

// Engine tests rely on the fake refusing what it was not told: a price nobody set must fail
// the test, not pass as 0.
TEST(FakePriceLookups, AQuestionNoRuleAnswersFailsTheTest)
{
    FakePriceLookups lookups;
    lookups.set("GetPlatePrice", 50, 0, {"2", "true"});
    EXPECT_EQ(lookups.GetPlatePrice(2, true), num::Money::fromDouble(50));
    std::optional<num::Money> answer = num::Money();
    EXPECT_NONFATAL_FAILURE(answer = lookups.GetPlatePrice(2, false), "no price set for GetPlatePrice(2, false)");
    EXPECT_FALSE(answer.has_value());
    EXPECT_NONFATAL_FAILURE(lookups.set("GetPlatesPrice", 50), "GetPlatesPrice");
}
