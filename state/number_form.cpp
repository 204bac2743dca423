// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/number_form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gf {

namespace {
// Drops trailing zeros of a fraction, and the point when nothing follows.
void TrimFraction(std::string& s) {
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}
}  // namespace

std::string NumberText(float value) {
  const char* sign = std::signbit(value) && value != 0 ? "-" : " ";
  // Only a damaged file or a fault brings these; print them rather than fail.
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return std::string(sign) + "INF";
  double v = std::fabs(static_cast<double>(value));
  if (v == 0) return " 0";

  // Round to 7 significant digits first, then decide on the form.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", v);
  std::string mant(buf, std::strchr(buf, 'e'));
  int exp = std::atoi(std::strchr(buf, 'e') + 1);

  std::string body;
  if (exp >= 7 || exp < -7) {
    TrimFraction(mant);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    body = mant + e;
  } else {
    double rounded = std::strtod(buf, nullptr);
    std::snprintf(buf, sizeof buf, "%.*f", exp >= 6 ? 0 : 6 - exp, rounded);
    body = buf;
    TrimFraction(body);
    if (body.rfind("0.", 0) == 0) body.erase(0, 1);  // BASIC prints ".5"
  }
  return sign + body;
}

}  // namespace gf
