#include "ui/persons/logic/person_list.h"

#include <algorithm>
#include <numeric>

#include "model/queries.h"
#include "ui/persons/logic/fixed_lists.h"
#include "ui/persons/logic/gbk_codec.h"
#include "ui/persons/logic/integer_text.h"

namespace kaldur::persons {

namespace {

enum Col {
  kNumber, kName, kGender, kLeadership, kWar, kIntelligence, kPolitics, kCharisma, kFiveSum,
  kForceAffinity, kPersonalAffinity, kIntimacy, kFame, kLoyalty, kStatus, kCorps, kHomeCity,
  kFamily, kLifeState, kBirthYear, kAppearYear, kDeathYear,
};

constexpr int kLastStatusEntry = 5;  // "其它"

std::string Entry(std::span<const std::string> list, std::size_t index) {
  return index < list.size() ? list[index] : std::string();
}

}  // namespace

const std::array<PersonColumn, kPersonColumnCount>& PersonColumns() {
  using enum ColumnSort;
  static constexpr std::array<PersonColumn, kPersonColumnCount> columns{{
      {"编号", PersonNumber, true, 38}, {"姓名", Text, true, 70},      {"性别", Text, false, 38},
      {"统率", CellNumber, false, 0},   {"武力", CellNumber, false, 0}, {"智力", CellNumber, false, 0},
      {"政治", CellNumber, false, 0},   {"魅力", CellNumber, false, 0}, {"五维", CellNumber, false, 0},
      {"相性", CellNumber, false, 0},   {"投缘", CellNumber, false, 0}, {"亲密", CellNumber, false, 0},
      {"声望", CellNumber, false, 0},   {"忠诚", CellNumber, false, 0}, {"身份", StoredReverse, false, 0},
      {"军团", Text, false, 0},         {"城市", StoredReverse, false, 0}, {"家族", StoredReverse, false, 0},
      {"生死", Text, false, 0},         {"出生年", CellNumber, false, 0}, {"登场年", CellNumber, false, 0},
      {"死亡年", CellNumber, false, 0},
  }};
  return columns;
}

PersonRow MakePersonRow(const GameState& state, const PersonListSources& sources, int n) {
  const PersonTable& person = state.Person;
  PersonRow row;
  row.Person = n;
  auto number = [&](int column, int64_t value) {
    row.Numbers[column] = value;
    row.Cells[column] = std::to_string(value);
  };
  number(kNumber, n);
  row.Cells[kName] = Entry(sources.PlainNames, n);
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
  row.Cells[kStatus] = status >= kLastStatusEntry  ? kStatusEntries[kLastStatusEntry]
                       : n < kFirstSpecialPerson ? kStatusEntries[status]
                                                 : "特殊";
  const int corps = person.Corps[n];
  row.Cells[kCorps] = corps >= kCorpsCount || n >= kFirstSpecialPerson
                          ? "--"
                          : Entry(sources.CorpsRows, CorpsRowOf(state, corps));
  const int home = person.HomeCity[n];
  row.Numbers[kHomeCity] = home;
  row.Cells[kHomeCity] = home < kCityCount ? kHomeCityEntries[home] : "--";
  const int family = person.Family[n];
  row.Numbers[kFamily] = family;
  row.Cells[kFamily] = family <= kPersonCount ? Entry(sources.PlainNames, family) : "";
  const int life = person.LifeState[n];
  row.Cells[kLifeState] = kLifeStateEntries[std::min<int>(life, kLifeStateEntries.size() - 1)];
  number(kBirthYear, person.BirthYear[n]);
  number(kAppearYear, person.AppearYear[n]);
  number(kDeathYear, person.DeathYear[n]);
  return row;
}

std::vector<PersonRow> BuildPersonRows(const GameState& state, const EditorState& editor,
                                       const PersonListSources& sources) {
  std::vector<PersonRow> rows;
  rows.reserve(kPersonCount);
  for (int n = 0; n < kPersonCount; ++n)
    if (editor.SearchMatch[n]) rows.push_back(MakePersonRow(state, sources, n));
  return rows;
}

int CompareFoldedBytes(std::string_view a, std::string_view b) {
  const auto fold = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : int{byte};
  };
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i)
    if (const int d = fold(a[i]) - fold(b[i]); d != 0) return d;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

namespace {

int Sign(int64_t v) { return (v > 0) - (v < 0); }

// The comparison in ascending sense; texts of a text column come as their GBK forms.
int CompareAscending(const PersonRow& a, const PersonRow& b, int column, std::string_view textA,
                     std::string_view textB) {
  switch (PersonColumns()[column].Sort) {
    case ColumnSort::PersonNumber: return Sign(a.Person - b.Person);
    case ColumnSort::Text: return CompareFoldedBytes(textA, textB);
    case ColumnSort::StoredReverse: return Sign(b.Numbers[column] - a.Numbers[column]);
    case ColumnSort::CellNumber: return Sign(a.Numbers[column] - b.Numbers[column]);
  }
  return 0;
}

}  // namespace

int ComparePersonRows(const PersonRow& a, const PersonRow& b, SortKey key) {
  const bool text = PersonColumns()[key.Column].Sort == ColumnSort::Text;
  const std::string textA = text ? Utf8ToGbk(a.Cells[key.Column]) : std::string();
  const std::string textB = text ? Utf8ToGbk(b.Cells[key.Column]) : std::string();
  const int result = CompareAscending(a, b, key.Column, textA, textB);
  return key.Ascending ? result : -result;
}

std::vector<int> SortedRowOrder(const std::vector<PersonRow>& rows, SortKey key) {
  const int column = key.Column;
  std::vector<std::string> gbk(rows.size());
  if (PersonColumns()[column].Sort == ColumnSort::Text)
    for (std::size_t i = 0; i < rows.size(); ++i) gbk[i] = Utf8ToGbk(rows[i].Cells[column]);
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
    const int result = CompareAscending(rows[i], rows[j], column, gbk[i], gbk[j]);
    return (key.Ascending ? result : -result) < 0;
  });
  return order;
}

SortKey ClickedSort(SortKey current, int column) {
  if (column == current.Column) return {column, !current.Ascending};
  return {column, PersonColumns()[column].FirstClickAscending};
}

std::optional<std::string> RunPersonSearch(const GameState& state, std::span<const std::string> plainNames,
                                           const PersonSearch& search, EditorState& editor) {
  std::array<std::optional<int>, 5> wanted;
  for (int i = 0; i < 5; ++i) {
    const std::string& text = search.Abilities[i];
    if (text.empty()) continue;
    const auto value = ParseInteger(text);
    if (!value) return NotAnIntegerMessage(text);
    if (*value > 0) wanted[i] = *value;
  }
  const PersonTable& person = state.Person;
  const std::array<const Column<uint16_t, kPersonCount>*, 5> abilities{
      &person.Leadership, &person.War, &person.Intelligence, &person.Politics, &person.Charisma};
  for (int n = 0; n < kPersonCount; ++n) {
    bool match = search.NamePart.empty() ||
                 Entry(plainNames, n).find(search.NamePart) != std::string::npos;
    for (int i = 0; i < 5 && match; ++i) match = !wanted[i] || (*abilities[i])[n] == *wanted[i];
    editor.SearchMatch[n] = match;
  }
  return std::nullopt;
}

}  // namespace kaldur::persons
