/*
 * Builds a letter tree from a word list; words with the same beginning share nodes, and a word's
 * last node holds its index in the list.
 */
#include "state/wordTree.h"

namespace glyphspin {

WordTree::WordTree(const std::vector<std::string>& words) : nodes_(1) {
    for (int index = 0; index < std::ssize(words); ++index) {
        int node = root;
        for (const char letter : words[index]) {
            // No node has the root as its child, so root here means that the child is missing.
            if (childOf(node, letter) == root) {
                // The new node's index is the size before it is added. Links are indices because
                // growing the vector may move the nodes.
                nodes_[node].children.at(letter - 'A') = static_cast<int>(nodes_.size());
                nodes_.emplace_back();
            }
            node = childOf(node, letter);
        }
        // When a word is listed twice, the later index stays.
        nodes_[node].word = index;
    }
}

}  // namespace glyphspin
