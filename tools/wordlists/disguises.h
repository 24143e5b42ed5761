#pragma once

#include <string_view>

#include "wordlists/wordLists.h"

namespace glyphspin::wordlists {

/// The spellings by which a rude word is disguised in texts and online, in capitals: a vowel or one of a
/// doubled letter dropped, or every vowel but a first letter (FCK); letters swapped for ones that sound
/// alike, one or two kinds of swap at a time (PH for F, K for a hard C, K, Q or X for CK, X for CKS, Z for a
/// last S, A for a last ER, ER or IR for UR and UR for ER: PHUK, KUNT, FUQ, TERD), and the consonants of a
/// swapped form (FKN from FUKIN). Of three letters or more, and never the word itself.
Words disguisesOf(std::string_view word);

/// The forms that texts make of a stem that stands for every word it begins: -ING, its dropped G -IN, -ED
/// and -ER, after a last E is dropped (MINGING, MINGED).
Words inflectionsOf(std::string_view stem);

/// What a review of the disguised forms starts from: the disguises of the slurs and the obscenities of up to
/// six letters, and of the inflections of those that are stems, that are no word of the game and that no
/// off-grid word covers yet, nor the review left on grids. Longer words hold a shorter rude one, or read as
/// nothing once disguised.
Words disguisesToReview(const WordLists& lists);

}  // namespace glyphspin::wordlists
