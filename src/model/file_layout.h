#pragma once
// The byte layout of save and scenario files, written once as data. The reader and the writer
// both walk this description, so they read and write exactly the same bytes.

#include <cstdint>
#include <span>

#include "model/fields.h"
#include "model/file_kind.h"

namespace kaldur {

// Which file kinds hold a field.
enum class HeldBy : uint8_t { Both, SaveOnly, ScenarioOnly };

// Whether the writer puts a field back in a given kind (the start date of a save is read but
// never written).
enum class WrittenIn : uint8_t { Both, ScenarioOnly };

struct FieldSlot {
  FieldRef Field;
  uint16_t Offset;  // from the start of the record
  uint8_t Width;    // bytes in the file; a number wider in memory is written as its low bytes
  HeldBy Held = HeldBy::Both;
  WrittenIn Written = WrittenIn::Both;
};

struct Placement {
  int Start = 0;  // absolute offset of record 0 (variant A for saves)
  int Count = 0;  // records; 0 = the kind does not hold the section
  int RecordSize = 0;
  constexpr int End() const { return Start + Count * RecordSize; }
};

enum class Shift : uint8_t { Header, Section };

struct Section {
  const char* Name;
  int FirstRecord;  // table record of the section's record 0
  Shift ShiftBy;
  Placement Save;
  Placement Scenario;
  std::span<const FieldSlot> Fields;

  const Placement& In(FileKind kind) const { return kind == FileKind::Scenario ? Scenario : Save; }
};

// Every section in file order (the header counts as a section of one record).
std::span<const Section> Sections();

// A scenario keeps at most five field armies, in records keyed by the leader's number; a key of
// 832 or more marks an empty record.
struct KeyedValue {
  FieldSlot Slot;
  uint32_t EmptyValue;  // what an empty record holds in this field
};
struct KeyedSection {
  int Start;
  int Count;
  int RecordSize;
  uint16_t KeyOffset;
  std::span<const KeyedValue> Values;  // the keyed person's fields in the record
};
const KeyedSection& ScenarioFieldArmies();

// Scenarios hold only units 0..1049; a scenario load marks the rest as not in use.
inline constexpr int kScenarioUnitCount = 1050;

// The spy block of a save: one byte per city in each half, written only on request.
struct SpyBlockLayout {
  int Start = 274311;
  int Cities = 50;
  uint8_t FirstHalf = 3;
  uint8_t SecondHalf = 255;
};
inline constexpr SpyBlockLayout kSpyBlock{};

// The first byte past everything a kind's layout reads or writes (variant A for saves).
int LayoutEnd(FileKind kind);

// Absolute offset of a section in a file of the given kind and shifts.
int SectionStart(const Section& section, FileKind kind, const VariantShifts& shifts);

bool HeldIn(HeldBy held, FileKind kind);

// Whether files of `kind` hold `field` for table record `index`.
bool IsHeld(FileKind kind, const FieldRef& field, int index);

// Whether the writer puts `field` of record `index` back into files of `kind`: held, and not
// one of the fields a kind is read from but never written (a save's start date). A scenario's
// field armies are written only for their leaders, see ScenarioFieldArmies.
bool IsWritten(FileKind kind, const FieldRef& field, int index);

}  // namespace kaldur
