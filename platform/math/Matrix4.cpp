/*
 * Builds, combines, applies and inverts affine transforms on column vectors, with the translation
 * in column 3. MultiplyPoint and Inverse do not read the bottom row but take it to be 0, 0, 0, 1,
 * so they do not suit a projective matrix.
 */
#include "platform/math/Matrix4.h"

#include <cmath>
#include <numbers>

namespace platform {

// Each rotation column is multiplied by the scale of its own axis, which makes the scale act
// first. With scale (2, 1, 1), 90 degrees about z and translation (5, 0, 0), the point (1, 0, 0)
// goes to (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Matrix4 Matrix4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    const float k = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(e.x * k), sx = std::sin(e.x * k);
    const float cy = std::cos(e.y * k), sy = std::sin(e.y * k);
    const float cz = std::cos(e.z * k), sz = std::sin(e.z * k);
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4 r;
    r.m[0][0] = r00 * s.x;
    r.m[0][1] = r10 * s.x;
    r.m[0][2] = r20 * s.x;
    r.m[0][3] = 0;
    r.m[1][0] = r01 * s.y;
    r.m[1][1] = r11 * s.y;
    r.m[1][2] = r21 * s.y;
    r.m[1][3] = 0;
    r.m[2][0] = r02 * s.z;
    r.m[2][1] = r12 * s.z;
    r.m[2][2] = r22 * s.z;
    r.m[2][3] = 0;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    r.m[3][3] = 1;
    return r;
}

// The right operand acts first: a * b takes a point through b, then through a.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Vec3 Matrix4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Matrix4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

bool Matrix4::Inverse(Matrix4& out) const {
    // Invert the 3x3 part, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // out must be another matrix than this one, as the translation is still read after this reset.
    out = Matrix4{};
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.m[0][0] = A * inv;
    out.m[1][0] = -(b * i - c * h) * inv;
    out.m[2][0] = (b * f - c * e) * inv;
    out.m[0][1] = B * inv;
    out.m[1][1] = (a * i - c * g) * inv;
    out.m[2][1] = -(a * f - c * d) * inv;
    out.m[0][2] = C * inv;
    out.m[1][2] = -(a * h - b * g) * inv;
    out.m[2][2] = (a * e - b * d) * inv;
    // Undoing p = M * q + t gives q = inv(M) * p - inv(M) * t, so the new translation is the old
    // one taken through the inverted 3x3 part and negated.
    const Vec3 t = Translation();
    const Vec3 it = out.MultiplyVector(t);
    out.m[3][0] = -it.x;
    out.m[3][1] = -it.y;
    out.m[3][2] = -it.z;
    return true;
}

}  // namespace platform
