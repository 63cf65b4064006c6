#pragma once
// Every field of the game state, addressable by table and name: the file layout refers to
// these, and tools (the command-line dump and set) walk them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/game_state.h"

namespace kaldur {

enum class TableId {
  Force,
  Corps,
  City,
  Region,
  Person,
  PrivateTroop,
  Unit,
  FieldArmy,
  Item,
  PlayerState
};

struct TableInfo {
  TableId Id;
  const char* Name;
  int Capacity;
};
std::span<const TableInfo> Tables();
const TableInfo& TableOf(TableId id);

// One field column: element i lies ElementBytes * i bytes after Column(state).
struct FieldRef {
  TableId Table;
  const char* Name;
  uint16_t ElementBytes;  // 1, 2 or 4 for numbers; the byte count for a byte block
  bool IsBlock;
  bool IsSigned;
  uint8_t* (*Column)(GameState&);

  uint8_t* Element(GameState& s, int index) const { return Column(s) + Offset(index); }
  const uint8_t* Element(const GameState& s, int index) const {
    return Column(const_cast<GameState&>(s)) + Offset(index);
  }
  std::ptrdiff_t Offset(int index) const { return std::ptrdiff_t{ElementBytes} * index; }
  bool operator==(const FieldRef& o) const;
};

namespace field_detail {
template <class Member>
struct ElementOf {
  using Type = Member;
};
template <class T, std::size_t N>
struct ElementOf<std::array<T, N>> {
  using Type = T;
};
template <class T>
inline constexpr bool kIsBlock = false;
template <std::size_t N>
inline constexpr bool kIsBlock<std::array<uint8_t, N>> = true;

template <class T>
uint8_t* BytesOf(T& member) {
  if constexpr (requires { member.data(); })
    return reinterpret_cast<uint8_t*>(member.data());
  else
    return reinterpret_cast<uint8_t*>(&member);
}

template <class Member>
FieldRef MakeField(TableId table, const char* name, uint8_t* (*column)(GameState&)) {
  using Element = typename ElementOf<Member>::Type;
  return FieldRef{table,
                  name,
                  static_cast<uint16_t>(sizeof(Element)),
                  kIsBlock<Element>,
                  std::is_signed_v<Element>,
                  column};
}

#define KALDUR_FIELD(T, F)                                                      \
  ::kaldur::field_detail::MakeField<                                            \
      std::remove_cvref_t<decltype(std::declval<::kaldur::GameState&>().T.F)>>( \
      ::kaldur::TableId::T, #F,                                                 \
      [](::kaldur::GameState& g) { return ::kaldur::field_detail::BytesOf(g.T.F); })

}  // namespace field_detail

// Every field once, table by table.
std::span<const FieldRef> AllFields();
const FieldRef* FindField(std::string_view table, std::string_view name);

// Whether `field` is one of a person's three names: four text bytes, then the terminating NUL.
bool IsNameField(const FieldRef& field);

// Numbers in memory, as unsigned bit patterns of the element's width.
uint64_t LoadNumber(const uint8_t* element, int bytes);
void StoreNumber(uint8_t* element, int bytes, uint64_t value);  // keeps the low bits that fit
// The bit pattern as the field's own signedness reads it.
int64_t AsSignedIfSigned(const FieldRef& field, uint64_t bits);

}  // namespace kaldur
