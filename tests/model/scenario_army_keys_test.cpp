// The key of a scenario field-army record at the edge of the person numbers: persons end at 831,
// and every key from 832 up marks an empty record that touches no field army.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "image_builder.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

using test::Image;

constexpr std::size_t kArmies =
    68615;  // five records of 16 bytes: key at 2, City 4, Gold 5, Food 9
constexpr uint8_t kCity = 0x77;
constexpr uint32_t kGold = 0x11223344;
constexpr uint32_t kFood = 0x55667788;

// What every field army holds before the load (Leader -1: nobody leads one).
void FillBefore(GameState& s) {
  s.FieldArmy.Leader.fill(-1);
  s.FieldArmy.City.fill(0x42);
  s.FieldArmy.Gold.fill(0x0BADF00D);
  s.FieldArmy.Food.fill(0x0D15EA5E);
  s.FieldArmy.X.fill(0x1111);
  s.FieldArmy.Y.fill(0x2222);
  s.FieldArmy.StartX.fill(0x3333);
  s.FieldArmy.StartY.fill(0x4444);
}

// A scenario whose records are empty but the second, which holds `key` and a full purse.
Image WithKey(uint16_t key) {
  Image image = Image::Scenario();
  for (std::size_t r = 0; r < 5; ++r)
    image.U16(kArmies + 16 * r + 2, 0xFFFF).U8(kArmies + 16 * r + 4, 255);
  image.U16(kArmies + 16 + 2, key).U8(kArmies + 16 + 4, kCity);
  image.U32(kArmies + 16 + 5, kGold).U32(kArmies + 16 + 9, kFood);
  return image;
}

TEST(ScenarioArmyKeys, AKeyOf832OrMoreIsAnEmptyRecord) {
  const struct {
    uint16_t key;
    int person;  // who gets the field army; -1 = nobody
  } cases[] = {
      {0, 0},     {831, 831},   {832, -1},    {833, -1},
      {1000, -1}, {0x7FFF, -1}, {0x8000, -1}, {0xFFFF, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    auto before = std::make_unique<GameState>();
    FillBefore(*before);
    auto state = std::make_unique<GameState>();
    FillBefore(*state);
    const Image image = WithKey(c.key);
    ReadGameBytes(*state, image.Bytes, FileKind::Scenario);

    if (c.person >= 0) {
      EXPECT_EQ(state->FieldArmy.Leader[c.person], c.person);
      EXPECT_EQ(state->FieldArmy.City[c.person], kCity);
      EXPECT_EQ(state->FieldArmy.Gold[c.person], kGold);
      EXPECT_EQ(state->FieldArmy.Food[c.person], kFood);
      // Scenarios hold no positions: they stay.
      EXPECT_EQ(state->FieldArmy.X[c.person], 0x1111);
      // Nothing else changed: put the keyed person back as it was and compare everything.
      state->FieldArmy.Leader[c.person] = -1;
      state->FieldArmy.City[c.person] = 0x42;
      state->FieldArmy.Gold[c.person] = 0x0BADF00D;
      state->FieldArmy.Food[c.person] = 0x0D15EA5E;
    }
    EXPECT_EQ(state->FieldArmy.Leader, before->FieldArmy.Leader);
    EXPECT_EQ(state->FieldArmy.City, before->FieldArmy.City);
    EXPECT_EQ(state->FieldArmy.Gold, before->FieldArmy.Gold);
    EXPECT_EQ(state->FieldArmy.Food, before->FieldArmy.Food);
    EXPECT_EQ(state->FieldArmy.X, before->FieldArmy.X);
    EXPECT_EQ(state->FieldArmy.Y, before->FieldArmy.Y);
    EXPECT_EQ(state->FieldArmy.StartX, before->FieldArmy.StartX);
    EXPECT_EQ(state->FieldArmy.StartY, before->FieldArmy.StartY);
  }
}

TEST(ScenarioArmyKeys, AnEmptyRecordIsWrittenBackEmpty) {
  const struct {
    uint16_t key;
    uint16_t firstKey;  // the first record once written: armies come first, in person order
    uint8_t city;
    uint32_t gold, food;
  } cases[] = {
      {831, 831, kCity, kGold, kFood},
      {832, 0xFFFF, 255, 0, 0},
      {0xFFFF, 0xFFFF, 255, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    auto state = std::make_unique<GameState>();
    Image image = WithKey(c.key);
    ReadGameBytes(*state, image.Bytes, FileKind::Scenario);
    PatchGameBytes(*state, image.Bytes, FileKind::Scenario);
    EXPECT_EQ(image.At16(kArmies + 2), c.firstKey);
    EXPECT_EQ(image.At8(kArmies + 4), c.city);
    EXPECT_EQ(image.At32(kArmies + 5), c.gold);
    EXPECT_EQ(image.At32(kArmies + 9), c.food);
    for (std::size_t r = 1; r < 5; ++r) {
      EXPECT_EQ(image.At16(kArmies + 16 * r + 2), 0xFFFF) << "record " << r;
      EXPECT_EQ(image.At8(kArmies + 16 * r + 4), 255) << "record " << r;
      EXPECT_EQ(image.At32(kArmies + 16 * r + 5), 0u) << "record " << r;
      EXPECT_EQ(image.At32(kArmies + 16 * r + 9), 0u) << "record " << r;
    }
  }
}

}  // namespace
}  // namespace kaldur
