/*
 * Helpers for building a scene tree from code: both create a named child of `parent` and set its
 * local transform, so all placement is relative to that parent. They return the new object, whose
 * transform can in turn be the parent of further calls.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace atelier::content {

// An object that draws one mesh, placed under `parent`.
inline GameObject& prop(Scene& scene, Transform& parent, std::string name, std::shared_ptr<Mesh> mesh,
                        std::shared_ptr<Material> material, Vector3 position, Vector3 euler = {0, 0, 0},
                        Vector3 scale = {1, 1, 1}) {
    GameObject& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    object.transform().setLocalScale(scale);
    // Mesh and material are held by shared pointers, so several props can draw the same ones.
    object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// An empty anchor under `parent`.
inline GameObject& anchor(Scene& scene, Transform& parent, std::string name, Vector3 position,
                          Vector3 euler = {0, 0, 0}) {
    GameObject& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object;
}

}  // namespace atelier::content
