/*
 * Runs the person search and turns the persons it finds into report rows. The two halves meet only
 * in `SearchMatch`: `RunPersonSearch` writes one flag per person and `BuildPersonRows` reads them,
 * so the rows show the state of the last search that succeeded. The game state is only read, and
 * names and corps texts come from lists the caller passes in.
 */
#include "ui/persons/logic/person_list.h"

#include <algorithm>
#include <numeric>

#include "model/queries.h"
#include "ui/kit/logic/integer_text.h"
#include "ui/persons/logic/person_entries.h"

namespace kaldur::persons {

namespace {

// The values are cell positions and follow the order of `PersonColumns`. The five abilities from
// `kLeadership` to `kCharisma` must stay adjacent, because the row builder reaches them as
// `kLeadership + i`.
enum Col {
  kNumber,
  kName,
  kGender,
  kLeadership,
  kWar,
  kIntelligence,
  kPolitics,
  kCharisma,
  kFiveSum,
  kForceAffinity,
  kPersonalAffinity,
  kIntimacy,
  kFame,
  kLoyalty,
  kStatus,
  kCorps,
  kHomeCity,
  kFamily,
  kLifeState,
  kBirthYear,
  kAppearYear,
  kDeathYear,
};

constexpr int kLastStatusEntry = 5;  // "其它"

// An index past the end gives an empty text, so a list that is too short leaves a blank cell.
std::string Entry(std::span<const std::string> list, std::size_t index) {
  return index < list.size() ? list[index] : std::string();
}

}  // namespace

kit::ReportColumns PersonColumns() {
  using enum kit::ColumnSort;
  static constexpr std::array<kit::ReportColumn, kPersonColumnCount> columns{{
      {"编号", RecordNumber, true, 38},  {"姓名", Text, true, 70},
      {"性别", Text, false, 38},         {"统率", Number, false, 0},
      {"武力", Number, false, 0},        {"智力", Number, false, 0},
      {"政治", Number, false, 0},        {"魅力", Number, false, 0},
      {"五维", Number, false, 0},        {"相性", Number, false, 0},
      {"投缘", Number, false, 0},        {"亲密", Number, false, 0},
      {"声望", Number, false, 0},        {"忠诚", Number, false, 0},
      {"身份", StoredReverse, false, 0}, {"军团", Text, false, 0},
      {"城市", StoredReverse, false, 0}, {"家族", StoredReverse, false, 0},
      {"生死", Text, false, 0},          {"出生年", Number, false, 0},
      {"登场年", Number, false, 0},      {"死亡年", Number, false, 0},
  }};
  return columns;
}

// Status, home city and family, the `StoredReverse` columns, get their stored value in `Numbers`
// beside the text, unclamped even where the text falls back to a substitute.
kit::ReportRow MakePersonRow(const GameState& state, const PersonListSources& sources, int n) {
  const PersonTable& person = state.Person;
  kit::ReportRow row = kit::EmptyRow(PersonColumns(), n);
  auto number = [&](int column, int64_t value) { kit::SetNumber(row, column, value); };
  number(kNumber, n);
  row.Cells[kName] = Entry(sources.PlainNames, n);
  // Only 0 and 1 index the entries; a larger stored value leaves the cell empty.
  row.Cells[kGender] = person.Gender[n] <= 1 ? kGenderEntries[person.Gender[n]] : "";
  const std::array<int, 5> abilities{person.Leadership[n], person.War[n], person.Intelligence[n],
                                     person.Politics[n], person.Charisma[n]};
  for (int i = 0; i < 5; ++i) number(kLeadership + i, abilities[i]);
  number(kFiveSum, std::accumulate(abilities.begin(), abilities.end(), 0));
  number(kForceAffinity, person.ForceAffinity[n]);
  number(kPersonalAffinity, person.PersonalAffinity[n]);
  number(kIntimacy, person.Intimacy[n]);
  number(kFame, person.Fame[n]);
  number(kLoyalty, person.Loyalty[n]);

  const int status = person.Status[n];
  row.Numbers[kStatus] = status;
  // The order of the tests matters. A status of 5 or more shows the last entry even for a special
  // person, which also keeps the index in range; below 5 a special person shows "特殊". Status 7
  // thus reads "其它" for everyone.
  row.Cells[kStatus] = status >= kLastStatusEntry ? kStatusEntries[kLastStatusEntry]
                       : n < kFirstSpecialPerson  ? kStatusEntries[status]
                                                  : "特殊";
  const int corps = person.Corps[n];
  // A corps number is not a row of the corps list, so `CorpsRowOf` translates it, and only after
  // the number has passed the range test.
  row.Cells[kCorps] = corps >= kCorpsCount || n >= kFirstSpecialPerson
                          ? "--"
                          : Entry(sources.CorpsRows, CorpsRowOf(state, corps));
  const int home = person.HomeCity[n];
  row.Numbers[kHomeCity] = home;
  row.Cells[kHomeCity] = home < kCityCount ? kHomeCityEntries[home] : "--";
  const int family = person.Family[n];
  row.Numbers[kFamily] = family;
  // `kPersonCount` itself is let through: the name list runs one entry past the persons, and that
  // entry is "无".
  row.Cells[kFamily] = family <= kPersonCount ? Entry(sources.PlainNames, family) : "";
  const int life = person.LifeState[n];
  // A value beyond the table shows the last entry.
  row.Cells[kLifeState] = kLifeStateEntries[std::min<int>(life, kLifeStateEntries.size() - 1)];
  number(kBirthYear, person.BirthYear[n]);
  number(kAppearYear, person.AppearYear[n]);
  number(kDeathYear, person.DeathYear[n]);
  return row;
}

std::vector<kit::ReportRow> BuildPersonRows(const GameState& state, const EditorState& editor,
                                            const PersonListSources& sources) {
  std::vector<kit::ReportRow> rows;
  rows.reserve(kPersonCount);
  for (int n = 0; n < kPersonCount; ++n)
    if (editor.SearchMatch[n]) rows.push_back(MakePersonRow(state, sources, n));
  return rows;
}

kit::BoundTables PersonSearchTables() {
  return {{"QLineEdit", kit::ControlsOf(kSearchAbilityControls)}};
}

std::optional<std::string> RunPersonSearch(const GameState& state,
                                           std::span<const std::string> plainNames,
                                           const PersonSearch& search, EditorState& editor) {
  // All boxes are parsed before the first flag is written, so a bad box returns with the previous
  // result intact. A slot left empty sets no condition.
  std::array<std::optional<int>, 5> wanted;
  for (int i = 0; i < 5; ++i) {
    const std::string& text = search.Abilities[i];
    if (text.empty()) continue;
    const auto value = kit::ParseInteger(text);
    if (!value) return kit::NotAnIntegerMessage(text);
    // Zero and negative numbers count as no condition, like a blank box: "0" for war admits
    // persons of any war value.
    if (*value > 0) wanted[i] = *value;
  }
  const PersonTable& person = state.Person;
  // Same order as `search.Abilities`, so index i pairs a box with its column.
  const std::array<const Column<uint16_t, kPersonCount>*, 5> abilities{
      &person.Leadership, &person.War, &person.Intelligence, &person.Politics, &person.Charisma};
  for (int n = 0; n < kPersonCount; ++n) {
    bool match =
        search.NamePart.empty() || Entry(plainNames, n).find(search.NamePart) != std::string::npos;
    for (int i = 0; i < 5 && match; ++i) match = !wanted[i] || (*abilities[i])[n] == *wanted[i];
    // Every person's flag is overwritten, so nothing of an earlier search remains.
    editor.SearchMatch[n] = match;
  }
  return std::nullopt;
}

}  // namespace kaldur::persons
