/*
 * Builds the JSON that the dump command prints, by walking the model's table and field lists.
 * StateToJson visits the tables, Record gathers one record's fields and FieldValue converts a
 * single value.
 */
#include "cli/state_json.h"

#include "model/fields.h"

namespace kaldur {

namespace {

nlohmann::ordered_json FieldValue(const GameState& state, const FieldRef& field, int index) {
  const uint8_t* element = field.Element(state, index);
  // A block becomes an array of numbers from 0 to 255, whose positions are the byte indexes that
  // assignments use.
  if (field.IsBlock) return std::vector<int>(element, element + field.ElementBytes);
  return AsSignedIfSigned(field, LoadNumber(element, field.ElementBytes));
}

nlohmann::ordered_json Record(const GameState& state, TableId table, int index) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  for (const auto& field : AllFields())
    if (field.Table == table) record[field.Name] = FieldValue(state, field, index);
  return record;
}

}  // namespace

nlohmann::ordered_json StateToJson(const GameState& state, FileKind kind, SaveVariant variant) {
  nlohmann::ordered_json out;
  out["FileKind"] = FileKindName(kind);
  if (kind == FileKind::Save) out["SaveVariant"] = SaveVariantName(variant);
  for (const auto& table : Tables()) {
    // One record, so a plain object instead of an array, matching the path PlayerState.Gold.
    if (table.Id == TableId::PlayerState) {
      out[table.Name] = Record(state, table.Id, 0);
      continue;
    }
    auto rows = nlohmann::ordered_json::array();
    // Unused records are kept, so row 17 of Person is Person[17].
    for (int i = 0; i < table.Capacity; ++i) rows.push_back(Record(state, table.Id, i));
    out[table.Name] = std::move(rows);
  }
  return out;
}

}  // namespace kaldur
