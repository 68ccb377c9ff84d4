/*
 * Mirrors a 4x4 matrix on x by negating the entries where exactly one of row and column is 0.
 */
#include "engine/model/GltfFrame.h"

namespace engine {

Matrix4x4 GltfFrame::Matrix(const double* m) {
    Matrix4x4 out;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            const float sign = ((row == 0) != (col == 0)) ? -1.0f : 1.0f;
            out(row, col) = static_cast<float>(m[col * 4 + row]) * sign;
        }
    return out;
}

}  // namespace engine
