/*
 * Turns the game state into the texts that lists show for corps, persons, cities and field armies.
 * The corps rows and plain names are passed in, so they must match the state they are used with.
 * References that lead to no entry become a placeholder or an empty name instead of an index out
 * of range.
 */
#include "ui/kit/logic/shared_lists.h"

#include "model/queries.h"
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

namespace {

std::string NameOf(std::span<const std::string> plainNames, int person) {
  return person >= 0 && static_cast<std::size_t>(person) < plainNames.size() ? plainNames[person]
                                                                             : std::string();
}

}  // namespace

std::string CorpsText(const GameState& state, std::span<const std::string> corpsRows, int corps) {
  if (corps < 0 || corps >= kCorpsCount || !CorpsExists(state, corps)) return "--";
  // A corps slot is not its row, as unused slots have none; a negative row would turn huge here
  // and fail the size check.
  const auto row = static_cast<std::size_t>(CorpsRowOf(state, corps));
  return row < corpsRows.size() ? corpsRows[row] : "--";
}

std::string PersonText(std::span<const std::string> plainNames, int person) {
  // Checking kPersonCount as well keeps a list entry beyond the persons from showing as a name.
  return person >= 0 && person < kPersonCount &&
                 static_cast<std::size_t>(person) < plainNames.size()
             ? plainNames[person]
             : "--";
}

ReportColumns ArmyCityColumns() {
  // Static because the returned span only points at the array.
  static constexpr ReportColumn columns[] = {
      {"编号", ColumnSort::RecordNumber, true, 40},
      {"城市", ColumnSort::Text, true, 50},
      {"军团", ColumnSort::Text, false, 80},
      {"太守", ColumnSort::Text, false, 60},
  };
  return columns;
}

std::vector<ReportRow> ArmyCityRows(const GameState& state, std::span<const std::string> corpsRows,
                                    std::span<const std::string> plainNames) {
  std::vector<ReportRow> rows;
  for (int city = 0; city < kCityCount; ++city) {
    // The cell indexes below follow the order of ArmyCityColumns.
    ReportRow row = EmptyRow(ArmyCityColumns(), city);
    SetNumber(row, 0, city);
    row.Cells[1] = kCityNames[city];
    row.Cells[2] = CorpsText(state, corpsRows, state.City.Corps[city]);
    row.Cells[3] = PersonText(plainNames, state.City.Governor[city]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<int> FieldArmyLeadersOf(const GameState& state) {
  std::vector<int> leaders;
  for (int p = 0; p < kPersonCount; ++p)
    if (state.FieldArmy.Leader[p] == p) leaders.push_back(p);
  return leaders;
}

std::vector<std::string> LocationEntries(std::span<const int> leaders,
                                         std::span<const std::string> plainNames) {
  std::vector<std::string> entries(kCityNames.begin(), kCityNames.end());
  // Entry 50 + i belongs to leaders[i], so with three leaders the armies take 50 to 52 and the
  // unknown entry moves to 53.
  for (const int leader : leaders)
    entries.push_back(std::to_string(leader) + "." + NameOf(plainNames, leader) + "队");
  entries.push_back(kUnknownEntry);
  return entries;
}

}  // namespace kaldur::kit
