#pragma once
// Assignments such as "Person[17].War=95", "Force[3].Relation[5]=200" or "PlayerState.Gold=1000".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/fields.h"
#include "model/file_kind.h"

namespace kaldur {

struct FieldAssignment {
  const FieldRef* Field = nullptr;
  int Index = 0;  // record number
  int Byte = -1;  // byte of a block field
  int64_t Value = 0;
};

// A strict decimal integer: an optional sign and digits only, within 64 bits.
std::optional<int64_t> ParseStrictInteger(std::string_view text);

// Parses one assignment for a file of `kind`; on failure returns nothing and sets `error`.
std::optional<FieldAssignment> ParseAssignment(std::string_view text, FileKind kind,
                                               std::string* error);

// Stores the value cut to the field's width.
void Apply(const FieldAssignment& a, GameState& state);

// Why the writer would not store assignment `a` into a file of `kind`, judged on `state` with
// every assignment applied: a scenario writes the field armies of at most five leaders, in
// person order. Nothing when it would store it.
std::optional<std::string> UnwrittenReason(const FieldAssignment& a, const GameState& state,
                                           FileKind kind);

}  // namespace kaldur
