// What area 1 puts on the screen, cell by cell: a room window and a death.
#include <gtest/gtest.h>

#include "tests/testkit/screen_test.h"

namespace gf::test {
namespace {

}  // namespace
}  // namespace gf::test
