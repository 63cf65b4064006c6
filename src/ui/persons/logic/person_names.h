#pragma once
// Typed names of the self-created persons 650..759. A name field holds at most four bytes of
// Big5 text and a terminating NUL; the page takes names in simplified or traditional Chinese
// and converts a copy, never the field.

#include <array>
#include <string>
#include <string_view>

#include "model/game_state.h"

namespace kaldur::persons {

inline constexpr int kNameTextBytes = kNameBytes - 1;

// The name boxes 姓, 名, 字, in the order of the name fields (`kNameFields`).
struct NameBox {
  const char* Control;
  const char* Caption;
};
inline constexpr std::array<NameBox, 3> kNameBoxes{{
    {.Control = "Edit_Xing", .Caption = "姓"},
    {.Control = "Edit_Ming", .Caption = "名"},
    {.Control = "Edit_Zi", .Caption = "字"},
}};

// A typed name made ready for its field, or why it cannot go there.
struct Big5Name {
  enum class Problem { None, NotGbk, NotBig5, TooLong };
  Problem Fault = Problem::None;
  std::string Character;      // the first character that cannot be converted (UTF-8)
  Block<kNameBytes> Bytes{};  // the Big5 text and its NUL
};
Big5Name TypedNameToBig5(std::string_view typed);

// The message shown for a name that cannot be stored; empty for a name that can.
std::string NameProblemMessage(const Big5Name& name, std::string_view typed);

// The names as the fields will hold them, in their stored (traditional) forms: surname and
// given name, then "字 " and the courtesy name on a second line when there is one. A name that
// cannot be stored shows as "？".
std::string StoredNamePreview(const std::array<std::string, 3>& typed);

// Writes the text and its NUL at the start of the field; the bytes after the NUL stay.
void StoreName(Block<kNameBytes>& field, const Big5Name& name);

}  // namespace kaldur::persons
