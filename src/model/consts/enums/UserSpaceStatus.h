#pragma once

// A member's standing in the selected space, as the members list gives it.
namespace UserSpaceStatus {
inline constexpr double OUT_SPACE = 0;
inline constexpr double IN_SPACE = 2;
} // namespace UserSpaceStatus
