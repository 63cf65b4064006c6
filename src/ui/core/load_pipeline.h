#pragma once
// The steps the pages contribute to every file load: the reset before the read, and after it
// the population of every page in the one order the pages depend on (lists first, because the
// selections and the load actions read them; the player page last). A page built after the
// load runs its own steps of both, in the same order, on the state as it is then.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "model/editor_state.h"
#include "model/game_state.h"

namespace kaldur {

// One step that a page provides. A step that no page provides yet does nothing.
class Step {
 public:
  Step() = default;
  template <std::invocable Run>
  requires(!std::same_as<std::remove_cvref_t<Run>, Step>) Step(Run run)
      : run_(std::move(run)) {}  // NOLINT(google-explicit-constructor): filled by assignment

  void operator()() const {
    if (run_) run_();
  }
  bool Built() const { return static_cast<bool>(run_); }

 private:
  std::function<void()> run_;
};

// Spelled out on every step below, so that a page still missing shows where it plugs in.
inline const Step NotBuiltYet{};

struct LoadPipeline {
  // The reset, after EditorState::Reset.
  Step ResetForceColorBox = NotBuiltYet;  // forces page: the 51 colours, entry 0 selected
  Step ResetPersonEditor = NotBuiltYet;   // person editor: city boxes, edit boxes, skill boxes
  Step ResetPersonSearch = NotBuiltYet;   // person search: the ability boxes

  // 1. The lists. The window builds the lists several pages show (the shared lists), so that
  // they are there whichever pages are built.
  Step RefreshNewPersonNames = NotBuiltYet;  // the person selectors (main window)
  Step BuildForceLists = NotBuiltYet;        // forces page
  Step BuildSharedCorpsList = NotBuiltYet;   // the corps rows and choosers (main window)
  Step BuildCorpsList = NotBuiltYet;         // corps half of the forces page
  Step BuildPersonList = NotBuiltYet;        // person search
  Step BuildCityLists = NotBuiltYet;         // cities page
  Step BuildArmyCityList = NotBuiltYet;      // the armies page's city list (main window)
  Step BuildItemList = NotBuiltYet;          // items page
  Step BuildRegionList = NotBuiltYet;        // regions page
  Step BuildLocationList = NotBuiltYet;      // field armies as the person editor's locations
  Step BuildFieldArmyList = NotBuiltYet;     // armies page

  // 2. The selections. The pipeline sets each current record in EditorState just before the
  // step that selects its row.
  Step SelectPlayerInPersonList = NotBuiltYet;  // person search: the row of CurrentPerson
  Step SelectFirstItem = NotBuiltYet;
  Step SelectFirstCity = NotBuiltYet;
  Step SelectFirstForce = NotBuiltYet;
  Step SelectFirstRelation = NotBuiltYet;
  Step SelectFirstCorps = NotBuiltYet;
  Step SelectFirstArmyCity = NotBuiltYet;  // also runs that list's row handler
  Step SelectFirstUnit = NotBuiltYet;
  Step SelectFirstFieldArmy = NotBuiltYet;  // sets CurrentFieldArmy itself when there is a row
  Step SelectFirstRegion = NotBuiltYet;

  // 3. The load actions ("撤销修改" of each page).
  Step LoadPersonPage = NotBuiltYet;
  Step LoadItemPage = NotBuiltYet;
  Step LoadCityPage = NotBuiltYet;
  Step LoadRegionPage = NotBuiltYet;
  Step LoadArmyPage = NotBuiltYet;
  Step LoadForcePage = NotBuiltYet;
  Step LoadCorpsPage = NotBuiltYet;

  // 4. Last, the player page.
  Step LoadPlayerPage = NotBuiltYet;
};

// The reset run before every read: the editor state, then the pages.
void RunReset(const LoadPipeline& pipeline, EditorState& editor);

// The reset steps alone, for a page built after the reset.
void RunPageReset(const LoadPipeline& pipeline);

// Whether a population fills the whole window after a read, or one page built later. A page
// built later leaves the person being edited as the other pages have it.
enum class PopulationScope { Window, LatePage };

// Everything after a successful read: lists, selections, load actions, the player page.
void RunPopulation(const LoadPipeline& pipeline, const GameState& game, EditorState& editor,
                   PopulationScope scope = PopulationScope::Window);

}  // namespace kaldur
