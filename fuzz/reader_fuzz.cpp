// Arbitrary bytes under an arbitrary name and an arbitrary file size through the reader; when
// the bytes make a whole file the writer accepts, its patch of the state just read must give the
// same bytes back.
//
// Input: an 11-byte header, the name, then the file's first bytes.
//   [0..1]   F1 7E, in one input of eight (those whose bytes' FNV-1a hash is a multiple of 8):
//            the file is whole, its first bytes repeated up to the claimed size (at most
//            kLargestImage); otherwise the file is only its first bytes, read as the start of a
//            file of the claimed size, so any size is claimed without being allocated
//   [2..9]   the claimed file size (little-endian)
//   [10]     the name's length (low 6 bits); bit 7: the patch fills the spy block
// A whole file costs as much as a few hundred short reads, and libFuzzer mutates the inputs that
// reach the writer as eagerly as any other: the hash keeps most of their mutants short reads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "model/file_kind.h"
#include "model/file_layout.h"
#include "model/game_file.h"
#include "model/game_state.h"

namespace {

using namespace kaldur;

constexpr std::size_t kHeader = 11;
constexpr std::uint16_t kWholeFile = 0x7EF1;
constexpr std::uint32_t kWholeFileOneIn = 8;
// Past both save sizes and the scenario layout; larger claims are cut to it in whole files.
constexpr std::uint64_t kLargestImage = kSaveSizeB + 4096;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint32_t hash = 2166136261u;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

// Room for one whole file, allocated once: fresh memory for every whole file would cost more
// than reading it. A file of n bytes takes the buffer's last n bytes, so that a read past its
// end is still caught.
class ImageBuffer {
 public:
  std::span<std::uint8_t> Last(std::size_t size) const {
    return {bytes_.get() + (kLargestImage - size), size};
  }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_ = std::make_unique<std::uint8_t[]>(kLargestImage);
};

// `first` repeated to fill `file` (zeros when it is empty).
void FillRepeated(std::span<std::uint8_t> file, std::span<const std::uint8_t> first) {
  if (first.empty()) {
    std::fill(file.begin(), file.end(), std::uint8_t{0});
    return;
  }
  std::size_t filled = std::min(first.size(), file.size());
  std::memcpy(file.data(), first.data(), filled);
  while (filled < file.size()) {
    const std::size_t more = std::min(filled, file.size() - filled);
    std::memcpy(file.data() + filled, file.data(), more);
    filled += more;
  }
}

bool Same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// Whether a scenario's field army records are as the writer puts them: leaders in ascending
// order, then empty records holding exactly the empty values.
bool FieldArmiesInWriterOrder(std::span<const std::uint8_t> file) {
  const KeyedSection& keyed = ScenarioFieldArmies();
  auto load = [&](std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | file[at + i];
    return value;
  };
  int previous = -1;
  bool empty = false;
  for (int r = 0; r < keyed.Count; ++r) {
    const std::size_t record = keyed.Start + std::size_t(r) * keyed.RecordSize;
    const std::uint32_t key = load(record + keyed.KeyOffset, 2);
    if (key < kPersonCount) {
      if (empty || static_cast<int>(key) <= previous) return false;
      previous = static_cast<int>(key);
      continue;
    }
    if (key != kNone16) return false;
    empty = true;
    for (const auto& [slot, value] : keyed.Values)
      if (load(record + slot.Offset, slot.Width) != value) return false;
  }
  return true;
}

// The patch of a state read from `file` and nothing else.
std::span<const std::uint8_t> Patched(GameState& state, std::span<const std::uint8_t> file,
                                      FileKind kind, bool spies, const ImageBuffer& buffer) {
  ReadGameBytes(state, file, kind);
  const std::span<std::uint8_t> patched = buffer.Last(file.size());
  std::memcpy(patched.data(), file.data(), file.size());
  PatchGameBytes(state, patched, kind, {.SpiesEverywhere = spies});
  return patched;
}

// Reading `file` and patching the state into it changes only what the writer defines: the spy
// block on request, and the order of a scenario's field army records.
void CheckRoundTrip(GameState& state, std::span<const std::uint8_t> file, FileKind kind,
                    bool spies) {
  static const ImageBuffer patchBuffer, secondPatchBuffer;
  const std::span<const std::uint8_t> before = file;
  const std::span<const std::uint8_t> after = Patched(state, file, kind, spies, patchBuffer);

  if (kind == FileKind::Save) {
    // A save comes back as it was but for the spy block, which is not read: a second round
    // would change nothing.
    if (!spies) {
      Check(Same(before, after));
      return;
    }
    const std::size_t spyStart = kSpyBlock.Start + SaveVariantOf(file.size()).Section;
    const std::size_t spyEnd = spyStart + 2 * std::size_t(kSpyBlock.Cities);
    Check(Same(before.first(spyStart), after.first(spyStart)));
    Check(Same(before.subspan(spyEnd), after.subspan(spyEnd)));
    for (std::size_t at = spyStart; at < spyEnd; ++at)
      Check(after[at] ==
            (at < spyStart + kSpyBlock.Cities ? kSpyBlock.FirstHalf : kSpyBlock.SecondHalf));
    return;
  }

  const KeyedSection& keyed = ScenarioFieldArmies();
  const std::size_t keyedStart = keyed.Start;
  const std::size_t keyedEnd = keyedStart + std::size_t(keyed.Count) * keyed.RecordSize;
  Check(Same(before.first(keyedStart), after.first(keyedStart)));
  Check(Same(before.subspan(keyedEnd), after.subspan(keyedEnd)));
  if (FieldArmiesInWriterOrder(before)) Check(Same(before, after));
  Check(FieldArmiesInWriterOrder(after));
  // The records as the writer put them read back as the same field armies: a second round
  // changes nothing.
  Check(Same(after, Patched(state, after, kind, spies, secondPatchBuffer)));
}

bool Writable(FileKind kind, std::uint64_t size, const std::string& name) {
  return kind != FileKind::None && !WriteRefusal(kind, size, name);
}

// The sizes the writer may accept: a save of one of the two known sizes, a scenario that holds
// the whole layout and is not huge. Either way the layout of the size's variant fits.
bool IsWritableSize(FileKind kind, std::uint64_t size) {
  const std::uint64_t end = static_cast<std::uint64_t>(LayoutEnd(kind)) +
                            (kind == FileKind::Save ? SaveVariantOf(size).Section : 0);
  if (size < end) return false;
  if (kind == FileKind::Save) return size == kSaveSizeA || size == kSaveSizeB;
  return size <= kLargestScenario;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto state = std::make_unique<GameState>();
  if (size < kHeader) return 0;
  const bool whole =
      (data[0] | data[1] << 8) == kWholeFile && Fnv1a({data, size}) % kWholeFileOneIn == 0;
  std::uint64_t claimed = 0;
  for (int i = 9; i >= 2; --i) claimed = claimed << 8 | data[i];
  const bool spies = (data[10] & 0x80) != 0;
  const std::size_t nameLength = std::min<std::size_t>(data[10] & 0x3F, size - kHeader);
  const std::string name(reinterpret_cast<const char*>(data + kHeader), nameLength);
  const std::span<const std::uint8_t> first(data + kHeader + nameLength,
                                            size - kHeader - nameLength);
  const FileKind kind = FileKindOf(name);

  if (!whole) {
    // Only the file's first bytes, in a buffer of exactly their size.
    const std::uint64_t fileSize = std::max<std::uint64_t>(claimed, first.size());
    ReadGameBytes(*state, first, kind, fileSize);
    Check(!Writable(kind, fileSize, name) || IsWritableSize(kind, fileSize));
    return 0;
  }

  static const ImageBuffer fileBuffer;
  const std::span<std::uint8_t> file = fileBuffer.Last(std::min(claimed, kLargestImage));
  FillRepeated(file, first);
  if (!Writable(kind, file.size(), name)) {
    ReadGameBytes(*state, file, kind);
    return 0;
  }
  Check(IsWritableSize(kind, file.size()));
  CheckRoundTrip(*state, file, kind, spies);
  return 0;
}
