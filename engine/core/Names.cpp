/*
 * Recovers source spellings from what the compiler provides: type names from demangled
 * `type_info`, and enumerators from the signature text of a template function.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace saltpaw {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : type.name();
    ReplaceAll(name, "saltpaw::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Cutting at the first "<" comes before the search for the last dot, which could lie in a
    // template argument: "Pool<Game.Item>" gives "Pool".
    name.erase(std::min(name.find('<'), name.size()));
    return name.substr(name.rfind('.') + 1);
}

// The names returned are views into `signature`, which must outlive them.
std::vector<Enumerator> detail::ParseEnumerators(std::string_view signature) {
    std::string_view list = signature.substr(signature.find("Values = ") + std::string_view("Values = <").size());
    list = list.substr(0, list.size() - std::string_view(">]").size());

    std::vector<Enumerator> named;
    // Unnamed values advance the count too: in "(Mode)-1, Mode::Off, Mode::On", Off is 0 and On is
    // 1.
    for (int value = kFirstEnumValue; !list.empty(); ++value) {
        const std::string_view spelled = list.substr(0, list.find(", "));
        list.remove_prefix(std::min(spelled.size() + 2, list.size()));
        const std::string_view name = spelled.substr(spelled.rfind(':') + 1);
        // A cast such as "(saltpaw::Mode)5" is cut to "Mode)5" above, so the closing bracket gives
        // it away.
        const bool isCast = name.find(')') != std::string_view::npos || name.find_first_of("-0123456789") == 0;
        if (!isCast) named.push_back({value, name});
    }
    return named;
}

}  // namespace saltpaw
