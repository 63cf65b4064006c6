// The rows of the force and corps lists.

#include <gtest/gtest.h>

#include "faction_fixture.h"
#include "ui/factions/logic/faction_ops.h"

namespace kaldur::factions {
namespace {

using testing::FactionWorld;

// Force 0 has corps 3 (first, led by 10) and 1 (second, led by 11); force 4 has corps 7 (first,
// led by 20); corps 9 belongs to force 6, which has no first corps; force 8's first corps has a
// leader outside the name list.
TEST(CorpsRows, NameTheRulerAndTheCorpsNumber) {
  FactionWorld world;
  for (int s : {0, 4, 6, 8}) world.AddForce(s);
  const struct {
    int Slot, Force, Ordinal, Leader;
  } placed[] = {{1, 0, 2, 11}, {3, 0, 1, 10}, {7, 4, 1, 20}, {9, 6, 2, 21}, {12, 8, 1, 0}};
  for (const auto& c : placed) world.AddCorps(c.Slot, c.Force, c.Ordinal, c.Leader);
  world.State.Corps.Leader[12] = kNoPerson;
  EXPECT_EQ(CorpsRows(world.State, world.PlainNames),
            (std::vector<std::string>{"P10=2=P11", "P10=1=", "P20=1=", "(无君主)=2=P21", "无=1="}));
  EXPECT_EQ(ForceRows(world.State, world.PlainNames),
            (std::vector<std::string>{"P10", "P20", "(无君主)", "无"}));
}

}  // namespace
}  // namespace kaldur::factions
