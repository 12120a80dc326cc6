/*
 * Puts a build label on screen, made from a template and filled from the build settings each time
 * it is enabled.
 */
#include "framework/services/settings/Watermark.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/services/settings/BuildSetting.h"

namespace saltpaw::KestrovFramework::BuildSetting {

void Watermark::Create() {
    if (BuildSetting::Deploy() == EDeploy::SERVICE) return;
    World::Current().KeepAcrossScenes(Instantiate(Catalogue::Get<Template>("Watermark")));
}

void Watermark::Describe(Fields& fields) {
    fields("TXT_Info", TXT_Info);
}

void Watermark::OnEnable() {
    // The patch number is read only here, so one set later shows at the next enabling. With patch
    // 2 the line ends in ", IFix #2 ]"; with 0 that part is left out.
    const int patch = BuildSetting::IFixVersion();
    TXT_Info->SetText(fmt::format("[ {}, {}, {}, #{}{} ]", EnumName(BuildSetting::Market()),
                                  EnumName(BuildSetting::Deploy()), BuildSetting::ClientVersion(),
                                  BuildSetting::BuildNumber(), patch > 0 ? fmt::format(", IFix #{}", patch) : ""));
}

}  // namespace saltpaw::KestrovFramework::BuildSetting
