#include "ui/core/load_pipeline.h"

namespace kaldur {

void RunReset(const LoadPipeline& p, EditorState& editor) {
  editor.Reset();
  RunPageReset(p);
}

void RunPageReset(const LoadPipeline& p) {
  p.ResetForceColorBox();
  p.ResetPersonEditor();
  p.ResetPersonSearch();
}

void RunPopulation(const LoadPipeline& p, const GameState& game, EditorState& e,
                   PopulationScope scope) {
  p.RefreshNewPersonNames();
  p.BuildForceLists();
  p.BuildSharedCorpsList();
  p.BuildCorpsList();
  p.BuildPersonList();
  p.BuildCityLists();
  p.BuildArmyCityList();
  p.BuildItemList();
  p.BuildRegionList();
  p.BuildLocationList();
  p.BuildFieldArmyList();

  // Each current record but the person belongs to the one page that selects its row: a page
  // built later sets its own records and leaves the others' alone. The person is the person
  // pages' together, and a page built later finds it where they have it.
  const bool window = scope == PopulationScope::Window;
  const auto set = [window](const Step& selects, int& record, int value) {
    if (window || selects.Built()) record = value;
  };
  if (window) e.CurrentPerson = game.PlayerState.PlayerPerson;
  p.SelectPlayerInPersonList();
  set(p.SelectFirstItem, e.CurrentItem, 0);
  p.SelectFirstItem();
  set(p.SelectFirstCity, e.CurrentCity, 0);
  p.SelectFirstCity();
  set(p.SelectFirstForce, e.CurrentForceRow, 0);
  p.SelectFirstForce();
  set(p.SelectFirstRelation, e.CurrentRelationRow, 0);
  p.SelectFirstRelation();
  set(p.SelectFirstCorps, e.CurrentCorpsRow, 0);
  p.SelectFirstCorps();
  set(p.SelectFirstArmyCity, e.CurrentArmyCity, 0);
  p.SelectFirstArmyCity();
  p.SelectFirstUnit();
  p.SelectFirstFieldArmy();
  set(p.SelectFirstUnit, e.CurrentUnit, 0);
  set(p.SelectFirstRegion, e.CurrentRegion, 0);
  p.SelectFirstRegion();

  p.LoadPersonPage();
  p.LoadItemPage();
  p.LoadCityPage();
  p.LoadRegionPage();
  p.LoadArmyPage();
  p.LoadForcePage();
  p.LoadRegionPage();  // the regions page loads a second time here
  p.LoadCorpsPage();

  p.LoadPlayerPage();
}

}  // namespace kaldur
