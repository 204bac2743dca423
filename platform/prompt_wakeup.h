// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game waits most of the time and then has a frame to show at once. On a
// busy machine the kernel may let a woken game wait for another program's
// time slice to end (milliseconds); asking for the shortest slice instead
// lets the game run the moment its deadline comes. It is no higher priority
// and no larger share of the processor: each turn is just shorter.
namespace gf {

// For the calling thread; where the kernel has no such request (before
// Linux 6.12, or elsewhere) nothing changes.
void AskForPromptWakeUps();

}  // namespace gf
