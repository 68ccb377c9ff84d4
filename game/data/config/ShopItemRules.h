#pragma once
#include <algorithm>
#include <memory>
#include <vector>

// Rules shared by the tables of things the shop sells (vehicles, weapons).

// The attribute row of upgrade level `level` (1-based), clamped to the rows
// there are; null without rows.
template <typename Row>
std::shared_ptr<const Row> RowAtLevel(const std::vector<std::shared_ptr<const Row>>& rows, int level) {
    if (rows.empty()) return nullptr;
    const int index = std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1);
    return rows[static_cast<size_t>(index)];
}

// The share of the full price a money product costs: the table's
// iapDiscount kept within [0.1, 1].
inline float ClampIapDiscount(float iapDiscount) { return std::clamp(iapDiscount, 0.1f, 1.0f); }
