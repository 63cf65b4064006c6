#pragma once
// Person selectors: drop-down lists of 833 entries in which entry n is person n and entry 832
// is "无" (no person). The entry index is the value; the text is never parsed.

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/core/person_list_model.h"
#include "ui/core/person_rosters.h"

namespace kaldur {

inline constexpr int kSelectorEntries = kPersonCount + 1;
inline constexpr int kNoPersonEntry = kPersonCount;  // "无"

// The entry that shows a stored person reference: any reference of 832 or more is "无".
inline constexpr int SelectorEntryOf(unsigned reference) {
  return reference < kPersonCount ? static_cast<int>(reference) : kNoPersonEntry;
}

// Which list a selector shows. The hidden name source starts as the plain family but keeps the
// self-created persons' bare names; the other plain selectors get numbered names for them.
enum class SelectorFamily { NameSource, Plain, Numbered };

struct PersonSelector {
  const char* Name;  // objectName of the combo box
  SelectorFamily Family;
};

inline constexpr std::array<PersonSelector, 14> kPersonSelectors{{
    {"ComboBox_Name", SelectorFamily::NameSource},
    {"ComboBox_Player", SelectorFamily::Plain},
    {"ComboBox_CurPrsn", SelectorFamily::Plain},
    {"ComboBox_ItemOwner", SelectorFamily::Plain},
    {"ComboBox_ForceKing", SelectorFamily::Plain},
    {"ComboBox_GroupLeader", SelectorFamily::Plain},
    {"ComboBox_CityMayor", SelectorFamily::Numbered},
    {"ComboBox_Family", SelectorFamily::Numbered},
    {"ComboBox_Father", SelectorFamily::Numbered},
    {"ComboBox_Mother", SelectorFamily::Numbered},
    {"ComboBox_Another", SelectorFamily::Numbered},
    {"ComboBox_Brother", SelectorFamily::Numbered},
    {"ComboBox_Enemy", SelectorFamily::Numbered},
    {"ComboBox_ArmyLeader", SelectorFamily::Numbered},
}};

// The 833 entry texts a family starts with.
QStringList StartEntries(SelectorFamily family, const PersonRosters& rosters);

// A self-created person's name as the selectors show it: the surname immediately followed by
// the given name, each converted from Big5 to GBK on a copy. Empty when both are empty.
QString CreatedPersonName(const GameState& game, int person);

// The three shared lists.
class PersonSelectorModels {
 public:
  explicit PersonSelectorModels(const PersonRosters& rosters);

  PersonListModel& Of(SelectorFamily family);
  const PersonListModel& Of(SelectorFamily family) const;

 private:
  PersonListModel nameSource_;
  PersonListModel plain_;
  PersonListModel numbered_;
};

// The hidden plain-name list `ComboBox_Name` (833 entries, entry 832 "无") as UTF-8 texts, as
// the page logic takes names.
std::vector<std::string> PlainNameTexts(const PersonSelectorModels& models);

// Rewrites the entries 650..759 of every selector from the names in the game state: the name
// source gets the bare name, all others n + "." + the name; an empty name becomes "新" followed
// by the slot's number counted from 0.
void RefreshNewPersonNames(const GameState& game, PersonSelectorModels& models);

}  // namespace kaldur
