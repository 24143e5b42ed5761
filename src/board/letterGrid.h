#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "state/grid.h"

namespace glyphspin {

/// The capital letters of a board, or of one of its cards.
struct LetterGrid {
    Grid grid;
    /// One letter per square, row by row.
    std::string letters;

    char at(Square square) const { return letters[indexOf(square)]; }
    char& at(Square square) { return letters[indexOf(square)]; }

    /// What the squares spell, in their order.
    std::string wordOn(const Squares& squares) const {
        std::string word;
        for (const Square square : squares) word += at(square);
        return word;
    }

    /// Whether the squares spell the word, read either way: a saved word still lies where it was made.
    bool spells(const Squares& squares, const std::string& word) const {
        if (!std::ranges::all_of(squares, [this](Square square) { return grid.contains(square); }))
            return false;
        const std::string traced = wordOn(squares);
        return word == traced || word == std::string(traced.rbegin(), traced.rend());
    }

    /// Top to bottom.
    std::vector<std::string> rows() const {
        std::vector<std::string> rows;
        for (int row = 1; row <= grid.height; ++row) rows.push_back(block({row, 1}, {grid.width, 1}).letters);
        return rows;
    }

    /// Left to right, each read downwards.
    std::vector<std::string> columns() const {
        std::vector<std::string> columns;
        for (int col = 1; col <= grid.width; ++col)
            columns.push_back(block({1, col}, {1, grid.height}).letters);
        return columns;
    }

    /// Every row, column and diagonal from edge to edge, each in the order a player reads it, as
    /// OffGridWords::offends takes them: rows and both diagonals left to right, columns top to bottom.
    std::vector<std::string> straightLines() const {
        std::vector<std::string> lines;
        for (const Direction along :
             {Direction::Right, Direction::Down, Direction::DownRight, Direction::UpRight}) {
            for (int number = 1; number <= grid.count(); ++number) {
                Square square = grid.squareAt(number);
                if (grid.contains(step(square, opposite(along)))) continue;
                std::string& line = lines.emplace_back();
                for (; grid.contains(square); square = step(square, along)) line += at(square);
            }
        }
        return lines;
    }

    /// The squares that hold a letter, in reading order.
    Squares squaresOf(char letter) const {
        Squares squares;
        for (int number = 1; number <= grid.count(); ++number) {
            if (letters[number - 1] == letter) squares.push_back(grid.squareAt(number));
        }
        return squares;
    }

    /// The grid cut into the cards it is dealt as, in reading order.
    std::vector<LetterGrid> cards(Grid cardSize) const {
        std::vector<LetterGrid> cards;
        for (int row = 1; row <= grid.height; row += cardSize.height) {
            for (int col = 1; col <= grid.width; col += cardSize.width) {
                cards.push_back(block({row, col}, cardSize));
            }
        }
        return cards;
    }

    friend bool operator==(const LetterGrid&, const LetterGrid&) = default;

private:
    int indexOf(Square square) const { return grid.numberOf(square) - 1; }

    LetterGrid block(Square topLeft, Grid size) const {
        LetterGrid block{size, {}};
        for (int row = 0; row < size.height; ++row) {
            block.letters.append(letters, indexOf({topLeft.row + row, topLeft.col}), size.width);
        }
        return block;
    }
};

}  // namespace glyphspin
