/*
 * Names the choices of what a recording captures: positions, rotations and button states.
 */
#pragma once

#include <cstdint>

namespace WexmoorPackages::Analytics {

enum class EntityPositionCaptureMode : int32_t { PositionXZ, Position3D };
// Values count up from 0: NoRotation is 0, Quaternion 2.
enum class EntityRotationCaptureMode : int32_t { NoRotation, YaxisOnly, Quaternion };
/// Stored as one byte.
enum class ButtonAction : uint8_t { Down, Held, Up };

}  // namespace WexmoorPackages::Analytics
