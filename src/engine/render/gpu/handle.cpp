/*
 * Owns one GL object and remembers the context it was made in. `Create` stamps the handle with the
 * current context number, and `AbandonAll` moves that number on, after which older handles test
 * false and delete nothing.
 */
#include "engine/render/gpu/handle.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {
namespace {

// Not reset with the application: a handle may outlive it.
unsigned currentContext = 1;

}  // namespace

// Nothing is taken from `other`: the target is left empty, so two handles never own one object.
// Assigning a handle to itself keeps it.
Handle& Handle::operator=(const Handle& other) {
    if (this != &other) Release();
    return *this;
}

unsigned Handle::Create(Kind kind) {
    Release();
    _kind = kind;
    _context = currentContext;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
    }
    return _id;
}

void Handle::Release() {
    // After a context has gone, its number may name another object in the next one, so it is
    // dropped without a delete.
    if (*this) {
        switch (_kind) {
            case Kind::Buffer: glDeleteBuffers(1, &_id); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
            case Kind::Texture: glDeleteTextures(1, &_id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
            case Kind::Program: glDeleteProgram(_id); break;
        }
    }
    _id = 0;
}

Handle::operator bool() const {
    return _id != 0 && _context == currentContext;
}

// A handle stamped 1 turns false as soon as the counter reads 2, without a list of handles to
// visit.
void Handle::AbandonAll() {
    ++currentContext;
}

}  // namespace Engine::Gpu
