#pragma once

// The integer texts the program reads from outside (the update number): the
// classic string-to-integer rules of Windows programs.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

// Converts the whole of `text` to a signed 32-bit integer:
//   optional leading spaces (' ' only), an optional '+' or '-', then either
//   decimal digits, or a hexadecimal prefix ("$", "x", "X", "0x", "0X") followed
//   by hexadecimal digits of either case.
// Anything else gives std::nullopt: an empty text, no digits, any other leading
// white space, a character after the digits (a line break too), or a value
// outside -2147483648 ... 2147483647 (for hexadecimal numbers as well: "$80000000"
// is out of range, "-$80000000" is the lowest value).
std::optional<std::int32_t> TryStrToInt(std::string_view text);

}  // namespace qm
