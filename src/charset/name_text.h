#pragma once
// Person names as the user sees and types them. A name field holds Big5 text. It shows in
// simplified Chinese where a character's row has a GBK counterpart and as itself where it has
// none (傑 keeps its form: GB2312 has no 傑, and 杰 answers for itself; the table's one-way
// answer 傑 -> 杰 is not used here, as a typed 杰 would be stored as 杰), so every stored name
// shows. Typed text goes back through the character table where GB2312 holds a character, and
// takes the character's own Big5 code where only Big5 holds it (趙雲 stays 趙雲).

#include <string>
#include <string_view>

namespace kaldur {

// A stored name (Big5 up to its NUL) as UTF-8: each character as the GBK counterpart its row
// gives when it has one, else as itself; a code that Big5 does not decode shows as U+FFFD.
std::string Big5NameToUtf8(std::string_view big5);

// Big5 text as UTF-8 exactly as stored: the traditional forms.
std::string Big5ToUtf8(std::string_view big5);

// The Big5 bytes of a typed name, or the first character that cannot be stored.
struct TypedName {
  enum class Problem {
    None,
    NotGbk,   // neither set holds the character
    NotBig5,  // GBK holds it, but it has no traditional counterpart and Big5 lacks it
  };
  std::string Big5;
  Problem Fault = Problem::None;
  std::string Character;  // the character that cannot be stored, as UTF-8
};
TypedName Utf8NameToBig5(std::string_view utf8);

}  // namespace kaldur
