/*
 * Does exact money arithmetic by keeping each amount as a GMP fraction. Values enter as integers,
 * decimal text or a float first written out as decimal text, and each path ends in a reduced
 * fraction, the form GMP expects for arithmetic and comparison. After entry nothing is rounded
 * until a caller asks for a floor, a rounding, text or a machine number.
 */
#include "foundation/big_number.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace dogpark {

// The fraction stays in lowest terms with a positive denominator; code that sets the two parts
// itself must call canonicalize.
struct BigNumber::Impl {
  mpq_class q;
};

namespace {
// The exact value of a decimal text written with %.*e (digits, a point, digits, an exponent).
mpq_class FromScientific(const char* text) {
  std::string s(text);
  size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::stoi(s.substr(e + 1));
  bool neg = !mant.empty() && mant[0] == '-';
  if (neg) mant.erase(0, 1);
  size_t dot = mant.find('.');
  int frac = 0;
  if (dot != std::string::npos) {
    frac = static_cast<int>(mant.size() - dot - 1);
    mant.erase(dot, 1);
  }
  mpz_class digits(mant, 10);
  // Dropping the point multiplied the digits by 10^frac, and the shift takes that back:
  // 8.571428e+00 becomes 8571428 with shift -6, that is 8571428/1000000, reduced to
  // 2142857/250000.
  int shift = exp - frac;
  mpz_class ten(10), scale;
  mpz_pow_ui(scale.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(std::abs(shift)));
  mpq_class r = shift >= 0 ? mpq_class(digits * scale) : mpq_class(digits, scale);
  r.canonicalize();
  return neg ? mpq_class(-r) : r;
}

// Rounds toward minus infinity, so -7/2 gives -4, where plain integer division would give -3.
mpz_class FloorOf(const mpq_class& q) {
  mpz_class r;
  mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return r;
}
}  // namespace

BigNumber::BigNumber() : impl_(std::make_unique<Impl>()) {}
BigNumber::BigNumber(int value) : BigNumber(static_cast<int64_t>(value)) {}
BigNumber::BigNumber(unsigned value) : BigNumber(static_cast<uint64_t>(value)) {}
BigNumber::BigNumber(int64_t value) : impl_(std::make_unique<Impl>()) {
  // Goes through text because mpz_class has no constructor for long long, which int64_t is on some
  // platforms.
  impl_->q = mpq_class(mpz_class(std::to_string(value), 10));
}
BigNumber::BigNumber(uint64_t value) : impl_(std::make_unique<Impl>()) {
  impl_->q = mpq_class(mpz_class(std::to_string(value), 10));
}
BigNumber::BigNumber(const BigNumber& o) : impl_(std::make_unique<Impl>(*o.impl_)) {}
// Leaves the source without an Impl, so it may then only be destroyed or assigned to; copy
// assignment makes a new Impl for that case.
BigNumber::BigNumber(BigNumber&& o) noexcept : impl_(std::move(o.impl_)) {}
BigNumber& BigNumber::operator=(const BigNumber& o) {
  if (this != &o) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->q = o.impl_->q;
  }
  return *this;
}
BigNumber& BigNumber::operator=(BigNumber&& o) noexcept {
  impl_ = std::move(o.impl_);
  return *this;
}
BigNumber::~BigNumber() = default;

BigNumber BigNumber::FromFloat(float value) {
  if (!std::isfinite(value)) throw std::invalid_argument("BigNumber from a float that is not finite");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
  BigNumber b;
  b.impl_->q = FromScientific(buf);
  return b;
}

BigNumber BigNumber::Fraction(int64_t numerator, int64_t denominator) {
  if (denominator == 0) throw std::domain_error("BigNumber division by zero");
  BigNumber b;
  b.impl_->q =
      mpq_class(mpz_class(std::to_string(numerator), 10), mpz_class(std::to_string(denominator), 10));
  b.impl_->q.canonicalize();
  return b;
}

std::optional<BigNumber> BigNumber::TryParse(std::string_view text) {
  std::string digits;
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  bool neg = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    neg = text[i] == '-';
    ++i;
  }
  // -1 means no point seen yet; from 0 up it counts the digits after the point.
  int fracDigits = -1;
  bool any = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == ',') continue;
    if (c == '.') {
      if (fracDigits >= 0) return std::nullopt;
      fracDigits = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    digits.push_back(c);
    any = true;
    if (fracDigits >= 0) ++fracDigits;
  }
  // Turns away text without a digit, such as "-" or "."; "5." and ".5" pass.
  if (!any) return std::nullopt;
  mpz_class num(digits, 10);
  mpz_class den(1);
  if (fracDigits > 0) {
    mpz_class ten(10);
    mpz_pow_ui(den.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(fracDigits));
  }
  BigNumber b;
  // 1,234.50 arrives as 123450 over 100 and is reduced to 2469/2.
  b.impl_->q = mpq_class(num, den);
  b.impl_->q.canonicalize();
  if (neg) b.impl_->q = -b.impl_->q;
  return b;
}

BigNumber BigNumber::Parse(std::string_view text) {
  auto b = TryParse(text);
  if (!b) throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
  return *b;
}

std::string BigNumber::ToString() const {
  const mpq_class& q = impl_->q;
  mpq_class a = abs(q);
  mpz_class whole = FloorOf(a);
  mpq_class frac = a - whole;
  std::string out = q < 0 ? "-" : "";
  out += whole.get_str(10);
  if (frac != 0) {
    std::string digits;
    // Long division, one digit a turn: 3/4 becomes 7.5, giving 7, then the rest 0.5 becomes 5,
    // giving 5. The limit ends endless fractions such as 1/3, which are cut off, not rounded.
    for (int i = 0; i < 100 && frac != 0; ++i) {
      frac *= 10;
      mpz_class d = FloorOf(frac);
      digits.push_back(static_cast<char>('0' + d.get_si()));
      frac -= d;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty()) out += "." + digits;
  }
  return out;
}

std::string BigNumber::FloorString() const { return FloorOf(impl_->q).get_str(10); }

BigNumber BigNumber::Floor() const {
  BigNumber b;
  b.impl_->q = mpq_class(FloorOf(impl_->q));
  return b;
}

BigNumber BigNumber::Round() const {
  BigNumber b;
  // Adding a half before the floor sends 2.5 to 3 and -2.5 to -2.
  b.impl_->q = mpq_class(FloorOf(impl_->q + mpq_class(1, 2)));
  return b;
}

BigNumber BigNumber::Pow(int exponent) const {
  if (exponent < 0) throw std::invalid_argument("BigNumber::Pow with a negative exponent");
  BigNumber b;
  // Raising the two parts separately keeps the result exact: 3/2 squared is 9/4. An exponent of 0
  // gives 1, for a zero amount too.
  mpz_pow_ui(b.impl_->q.get_num_mpz_t(), impl_->q.get_num_mpz_t(), static_cast<unsigned long>(exponent));
  mpz_pow_ui(b.impl_->q.get_den_mpz_t(), impl_->q.get_den_mpz_t(), static_cast<unsigned long>(exponent));
  b.impl_->q.canonicalize();
  return b;
}

int BigNumber::Sign() const { return sgn(impl_->q); }
double BigNumber::ToDouble() const { return impl_->q.get_d(); }

int64_t BigNumber::ToInt64() const {
  mpz_class f = FloorOf(impl_->q);
  // Clamped before std::stoll, which throws when the number does not fit.
  if (f > mpz_class(std::to_string(std::numeric_limits<int64_t>::max()), 10))
    return std::numeric_limits<int64_t>::max();
  if (f < mpz_class(std::to_string(std::numeric_limits<int64_t>::min()), 10))
    return std::numeric_limits<int64_t>::min();
  return std::stoll(f.get_str(10));
}

BigNumber BigNumber::operator-() const {
  BigNumber b;
  b.impl_->q = -impl_->q;
  return b;
}
BigNumber& BigNumber::operator+=(const BigNumber& o) {
  impl_->q += o.impl_->q;
  return *this;
}
BigNumber& BigNumber::operator-=(const BigNumber& o) {
  impl_->q -= o.impl_->q;
  return *this;
}
BigNumber& BigNumber::operator*=(const BigNumber& o) {
  impl_->q *= o.impl_->q;
  return *this;
}
BigNumber& BigNumber::operator/=(const BigNumber& o) {
  // GMP does not throw on a zero divisor but stops the program, so the test comes first.
  if (o.impl_->q == 0) throw std::domain_error("BigNumber division by zero");
  impl_->q /= o.impl_->q;
  return *this;
}
// Only the sign of the result has a meaning, not its size; the comparison operators test it
// against 0.
int BigNumber::Compare(const BigNumber& o) const { return cmp(impl_->q, o.impl_->q); }

}  // namespace dogpark
