/*
 * Trims glibc's heap, asking for no spare room on top.
 */
#include "engine/platform/memory.h"

#include <malloc.h>

namespace Engine {

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace Engine
