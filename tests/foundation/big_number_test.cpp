/*
 * Pins down which texts BigNumber parses and how floats, rounding, division and powers come out.
 * Results are compared as text, so separators and trailing zeros matter.
 */
#include "foundation/big_number.h"

#include <gtest/gtest.h>

using dogpark::BigNumber;

TEST(BigNumber, ParsesAndWritesDecimalText) {
  struct Case {
    const char* in;
    const char* text;
  } cases[] = {
      {"1,000", "1000"},     {"0.25", "0.25"}, {"-3", "-3"},    {" 12 ", "12"},
      {"1,250.5", "1250.5"}, {"007", "7"},     {"2.50", "2.5"}, {"-0.5", "-0.5"},
  };
  for (auto& c : cases) EXPECT_EQ(BigNumber::Parse(c.in).ToString(), c.text) << c.in;
  for (const char* bad : {"", "1e5", "abc", "1.2.3", "--1", " "})
    EXPECT_FALSE(BigNumber::TryParse(bad)) << bad;
}

TEST(BigNumber, FloatEntersThroughSevenSignificantDigits) {
  EXPECT_EQ(BigNumber::FromFloat(60.0f / 7.0f).ToString(), "8.571428");
  // Converted exactly, 0.1f would show its binary tail, 0.10000000149.
  EXPECT_EQ(BigNumber::FromFloat(0.1f).ToString(), "0.1");
  EXPECT_EQ(BigNumber::FromFloat(1.5e10f).ToString(), "15000000000");
}

TEST(BigNumber, FloorRoundAndFractionDigits) {
  EXPECT_EQ(BigNumber::Parse("12345.99").Floor().ToString(), "12345");
  // Floor goes towards minus infinity, not towards zero.
  EXPECT_EQ(BigNumber::Parse("-0.5").Floor().ToString(), "-1");
  EXPECT_EQ(BigNumber::Parse("2.5").Round().ToString(), "3");
  EXPECT_EQ(BigNumber::Parse("2.49").Round().ToString(), "2");
  // A third has no end: the text stops at 100 fraction digits.
  std::string third = (BigNumber(1) / BigNumber(3)).ToString();
  // One leading zero, the point and 100 digits make 102 characters.
  EXPECT_EQ(third.size(), 102u);
  EXPECT_EQ(BigNumber::Parse("1.5").Pow(3).ToString(), "3.375");
}
