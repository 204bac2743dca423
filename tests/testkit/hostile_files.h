// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worst a player's folder can hold where the game expects one of its
// files, for tables that put every reader through each of them.
#include <string>
#include <utility>

#include "tests/testkit/temp_folder.h"

namespace gf::test {

enum class Hostile { Empty, HugeSparse, Binary, Nul, NoLineFeed, Folder, Fifo, DanglingLink, Unreadable };

// Each kind and the name its test case is known by.
inline constexpr std::pair<Hostile, const char*> kHostiles[] = {
    {Hostile::Empty, "empty"},
    {Hostile::HugeSparse, "huge_sparse"},
    {Hostile::Binary, "binary"},
    {Hostile::Nul, "nul"},
    {Hostile::NoLineFeed, "no_line_feed"},
    {Hostile::Folder, "folder"},
    {Hostile::Fifo, "fifo"},
    {Hostile::DanglingLink, "dangling_link"},
    {Hostile::Unreadable, "unreadable"},
};

// The memory a reader's process is given (`ulimit -v`) ...
#if defined(__SANITIZE_ADDRESS__)
inline constexpr long kHostileMemoryLimit = 0;  // the sanitizer maps terabytes it never uses
#else
inline constexpr long kHostileMemoryLimit = 1l << 30;
#endif
// ... and the most it may hold at once. The biggest file read is a
// transcript to replay, 16 MB; a reader that took the whole 4 GB of a huge
// sparse file would be far past this.
inline constexpr long kHostilePeakKb = 400 * 1024;

// Puts that kind of thing in `folder` under `name`. An unreadable file
// holds a line every reader would take, so only its mode stands in the way
// (and only for a process that is not root: see ProcessLimits::asNobody).
void MakeHostile(const TempFolder& folder, const std::string& name, Hostile kind);

// What the system says of it when it is opened for reading ("Is a
// directory"); empty for the kinds that read without a word.
std::string SystemReason(Hostile kind);

}  // namespace gf::test
