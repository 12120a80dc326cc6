#pragma once

namespace saltpaw {

/// Marks a field that a tool should show unfolded. It does nothing at run time.
struct UnfoldedInspectorAttribute {};

}  // namespace saltpaw
