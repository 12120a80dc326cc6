#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

/// Short texts for big numbers: 999, 1.2K, 1.5M. The one decimal is cut off, not rounded.
namespace saltpaw::SimpleInt {

using BigInteger = boost::multiprecision::cpp_int;

/// The suffixes are K, M, B and a to f. Past the last one, the number itself grows.
std::string ToSimpleInt(const BigInteger& value);

/// In units of 1000 to the power `tempIndex`, from 0 to 9. Throws `std::out_of_range` for another.
std::string GetSimpleInt(const BigInteger& value, int tempIndex);

}  // namespace saltpaw::SimpleInt
