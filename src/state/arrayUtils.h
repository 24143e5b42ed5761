#pragma once

#include <algorithm>
#include <vector>

namespace glyphspin {

template <class List, class T>
constexpr bool contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The elements of `a` and then those of `b`, each value once, in the order of first appearance.
template <class T>
std::vector<T> combineArraysNoDupes(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> combined;
    for (const std::vector<T>* list : {&a, &b}) {
        for (const T& value : *list) {
            if (!contains(combined, value)) combined.push_back(value);
        }
    }
    return combined;
}

/// The paths that are longer than one square.
template <class Path>
std::vector<Path> stripSingles(std::vector<Path> paths) {
    std::erase_if(paths, [](const Path& path) { return path.size() <= 1; });
    return paths;
}

}  // namespace glyphspin
