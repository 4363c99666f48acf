#pragma once

namespace Engine::Gpu {

/// Owns one object of the graphics device. It tests false once its context has gone, and a copy
/// starts empty, so whatever holds one simply uploads again.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    Handle(const Handle&) {}
    Handle& operator=(const Handle&);
    ~Handle() { Release(); }

    /// Replaces what it held with a new object, and gives that object's id.
    unsigned Create(Kind kind);
    void Release();

    unsigned Id() const { return _id; }
    explicit operator bool() const;

    /// Everything made so far went with the context that is being closed.
    static void AbandonAll();

private:
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
    unsigned _context = 0;
};

}  // namespace Engine::Gpu
