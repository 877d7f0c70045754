#pragma once

// The state of an uploaded file on the service.
namespace FileStatus {
inline constexpr double CONVERSION = 0;
inline constexpr double READY = 1;
inline constexpr double CONVERSION_FAILED = 2;
inline constexpr double UPLOADING = 10;
} // namespace FileStatus
