// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as the game sees them: one character, or code 0 + scan code for an
// extended key, exactly as the PC's keyboard buffer delivered them.
#include <string>

namespace gf {

using Key = std::string;

inline Key ExtendedKey(int scan) { return Key{'\0', static_cast<char>(scan)}; }
inline bool IsExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline int ScanCode(const Key& k) { return IsExtended(k) ? static_cast<unsigned char>(k[1]) : -1; }

namespace keys {
inline const Key kEnter = "\r";
inline const Key kEsc = "\x1b";
inline const Key kBackspace = "\b";
inline const Key kTab = "\t";
inline const Key kUp = ExtendedKey(72);
inline const Key kDown = ExtendedKey(80);
inline const Key kLeft = ExtendedKey(75);
inline const Key kRight = ExtendedKey(77);
inline const Key kHome = ExtendedKey(71);
inline const Key kEnd = ExtendedKey(79);
inline const Key kPageUp = ExtendedKey(73);
inline const Key kPageDown = ExtendedKey(81);
inline const Key kIns = ExtendedKey(82);
inline const Key kDel = ExtendedKey(83);
inline const Key kKeypad5 = ExtendedKey(76);
// F1..F10 are scan codes 59..68.
inline Key F(int n) { return ExtendedKey(58 + n); }
}  // namespace keys

// 1..10 for F1..F10, 0 for every other key.
inline int FunctionKeyNumber(const Key& k) {
  int s = ScanCode(k);
  return (s >= 59 && s <= 68) ? s - 58 : 0;
}

}  // namespace gf
