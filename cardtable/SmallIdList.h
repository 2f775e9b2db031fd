#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace Tervalo {

// A list of at most 52 card ids kept inline, for the solver's hot paths where a heap list would cost more
// than the search itself.
class SmallIdList {
public:
    static constexpr int kCapacity = 52;

    void push_back(int id) {
        if (size_ < kCapacity) ids_[size_++] = static_cast<int8_t>(id);
    }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int operator[](int i) const { return ids_[static_cast<size_t>(i)]; }
    const int8_t* begin() const { return ids_.data(); }
    const int8_t* end() const { return ids_.data() + size_; }
    std::span<const int8_t> span() const { return {ids_.data(), static_cast<size_t>(size_)}; }

private:
    std::array<int8_t, kCapacity> ids_{};
    int size_ = 0;
};

}  // namespace Tervalo
