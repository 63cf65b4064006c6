// Corps rows when a slot's force byte is neither a force (0..49) nor the empty mark (255): the
// row of a slot counts only the slots below it that name a real force, while the slot found for
// a row walks every slot that is not marked empty. Both answers are pinned for such slots.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/queries.h"

namespace kaldur {
namespace {

struct Case {
  const char* What;
  std::vector<uint8_t> Forces;  // Corps.Force of slots 0, 1, ...; every later slot is 255
  std::vector<int> RowOf;       // CorpsRowOf for slots 0, 1, ...
  std::vector<int> AtRow;       // CorpsAtRow for rows 0, 1, ...
};

const Case kCases[] = {
    {"force 50 in slot 1", {3, 50, 7}, {0, 1, 1, 2, 2}, {0, 1, 2, 50}},
    {"force 50 in slot 0 only", {50}, {0, 0, 0}, {0, 50, 50}},
    {"49 counts, 50 and 254 do not; 255 is empty",
     {3, 50, 255, 7, 254, 49},
     {0, 1, 1, 1, 2, 2, 3, 3},
     {0, 1, 3, 4, 5, 50}},
    {"only the empty mark", {255, 255}, {0, 0, 0}, {50}},
    {"forces 0 and 49 only", {0, 255, 49}, {0, 1, 1, 2}, {0, 2, 50}},
};

TEST(CorpsRows, ASlotWhoseForceIsAboveFortyNine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    auto s = std::make_unique<GameState>();
    s->Corps.Force.fill(255);
    for (std::size_t slot = 0; slot < c.Forces.size(); ++slot)
      s->Corps.Force[slot] = c.Forces[slot];
    for (std::size_t slot = 0; slot < c.RowOf.size(); ++slot)
      EXPECT_EQ(CorpsRowOf(*s, static_cast<int>(slot)), c.RowOf[slot]) << "CorpsRowOf " << slot;
    for (std::size_t row = 0; row < c.AtRow.size(); ++row)
      EXPECT_EQ(CorpsAtRow(*s, static_cast<int>(row)), c.AtRow[row]) << "CorpsAtRow " << row;
    // The last slot's row counts every slot below it, and no row lies past the fiftieth.
    EXPECT_EQ(CorpsRowOf(*s, 49), c.RowOf.back());
    EXPECT_EQ(CorpsAtRow(*s, 49), 50);
  }
}

}  // namespace
}  // namespace kaldur
