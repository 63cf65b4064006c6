/*
 * Turns text such as Person[17].War=95 into a checked field reference and value, and stores that
 * value in a GameState. ParseAssignment eats the path from the left and refuses whatever the
 * tables, the ranges or the file kind do not allow. Apply relies on those checks and makes none
 * itself. UnwrittenReason comes last, once all assignments are applied, because whether a scenario
 * keeps a field army depends on the other leaders.
 */
#include "cli/field_path.h"

#include <charconv>
#include <limits>

#include "model/file_layout.h"

namespace kaldur {

namespace {

// Reads "[n]" at the front of `rest`.
std::optional<int> TakeIndex(std::string_view& rest) {
  // For "[17].War" close is 3, number is "17" and rest becomes ".War". On failure rest is left as
  // it was.
  if (rest.empty() || rest.front() != '[') return std::nullopt;
  const auto close = rest.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  const auto number = rest.substr(1, close - 1);
  int value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Digits must fill the brackets, so "[1x]" and "[]" fail. "[-1]" does parse, which is why
  // callers also test for values below 0.
  if (ec != std::errc() || end != number.data() + number.size() || number.empty())
    return std::nullopt;
  rest.remove_prefix(close + 1);
  return value;
}

}  // namespace

std::optional<int64_t> ParseStrictInteger(std::string_view text) {
  // from_chars accepts a minus but not a plus, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<FieldAssignment> ParseAssignment(std::string_view text, FileKind kind,
                                               std::string* error) {
  // Quotes text, which stays whole while path is shortened, so the message shows the full
  // assignment.
  const auto fail = [&](const std::string& why) -> std::optional<FieldAssignment> {
    *error = "'" + std::string(text) + "': " + why;
    return std::nullopt;
  };
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return fail("expected PATH=VALUE");
  std::string_view path = text.substr(0, equals);
  const auto valueText = text.substr(equals + 1);

  // The table name ends at the first bracket or dot: "Force[3].Relation[5]" gives "Force" and
  // leaves "[3].Relation[5]".
  const auto tableEnd = path.find_first_of("[.");
  if (tableEnd == std::string_view::npos) return fail("expected Table[index].Field");
  const auto tableName = path.substr(0, tableEnd);
  const TableInfo* table = nullptr;
  for (const auto& t : Tables())
    if (tableName == t.Name) table = &t;
  if (!table) return fail("unknown table '" + std::string(tableName) + "'");
  path.remove_prefix(tableEnd);

  FieldAssignment a;
  // PlayerState is a single record: it takes no index and Index keeps its default 0.
  if (table->Id != TableId::PlayerState) {
    const auto index = TakeIndex(path);
    if (!index) return fail("expected an index after " + std::string(table->Name));
    if (*index < 0 || *index >= table->Capacity)
      return fail("index " + std::to_string(*index) + " out of range 0.." +
                  std::to_string(table->Capacity - 1));
    a.Index = *index;
  }
  if (path.empty() || path.front() != '.') return fail("expected '.' and a field name");
  path.remove_prefix(1);
  // Without a bracket find gives npos, and substr then takes the whole rest as the name.
  const auto fieldName = path.substr(0, path.find('['));
  a.Field = FindField(table->Name, fieldName);
  if (!a.Field) return fail("unknown field '" + std::string(fieldName) + "' of " + table->Name);
  path.remove_prefix(fieldName.size());
  if (a.Field->IsBlock) {
    const auto byte = TakeIndex(path);
    if (!byte)
      return fail(std::string(a.Field->Name) + " is a byte block: give a byte index, as " +
                  a.Field->Name + "[0]");
    if (*byte < 0 || *byte >= a.Field->ElementBytes)
      return fail("byte " + std::to_string(*byte) + " out of range 0.." +
                  std::to_string(a.Field->ElementBytes - 1));
    a.Byte = *byte;
  }
  // Catches leftovers such as a byte index after a field that is not a block.
  if (!path.empty()) return fail("unexpected '" + std::string(path) + "'");
  // Asked before IsWritten so that a field absent from this kind of file gets its own message.
  if (!IsHeld(kind, *a.Field, a.Index))
    return fail(std::string("files of kind ") + FileKindName(kind) +
                " do not hold this field for record " + std::to_string(a.Index));
  if (!IsWritten(kind, *a.Field, a.Index))
    return fail(std::string("files of kind ") + FileKindName(kind) +
                " hold this field but it is never written back (the game fixes it)");
  const auto value = ParseStrictInteger(valueText);
  if (!value) return fail("'" + std::string(valueText) + "' is not a valid integer value");
  a.Value = *value;
  // The test is on the byte that would be stored, so 256, which is cut to 0, passes while 1 is
  // refused.
  if (IsNameField(*a.Field) && a.Byte == kNameBytes - 1 && static_cast<uint8_t>(a.Value) != 0)
    return fail("a name holds at most " + std::to_string(kNameBytes - 1) + " text bytes; byte " +
                std::to_string(kNameBytes - 1) + " is its terminator and stays 0");
  return a;
}

// Needs an assignment from ParseAssignment: Field must be set, and Index and Byte in range. Values
// wrap to the width, so in a block byte 300 becomes 44 and -1 becomes 255.
void Apply(const FieldAssignment& a, GameState& state) {
  uint8_t* element = a.Field->Element(state, a.Index);
  if (a.Field->IsBlock)
    element[a.Byte] = static_cast<uint8_t>(a.Value);
  else
    StoreNumber(element, a.Field->ElementBytes, static_cast<uint64_t>(a.Value));
}

std::optional<std::string> UnwrittenReason(const FieldAssignment& a, const GameState& state,
                                           FileKind kind) {
  if (kind != FileKind::Scenario || a.Field->Table != TableId::FieldArmy) return std::nullopt;
  const int person = a.Index;
  const int16_t leader = state.FieldArmy.Leader[person];
  const std::string who = "person " + std::to_string(person);
  // Any other leader number is refused for the whole record, whichever of its fields was assigned.
  if (leader != kNoLeader && leader != person)
    return "in a scenario a field army is keyed by its leader: FieldArmy[" +
           std::to_string(person) + "].Leader is " + std::to_string(person) + " or -1";
  // Without a leader there is no army to hold the field, so only the assignment to Leader itself
  // passes.
  if (leader == kNoLeader) {
    if (std::string_view(a.Field->Name) == "Leader") return std::nullopt;  // the army goes
    return "no field army led by " + who + " in this scenario (FieldArmy[" +
           std::to_string(person) + "].Leader=" + std::to_string(person) + " makes one)";
  }
  // Counts the leaders with lower person numbers. If Count is 5 and persons 3, 8, 20, 41 and 60
  // lead, 60 has four before it and is kept, while 77 has five and is refused.
  const int kept = ScenarioFieldArmies().Count;
  int before = 0;
  for (int p = 0; p < person; ++p)
    if (state.FieldArmy.Leader[p] != kNoLeader) ++before;
  if (before >= kept)
    return "the field army of " + who + " is not among the " + std::to_string(kept) +
           " a scenario keeps (the first leaders by person number)";
  return std::nullopt;
}

}  // namespace kaldur
