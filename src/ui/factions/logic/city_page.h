#pragma once
// The cities page: the city list and the armies page's city list, one city as a form record,
// its confirm, the development commands and the automatic choice of governors.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/file_kind.h"
#include "model/game_state.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/kit/logic/report_list.h"

namespace kaldur::factions {

// `ListView_City`: 编号, 城市, 规模, 军团, 太守, 人口 (×100). The armies page's city list, built
// beside it, is one of the kit's shared lists.
kit::ReportColumns CityColumns();

// The texts the rows take from other lists: the corps rows and the plain person names.
struct CityListSources {
  std::span<const std::string> CorpsRows;
  std::span<const std::string> PlainNames;
};
kit::ReportRow CityRow(const GameState& state, const CityListSources& sources, int city);
std::vector<kit::ReportRow> CityRows(const GameState& state, const CityListSources& sources);

// `ComboBox_CitySize`: 小 中 大 巨, and for a stored size above 3 that number as a fifth entry.
std::vector<std::string> SizeEntries(const GameState& state, int city);

inline constexpr int kCityEditCount = 13;
// The city's edit boxes in storing order: 金钱 … 人口(百), then the four goals.
const std::array<kit::EditField, kCityEditCount>& CityEdits();
// Every control the page's tables name: the governor, directive and target drop-downs and the
// edit boxes.
kit::BoundTables CityPageTables();

struct CityForm {
  std::optional<int> Corps;     // `ComboBox_CityGroup`: as kit::CorpsChoices lists it
  std::optional<int> Governor;  // `ComboBox_CityMayor`: person n, 832 "无"
  std::optional<int> Size;      // `ComboBox_CitySize`
  std::array<std::string, kCityEditCount> Edits;
  std::optional<int> Directive;  // `ComboBox_CityGui`: 都市攻略 内政向上 待机 委任
  std::optional<int> Target;     // `ComboBox_CityAim`: the 50 cities, then "无"

  std::string& Edit(std::string_view control);
};

CityForm LoadCityForm(const GameState& state, int city);
kit::ConfirmOutcome ConfirmCityPage(GameState& state, const CityForm& form, int city);

// "内政全满": the boxes only. "所有城市内政全满": the boxes, and every city at full development.
void FillBestCity(CityForm& form);
void MakeEveryCityBest(GameState& state, CityForm& form);

// "所有城市自动选择太守": for every city owned by a force, the best-ranked of its residents who
// serve that force becomes governor; an unowned city gets none.
void PickGovernors(GameState& state, FileKind kind);

}  // namespace kaldur::factions
