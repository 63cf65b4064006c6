// Every slot of the file layout, typed in from the format tables: each field of each record is
// read from its own literal bytes and written back to exactly those bytes, in saves of both sizes
// and in scenarios. A field moved by a byte on both the reading and the writing side, read with
// the wrong width, or written over a neighbour fails here, whatever the round trip says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "image_builder.h"
#include "model/fields.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

using test::DifferingOffsets;
using test::Image;

constexpr FileKind kSave = FileKind::Save;
constexpr FileKind kScenario = FileKind::Scenario;

// Where a section's record 0 starts, and how long its records are.
// Saves (the smaller layout; the larger one moves the header fields by 824 bytes and every
// section by 1465).
constexpr std::size_t kSaveForce = 1024;         // 50 x 66
// Sections that touch can be checked by sums: the forces end at 1024 + 50 * 66 = 4324, where the
// corps start, and these end at 4324 + 50 * 11 = 4874, where the private troops start.
constexpr std::size_t kSaveCorps = 4324;         // 50 x 11
constexpr std::size_t kSaveTroop = 4874;         // 832 x 12
// The troops end at 4874 + 832 * 12 = 14858, so 3360 bytes that no row of the slot table covers
// lie before the units. This start cannot be derived from the section before it, but the next one
// can: 18218 + 2250 * 14 = 49718.
constexpr std::size_t kSaveUnit = 18218;         // 2250 x 14
constexpr std::size_t kSaveCity = 49718;         // 50 x 184
constexpr std::size_t kSaveRegion = 58918;       // 69 x 11
constexpr std::size_t kSavePerson = 59677;       // persons 0..649, 87 bytes each
// These records hold the same fields at the same offsets as the 87-byte ones up to LifeSpent at
// 69, then the names and the opaque blocks from 106 on, for which the shorter record has no room.
constexpr std::size_t kSaveCreated = 116227;     // persons 650..759, 285 bytes each
// A different record layout, not a shortened one: Face comes before Biography here (offsets 5 and
// 7), while the other persons have Biography at 6 and Face at 8. Offsets must not be copied from
// one layout to the other.
constexpr std::size_t kSaveSpecial = 147577;     // persons 760..831, 31 bytes each
constexpr std::size_t kSaveArmy = 190577;        // 832 x 66
constexpr std::size_t kSaveItem = 270437;        // 200 x 12
constexpr std::size_t kSavePlayer = 272837;      // 1 x 93
// The player block ends at 272837 + 93 = 272930, 210 bytes before this section. With one byte to a
// record, person 831 is found at 273140 + 831 = 273971.
constexpr std::size_t kSaveIntimacy = 273140;    // 832 x 1
// OffsetOf compares a slot's offset with this to pick one of the two shifts below. The limit holds
// for saves only, since the forces of a scenario already start at 332.
constexpr std::size_t kFirstSaveSection = 1024;  // below it lie the header fields
constexpr std::size_t kHeaderShiftB = 824;
// The growth is spread over the file: 824 bytes come before the header fields, another 641 before
// the first section, which makes 1465, and the other 676 of the 2141 extra bytes come after the
// start of the last section.
constexpr std::size_t kSectionShiftB = 1465;
// Scenarios.
constexpr std::size_t kScenarioForce = 332;      // 50 x 65
// Five bytes have room for Force, Ordinal and Leader; Policy and Target have rows for saves only.
constexpr std::size_t kScenarioCorps = 3582;     // 50 x 5
// Only persons 0..649 have a troop record here, against 832 in a save. A probe of 650 would
// already land on the first unit, at 3832 + 650 * 9 = 9682.
constexpr std::size_t kScenarioTroop = 3832;     // 650 x 9
constexpr std::size_t kScenarioUnit = 9682;      // 1050 x 11
constexpr std::size_t kScenarioCity = 21232;     // 50 x 26
constexpr std::size_t kScenarioRegion = 22532;   // 69 x 7
constexpr std::size_t kScenarioPerson = 23015;   // persons 0..649, 66 bytes each
// This follows directly on person 649 (23015 + 650 * 66 = 65915): a scenario has no records for
// persons 650..759, so the slot table has no scenario rows for them.
constexpr std::size_t kScenarioSpecial = 65915;  // persons 760..831, 27 bytes each
// The special persons end at 65915 + 72 * 27 = 67859, 756 bytes before this start. The five army
// records take 80 bytes and end where the items begin.
constexpr std::size_t kScenarioArmies = 68615;   // 5 keyed records x 16
// The items end at 68695 + 200 * 12 = 71095, which is the whole length of the scenario image, so
// the last item touches the end of the file.
constexpr std::size_t kScenarioItem = 68695;     // 200 x 12

// ReadOnly changes what CheckSlot expects of the second write, and Keyed sends the row to
// CheckKeyedSlot instead.
enum class Access {
  ReadWritten,  // read from its bytes and written back to them
  ReadOnly,     // read, never written (a save's start date)
  Keyed,        // a scenario field-army record: the key names the person
};

// One row states where a field lies in one kind of file. The offsets are literals, and only the
// field's address and size in memory come from the field list, so a mistake in the layout code
// cannot hide by being used on both sides of a comparison. A field held by several record layouts
// needs a row for each of them.
struct Slot {
  const char* Table;
  const char* Field;
  FileKind Kind;
  // An absolute offset in a scenario or in the smaller save, with the field's place inside the
  // record already added: City Gold in a save is 49718 + 7 = 49725. The shifts of the larger save
  // are left to OffsetOf.
  std::size_t At;           // the field's first byte in the section's record 0
  // Zero for the header fields and the player block, which exist once. Their FirstRecord and Probe
  // are both 0, so nothing is added to At.
  std::size_t RecordBytes;  // distance between records
  // For an array such as Relation (50) or Skills (6) this is the length of the whole array, which
  // is checked as one run of bytes.
  int Width;                // bytes in the file
  // Not zero where a section starts in the middle of the table: person 759 is record 759 - 650 =
  // 109 of the self-created section, at 116227 + 109 * 285 = 147292.
  int FirstRecord;          // table record held by the section's record 0
  // Record 0 alone would not show a wrong stride, because zero times any stride is zero; at record
  // 49 a stride that is off by one moves the field by 49 bytes. Must not be less than FirstRecord,
  // since OffsetOf casts the difference to an unsigned type.
  int Probe;                // a further record to probe (or keyed record, for Keyed)
  Access How = Access::ReadWritten;
};

// clang-format off
const Slot kSlots[] = {
    // Header.
    {"PlayerState", "StartYear", kSave, 18, 0, 2, 0, 0, Access::ReadOnly},
    {"PlayerState", "StartMonth", kSave, 20, 0, 1, 0, 0, Access::ReadOnly},
    {"PlayerState", "StartDay", kSave, 21, 0, 1, 0, 0, Access::ReadOnly},
    {"PlayerState", "ElapsedEighths", kSave, 75, 0, 4, 0, 0},
    {"PlayerState", "StartYear", kScenario, 18, 0, 2, 0, 0},
    {"PlayerState", "StartMonth", kScenario, 20, 0, 1, 0, 0},
    {"PlayerState", "StartDay", kScenario, 21, 0, 1, 0, 0},

    // Section 1, forces.
    {"Force", "OwnNumber", kSave, kSaveForce + 1, 66, 1, 0, 49},
    {"Force", "Title", kSave, kSaveForce + 2, 66, 1, 0, 37},
    {"Force", "StateName", kSave, kSaveForce + 3, 66, 1, 0, 49},
    {"Force", "Overlord", kSave, kSaveForce + 4, 66, 1, 0, 12},
    {"Force", "Wandering", kSave, kSaveForce + 5, 66, 1, 0, 49},
    {"Force", "Presence", kSave, kSaveForce + 6, 66, 1, 0, 48},
    {"Force", "Allies", kSave, kSaveForce + 8, 66, 7, 0, 49},
    {"Force", "Relation", kSave, kSaveForce + 15, 66, 50, 0, 49},
    {"Force", "OwnNumber", kScenario, kScenarioForce + 1, 65, 1, 0, 49},
    {"Force", "Title", kScenario, kScenarioForce + 2, 65, 1, 0, 49},
    {"Force", "StateName", kScenario, kScenarioForce + 3, 65, 1, 0, 21},
    {"Force", "Overlord", kScenario, kScenarioForce + 4, 65, 1, 0, 49},
    {"Force", "Wandering", kScenario, kScenarioForce + 5, 65, 1, 0, 49},
    {"Force", "Presence", kScenario, kScenarioForce + 6, 65, 1, 0, 49},
    {"Force", "Allies", kScenario, kScenarioForce + 8, 65, 7, 0, 33},
    {"Force", "Relation", kScenario, kScenarioForce + 15, 65, 50, 0, 49},

    // Section 2, corps.
    {"Corps", "Force", kSave, kSaveCorps + 1, 11, 1, 0, 49},
    {"Corps", "Ordinal", kSave, kSaveCorps + 2, 11, 1, 0, 49},
    {"Corps", "Leader", kSave, kSaveCorps + 3, 11, 2, 0, 23},
    {"Corps", "Policy", kSave, kSaveCorps + 5, 11, 1, 0, 49},
    {"Corps", "Target", kSave, kSaveCorps + 6, 11, 1, 0, 49},
    {"Corps", "Force", kScenario, kScenarioCorps + 1, 5, 1, 0, 49},
    {"Corps", "Ordinal", kScenario, kScenarioCorps + 2, 5, 1, 0, 31},
    {"Corps", "Leader", kScenario, kScenarioCorps + 3, 5, 2, 0, 49},

    // Section 3, private troops, one record per person.
    {"PrivateTroop", "TroopType", kSave, kSaveTroop + 2, 12, 1, 0, 831},
    {"PrivateTroop", "Soldiers", kSave, kSaveTroop + 3, 12, 2, 0, 831},
    {"PrivateTroop", "Experience", kSave, kSaveTroop + 5, 12, 2, 0, 700},
    {"PrivateTroop", "Morale", kSave, kSaveTroop + 7, 12, 1, 0, 831},
    {"PrivateTroop", "Weapons", kSave, kSaveTroop + 8, 12, 1, 0, 760},
    {"PrivateTroop", "TroopType", kScenario, kScenarioTroop + 2, 9, 1, 0, 649},
    {"PrivateTroop", "Soldiers", kScenario, kScenarioTroop + 3, 9, 2, 0, 649},
    {"PrivateTroop", "Experience", kScenario, kScenarioTroop + 5, 9, 2, 0, 321},
    {"PrivateTroop", "Morale", kScenario, kScenarioTroop + 7, 9, 1, 0, 649},
    {"PrivateTroop", "Weapons", kScenario, kScenarioTroop + 8, 9, 1, 0, 649},

    // Section 4, units.
    {"Unit", "Owner", kSave, kSaveUnit + 2, 14, 2, 0, 2249},
    {"Unit", "TroopType", kSave, kSaveUnit + 4, 14, 1, 0, 2249},
    {"Unit", "Soldiers", kSave, kSaveUnit + 5, 14, 2, 0, 1500},
    {"Unit", "Experience", kSave, kSaveUnit + 7, 14, 2, 0, 2249},
    {"Unit", "Morale", kSave, kSaveUnit + 9, 14, 1, 0, 999},
    {"Unit", "Weapons", kSave, kSaveUnit + 10, 14, 1, 0, 2249},
    {"Unit", "Owner", kScenario, kScenarioUnit + 2, 11, 2, 0, 1049},
    {"Unit", "TroopType", kScenario, kScenarioUnit + 4, 11, 1, 0, 1049},
    {"Unit", "Soldiers", kScenario, kScenarioUnit + 5, 11, 2, 0, 1049},
    {"Unit", "Experience", kScenario, kScenarioUnit + 7, 11, 2, 0, 500},
    {"Unit", "Morale", kScenario, kScenarioUnit + 9, 11, 1, 0, 1049},
    {"Unit", "Weapons", kScenario, kScenarioUnit + 10, 11, 1, 0, 1049},

    // Section 5, cities.
    {"City", "Size", kSave, kSaveCity + 1, 184, 1, 0, 49},
    {"City", "Corps", kSave, kSaveCity + 2, 184, 1, 0, 49},
    {"City", "Governor", kSave, kSaveCity + 3, 184, 2, 0, 17},
    {"City", "Population", kSave, kSaveCity + 5, 184, 2, 0, 49},
    {"City", "Gold", kSave, kSaveCity + 7, 184, 4, 0, 49},
    {"City", "Food", kSave, kSaveCity + 11, 184, 4, 0, 49},
    {"City", "Agriculture", kSave, kSaveCity + 15, 184, 2, 0, 49},
    {"City", "Commerce", kSave, kSaveCity + 17, 184, 2, 0, 30},
    {"City", "Technology", kSave, kSaveCity + 19, 184, 2, 0, 49},
    {"City", "Defence", kSave, kSaveCity + 21, 184, 2, 0, 49},
    {"City", "MaxDefence", kSave, kSaveCity + 23, 184, 2, 0, 49},
    {"City", "PublicOrder", kSave, kSaveCity + 25, 184, 1, 0, 49},
    {"City", "Directive", kSave, kSaveCity + 29, 184, 1, 0, 49},
    {"City", "TargetCity", kSave, kSaveCity + 30, 184, 2, 0, 8},
    {"City", "AgricultureGoal", kSave, kSaveCity + 32, 184, 2, 0, 49},
    {"City", "CommerceGoal", kSave, kSaveCity + 34, 184, 2, 0, 49},
    {"City", "TechnologyGoal", kSave, kSaveCity + 36, 184, 2, 0, 49},
    {"City", "DefenceGoal", kSave, kSaveCity + 38, 184, 2, 0, 49},
    {"City", "Size", kScenario, kScenarioCity + 1, 26, 1, 0, 49},
    {"City", "Corps", kScenario, kScenarioCity + 2, 26, 1, 0, 49},
    {"City", "Governor", kScenario, kScenarioCity + 3, 26, 2, 0, 49},
    {"City", "Population", kScenario, kScenarioCity + 5, 26, 2, 0, 49},
    {"City", "Gold", kScenario, kScenarioCity + 7, 26, 4, 0, 49},
    {"City", "Food", kScenario, kScenarioCity + 11, 26, 4, 0, 25},
    {"City", "Agriculture", kScenario, kScenarioCity + 15, 26, 2, 0, 49},
    {"City", "Commerce", kScenario, kScenarioCity + 17, 26, 2, 0, 49},
    {"City", "Technology", kScenario, kScenarioCity + 19, 26, 2, 0, 49},
    {"City", "Defence", kScenario, kScenarioCity + 21, 26, 2, 0, 49},
    {"City", "MaxDefence", kScenario, kScenarioCity + 23, 26, 2, 0, 49},
    {"City", "PublicOrder", kScenario, kScenarioCity + 25, 26, 1, 0, 49},

    // Section 6, regions.
    {"Region", "Facility", kSave, kSaveRegion + 1, 11, 1, 0, 68},
    {"Region", "Corps", kSave, kSaveRegion + 2, 11, 1, 0, 68},
    {"Region", "Defence", kSave, kSaveRegion + 3, 11, 2, 0, 68},
    {"Region", "MaxDefence", kSave, kSaveRegion + 5, 11, 2, 0, 40},
    {"Region", "Facility", kScenario, kScenarioRegion + 1, 7, 1, 0, 68},
    {"Region", "Corps", kScenario, kScenarioRegion + 2, 7, 1, 0, 55},
    {"Region", "Defence", kScenario, kScenarioRegion + 3, 7, 2, 0, 68},
    {"Region", "MaxDefence", kScenario, kScenarioRegion + 5, 7, 2, 0, 68},

    // Section 7, P records of persons 0..649 in saves (87 bytes).
    {"Person", "Corps", kSave, kSavePerson + 2, 87, 1, 0, 649},
    {"Person", "Location", kSave, kSavePerson + 3, 87, 2, 0, 649},
    {"Person", "HomeCity", kSave, kSavePerson + 5, 87, 1, 0, 649},
    {"Person", "Biography", kSave, kSavePerson + 6, 87, 2, 0, 100},
    {"Person", "Face", kSave, kSavePerson + 8, 87, 2, 0, 649},
    {"Person", "Gender", kSave, kSavePerson + 10, 87, 1, 0, 649},
    {"Person", "AppearYear", kSave, kSavePerson + 11, 87, 2, 0, 649},
    {"Person", "BirthYear", kSave, kSavePerson + 13, 87, 2, 0, 649},
    {"Person", "DeathYear", kSave, kSavePerson + 15, 87, 2, 0, 333},
    {"Person", "LifeState", kSave, kSavePerson + 18, 87, 1, 0, 649},
    {"Person", "Status", kSave, kSavePerson + 19, 87, 1, 0, 649},
    {"Person", "Family", kSave, kSavePerson + 20, 87, 2, 0, 649},
    {"Person", "Father", kSave, kSavePerson + 22, 87, 2, 0, 649},
    {"Person", "Mother", kSave, kSavePerson + 24, 87, 2, 0, 1},
    {"Person", "Spouse", kSave, kSavePerson + 26, 87, 2, 0, 649},
    {"Person", "ServiceStartYear", kSave, kSavePerson + 28, 87, 2, 0, 649},
    {"Person", "Loyalty", kSave, kSavePerson + 32, 87, 1, 0, 649},
    {"Person", "Merit", kSave, kSavePerson + 33, 87, 2, 0, 649},
    {"Person", "Fame", kSave, kSavePerson + 35, 87, 2, 0, 512},
    {"Person", "Leadership", kSave, kSavePerson + 37, 87, 1, 0, 649},
    {"Person", "War", kSave, kSavePerson + 38, 87, 1, 0, 649},
    {"Person", "Intelligence", kSave, kSavePerson + 39, 87, 1, 0, 649},
    {"Person", "Politics", kSave, kSavePerson + 40, 87, 1, 0, 649},
    {"Person", "Charisma", kSave, kSavePerson + 41, 87, 1, 0, 649},
    {"Person", "ForceAffinity", kSave, kSavePerson + 42, 87, 1, 0, 649},
    {"Person", "PersonalAffinity", kSave, kSavePerson + 43, 87, 1, 0, 649},
    {"Person", "SwornBrother", kSave, kSavePerson + 44, 87, 2, 0, 649},
    {"Person", "Enemy", kSave, kSavePerson + 46, 87, 2, 0, 649},
    {"Person", "Righteousness", kSave, kSavePerson + 48, 87, 1, 0, 649},
    {"Person", "Recruitable", kSave, kSavePerson + 49, 87, 1, 0, 649},
    {"Person", "HiringCriterion", kSave, kSavePerson + 50, 87, 1, 0, 649},
    {"Person", "HanSupport", kSave, kSavePerson + 51, 87, 1, 0, 649},
    {"Person", "Drinking", kSave, kSavePerson + 52, 87, 1, 0, 649},
    {"Person", "Interest", kSave, kSavePerson + 53, 87, 1, 0, 649},
    {"Person", "Greed", kSave, kSavePerson + 54, 87, 1, 0, 649},
    {"Person", "Temperament", kSave, kSavePerson + 55, 87, 1, 0, 649},
    {"Person", "StrategyScope", kSave, kSavePerson + 56, 87, 1, 0, 649},
    {"Person", "TaskAttitude", kSave, kSavePerson + 57, 87, 1, 0, 649},
    {"Person", "Flag", kSave, kSavePerson + 58, 87, 2, 0, 649},
    {"Person", "Skills", kSave, kSavePerson + 60, 87, 6, 0, 649},
    {"Person", "Facility", kSave, kSavePerson + 66, 87, 1, 0, 649},
    {"Person", "Health", kSave, kSavePerson + 67, 87, 1, 0, 649},
    {"Person", "LifeSpent", kSave, kSavePerson + 69, 87, 1, 0, 649},

    // Section 7, P records of the self-created persons 650..759 (saves only, 285 bytes).
    {"Person", "Corps", kSave, kSaveCreated + 2, 285, 1, 650, 759},
    {"Person", "Location", kSave, kSaveCreated + 3, 285, 2, 650, 759},
    {"Person", "HomeCity", kSave, kSaveCreated + 5, 285, 1, 650, 759},
    {"Person", "Biography", kSave, kSaveCreated + 6, 285, 2, 650, 759},
    {"Person", "Face", kSave, kSaveCreated + 8, 285, 2, 650, 701},
    {"Person", "Gender", kSave, kSaveCreated + 10, 285, 1, 650, 759},
    {"Person", "AppearYear", kSave, kSaveCreated + 11, 285, 2, 650, 759},
    {"Person", "BirthYear", kSave, kSaveCreated + 13, 285, 2, 650, 759},
    {"Person", "DeathYear", kSave, kSaveCreated + 15, 285, 2, 650, 759},
    {"Person", "LifeState", kSave, kSaveCreated + 18, 285, 1, 650, 759},
    {"Person", "Status", kSave, kSaveCreated + 19, 285, 1, 650, 759},
    {"Person", "Family", kSave, kSaveCreated + 20, 285, 2, 650, 759},
    {"Person", "Father", kSave, kSaveCreated + 22, 285, 2, 650, 759},
    {"Person", "Mother", kSave, kSaveCreated + 24, 285, 2, 650, 759},
    {"Person", "Spouse", kSave, kSaveCreated + 26, 285, 2, 650, 759},
    {"Person", "ServiceStartYear", kSave, kSaveCreated + 28, 285, 2, 650, 759},
    {"Person", "Loyalty", kSave, kSaveCreated + 32, 285, 1, 650, 759},
    {"Person", "Merit", kSave, kSaveCreated + 33, 285, 2, 650, 759},
    {"Person", "Fame", kSave, kSaveCreated + 35, 285, 2, 650, 759},
    {"Person", "Leadership", kSave, kSaveCreated + 37, 285, 1, 650, 759},
    {"Person", "War", kSave, kSaveCreated + 38, 285, 1, 650, 759},
    {"Person", "Intelligence", kSave, kSaveCreated + 39, 285, 1, 650, 759},
    {"Person", "Politics", kSave, kSaveCreated + 40, 285, 1, 650, 759},
    {"Person", "Charisma", kSave, kSaveCreated + 41, 285, 1, 650, 759},
    {"Person", "ForceAffinity", kSave, kSaveCreated + 42, 285, 1, 650, 759},
    {"Person", "PersonalAffinity", kSave, kSaveCreated + 43, 285, 1, 650, 759},
    {"Person", "SwornBrother", kSave, kSaveCreated + 44, 285, 2, 650, 759},
    {"Person", "Enemy", kSave, kSaveCreated + 46, 285, 2, 650, 759},
    {"Person", "Righteousness", kSave, kSaveCreated + 48, 285, 1, 650, 759},
    {"Person", "Recruitable", kSave, kSaveCreated + 49, 285, 1, 650, 759},
    {"Person", "HiringCriterion", kSave, kSaveCreated + 50, 285, 1, 650, 759},
    {"Person", "HanSupport", kSave, kSaveCreated + 51, 285, 1, 650, 759},
    {"Person", "Drinking", kSave, kSaveCreated + 52, 285, 1, 650, 759},
    {"Person", "Interest", kSave, kSaveCreated + 53, 285, 1, 650, 759},
    {"Person", "Greed", kSave, kSaveCreated + 54, 285, 1, 650, 759},
    {"Person", "Temperament", kSave, kSaveCreated + 55, 285, 1, 650, 759},
    {"Person", "StrategyScope", kSave, kSaveCreated + 56, 285, 1, 650, 759},
    {"Person", "TaskAttitude", kSave, kSaveCreated + 57, 285, 1, 650, 759},
    {"Person", "Flag", kSave, kSaveCreated + 58, 285, 2, 650, 759},
    {"Person", "Skills", kSave, kSaveCreated + 60, 285, 6, 650, 759},
    {"Person", "Facility", kSave, kSaveCreated + 66, 285, 1, 650, 759},
    {"Person", "Health", kSave, kSaveCreated + 67, 285, 1, 650, 759},
    {"Person", "LifeSpent", kSave, kSaveCreated + 69, 285, 1, 650, 759},
    {"Person", "Surname", kSave, kSaveCreated + 106, 285, 5, 650, 759},
    {"Person", "GivenName", kSave, kSaveCreated + 111, 285, 5, 650, 759},
    {"Person", "CourtesyName", kSave, kSaveCreated + 116, 285, 5, 650, 730},
    {"Person", "Opaque11", kSave, kSaveCreated + 121, 285, 11, 650, 759},
    {"Person", "Opaque153", kSave, kSaveCreated + 132, 285, 153, 650, 759},

    // Section 7, P records of persons 0..649 in scenarios (66 bytes).
    {"Person", "Corps", kScenario, kScenarioPerson + 2, 66, 1, 0, 649},
    {"Person", "Location", kScenario, kScenarioPerson + 3, 66, 2, 0, 649},
    {"Person", "HomeCity", kScenario, kScenarioPerson + 5, 66, 1, 0, 649},
    {"Person", "Biography", kScenario, kScenarioPerson + 6, 66, 2, 0, 649},
    {"Person", "Face", kScenario, kScenarioPerson + 8, 66, 2, 0, 649},
    {"Person", "Gender", kScenario, kScenarioPerson + 10, 66, 1, 0, 649},
    {"Person", "AppearYear", kScenario, kScenarioPerson + 11, 66, 2, 0, 649},
    {"Person", "BirthYear", kScenario, kScenarioPerson + 13, 66, 2, 0, 200},
    {"Person", "DeathYear", kScenario, kScenarioPerson + 15, 66, 2, 0, 649},
    {"Person", "LifeState", kScenario, kScenarioPerson + 18, 66, 1, 0, 649},
    {"Person", "Status", kScenario, kScenarioPerson + 19, 66, 1, 0, 649},
    {"Person", "Family", kScenario, kScenarioPerson + 20, 66, 2, 0, 649},
    {"Person", "Father", kScenario, kScenarioPerson + 22, 66, 2, 0, 649},
    {"Person", "Mother", kScenario, kScenarioPerson + 24, 66, 2, 0, 649},
    {"Person", "Spouse", kScenario, kScenarioPerson + 26, 66, 2, 0, 649},
    {"Person", "ServiceStartYear", kScenario, kScenarioPerson + 28, 66, 2, 0, 649},
    {"Person", "Loyalty", kScenario, kScenarioPerson + 32, 66, 1, 0, 649},
    {"Person", "Merit", kScenario, kScenarioPerson + 33, 66, 2, 0, 649},
    {"Person", "Fame", kScenario, kScenarioPerson + 35, 66, 2, 0, 649},
    {"Person", "Leadership", kScenario, kScenarioPerson + 37, 66, 1, 0, 649},
    {"Person", "War", kScenario, kScenarioPerson + 38, 66, 1, 0, 649},
    {"Person", "Intelligence", kScenario, kScenarioPerson + 39, 66, 1, 0, 649},
    {"Person", "Politics", kScenario, kScenarioPerson + 40, 66, 1, 0, 649},
    {"Person", "Charisma", kScenario, kScenarioPerson + 41, 66, 1, 0, 649},
    {"Person", "ForceAffinity", kScenario, kScenarioPerson + 42, 66, 1, 0, 649},
    {"Person", "PersonalAffinity", kScenario, kScenarioPerson + 43, 66, 1, 0, 649},
    {"Person", "SwornBrother", kScenario, kScenarioPerson + 44, 66, 2, 0, 649},
    {"Person", "Enemy", kScenario, kScenarioPerson + 46, 66, 2, 0, 649},
    {"Person", "Righteousness", kScenario, kScenarioPerson + 48, 66, 1, 0, 649},
    {"Person", "Recruitable", kScenario, kScenarioPerson + 49, 66, 1, 0, 649},
    {"Person", "HiringCriterion", kScenario, kScenarioPerson + 50, 66, 1, 0, 649},
    {"Person", "HanSupport", kScenario, kScenarioPerson + 51, 66, 1, 0, 649},
    {"Person", "Drinking", kScenario, kScenarioPerson + 52, 66, 1, 0, 649},
    {"Person", "Interest", kScenario, kScenarioPerson + 53, 66, 1, 0, 649},
    {"Person", "Greed", kScenario, kScenarioPerson + 54, 66, 1, 0, 649},
    {"Person", "Temperament", kScenario, kScenarioPerson + 55, 66, 1, 0, 649},
    {"Person", "StrategyScope", kScenario, kScenarioPerson + 56, 66, 1, 0, 649},
    {"Person", "TaskAttitude", kScenario, kScenarioPerson + 57, 66, 1, 0, 649},
    {"Person", "Flag", kScenario, kScenarioPerson + 58, 66, 2, 0, 649},
    {"Person", "Skills", kScenario, kScenarioPerson + 60, 66, 6, 0, 649},

    // Section 8, S records of the special persons 760..831.
    {"Person", "Location", kSave, kSaveSpecial + 2, 31, 2, 760, 831},
    {"Person", "HomeCity", kSave, kSaveSpecial + 4, 31, 1, 760, 831},
    {"Person", "Face", kSave, kSaveSpecial + 5, 31, 2, 760, 831},
    {"Person", "Biography", kSave, kSaveSpecial + 7, 31, 2, 760, 831},
    {"Person", "Gender", kSave, kSaveSpecial + 9, 31, 1, 760, 831},
    {"Person", "AppearYear", kSave, kSaveSpecial + 10, 31, 2, 760, 800},
    {"Person", "BirthYear", kSave, kSaveSpecial + 12, 31, 2, 760, 831},
    {"Person", "LifeState", kSave, kSaveSpecial + 14, 31, 1, 760, 831},
    {"Person", "Family", kSave, kSaveSpecial + 15, 31, 2, 760, 831},
    {"Person", "Father", kSave, kSaveSpecial + 17, 31, 2, 760, 831},
    {"Person", "Mother", kSave, kSaveSpecial + 19, 31, 2, 760, 831},
    {"Person", "Spouse", kSave, kSaveSpecial + 21, 31, 2, 760, 831},
    {"Person", "ForceAffinity", kSave, kSaveSpecial + 23, 31, 1, 760, 831},
    {"Person", "PersonalAffinity", kSave, kSaveSpecial + 24, 31, 1, 760, 831},
    {"Person", "Location", kScenario, kScenarioSpecial + 2, 27, 2, 760, 831},
    {"Person", "HomeCity", kScenario, kScenarioSpecial + 4, 27, 1, 760, 831},
    {"Person", "Face", kScenario, kScenarioSpecial + 5, 27, 2, 760, 831},
    {"Person", "Biography", kScenario, kScenarioSpecial + 7, 27, 2, 760, 831},
    {"Person", "Gender", kScenario, kScenarioSpecial + 9, 27, 1, 760, 831},
    {"Person", "AppearYear", kScenario, kScenarioSpecial + 10, 27, 2, 760, 831},
    {"Person", "BirthYear", kScenario, kScenarioSpecial + 12, 27, 2, 760, 831},
    {"Person", "LifeState", kScenario, kScenarioSpecial + 14, 27, 1, 760, 790},
    {"Person", "Family", kScenario, kScenarioSpecial + 15, 27, 2, 760, 831},
    {"Person", "Father", kScenario, kScenarioSpecial + 17, 27, 2, 760, 831},
    {"Person", "Mother", kScenario, kScenarioSpecial + 19, 27, 2, 760, 831},
    {"Person", "Spouse", kScenario, kScenarioSpecial + 21, 27, 2, 760, 831},
    {"Person", "ForceAffinity", kScenario, kScenarioSpecial + 23, 27, 1, 760, 831},
    {"Person", "PersonalAffinity", kScenario, kScenarioSpecial + 24, 27, 1, 760, 831},

    // Section 9, field armies: one record per person in saves, five keyed records in scenarios
    // (Probe is then the record, 0..4).
    {"FieldArmy", "Leader", kSave, kSaveArmy + 2, 66, 2, 0, 831},
    {"FieldArmy", "City", kSave, kSaveArmy + 4, 66, 1, 0, 831},
    {"FieldArmy", "Gold", kSave, kSaveArmy + 5, 66, 4, 0, 831},
    {"FieldArmy", "Food", kSave, kSaveArmy + 9, 66, 4, 0, 650},
    {"FieldArmy", "StartX", kSave, kSaveArmy + 52, 66, 2, 0, 831},
    {"FieldArmy", "StartY", kSave, kSaveArmy + 54, 66, 2, 0, 831},
    {"FieldArmy", "X", kSave, kSaveArmy + 56, 66, 2, 0, 831},
    {"FieldArmy", "Y", kSave, kSaveArmy + 58, 66, 2, 0, 412},
    {"FieldArmy", "Leader", kScenario, kScenarioArmies + 2, 16, 2, 0, 2, Access::Keyed},
    {"FieldArmy", "City", kScenario, kScenarioArmies + 4, 16, 1, 0, 2, Access::Keyed},
    {"FieldArmy", "Gold", kScenario, kScenarioArmies + 5, 16, 4, 0, 2, Access::Keyed},
    {"FieldArmy", "Food", kScenario, kScenarioArmies + 9, 16, 4, 0, 2, Access::Keyed},

    // Section 10, items.
    {"Item", "Kind", kSave, kSaveItem + 1, 12, 1, 0, 199},
    {"Item", "Bonus", kSave, kSaveItem + 2, 12, 1, 0, 199},
    {"Item", "Value", kSave, kSaveItem + 3, 12, 1, 0, 150},
    {"Item", "Owner", kSave, kSaveItem + 4, 12, 2, 0, 199},
    {"Item", "Image", kSave, kSaveItem + 10, 12, 2, 0, 199},
    {"Item", "Kind", kScenario, kScenarioItem + 1, 12, 1, 0, 199},
    {"Item", "Bonus", kScenario, kScenarioItem + 2, 12, 1, 0, 199},
    {"Item", "Value", kScenario, kScenarioItem + 3, 12, 1, 0, 199},
    {"Item", "Owner", kScenario, kScenarioItem + 4, 12, 2, 0, 88},
    {"Item", "Image", kScenario, kScenarioItem + 10, 12, 2, 0, 199},

    // Section 11, the player block (saves only).
    {"PlayerState", "PlayerPerson", kSave, kSavePlayer + 0, 0, 2, 0, 0},
    {"PlayerState", "Gold", kSave, kSavePlayer + 2, 0, 4, 0, 0},
    {"PlayerState", "Petitions", kSave, kSavePlayer + 14, 0, 1, 0, 0},
    {"PlayerState", "AgricultureExp", kSave, kSavePlayer + 15, 0, 2, 0, 0},
    {"PlayerState", "CommerceExp", kSave, kSavePlayer + 17, 0, 2, 0, 0},
    {"PlayerState", "ConstructionExp", kSave, kSavePlayer + 19, 0, 2, 0, 0},
    {"PlayerState", "StratagemExp", kSave, kSavePlayer + 21, 0, 2, 0, 0},
    {"PlayerState", "EspionageExp", kSave, kSavePlayer + 23, 0, 2, 0, 0},
    {"PlayerState", "TechnologyExp", kSave, kSavePlayer + 25, 0, 2, 0, 0},
    {"PlayerState", "PublicOrderExp", kSave, kSavePlayer + 27, 0, 2, 0, 0},
    {"PlayerState", "SorceryExp", kSave, kSavePlayer + 29, 0, 2, 0, 0},
    {"PlayerState", "BattleCount", kSave, kSavePlayer + 31, 0, 4, 0, 0},
    {"PlayerState", "BattleWins", kSave, kSavePlayer + 35, 0, 4, 0, 0},
    {"PlayerState", "BattleStreak", kSave, kSavePlayer + 39, 0, 4, 0, 0},
    {"PlayerState", "DuelCount", kSave, kSavePlayer + 51, 0, 4, 0, 0},
    {"PlayerState", "DuelWins", kSave, kSavePlayer + 55, 0, 4, 0, 0},
    {"PlayerState", "DuelStreak", kSave, kSavePlayer + 59, 0, 4, 0, 0},
    {"PlayerState", "DebateCount", kSave, kSavePlayer + 67, 0, 4, 0, 0},
    {"PlayerState", "DebateWins", kSave, kSavePlayer + 71, 0, 4, 0, 0},
    {"PlayerState", "DebateStreak", kSave, kSavePlayer + 75, 0, 4, 0, 0},
    {"PlayerState", "DrinkingExp", kSave, kSavePlayer + 83, 0, 2, 0, 0},
    {"PlayerState", "ArcherExp", kSave, kSavePlayer + 85, 0, 2, 0, 0},
    {"PlayerState", "InfantryExp", kSave, kSavePlayer + 87, 0, 2, 0, 0},
    {"PlayerState", "CavalryExp", kSave, kSavePlayer + 89, 0, 2, 0, 0},
    {"PlayerState", "NavalExp", kSave, kSavePlayer + 91, 0, 2, 0, 0},

    // Section 12, the intimacy of every person (saves only).
    {"Person", "Intimacy", kSave, kSaveIntimacy, 1, 1, 0, 831},
};
// clang-format on

// The five keys of the scenario field-army records in every scenario image: in person order,
// the empty ones last, as the writer leaves them, so an unedited image is written back as it is.
constexpr uint16_t kProbedKey = 0x0102;  // person 258, in keyed record 2
// 0xFFFF marks a record that names nobody. The two bytes of the probed key differ, so reading them
// in the wrong order would give person 513 instead of 258 and be noticed.
constexpr uint16_t kScenarioKeys[5] = {4, 17, kProbedKey, 0xFFFF, 0xFFFF};

// A background of arbitrary bytes, so that a field read a byte off or with the wrong width picks
// up something other than its marker.
Image Background(FileKind kind, bool larger) {
  // The length has to be exact, because the larger flag is not handed to the read and write calls:
  // they get the bytes and the file kind and have to tell the two save layouts apart from those.
  if (kind == kSave) return Image::Random(larger ? 281389 : 279248, larger ? 0xB0B : 0xA0A);
  Image image = Image::Random(71095, 0xC0C);
  // The keys are planted because random ones could name a person outside the table or the same
  // person twice. Each sits 2 bytes into its 16-byte record, so the probed one is at 68615 + 2 *
  // 16 + 2 = 68649.
  for (std::size_t r = 0; r < 5; ++r) {
    const std::size_t record = kScenarioArmies + 16 * r;
    image.U16(record + 2, kScenarioKeys[r]);
    // An unused record must already look as the writer leaves it: city 255, no gold and no food.
    // With random bytes there, writing an unedited state would change the image, and the check for
    // that would fail on every scenario slot.
    if (kScenarioKeys[r] == 0xFFFF) image.U8(record + 4, 255).U32(record + 5, 0).U32(record + 9, 0);
  }
  return image;
}

// Marker bytes: never zero, each unlike its neighbours.
std::vector<uint8_t> Marker(int width, uint8_t seed) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(width));
  // Setting the lowest bit keeps each byte from being zero, which the zero guards in CheckSlot
  // rely on. The step of 0x13 makes neighbours differ, so swapped or shifted bytes show. A width
  // of 4 with seed 0x7D gives 7D 91 A3 B7: the second is 0x7D + 0x13 = 0x90, made odd.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>((seed + 0x13 * i) | 1);
  return bytes;
}

// The complement differs from the original in every byte. That lets the checks demand that all
// bytes of a field change; a new value sharing one byte with the old would leave a gap in the list
// of differing offsets. For 7D 91 A3 B7 the result is 82 6E 5C 48.
std::vector<uint8_t> Flipped(std::vector<uint8_t> bytes) {
  for (auto& b : bytes) b = static_cast<uint8_t>(~b);
  return bytes;
}

// What memory holds for file bytes `bytes` (little-endian; a number wider in memory than in the
// file is the file's value).
std::vector<uint8_t> InMemory(const FieldRef& field, const std::vector<uint8_t>& bytes) {
  // A block is raw bytes with no numeric value to widen, so its file bytes are its memory bytes.
  if (field.IsBlock) return bytes;
  // The zero fill supplies the high bytes of a widened number: the file byte 7D in a four-byte
  // element becomes 7D 00 00 00. This compares raw memory, so it holds on a little-endian machine.
  std::vector<uint8_t> element(field.ElementBytes, 0);
  std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), element.size()), element.begin());
  return element;
}

// The result is a copy, so it keeps the value that was read even if the state is edited
// afterwards. The index is the table record, such as the person number, and not the position
// within a file section.
std::vector<uint8_t> ElementBytes(const GameState& s, const FieldRef& field, int index) {
  const uint8_t* element = field.Element(s, index);
  return {element, element + field.ElementBytes};
}

// The byte count comes from the vector and is not compared with the element's size. Callers pass
// the result of InMemory, which has the element's full size for a number, so no old high bytes
// remain.
void SetElement(GameState& s, const FieldRef& field, int index, const std::vector<uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), field.Element(s, index));
}

// Ascending offsets from the first byte to the last, so Range(68649, 2) is 68649 and 68650. The
// order matters because the result is compared element by element with the list of differing
// offsets.
std::vector<std::size_t> Range(std::size_t at, int width) {
  std::vector<std::size_t> offsets(static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = at + i;
  return offsets;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::ostringstream out;
  out << std::hex;
  // The conversion to int is needed because a stream prints a uint8_t as a character. Values are
  // not padded: 0A and FF come out as " a ff". Comparing such strings makes a failed check show
  // the bytes in a readable form.
  for (const uint8_t b : bytes) out << ' ' << int{b};
  return out.str();
}

// The text is the trace for failures inside the two check functions, which serve every row of the
// table. The larger flag has no effect for a scenario.
std::string Describe(const Slot& slot, int record, bool larger) {
  std::ostringstream out;
  out << slot.Table << "[" << record << "]." << slot.Field << " in a "
      << (slot.Kind == kScenario ? "scenario"
          : larger               ? "larger save"
                                 : "smaller save");
  return out.str();
}

// The file offset of `slot` in `record` of the given file.
std::size_t OffsetOf(const Slot& slot, int record, bool larger) {
  // The subtraction turns a table record into a position within its section. For the force in
  // record 49, OwnNumber gives 1025 + 66 * 49 = 4259.
  std::size_t at = slot.At + slot.RecordBytes * static_cast<std::size_t>(record - slot.FirstRecord);
  // The test is made on the unshifted offset of the row and not on the sum, so all records of a
  // section move alike. ElapsedEighths goes from 75 to 75 + 824 = 899, and OwnNumber of force 49
  // from 4259 to 4259 + 1465 = 5724.
  if (larger) at += slot.At < kFirstSaveSection ? kHeaderShiftB : kSectionShiftB;
  return at;
}

// Marker at the slot's bytes in `record`, read; then the field changed and written: exactly its
// bytes change, to the new value.
void CheckSlot(const Slot& slot, const FieldRef& field, int record, bool larger,
               const Image& background) {
  SCOPED_TRACE(Describe(slot, record, larger));
  const std::size_t at = OffsetOf(slot, record, larger);
  // Each check works on its own copy; markers and guards left in a shared background would reach
  // the checks of later slots.
  Image image = background;
  // The seed mixes in the record and the offset, so reading another record or field is unlikely to
  // yield the same bytes. The cast keeps the low 8 bits: City Gold in record 0 has 0x40 + 49725,
  // which leaves 0x7D.
  const auto marker = Marker(slot.Width, static_cast<uint8_t>(0x40 + record + slot.At));
  // Zero guards around the marker: a read a byte early or late sees a zero the marker lacks.
  image.U8(at - 1, 0).Put(at, marker);
  // The last field of a file has no byte after it. The Image of item 199 in a scenario starts at
  // 68705 + 12 * 199 = 71093 and ends with the file at 71095, so a guard there would be out of
  // range. The guard in front needs no such test, as the lowest offset in the table is 18.
  if (at + slot.Width < image.Bytes.size()) image.U8(at + slot.Width, 0);

  // A fresh state for each check, so a value left by an earlier slot cannot stand in for one that
  // was not read.
  auto state = std::make_unique<GameState>();
  ReadGameBytes(*state, image.Bytes, slot.Kind);
  // This is checked before anything is written. A reader and a writer that share the same wrong
  // offset would agree with each other, but not with a marker put at a literal offset.
  EXPECT_EQ(Hex(ElementBytes(*state, field, record)), Hex(InMemory(field, marker)))
      << "read from bytes " << at << ".." << at + slot.Width - 1;

  // The unedited state goes back byte for byte.
  std::vector<uint8_t> written = image.Bytes;
  // The writer works on an existing image, so the random bytes that belong to no field have to
  // survive as well.
  PatchGameBytes(*state, written, slot.Kind);
  // A fatal check, because the write below reuses this buffer: a difference already present here
  // would be blamed on the edited field. It leaves only this function, and the test goes on with
  // the next slot.
  ASSERT_EQ(DifferingOffsets(image.Bytes, written), std::vector<std::size_t>{})
      << "an unedited state must be written back unchanged";

  const auto changed = Flipped(marker);
  // The edit goes straight into the element's memory, so it works for any field type without
  // knowing it. InMemory is applied again to clear the high bytes of a number that is wider in
  // memory.
  SetElement(*state, field, record, InMemory(field, changed));
  PatchGameBytes(*state, written, slot.Kind);
  // For a read-only field the edit in memory must leave no trace in the file. Otherwise every byte
  // of the field has to differ, since the new value is the complement of the old, and no byte
  // outside it may.
  const auto expected =
      slot.How == Access::ReadOnly ? std::vector<std::size_t>{} : Range(at, slot.Width);
  EXPECT_EQ(DifferingOffsets(image.Bytes, written), expected);
  // The offsets alone do not prove the value, since bytes written in the wrong order could change
  // the same places. A read-only field is left out because its bytes still hold the marker.
  if (slot.How != Access::ReadOnly) {
    EXPECT_EQ(Hex({written.begin() + static_cast<std::ptrdiff_t>(at),
                   written.begin() + static_cast<std::ptrdiff_t>(at + slot.Width)}),
              Hex(changed));
  }
}

// A keyed scenario field-army record: its key names the person whose City, Gold and Food it holds.
void CheckKeyedSlot(const Slot& slot, const FieldRef& field, const Image& background) {
  SCOPED_TRACE(Describe(slot, slot.Probe, false));
  // The position in the file follows the record number, while the row in memory follows the person
  // named by the key. For Gold in record 2 the offset is 68615 + 5 + 16 * 2 = 68652, but the value
  // belongs to person 258.
  const std::size_t at = slot.At + slot.RecordBytes * static_cast<std::size_t>(slot.Probe);
  const int person = kScenarioKeys[slot.Probe];
  Image image = background;
  const auto marker = Marker(slot.Width, 0x5C);
  const bool isKey = std::string(slot.Field) == "Leader";
  // The key itself gets no marker: 5D 6F would name person 28509, far outside the 832 rows. There
  // are no zero guards either, because the byte before City is the key's high byte, and clearing
  // it would turn person 258 into person 2.
  if (!isKey) image.Put(at, marker);

  auto state = std::make_unique<GameState>();
  ReadGameBytes(*state, image.Bytes, slot.Kind);
  // Leader is indexed by person and holds that same number when the person has an army. This has
  // to hold for the other keyed fields too, as their values are looked up in the row the key
  // selects.
  EXPECT_EQ(state->FieldArmy.Leader[person], person);
  if (!isKey) {
    EXPECT_EQ(Hex(ElementBytes(*state, field, person)), Hex(InMemory(field, marker)));
  }

  std::vector<uint8_t> written = image.Bytes;
  PatchGameBytes(*state, written, slot.Kind);
  // Besides the probed record this covers the two unused ones and the order of all five, since any
  // of them being rewritten differently would show up here.
  ASSERT_EQ(DifferingOffsets(image.Bytes, written), std::vector<std::size_t>{})
      << "an unedited state must be written back unchanged";

  if (isKey) {
    // The army passes from person 0x0102 to person 0x0201 with the same purse and city: only
    // the key's two bytes change.
    constexpr int kOther = 0x0201;
    // Without this both persons would have an army, leaving four to write instead of three, and
    // the change would no longer be confined to one key.
    state->FieldArmy.Leader[person] = -1;
    state->FieldArmy.Leader[kOther] = kOther;
    // The purse and the city are copied so that the record's other bytes stay equal; whatever the
    // new person's row held before would otherwise be written and counted as a difference.
    state->FieldArmy.City[kOther] = state->FieldArmy.City[person];
    state->FieldArmy.Gold[kOther] = state->FieldArmy.Gold[person];
    state->FieldArmy.Food[kOther] = state->FieldArmy.Food[person];
    PatchGameBytes(*state, written, slot.Kind);
    // Both bytes differ between 0x0102 and 0x0201, so both offsets are expected. Person 513 still
    // comes after 4 and 17 in person order, which keeps the army in record 2.
    EXPECT_EQ(DifferingOffsets(image.Bytes, written), Range(at, 2));
    // Little-endian: the low byte of 0x0201 comes first. The old key had 02 01 at the same place.
    EXPECT_EQ(written[at], 0x01);
    EXPECT_EQ(written[at + 1], 0x02);
    return;
  }
  const auto changed = Flipped(marker);
  // The edit is made in the person's row, not in row 2, and must come back out in record 2 because
  // the key is unchanged.
  SetElement(*state, field, person, InMemory(field, changed));
  PatchGameBytes(*state, written, slot.Kind);
  EXPECT_EQ(DifferingOffsets(image.Bytes, written), Range(at, slot.Width));
  EXPECT_EQ(Hex({written.begin() + static_cast<std::ptrdiff_t>(at),
                 written.begin() + static_cast<std::ptrdiff_t>(at + slot.Width)}),
            Hex(changed));
}

TEST(LayoutOffsets, EverySlotIsReadAndWrittenAtItsOwnBytes) {
  // The three backgrounds are built once and passed by const reference; the check functions copy
  // them before planting any bytes.
  const Image smallerSave = Background(kSave, false);
  const Image largerSave = Background(kSave, true);
  const Image scenario = Background(kScenario, false);
  for (const Slot& slot : kSlots) {
    const FieldRef* field = FindField(slot.Table, slot.Field);
    // Fatal because the pointer is dereferenced below. A misspelt table or field name in a row
    // therefore ends the whole test instead of skipping that slot.
    ASSERT_NE(field, nullptr) << slot.Table << "." << slot.Field;
    // Keyed rows are checked once, against the scenario image: their Probe is a file record, which
    // must not be used as a table record in the loop below.
    if (slot.How == Access::Keyed) {
      CheckKeyedSlot(slot, *field, scenario);
      continue;
    }
    std::vector<int> records = {slot.FirstRecord};
    // Rows for data that exists once have equal numbers here and are checked a single time. The
    // others get two records: the first pins the section's start, the second the distance between
    // records.
    if (slot.Probe != slot.FirstRecord) records.push_back(slot.Probe);
    for (const int record : records) {
      if (slot.Kind == kScenario) {
        CheckSlot(slot, *field, record, false, scenario);
        continue;
      }
      // A row for a save is checked against both sizes with the same literal offset, so the larger
      // layout needs no rows of its own; OffsetOf adds its shift.
      CheckSlot(slot, *field, record, false, smallerSave);
      CheckSlot(slot, *field, record, true, largerSave);
    }
  }
}

}  // namespace
}  // namespace kaldur
