/*
 * Converts typed names to Big5, words the reason when that fails, and writes the result into a
 * name field. `StoreName` does not look at `Fault`, and a faulty name has all-zero bytes, so
 * storing one would blank the field; callers test `Fault` first.
 */
#include "ui/persons/logic/person_names.h"

#include <cstring>

#include "charset/name_text.h"

namespace kaldur::persons {

Big5Name TypedNameToBig5(std::string_view typed) {
  Big5Name name;
  const TypedName big5 = Utf8NameToBig5(typed);
  switch (big5.Fault) {
    case TypedName::Problem::NotGbk:
      name.Fault = Big5Name::Problem::NotGbk;
      break;
    case TypedName::Problem::NotBig5:
      name.Fault = Big5Name::Problem::NotBig5;
      break;
    case TypedName::Problem::None:
      // The limit counts Big5 bytes: two Chinese characters take 4 and fit, a third makes 6 and is
      // refused.
      if (big5.Big5.size() > kNameTextBytes) {
        name.Fault = Big5Name::Problem::TooLong;
        return name;
      }
      std::memcpy(name.Bytes.data(), big5.Big5.data(), big5.Big5.size());  // then zeros: the NUL
      return name;
  }
  name.Character = big5.Character;
  return name;
}

std::string NameProblemMessage(const Big5Name& name, std::string_view typed) {
  const std::string quoted = "“" + std::string(typed) + "”";
  switch (name.Fault) {
    case Big5Name::Problem::None:
      return {};
    case Big5Name::Problem::NotGbk:
      return quoted + "中的“" + name.Character + "”不是简体中文字符，无法写入存档。";
    case Big5Name::Problem::NotBig5:
      return quoted + "中的“" + name.Character + "”没有对应的繁体字，无法写入存档。";
    case Big5Name::Problem::TooLong:
      return quoted + "太长：姓、名、字各最多两个汉字（4个字节）。";
  }
  return {};
}

// Going to Big5 and back is what turns simplified characters into the traditional forms the
// preview shows.
std::string StoredNamePreview(const std::array<std::string, 3>& typed) {
  const auto stored = [](const std::string& text) {
    const TypedName name = Utf8NameToBig5(text);
    return name.Fault == TypedName::Problem::None ? Big5ToUtf8(name.Big5) : std::string("？");
  };
  std::string preview = stored(typed[0]) + stored(typed[1]);
  if (!typed[2].empty()) preview += "\n字 " + stored(typed[2]);
  return preview;
}

void StoreName(Block<kNameBytes>& field, const Big5Name& name) {
  // The length comes from the NUL. An empty name has length 0 and writes just that one byte.
  const std::size_t length = std::strlen(reinterpret_cast<const char*>(name.Bytes.data()));
  std::memcpy(field.data(), name.Bytes.data(), length + 1);
}

}  // namespace kaldur::persons
