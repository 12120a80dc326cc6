#pragma once

namespace saltpaw::KestrovFramework::Common {

/// Marks a field that an editor should show but not offer to change. It does nothing in the app.
struct ReadOnlyAttribute {};

}  // namespace saltpaw::KestrovFramework::Common
