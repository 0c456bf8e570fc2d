// A GL surface in memory, for painting without a display.
#pragma once

#include "engine/core/Geometry.h"

namespace support {

/// Makes an OpenGL ES 2 context current on a surface of so many pixels, with a stencil buffer. The context
/// lives as long as the process, since the game's textures do. Throws when there is none to be had.
void useOffscreenSurface(engine::Size pixels);

/// Waits until everything asked of the driver has been painted.
void finishPainting();

}  // namespace support
