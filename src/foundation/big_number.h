#pragma once
// BigNumber: money. An exact rational of any size (GMP underneath), so that prices, pay and
// income keep every digit however far the game goes.
//
// Decimal text: an optional minus sign and the integer digits, then, only when the amount
// is not whole, a point and at most 100 fraction digits without trailing zeros. Parsing
// ignores surrounding spaces and "," group separators and takes no exponent.
// A float enters through its decimal value rounded to 7 significant digits (60/7 -> 8.571428).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dogpark {

class BigNumber {
 public:
  BigNumber();
  BigNumber(int value);  // NOLINT: integers convert exactly and implicitly, as amounts do
  BigNumber(int64_t value);
  BigNumber(uint64_t value);
  BigNumber(unsigned value);
  // Through 7 significant digits; not implicit, so that a float never sneaks into money.
  static BigNumber FromFloat(float value);
  // Exact numerator / denominator.
  static BigNumber Fraction(int64_t numerator, int64_t denominator);

  // Null when the text is not a decimal number.
  static std::optional<BigNumber> TryParse(std::string_view text);
  // Throws std::invalid_argument naming the text.
  static BigNumber Parse(std::string_view text);

  BigNumber(const BigNumber& o);
  BigNumber(BigNumber&& o) noexcept;
  BigNumber& operator=(const BigNumber& o);
  BigNumber& operator=(BigNumber&& o) noexcept;
  ~BigNumber();

  std::string ToString() const;  // the decimal text above
  // The floored amount's integer digits (with "-" for a negative amount).
  std::string FloorString() const;

  BigNumber Floor() const;
  // Whole number nearest; a fraction of one half or more goes up.
  BigNumber Round() const;
  BigNumber Pow(int exponent) const;  // exponent >= 0
  int Sign() const;
  bool IsZero() const { return Sign() == 0; }
  double ToDouble() const;
  // The floored value, clamped to the 64-bit range.
  int64_t ToInt64() const;

  BigNumber operator-() const;
  BigNumber& operator+=(const BigNumber& o);
  BigNumber& operator-=(const BigNumber& o);
  BigNumber& operator*=(const BigNumber& o);
  // Division by zero throws std::domain_error.
  BigNumber& operator/=(const BigNumber& o);
  friend BigNumber operator+(BigNumber a, const BigNumber& b) { return a += b; }
  friend BigNumber operator-(BigNumber a, const BigNumber& b) { return a -= b; }
  friend BigNumber operator*(BigNumber a, const BigNumber& b) { return a *= b; }
  friend BigNumber operator/(BigNumber a, const BigNumber& b) { return a /= b; }

  int Compare(const BigNumber& o) const;
  friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.Compare(b) == 0; }
  friend bool operator!=(const BigNumber& a, const BigNumber& b) { return a.Compare(b) != 0; }
  friend bool operator<(const BigNumber& a, const BigNumber& b) { return a.Compare(b) < 0; }
  friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a.Compare(b) <= 0; }
  friend bool operator>(const BigNumber& a, const BigNumber& b) { return a.Compare(b) > 0; }
  friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a.Compare(b) >= 0; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dogpark
