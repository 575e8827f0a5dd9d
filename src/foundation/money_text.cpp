// The text of money amounts and of times.
#include <fmt/format.h>

#include <string>

#include "foundation/common.h"

namespace dogpark {
namespace {

constexpr const char* kUnits[] = {"", "K", "M", "B", "T", "Q"};
constexpr int kUnitDigits = 18;  // past 999Q the letter names begin

// A negative amount reads as its magnitude with a minus sign in front; the digit rules
// below only ever see digits.
bool SplitSign(const std::string& s, std::string& digits) {
  bool negative = !s.empty() && s[0] == '-';
  digits = negative ? s.substr(1) : s;
  return negative;
}

// The letter name of code c: group k (k = 2, 3, ...) holds (k + 1) * 26 names of k
// letters; within it u = r / 26 of the copies are upper case, the rest lower case.
std::string LetterName(long long c) {
  long long first = 0;
  long long k = 2;
  while (c >= first + (k + 1) * 26) {
    first += (k + 1) * 26;
    ++k;
  }
  long long r = c - first;
  long long upper = r / 26;
  int h = static_cast<int>(c % 26);
  std::string name;
  for (long long i = 0; i < k; ++i)
    name += static_cast<char>((i < upper ? Common::Capital_A : Common::Lower_A) + h);
  return name;
}

std::string Suffix(const std::string& digits) {
  size_t length = digits.size();
  if (length == 4) return "";  // four-digit amounts are shown whole
  long long n = (static_cast<long long>(length) - 1) / 3;
  if (length <= static_cast<size_t>(kUnitDigits)) return kUnits[n];
  return LetterName(n - 6);
}

}  // namespace

std::string Common::BigNumberDigitFor3(const std::string& bigNumberFullString) {
  std::string digits;
  SplitSign(bigNumberFullString, digits);
  return Suffix(digits);
}

std::string Common::BigNumberDigit(const std::string& bigNumberFullString) {
  return BigNumberDigitFor3(bigNumberFullString);
}

std::string Common::BigNumberFix3Digit(const std::string& bigNumberFullString) {
  if (bigNumberFullString == "0.0") return "0";
  std::string s;
  std::string sign = SplitSign(bigNumberFullString, s) ? "-" : "";
  if (s.size() < 5) return sign + s;
  // A decimal is written only when its digit is not zero, and a zero second digit drops
  // the decimal part altogether (1050000 is 1M).
  switch (s.size() % 3) {
    case 1:
      return sign + (s[1] == '0' ? fmt::format("{0}", s[0]) : fmt::format("{0}.{1}", s[0], s[1]));
    case 2:
      return sign +
             (s[2] == '0' ? fmt::format("{0}{1}", s[0], s[1]) : fmt::format("{0}{1}.{2}", s[0], s[1], s[2]));
    default:
      return sign + fmt::format("{0}{1}{2}", s[0], s[1], s[2]);
  }
}

std::string Common::BigNumberFix(const std::string& bigNumberFullString) {
  if (bigNumberFullString == "0.0") return "0";
  std::string s;
  std::string sign = SplitSign(bigNumberFullString, s) ? "-" : "";
  if (s.size() < 5) return sign + s;
  switch (s.size() % 3) {
    case 1:
      return sign + fmt::format("{0}.{1}{2}{3}", s[0], s[1], s[2], s[3]);
    case 2:
      return sign + fmt::format("{0}{1}.{2}{3}", s[0], s[1], s[2], s[3]);
    default:
      return sign + fmt::format("{0}{1}{2}.{3}", s[0], s[1], s[2], s[3]);
  }
}

std::string Common::BigNumberString3Digit(const BigNumber& amount) {
  std::string s = amount.FloorString();
  return BigNumberFix3Digit(s) + BigNumberDigitFor3(s);
}

std::string Common::BigNumberString(const BigNumber& amount) {
  std::string s = amount.FloorString();
  return BigNumberFix(s) + BigNumberDigit(s);
}

std::string Common::TimeStringHMS(int totalSecond) {
  // A countdown that overran reads as zero rather than as "0-5s".
  int t = totalSecond < 0 ? 0 : totalSecond;
  int h = t / 3600;
  int m = (t % 3600) / 60;
  int s = t % 60;
  std::string hours = t <= 35999 ? fmt::format("0{0}", h) : fmt::format("{0}", h);
  std::string minutes = m <= 9 ? fmt::format("0{0}", m) : fmt::format("{0}", m);
  std::string seconds = s <= 9 ? fmt::format("0{0}", s) : fmt::format("{0}", s);
  if (h > 0) return fmt::format("{0}h:{1}m", hours, minutes);
  if (m > 0) return fmt::format("{0}m:{1}s", minutes, seconds);
  return seconds + "s";
}

std::string Common::TimeString(int totalSecond) {
  int t = totalSecond < 0 ? 0 : totalSecond;
  int h = t / 3600;
  int r = t % 3600;
  int m = r / 60;
  int s = r % 60;
  std::string minutes = r < 600 ? fmt::format("0{0}", m) : fmt::format("{0}", m);
  std::string seconds = s <= 9 ? fmt::format("0{0}", s) : fmt::format("{0}", s);
  if (h <= 0) return fmt::format("{0}:{1}", minutes, seconds);
  return fmt::format("{0}:{1}:{2}", h, minutes, seconds);
}

}  // namespace dogpark
