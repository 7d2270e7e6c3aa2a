#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace whittle {

// The sample's value at quantile q: 0.5 is the median, 0.99 the 99th percentile, 1 the largest.
inline double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())))];
}

}  // namespace whittle
