#pragma once

// A small cartesian exchange file for the tests that import one: a line (code 5), a symbol
// (code 150, with its label value and angle) and a closed area (code 410), on a square of 10
// units whose title holds a comma.

#include <string_view>

namespace orv::testing {

constexpr std::string_view kSmallExchange =
    "CARTESIAN       \r\n"
    "FIELD, 2        \r\n"
    "     0.000000     10.000000\r\n"
    "     0.000000      0.000000\r\n"
    "    10.000000      0.000000\r\n"
    "    10.000000     10.000000\r\n"
    "     1    2    5      0      0\r\n"
    "                    1.000000        2.000000\r\n"
    "                    3.500000        4.250000\r\n"
    "     2    1  150      7     45\r\n"
    "                    6.000000        6.000000\r\n"
    "     3    4  410      0      0\r\n"
    "                    1.000000        1.000000\r\n"
    "                    5.000000        1.000000\r\n"
    "                    5.000000        5.000000\r\n"
    "                    1.000000        1.000000\r\n";

}  // namespace orv::testing
