/*
 * Keeps a two-dimensional array in one vector and throws when a row or column lies outside it.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Engine {

/// A rectangular array, row by row.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(std::size_t rows, std::size_t columns)
        : _rows(rows), _columns(columns), _cells(rows * columns) {}

    std::size_t Rows() const { return _rows; }
    std::size_t Columns() const { return _columns; }
    T& At(std::size_t row, std::size_t column) { return _cells[Index(row, column)]; }
    const T& At(std::size_t row, std::size_t column) const { return _cells[Index(row, column)]; }
    // The length must stay rows * columns, since `Index` checks against those two and not against
    // the vector.
    std::vector<T>& Cells() { return _cells; }
    const std::vector<T>& Cells() const { return _cells; }

private:
    std::size_t Index(std::size_t row, std::size_t column) const {
        if (row >= _rows || column >= _columns) throw std::out_of_range("outside the grid");
        // With 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9.
        return row * _columns + column;
    }

    std::size_t _rows = 0, _columns = 0;
    std::vector<T> _cells;
};

}  // namespace Engine
