/*
 * Implements bulk edits that either fill boxes of the form or overwrite a whole person column and
 * its box together.
 */
#include "ui/persons/logic/person_batch.h"

#include <string>

namespace kaldur::persons {

namespace {

constexpr const char* kAbilityEdits[] = {"Edit_MTongshuai", "Edit_MWuli", "Edit_MZhili",
                                         "Edit_MZhengzhi", "Edit_MMeili"};
constexpr uint16_t kDeathless = 9999;
constexpr uint8_t kMostIntimate = 255;
constexpr const char* kFullAbility = "99";

}  // namespace

void CheckAllSkills(PersonForm& form) { form.Skills.fill(Check::Checked); }

void FillAbilities(PersonForm& form) {
  for (const char* edit : kAbilityEdits) form.Edit(edit) = kFullAbility;
}

void MakeEveryoneLongLived(GameState& state, PersonForm& form) {
  // Covers persons outside the edit set too.
  state.Person.DeathYear.fill(kDeathless);
  // Without this the box would keep the old year, and a later confirm could write it back.
  form.Edit("Edit_MDeadYear") = std::to_string(kDeathless);
}

void MakeEveryoneIntimate(GameState& state, PersonForm& form) {
  state.Person.Intimacy.fill(kMostIntimate);
  form.Edit("Edit_MFriend") = std::to_string(kMostIntimate);
}

}  // namespace kaldur::persons
