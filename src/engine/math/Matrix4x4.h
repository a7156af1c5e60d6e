#pragma once
// A 4x4 matrix in single precision, applied to column vectors (M * v). Element (row, col) is
// m[col * 4 + row] (column-major storage).
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{}; // column-major

    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 Zero() { return {}; }
    static const Matrix4x4 identity;

    constexpr float& operator()(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    constexpr float operator()(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);

    // A right-handed, OpenGL-style projection (view space looks down -z, depth maps to [-1, 1]):
    // fovY in degrees, aspect = width / height.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // A camera-to-world matrix that places an eye at `from` looking at `to` (z towards the target).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;

    // Full transform with the projective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform (the bottom row is taken as 0 0 0 1).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;

    Matrix4x4 Transpose() const;
    // The general inverse; the zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation part of a TRS matrix with positive scale.
    Quaternion Rotation() const;
    // The length of each basis column.
    Vector3 LossyScale() const;

    bool operator==(const Matrix4x4& o) const { return m == o.m; }
    bool operator!=(const Matrix4x4& o) const { return m != o.m; }
};

inline const Matrix4x4 Matrix4x4::identity = Matrix4x4::Identity();

} // namespace engine
