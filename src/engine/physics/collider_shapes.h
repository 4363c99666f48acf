#pragma once

#include "engine/physics/collider.h"

namespace Engine {

enum class ColliderAxis { X, Y, Z };

class BoxCollider : public Collider {
public:
    Vector3 size{1};

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< from end to end
    ColliderAxis axis = ColliderAxis::Y;

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 1;
    ColliderAxis axis = ColliderAxis::Y;

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

/// The hull of some points.
class ConvexCollider : public Collider {
public:
    std::vector<Vector3> points;

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

/// A thin, two-sided sheet of convex faces.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> points;
    std::vector<std::vector<int>> faces;

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

/// Everything below the object's x-z plane. Scenery only.
class PlaneCollider : public Collider {
private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

/// A seamless wall round a rectangle with rounded corners. Scenery only.
class EnclosureCollider : public Collider {
public:
    Vector2 size{1};  ///< of the inside, along x and z
    float cornerRadius = 0;
    float bottom = -10;  ///< well below the floor, so that nothing is pushed out underneath
    float top = 3;
    float thickness = 2;

private:
    std::vector<Shape> MakeShapes(Vector3 scale) const override;
};

}  // namespace Engine
