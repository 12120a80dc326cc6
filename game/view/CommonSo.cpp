/*
 * Looks the shared tuning up by its key on each call and throws when it is missing, so callers get
 * a reference and need no null check.
 */
#include "game/view/CommonSo.h"

#include "game/shell/AllString.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

const CommonSo& CommonSo::Get() {
    const CommonSo* settings = ResourceManager::Instance().GetSo<CommonSo>(AllString::CommonSo);
    if (!settings) throw ContentError("the settings \"CommonSo\" are missing");
    return *settings;
}

void CommonSo::Describe(Fields& fields) {
    fields("redColor", redColor);
    fields("money", money);
    fields("cuisine", cuisine);
    fields("itemFly", itemFly);
}

}  // namespace saltpaw
