#pragma once

namespace kit {

// The device build of a wrapper calls its extension. The desktop build runs without one: it sends nothing,
// and answers with empty or false values.
enum class ExtensionBuild { Device, Desktop };

inline constexpr ExtensionBuild PACKAGED_BUILD = ExtensionBuild::Device;

} // namespace kit
