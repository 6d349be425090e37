// The workloads live apart from the loops they call, so that each loop sees
// its container only through a reference and can't be specialised for a
// local object whose address never escapes.

#include <cstddef>
#include <memory>
#include <vector>

#include "kernels.hpp"

std::int64_t fillAndSumList(std::int32_t n) {
    IntList list(n);
    append(list, n);
    return sumByIndex(list);
}

std::int64_t fillAndSumVector(std::int32_t n) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(n));
    append(values, n);
    return sumByIndex(values);
}

std::int64_t fillAndSumRaw(std::int32_t n) {
    const auto data = std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(n));
    const std::int32_t count = append(data.get(), 0, n);
    return sumByIndex(data.get(), count);
}
