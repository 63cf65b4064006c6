#pragma once
// Lists the window builds after every read and every change of the state, and several pages
// read: the persons' plain names, the corps rows and the field armies. Their texts are kept here
// once; the widget layer shows them through shared list models.

#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/kit/logic/report_list.h"

namespace kaldur::kit {

struct SharedListTexts {
  // The hidden plain-name list `ComboBox_Name` (833 entries, entry 832 "无"), as the page logic
  // takes names; refreshed with the self-created persons' names after every read.
  std::vector<std::string> PlainNames;
  // The corps list `ListBox_Group` without its "新建" row: one row per corps in use, slot order.
  std::vector<std::string> CorpsRows;
  // The leaders of the field armies in ascending person number: the location entries after the
  // 50 cities.
  std::vector<int> FieldArmyLeaders;
};

// How a list cell shows a corps reference: its corps row, "--" for none (or a slot not in use).
std::string CorpsText(const GameState& state, std::span<const std::string> corpsRows, int corps);
// How a list cell shows a person reference: the plain name, "--" for none.
std::string PersonText(std::span<const std::string> plainNames, int person);

// The armies page's city list, built with the cities page's lists: 编号, 城市, 军团, 太守.
ReportColumns ArmyCityColumns();
std::vector<ReportRow> ArmyCityRows(const GameState& state, std::span<const std::string> corpsRows,
                                    std::span<const std::string> plainNames);

// Every person who leads a field army (the army's `Leader` is the person), in person order.
std::vector<int> FieldArmyLeadersOf(const GameState& state);

// The location entries: the 50 cities, one "n.name队" per field army, then "未知".
std::vector<std::string> LocationEntries(std::span<const int> leaders,
                                         std::span<const std::string> plainNames);

}  // namespace kaldur::kit
