// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the game prints and stores them: a blank before a non-negative
// number, "-" before a negative one, no decimal point for whole values, no
// leading zero before the point, at most 7 significant digits (exponent
// form, "1.234568E+07", beyond that). Infinity and NaN, which only a fault
// can bring, print as "INF" and "NAN": printing never fails.
#include <string>

namespace gf {

std::string NumberText(float value);

}  // namespace gf
