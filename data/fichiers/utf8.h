#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vimbalo {

// UTF-8 one character at a time, and capitals letter by letter: what the code page conversion,
// the password comparison and the podium's names all need.

// lire_utf8 gives hors_utf8 plus the byte for a byte that starts no valid character, so that two
// different stray bytes never compare equal, nor either of them with a real character.
inline constexpr char32_t hors_utf8 = 0x110000;
inline bool est_hors_utf8(char32_t c) { return c >= hors_utf8; }

// The character starting at texte[i], moving i past it. A malformed sequence (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a value above U+10FFFF)
// gives hors_utf8 + its first byte, and i moves by one.
char32_t lire_utf8(std::string_view texte, std::size_t& i);

// Appends the UTF-8 bytes of a character (below hors_utf8).
void ecrire_utf8(char32_t c, std::string& sortie);

// The capital of a small letter; any other character is its own. Covers the letters the files
// can hold (Windows-1252: ASCII, Latin-1, œ š ž ÿ) and the rest of Latin Extended-A, Greek and
// Cyrillic; letters whose capital is another number of characters (ß) or has no pair (ı, ĸ, ſ)
// stay.
char32_t capitale(char32_t c);

// Letters, not bytes: "É" is one letter. Counts the bytes that start a character, so that a
// malformed one counts as one and a stray continuation byte as none.
std::size_t lettres_de(std::string_view texte);

// The first `lettres` letters of the text, counted as lettres_de counts them: the whole text when
// it has no more.
std::string_view premieres_lettres(std::string_view texte, std::size_t lettres);

// The text cut to at most `max_octets` bytes, never inside a character: the cut goes back to the
// first byte of the character it would split. The whole text when it fits.
std::string_view coupe_utf8(std::string_view texte, std::size_t max_octets);

// Capitals letter by letter in a UTF-8 text (é gives É, œ Œ, ß stays), so that the number of
// letters never changes. Bytes that are not UTF-8 are kept.
std::string majuscules(std::string_view texte);

}  // namespace vimbalo
