#include "ui/persons/logic/person_names.h"

#include <cstring>

#include "charset/char_table.h"
#include "ui/kit/logic/gbk_codec.h"

namespace kaldur::persons {

namespace {

// The first double-byte GBK character that has no Big5 counterpart, as its bytes.
std::string FirstWithoutBig5(std::string_view gbk) {
  for (std::size_t i = 0; i < gbk.size();) {
    const auto lead = static_cast<uint8_t>(gbk[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const auto trail = i + 1 < gbk.size() ? static_cast<uint8_t>(gbk[i + 1]) : uint8_t{0};
    const uint16_t answer = GbkToBig5Code(static_cast<uint16_t>(lead | trail << 8));
    if (answer == 0 || answer == kNoCounterpart) return std::string(gbk.substr(i, 2));
    i += 2;
  }
  return {};
}

std::string FirstCharacter(std::string_view utf8) {
  const auto lead = static_cast<uint8_t>(utf8.front());
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::string(utf8.substr(0, length));
}

}  // namespace

Big5Name TypedNameToBig5(std::string_view typed) {
  Big5Name name;
  std::string unmapped;
  const std::string gbk = kit::Utf8ToGbk(typed, &unmapped);
  if (!unmapped.empty()) {
    name.Fault = Big5Name::Problem::NotGbk;
    name.Character = FirstCharacter(unmapped);
    return name;
  }
  if (const std::string bad = FirstWithoutBig5(gbk); !bad.empty()) {
    name.Fault = Big5Name::Problem::NotBig5;
    name.Character = kit::GbkToUtf8(bad);
    return name;
  }
  const std::string big5 = GbkToBig5(gbk);
  if (big5.size() > kNameTextBytes) {
    name.Fault = Big5Name::Problem::TooLong;
    return name;
  }
  std::memcpy(name.Bytes.data(), big5.data(), big5.size());  // the rest stays zero: the NUL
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

void StoreName(Block<kNameBytes>& field, const Big5Name& name) {
  const std::size_t length = std::strlen(reinterpret_cast<const char*>(name.Bytes.data()));
  std::memcpy(field.data(), name.Bytes.data(), length + 1);
}

}  // namespace kaldur::persons
