#include "ui/core/load_pipeline.h"

namespace kaldur {

void RunReset(const LoadPipeline& p, EditorState& editor) {
  editor.Reset();
  p.ResetForceColorBox();
  p.ResetPersonEditor();
  p.ResetPersonSearch();
}

void RunPopulation(const LoadPipeline& p, const GameState& game, EditorState& e) {
  p.RefreshNewPersonNames();
  p.BuildForceLists();
  p.BuildCorpsList();
  p.BuildPersonList();
  p.BuildCityLists();
  p.BuildItemList();
  p.BuildRegionList();
  p.BuildFieldArmyList();

  e.CurrentPerson = game.PlayerState.PlayerPerson;
  p.SelectPlayerInPersonList();
  e.CurrentItem = 0;
  p.SelectFirstItem();
  e.CurrentCity = 0;
  p.SelectFirstCity();
  e.CurrentForceRow = 0;
  p.SelectFirstForce();
  e.CurrentRelationRow = 0;
  p.SelectFirstRelation();
  e.CurrentCorpsRow = 0;
  p.SelectFirstCorps();
  e.CurrentArmyCity = 0;
  p.SelectFirstArmyCity();
  p.SelectFirstUnit();
  p.SelectFirstFieldArmy();
  e.CurrentUnit = 0;
  e.CurrentRegion = 0;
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
