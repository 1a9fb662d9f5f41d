/*
 * Keeps GPU buffers and bounding boxes for meshes, keyed by mesh id. Binding or asking for bounds
 * creates the entry on demand, and each of the two tracks its own version, so fetching a box never
 * passes for an upload. Entries hold meshes weakly; sweep finds the expired ones and frees their
 * GL objects. Uploading, sweeping and destruction need the owning context current.
 */
#include "platform/gl/gl_mesh_cache.h"

#include <vector>

#include <epoxy/gl.h>

namespace atelier {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) release(entry);
}

// Makes no GL deletes, so the destructor later finds nothing to release. This is for when the
// context that owned the names is gone.
void GlMeshCache::abandon() {
    entries_.clear();
}

void GlMeshCache::release(Entry& entry) {
    // An entry created by bounds alone has no GL objects yet, hence the zero checks.
    if (entry.vertexArray) glDeleteVertexArrays(1, &entry.vertexArray);
    if (entry.vertexBuffer) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer) glDeleteBuffers(1, &entry.indexBuffer);
    entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::upload(Entry& entry, const Mesh& mesh) {
    std::vector<float> vertices(mesh.positions.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        float* v = vertices.data() + i * kFloatsPerVertex;
        const Vector3 p = mesh.positions[i];
        // Attribute arrays may be shorter than positions; missing values become an upward normal,
        // zero uv and opaque white.
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0, 0);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.x, c.y, c.z, c.w};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    // Indices past the vertices would read outside the buffer: draw them as the first vertex instead.
    std::vector<std::uint32_t> indices = mesh.indices;
    for (std::uint32_t& index : indices)
        if (index >= mesh.positions.size()) index = 0;

    // Attribute pointers are set up once. Later uploads refill the same buffer names, so the
    // layout stored in the vertex array stays valid.
    const bool fresh = entry.vertexArray == 0;
    if (fresh) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    // Must come before the index buffer is bound, because that binding is recorded in the current
    // vertex array.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    if (fresh) {
        // The stride is 48 bytes, with attributes starting at bytes 0, 12, 24 and 32.
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        std::size_t offset = 0;
        for (GLuint attribute = 0; attribute < 4; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<std::size_t>(sizes[attribute]);
        }
    }
    entry.version = mesh.version();
}

const Bounds& GlMeshCache::bounds(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = entries_[mesh->id()];
    // A new entry's empty weak_ptr counts as expired, so this also fills in first-time entries.
    if (entry.mesh.expired()) entry.mesh = mesh;
    if (entry.boundsVersion != mesh->version()) {
        entry.bounds = mesh->bounds();
        entry.boundsVersion = mesh->version();
    }
    return entry.bounds;
}

void GlMeshCache::bind(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = entries_[mesh->id()];
    if (entry.mesh.expired()) entry.mesh = mesh;
    if (entry.vertexArray == 0 || entry.version != mesh->version()) {
        upload(entry, *mesh);
    } else {
        glBindVertexArray(entry.vertexArray);
    }
}

}  // namespace atelier
