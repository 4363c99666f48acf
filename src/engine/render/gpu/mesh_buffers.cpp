/*
 * Keeps a mesh on the device as one buffer of vertex arrays laid end to end, one of indices, and a
 * vertex array object that remembers the layout. `Bind` uploads when the mesh is stale or the
 * context has gone, judges the arrays once per upload, and answers from that stored verdict
 * afterwards. The attribute places have to match the `layout` numbers in the shader prelude.
 */
#include "engine/render/gpu/mesh_buffers.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/gpu/shader_prelude.h"

namespace Engine::Gpu {
namespace {

// The order of visits is the order in the buffer. Bone weights are one array but fill two places,
// 6 and 7.
void ForEachVertexArray(const Mesh& mesh, auto visit) {
    visit(mesh.Positions, kPosition);
    visit(mesh.Normals, kNormal);
    visit(mesh.Colors, kColor);
    visit(mesh.Uvs, kUv);
    visit(mesh.Uvs2, kUv2);
    visit(mesh.Extras, kExtra);
    visit(mesh.BoneWeights, kBoneIndices);
}

// With 4 positions, an empty normal array and 4 uvs pass, but 3 uvs fail; index 3 passes and index
// 4 fails.
bool IsSound(const Mesh& mesh) {
    const std::size_t count = mesh.Positions.size();
    bool isSound = std::ranges::all_of(mesh.Indices, [&](auto index) { return index < count; });
    ForEachVertexArray(mesh, [&](const auto& array, Attribute) {
        isSound = isSound && (array.empty() || array.size() == count);
    });
    return isSound;
}

void Describe(GLuint place, std::size_t components, GLenum type, std::size_t stride,
              std::size_t offset) {
    glEnableVertexAttribArray(place);
    glVertexAttribPointer(place, static_cast<GLint>(components), type, GL_FALSE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

}  // namespace

bool MeshBuffers::Bind(const Mesh& mesh) {
    if (_isStale || !_layout) {
        _isStale = false;
        Upload(mesh);
        _isSound = IsSound(mesh);
        if (!_isSound) Log::Error("The arrays of mesh '{}' do not fit together", mesh.AssetName());
    }
    glBindVertexArray(_layout.Id());
    return _isSound;
}

void MeshBuffers::Upload(const Mesh& mesh) {
    // The first upload into new objects counts as static; a second into the same ones shows that
    // the mesh changes.
    const GLenum usage = _layout ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!_layout) {
        _layout.Create(Handle::Kind::VertexArray);
        _vertices.Create(Handle::Kind::Buffer);
        _indices.Create(Handle::Kind::Buffer);
    }
    // The vertex array object records the index buffer's binding, so it has to be bound before
    // that buffer.
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh.Indices))),
                 mesh.Indices.data(), usage);

    GLsizeiptr total = 0;
    ForEachVertexArray(mesh, [&](const auto& array, Attribute) {
        total += std::ssize(std::as_bytes(std::span(array)));
    });
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);

    // An array that was filled at the last upload may be empty now, and its place must not go on
    // reading an old offset. Instance places, from 8 up, are left alone.
    for (GLuint place = 0; place < kInstanceMatrix; ++place) glDisableVertexAttribArray(place);
    std::size_t offset = 0;
    ForEachVertexArray(mesh, [&]<class T>(const std::vector<T>& array, Attribute place) {
        if (array.empty()) return;
        const auto bytes = std::as_bytes(std::span(array));
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes),
                        bytes.data());
        if constexpr (std::is_same_v<T, BoneWeight>) {
            Describe(kBoneIndices, 4, GL_UNSIGNED_SHORT, sizeof(T), offset);
            Describe(kBoneWeights, 4, GL_FLOAT, sizeof(T), offset + offsetof(T, Weights));
        } else {
            Describe(place, sizeof(T) / sizeof(float), GL_FLOAT, sizeof(T), offset);
        }
        // Only filled arrays take room: four 12-byte positions put the next filled array at byte
        // 48.
        offset += bytes.size();
    });
}

}  // namespace Engine::Gpu
