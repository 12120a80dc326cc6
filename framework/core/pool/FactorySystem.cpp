/*
 * Turns a template's key into its number, accepting the key only if all of it is a decimal int.
 */
#include "framework/core/pool/FactorySystem.h"

#include <charconv>

namespace saltpaw::FactorySystem {

int ParseTemplateId(const std::string& primaryKey) {
    int id = 0;
    const char* end = primaryKey.data() + primaryKey.size();
    const auto parsed = std::from_chars(primaryKey.data(), end, id);
    // Parsing "12a" stops at the a, short of the end; an empty key or a number too large for int
    // sets ec.
    if (parsed.ec != std::errc{} || parsed.ptr != end) {
        throw ContentError("the template \"" + primaryKey + "\" is not named with a number");
    }
    return id;
}

}  // namespace saltpaw::FactorySystem
