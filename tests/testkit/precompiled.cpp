// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing of its own: the file the test programs' precompiled headers are
// compiled with (see tests/CMakeLists.txt).
