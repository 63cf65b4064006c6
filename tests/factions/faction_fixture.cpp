/*
 * Builds a GameState in which nothing is linked, then lets a test place forces, corps and field
 * armies by writing the tables directly instead of through the operations under test. The links
 * run upward: a person, city or region names a corps slot, and a corps names its force. The
 * helpers check nothing and overwrite whatever a slot held, so the caller picks free slots and
 * valid person numbers.
 */
#include "faction_fixture.h"

#include <algorithm>

namespace kaldur::factions::testing {

FactionWorld::FactionWorld() {
  // Slot 0 is a real slot, so "none" needs its own marker; a link left at zero would point to
  // force 0 or corps 0.
  State.Force.Presence.fill(kNoSlot);
  State.Force.Title.fill(kNoSlot);
  State.Force.StateName.fill(kNoSlot);
  State.Force.Overlord.fill(kNoSlot);
  State.Corps.Force.fill(kNoSlot);
  State.Corps.Leader.fill(kNoPerson);
  State.City.Corps.fill(kNoSlot);
  State.Region.Corps.fill(kNoSlot);
  State.Person.Corps.fill(kNoSlot);
  State.Person.Status.fill(4);
  State.FieldArmy.Leader.fill(kNoLeader);
  State.FieldArmy.City.fill(kNoSlot);
  for (int p = 0; p < kPersonCount; ++p) PlainNames.push_back("P" + std::to_string(p));
  // Its index equals kPersonCount, the number a force form uses for no ruler.
  PlainNames.emplace_back("无");
}

void FactionWorld::AddForce(int s) {
  State.Force.Presence[s] = 0;
  State.Force.OwnNumber[s] = static_cast<uint8_t>(s);
  State.Force.Wandering[s] = 0;
}

// The leader indexes the person table, so kNoPerson can't be passed; a test wanting it overwrites
// Corps.Leader afterwards.
void FactionWorld::AddCorps(int c, int f, int ordinal, int leader) {
  State.Corps.Force[c] = static_cast<uint8_t>(f);
  State.Corps.Ordinal[c] = static_cast<uint8_t>(ordinal);
  State.Corps.Leader[c] = static_cast<uint16_t>(leader);
  State.Corps.Policy[c] = kNoSlot;
  State.Corps.Target[c] = kNoSlot;
  State.Person.Corps[leader] = static_cast<uint8_t>(c);
  // Ordinal 1 marks the first corps, whose leader is the force's ruler.
  State.Person.Status[leader] = ordinal == 1 ? 0 : 1;
}

void FactionWorld::AddRuledForce(int s, int corps, int ruler) {
  AddForce(s);
  AddCorps(corps, s, 1, ruler);
}

void FactionWorld::FillCorpsSlots(int f) {
  // Counted before the loop adds any: a force with one corps continues at 2, while one with none
  // gets its first corps here.
  int ordinal =
      1 + static_cast<int>(std::count(State.Corps.Force.begin(), State.Corps.Force.end(), f));
  for (int c = 0; c < kCorpsCount; ++c)
    if (State.Corps.Force[c] == kNoSlot) AddCorps(c, f, ordinal++, 700 + c);
}

void FactionWorld::LeadFieldArmy(int p, int city, uint32_t gold, uint32_t food) {
  // A row in use holds its own index, so row 10 stores 10.
  State.FieldArmy.Leader[p] = static_cast<int16_t>(p);
  State.FieldArmy.City[p] = static_cast<uint8_t>(city);
  State.FieldArmy.Gold[p] = gold;
  State.FieldArmy.Food[p] = food;
}

void FactionWorld::EmptyUnits() {
  State.Unit.Owner.fill(-1);
  State.Unit.TroopType.fill(255);
}

void ExpectFactionsUnchanged(const GameState& before, const GameState& after) {
  const auto same = [](const auto& a, const auto& b, const char* field) {
    // EXPECT_TRUE names the field without printing whole tables, and being non-fatal lets later
    // fields be reported too.
    EXPECT_TRUE(a == b) << field << " changed";
  };
  same(before.Force.OwnNumber, after.Force.OwnNumber, "Force.OwnNumber");
  same(before.Force.Title, after.Force.Title, "Force.Title");
  same(before.Force.StateName, after.Force.StateName, "Force.StateName");
  same(before.Force.Overlord, after.Force.Overlord, "Force.Overlord");
  same(before.Force.Wandering, after.Force.Wandering, "Force.Wandering");
  same(before.Force.Presence, after.Force.Presence, "Force.Presence");
  same(before.Force.Allies, after.Force.Allies, "Force.Allies");
  same(before.Force.Relation, after.Force.Relation, "Force.Relation");
  same(before.Corps.Force, after.Corps.Force, "Corps.Force");
  same(before.Corps.Ordinal, after.Corps.Ordinal, "Corps.Ordinal");
  same(before.Corps.Leader, after.Corps.Leader, "Corps.Leader");
  same(before.Corps.Policy, after.Corps.Policy, "Corps.Policy");
  same(before.Corps.Target, after.Corps.Target, "Corps.Target");
  same(before.City.Corps, after.City.Corps, "City.Corps");
  same(before.Region.Corps, after.Region.Corps, "Region.Corps");
  same(before.Person.Corps, after.Person.Corps, "Person.Corps");
  same(before.Person.Status, after.Person.Status, "Person.Status");
  same(before.FieldArmy.Leader, after.FieldArmy.Leader, "FieldArmy.Leader");
  same(before.FieldArmy.City, after.FieldArmy.City, "FieldArmy.City");
  same(before.FieldArmy.Gold, after.FieldArmy.Gold, "FieldArmy.Gold");
  same(before.FieldArmy.Food, after.FieldArmy.Food, "FieldArmy.Food");
}

bool AllyBit(const GameState& state, int s, int j) {
  // Eight slots per byte, lowest bit first: j = 12 is bit 4 of byte 1.
  return (state.Force.Allies[s][j / 8] >> (j % 8)) & 1;
}

// Writes one direction only; a mutual alliance needs a second call with s and j exchanged.
void SetAllyBit(GameState& state, int s, int j, bool on) {
  const auto mask = static_cast<uint8_t>(1u << (j % 8));
  auto& byte = state.Force.Allies[s][j / 8];
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

}  // namespace kaldur::factions::testing
