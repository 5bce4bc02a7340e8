#pragma once

#include <array>
#include <cstddef>

namespace tarvex {

// A fixed array whose elements are read by the names of `Index`, so that the meaning of an
// element stands where it is used. Elements start as T's zero value. An index beyond the
// array is a programming error and throws std::out_of_range.
template <typename Index, typename T, std::size_t Count> class NamedArray {
  public:
    T& operator[](Index index) { return m_values.at(static_cast<std::size_t>(index)); }
    const T& operator[](Index index) const { return m_values.at(static_cast<std::size_t>(index)); }
    void clear() { m_values.fill(T()); }
    static constexpr std::size_t size() { return Count; }

  private:
    std::array<T, Count> m_values{};
};

} // namespace tarvex
