#pragma once

namespace Engine {

/// Gives the system back the pages that the heap holds free. Freed memory otherwise stays the
/// process's, to be used again; this is for a moment that has just let go of much, such as a
/// change of scene.
void ReturnFreedMemory();

}  // namespace Engine
