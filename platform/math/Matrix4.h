#pragma once
// A 4x4 affine transform for layout rectangles: translation, Euler rotation (degrees) and scale.
#include "platform/math/Math.h"

namespace platform {

struct Matrix4 {
    // Column-major: m[col][row].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 Identity() { return {}; }
    // Scale first, then rotate (z, then x, then y), then translate.
    static Matrix4 TRS(Vec3 translation, Vec3 eulerDegrees, Vec3 scale);
    Matrix4 operator*(const Matrix4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    // Inverse of an affine matrix; false (and identity) when it is singular, e.g. a zero scale.
    bool Inverse(Matrix4& out) const;
    Vec3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace platform
