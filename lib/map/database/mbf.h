#pragma once

// The binary number formats of the map data base files.
//
// Every real number in a data base is stored as a little-endian MBF number: a four-byte
// MbfSingle or an eight-byte MbfDouble. Both put the exponent in the last byte with a bias of
// 129 and the sign in the top bit of the byte before it; a zero exponent byte is zero whatever
// the other bytes hold. There are no infinities, NaNs or subnormals, and the largest magnitude
// is just below 2^127.
//
// Accuracy: single to MbfSingle, MbfSingle to single and double to MbfDouble are exact within
// the range; MbfDouble to double rounds the 55-bit fraction to 52 bits, to nearest with ties
// to even.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

namespace orv::database {

using MbfSingle = std::array<std::byte, 4>;
using MbfDouble = std::array<std::byte, 8>;

/// A value whose magnitude is 2^127 or more, an infinity or a NaN: MBF cannot hold it.
class MbfOverflow : public std::overflow_error {
 public:
  explicit MbfOverflow(double value);
  double value() const { return value_; }

 private:
  double value_;
};

/// Exact; zero and subnormal singles give four zero bytes (so -0 is stored as 0).
/// Throws MbfOverflow for a magnitude of 2^127 or more, an infinity or a NaN.
MbfSingle EncodeMbfSingle(float value);
/// Rounds to single first (to nearest, ties to even), then as above.
MbfSingle EncodeMbfSingle(double value);
/// Exponent bytes 0, 1 and 2 give 0; every other value is exact.
float DecodeMbfSingle(std::span<const std::byte, 4> bytes);

/// Exact; a magnitude below 2^-128 gives eight zero bytes.
/// Throws MbfOverflow for a magnitude of 2^127 or more, an infinity or a NaN.
MbfDouble EncodeMbfDouble(double value);
/// Exponent byte 0 gives 0; otherwise the fraction is rounded to 52 bits, ties to even.
double DecodeMbfDouble(std::span<const std::byte, 8> bytes);

}  // namespace orv::database
