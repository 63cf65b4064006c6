// The strict decimal conversion of typed numbers.

#include "ui/kit/logic/integer_text.h"

#include <gtest/gtest.h>

namespace kaldur::kit {
namespace {

struct Case {
  const char* Text;
  // An empty value marks a text that must be refused, which keeps 0 free as an ordinary result, as
  // for "-0".
  std::optional<int32_t> Value;
};

TEST(ParseInteger, TakesOnlySignedDecimal32BitNumbers) {
  // Both limits are tried from either side: 2147483647 passes and 2147483648 does not. The lowest
  // value is spelled as a subtraction because 2147483648 does not fit in an int literal.
  const Case cases[] = {
      {"90", 90},
      {"-5", -5},
      {"+7", 7},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x10", std::nullopt},
      {"$10", std::nullopt},
      {"1e3", std::nullopt},
      {"12abc", std::nullopt},
      {"９", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.Text), c.Value) << "'" << c.Text << "'";
}

TEST(ParseInteger, MessageNamesTheText) {
  EXPECT_EQ(NotAnIntegerMessage("abc"), "'abc' is not a valid integer value");
}

// The second argument decides the sign: with 4, 0xFFFFFFFF shows as -1, while with 2, 0xFFFF stays
// 65535.
TEST(ShownNumber, ShowsThirtyTwoBitValuesSigned) {
  EXPECT_EQ(ShownNumber(0xFFFFFFFFu, 4), "-1");
  EXPECT_EQ(ShownNumber(0x80000000u, 4), "-2147483648");
  EXPECT_EQ(ShownNumber(0xFFFF, 2), "65535");
  EXPECT_EQ(ShownNumber(255, 1), "255");
}

}  // namespace
}  // namespace kaldur::kit
