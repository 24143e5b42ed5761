#pragma once

#include <array>
#include <string>
#include <vector>

namespace glyphspin {

/// Words in capital letters, kept letter by letter so that a grid can be read one letter at a time.
class WordTree {
public:
    /// Node 0 is the root. As a child, it means that no word goes on that way.
    static constexpr int root = 0;
    static constexpr int noWord = -1;

    explicit WordTree(const std::vector<std::string>& words = {});

    /// Where a letter leads from a node. Anything but a capital letter leads nowhere.
    int childOf(int node, char letter) const {
        return letter >= 'A' && letter <= 'Z' ? nodes_[node].children[letter - 'A'] : root;
    }

    /// The index of the word that ends at a node, or `noWord`.
    int wordAt(int node) const { return nodes_[node].word; }

private:
    struct Node {
        std::array<int, 26> children{};
        int word = noWord;
    };

    std::vector<Node> nodes_;
};

}  // namespace glyphspin
