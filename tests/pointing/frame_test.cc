#include "pointing/frame.h"

#include <gtest/gtest.h>

namespace orv::pointing {
namespace {

TEST(Frame, Placeholder) {}

}  // namespace
}  // namespace orv::pointing
