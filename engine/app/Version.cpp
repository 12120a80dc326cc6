/*
 * Returns the text of the `SALTPAW_VERSION` macro, which the build supplies.
 */
#include "engine/app/Version.h"

namespace saltpaw {

std::string_view AppVersion() {
    return SALTPAW_VERSION;
}

}  // namespace saltpaw
