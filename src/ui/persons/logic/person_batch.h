#pragma once
// The person editor's four batch buttons. Two only fill the page's boxes, so the next confirm
// writes them into the edit set; two change every person of the game at once.

#include "model/game_state.h"
#include "ui/persons/logic/person_form.h"

namespace kaldur::persons {

void CheckAllSkills(PersonForm& form);                           // "全部技能"
void FillAbilities(PersonForm& form);                            // "能力全满"
void MakeEveryoneLongLived(GameState& state, PersonForm& form);  // "所有武将老不死"
void MakeEveryoneIntimate(GameState& state, PersonForm& form);   // "所有亲密度最高"

}  // namespace kaldur::persons
