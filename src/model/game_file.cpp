/*
 * Moves values between the raw bytes of a save or scenario and the columns of the game state,
 * driven by the layout tables. Reading and patching walk the same sections through WalkSections,
 * and CopierFor picks the loop for each field; a scenario's field armies go separately because
 * their records are keyed by person. Reading loads an image and then decodes it, while writing
 * patches a copy of the original bytes, so what the layout does not name survives. WriteGameFile
 * makes its checks first, then the backup, then the rewrite, so the old content is stored before
 * the file is touched.
 */
#include "model/game_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "model/atomic_file.h"
#include "model/file_layout.h"
#include "model/native_path.h"

namespace kaldur {

namespace {

// Starts at the last byte and shifts it up, so bytes 34 12 with width 2 give 0x1234 on any host.
// The value is never sign-extended: FF FF gives 65535, not -1.
uint64_t LoadLittleEndian(const uint8_t* p, int width) {
  uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Only the low `width` bytes are kept and higher bits are dropped without notice: 0x12345 with
// width 2 is stored as 45 23.
void StoreLittleEndian(uint8_t* p, int width, uint64_t v) {
  for (int i = 0; i < width; ++i, v >>= 8) p[i] = static_cast<uint8_t>(v);
}

// One field between its place in the file and its element in memory.
void CopyIn(uint8_t* element, const FieldRef& field, const uint8_t* source, int width) {
  // A block is raw bytes of the same width on both sides. A number goes through its value, because
  // its element in memory may be wider than its field in the file.
  if (field.IsBlock)
    std::memcpy(element, source, width);
  else
    StoreNumber(element, field.ElementBytes, LoadLittleEndian(source, width));
}

void CopyOut(uint8_t* target, const FieldRef& field, const uint8_t* element, int width) {
  if (field.IsBlock)
    std::memcpy(target, element, width);
  else
    StoreLittleEndian(target, width, LoadNumber(element, field.ElementBytes));
}

// A whole column of records at once: one field of `count` records `stride` bytes apart in the
// file, to or from consecutive elements in memory. Specialised per width so that the loop over
// thousands of records stays tight.
template <int Width, int Element>
void ColumnIn(uint8_t* column, const uint8_t* source, std::size_t stride, int count,
              int /*width*/) {
  // `source` steps by whole file records while `column` steps by one element. A one-byte field in
  // a two-byte element is zero-extended, so FF becomes 255.
  for (int r = 0; r < count; ++r, source += stride, column += Element) {
    uint32_t v = source[0];
    if constexpr (Width >= 2) v |= uint32_t(source[1]) << 8;
    if constexpr (Width == 4) v |= uint32_t(source[2]) << 16 | uint32_t(source[3]) << 24;
    if constexpr (Element == 1) *column = static_cast<uint8_t>(v);
    if constexpr (Element == 2) {
      const auto e = static_cast<uint16_t>(v);
      // memcpy stores the value without assuming that `column` is aligned for its type.
      std::memcpy(column, &e, 2);
    }
    if constexpr (Element == 4) std::memcpy(column, &v, 4);
  }
}

template <int Width, int Element>
void ColumnOut(uint8_t* target, const uint8_t* column, std::size_t stride, int count,
               int /*width*/) {
  // The inverse of ColumnIn. Where the file field is narrower than the element, the high byte is
  // lost: 300 (0x12C) in a one-byte field is written as 44 (0x2C).
  for (int r = 0; r < count; ++r, target += stride, column += Element) {
    uint32_t v = column[0];
    // Wider elements replace the first guess in `v`: two bytes here, then all four below when the
    // element has them.
    if constexpr (Element >= 2) {
      uint16_t e;
      std::memcpy(&e, column, 2);
      v = e;
    }
    if constexpr (Element == 4) std::memcpy(&v, column, 4);
    target[0] = static_cast<uint8_t>(v);
    if constexpr (Width >= 2) target[1] = static_cast<uint8_t>(v >> 8);
    if constexpr (Width == 4) {
      target[2] = static_cast<uint8_t>(v >> 16);
      target[3] = static_cast<uint8_t>(v >> 24);
    }
  }
}

// Blocks lie `width` bytes apart in memory but `stride` bytes apart in the file, so a block's
// element in memory must be exactly as wide as its field.
void BlockIn(uint8_t* column, const uint8_t* source, std::size_t stride, int count, int width) {
  for (int r = 0; r < count; ++r, source += stride, column += width)
    std::memcpy(column, source, width);
}

void BlockOut(uint8_t* target, const uint8_t* column, std::size_t stride, int count, int width) {
  for (int r = 0; r < count; ++r, target += stride, column += width)
    std::memcpy(target, column, width);
}

using ColumnCopy = void (*)(uint8_t*, const uint8_t*, std::size_t, int, int);

// Both functions take the destination first: the column in memory for In, the file bytes for Out.
// Swapping the arguments would still compile if neither were const.
struct ColumnCopier {
  int Width, Element;
  ColumnCopy In, Out;
};

// Every (file width, memory width) pair the layout uses; blocks are copied as they are.
constexpr ColumnCopier kColumnCopiers[] = {
    {1, 1, ColumnIn<1, 1>, ColumnOut<1, 1>},
    {1, 2, ColumnIn<1, 2>, ColumnOut<1, 2>},
    {2, 2, ColumnIn<2, 2>, ColumnOut<2, 2>},
    {4, 4, ColumnIn<4, 4>, ColumnOut<4, 4>},
};

// Blocks are recognised by their flag before widths are compared, so the zeros in kBlock are never
// matched. A number needs an exact pair of widths in the table; a new pair in the layout needs a
// new row there.
const ColumnCopier& CopierFor(const FieldSlot& slot) {
  static constexpr ColumnCopier kBlock{0, 0, BlockIn, BlockOut};
  if (slot.Field.IsBlock) return kBlock;
  for (const auto& c : kColumnCopiers)
    if (c.Width == slot.Width && c.Element == slot.Field.ElementBytes) return c;
  std::abort();  // a layout entry without a copier is a programming error caught by every test
}

// The end may touch the size: a 2-byte field at 10 fits in 12 bytes but not in 11.
bool Fits(std::size_t at, int width, std::size_t size) { return at + width <= size; }

// Clears the units numbered from kScenarioUnitCount up, so that a scenario load does not leave
// there what an earlier load put in. It must run before the file's fields are read, or it could
// wipe them.
void ResetScenarioOnlyUnits(GameState& s) {
  for (int u = kScenarioUnitCount; u < kUnitCount; ++u) {
    s.Unit.Owner[u] = kNoLeader;
    s.Unit.TroopType[u] = kNoSlot;
    s.Unit.Soldiers[u] = 0;
    s.Unit.Experience[u] = 0;
    s.Unit.Morale[u] = 0;
    s.Unit.Weapons[u] = 0;
  }
}

// The key in a record, not its position, picks the element: the third record with key 7 fills
// element 7. All leaders are cleared first, so a person without a record ends up with no army,
// though the other field army values stay as they were. If a key occurs twice, the later record
// wins.
void ReadKeyedFieldArmies(GameState& s, std::span<const uint8_t> file) {
  s.FieldArmy.Leader.fill(kNoLeader);
  const auto& keyed = ScenarioFieldArmies();
  for (int r = 0; r < keyed.Count; ++r) {
    const std::size_t record = keyed.Start + r * keyed.RecordSize;
    // Records follow one another, so once a key lies past the end, those of later records do too.
    if (!Fits(record + keyed.KeyOffset, 2, file.size())) break;
    const auto key = static_cast<int>(LoadLittleEndian(&file[record + keyed.KeyOffset], 2));
    // The key was loaded unsigned and cannot be negative, so this one comparison keeps the index
    // in range.
    if (key >= kPersonCount) continue;  // empty record
    s.FieldArmy.Leader[key] = static_cast<int16_t>(key);
    for (const auto& [slot, empty] : keyed.Values) {
      const std::size_t at = record + slot.Offset;
      // In a record cut off by the end of the file, the fields that fit are read and the others
      // keep their values.
      if (Fits(at, slot.Width, file.size()))
        CopyIn(slot.Field.Element(s, key), slot.Field, &file[at], slot.Width);
    }
  }
}

// Armies are packed into records in order of person, so a record may move: with leaders 3 and 9
// alone, they take records 0 and 1. Nothing here checks the length of `file`; it must already
// cover the layout.
void WriteKeyedFieldArmies(const GameState& s, std::span<uint8_t> file) {
  const auto& keyed = ScenarioFieldArmies();
  int r = 0;
  for (int p = 0; p < kPersonCount && r < keyed.Count; ++p) {
    if (s.FieldArmy.Leader[p] == kNoLeader) continue;
    // `r` advances once per army written, so after the loop it is the first unused record, where
    // the clearing below begins.
    const std::size_t record = keyed.Start + r++ * keyed.RecordSize;
    StoreLittleEndian(&file[record + keyed.KeyOffset], 2,
                      static_cast<uint16_t>(s.FieldArmy.Leader[p]));
    for (const auto& [slot, empty] : keyed.Values)
      CopyOut(&file[record + slot.Offset], slot.Field, slot.Field.Element(s, p), slot.Width);
  }
  // Empty records: no leader, no city, nothing in the purse.
  for (; r < keyed.Count; ++r) {
    const std::size_t record = keyed.Start + r * keyed.RecordSize;
    StoreLittleEndian(&file[record + keyed.KeyOffset], 2, kNone16);
    // Each field has its own empty value in the layout, so clearing is not simply zeroing.
    for (const auto& [slot, empty] : keyed.Values)
      StoreLittleEndian(&file[record + slot.Offset], slot.Width, empty);
  }
}

// Calls `visit` for each field that `kind` holds, with the section's start already shifted for the
// save variant. Since reading and patching share this walk, they agree on where a field lies.
template <class Visit>
void WalkSections(FileKind kind, std::uintmax_t fileSize, Visit&& visit) {
  // The variant follows from the size of the whole file, so passing the length of a partly loaded
  // buffer could pick the wrong offsets.
  const auto shifts = SaveVariantOf(fileSize);
  for (const auto& section : Sections()) {
    const auto& place = section.In(kind);
    // A count of zero means this kind of file has no such section.
    if (place.Count == 0) continue;
    const int start = SectionStart(section, kind, shifts);
    for (const auto& slot : section.Fields) {
      if (!HeldIn(slot.Held, kind)) continue;
      visit(section, place, start, slot);
    }
  }
}

std::string Quoted(const std::filesystem::path& path) { return "“" + Utf8FromPath(path) + "”"; }

}  // namespace

void ReadGameBytes(GameState& state, std::span<const uint8_t> file, FileKind kind,
                   std::optional<std::uintmax_t> fileSize) {
  if (kind == FileKind::None) return;
  if (kind == FileKind::Scenario) ResetScenarioOnlyUnits(state);
  WalkSections(
      kind, fileSize.value_or(file.size()),
      [&](const Section& section, const Placement& place, int start, const FieldSlot& slot) {
        // A short file gives only the records whose field lies wholly inside it; the rest keep
        // their values.
        const std::size_t first = std::size_t(start) + slot.Offset;
        // This check also protects the subtraction below, which is unsigned and would wrap around
        // for a field past the end.
        if (!Fits(first, slot.Width, file.size())) return;
        // Counts the records whose field is complete. With 100 bytes, a first field at 10, width 2
        // and records of 20 bytes: (100 - 10 - 2) / 20 + 1 = 5, the last one at 90.
        const int inside =
            static_cast<int>((file.size() - first - slot.Width) / place.RecordSize) + 1;
        CopierFor(slot).In(slot.Field.Element(state, section.FirstRecord), &file[first],
                           place.RecordSize, std::min(place.Count, inside), slot.Width);
      });
  if (kind == FileKind::Scenario) ReadKeyedFieldArmies(state, file);
}

void PatchGameBytes(const GameState& state, std::span<uint8_t> file, FileKind kind,
                    const WriteOptions& options) {
  if (kind == FileKind::None) return;
  WalkSections(
      kind, file.size(),
      [&](const Section& section, const Placement& place, int start, const FieldSlot& slot) {
        // A field marked ScenarioOnly is still walked when a save is read, but here the save keeps
        // its own bytes.
        if (kind == FileKind::Save && slot.Written == WrittenIn::ScenarioOnly) return;
        const std::size_t first = std::size_t(start) + slot.Offset;
        // Checks the last record, which covers the earlier ones: with 3 records of 20 bytes, a
        // first field at 10 and width 2, the file needs 52 bytes. Callers must rule out a short
        // file through WriteRefusal, as this ends the program.
        if (!Fits(first + std::size_t(place.Count - 1) * place.RecordSize, slot.Width, file.size()))
          std::abort();
        CopierFor(slot).Out(&file[first], slot.Field.Element(state, section.FirstRecord),
                            place.RecordSize, place.Count, slot.Width);
      });
  if (kind == FileKind::Scenario) WriteKeyedFieldArmies(state, file);
  // Comes after the fields, so the fill has the last word on these bytes. The block moves with the
  // save variant, and its two halves, one byte per city, get different values.
  if (kind == FileKind::Save && options.SpiesEverywhere) {
    const std::size_t spies = kSpyBlock.Start + SaveVariantOf(file.size()).Section;
    std::memset(&file[spies], kSpyBlock.FirstHalf, kSpyBlock.Cities);
    std::memset(&file[spies + kSpyBlock.Cities], kSpyBlock.SecondHalf, kSpyBlock.Cities);
  }
}

// A save must have exactly one of two sizes; a scenario may have any size from the layout's end up
// to and including kLargestScenario. FileKind::None is not refused here, so callers test for it
// themselves. `name` appears only in the text.
std::optional<std::string> WriteRefusal(FileKind kind, std::uintmax_t size,
                                        const std::string& name) {
  const std::string quoted = "“" + name + "”";
  if (kind == FileKind::Save && size != kSaveSizeA && size != kSaveSizeB)
    return "存档" + quoted + "有 " + std::to_string(size) +
           " 字节，不是已知的存档大小（279248 或 281389 字节）。为免损坏文件，不予保存。";
  if (kind == FileKind::Scenario &&
      size < static_cast<std::uintmax_t>(LayoutEnd(FileKind::Scenario)))
    return "剧本" + quoted + "只有 " + std::to_string(size) + " 字节，短于剧本格式的 " +
           std::to_string(LayoutEnd(FileKind::Scenario)) + " 字节。为免损坏文件，不予保存。";
  if (kind == FileKind::Scenario && size > kLargestScenario)
    return "剧本" + quoted + "有 " + std::to_string(size) +
           " 字节，远大于任何剧本。为免损坏文件，不予保存。";
  return std::nullopt;
}

std::optional<GameImage> LoadGameImage(const std::filesystem::path& path, FileKind kind,
                                       std::string* message) {
  if (path.empty() || kind == FileKind::None) {
    *message = kNoFileMessage;
    return std::nullopt;
  }
  // A file that may be written is read whole: a save is written into the bytes it was loaded
  // from. Of any other file only what the layout reaches (the larger save layout for a save).
  std::error_code sizeError;
  // On failure the returned size is meaningless; `sizeError` is tested first below, and the limit
  // then falls back to the layout's reach.
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  const std::uintmax_t layoutReach =
      kind == FileKind::Save ? kSaveSizeB : static_cast<std::uintmax_t>(LayoutEnd(kind));
  // Only whether there is a refusal matters here, so the name is left empty.
  const bool writable = !sizeError && !WriteRefusal(kind, size, {});
  GameImage image;
  std::string error;
  auto bytes = ReadFileBytes(path, &error, writable ? size : layoutReach, &image.Size);
  if (!bytes) {
    *message = "无法打开文件" + Quoted(path) + "：" + error;
    return std::nullopt;
  }
  image.Bytes = std::move(*bytes);
  return image;
}

ReadResult ReadGameImage(GameState& state, const GameImage& image, FileKind kind) {
  ReadResult result;
  // The whole size is passed along because `Bytes` may have been cut at the layout's reach, and
  // their count could select another variant.
  ReadGameBytes(state, image.Bytes, kind, image.Size);
  result.Ok = true;
  result.Size = image.Size;
  result.Variant = SaveVariantOf(image.Size).Variant;
  return result;
}

ReadResult ReadGameFile(GameState& state, const std::filesystem::path& path, FileKind kind) {
  ReadResult result;
  const auto image = LoadGameImage(path, kind, &result.Message);
  // A failed load returns before `state` is touched, with Ok still false and the reason in
  // Message.
  if (!image) return result;
  return ReadGameImage(state, *image, kind);
}

bool HasGameExtension(const std::filesystem::path& path) {
  const std::string extension = Utf8FromPath(path.extension());
  constexpr std::string_view kExtension = ".kaldur";
  // Only the path's side is lowered, so kExtension must stay in lower case. "a.KALDUR" passes,
  // "a.kaldur.bak" does not. The cast matters because tolower is undefined for negative values,
  // which bytes of non-ASCII text can be where char is signed.
  return std::equal(
      extension.begin(), extension.end(), kExtension.begin(), kExtension.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

WriteResult WriteGameFile(const GameState& state, const std::filesystem::path& path, FileKind kind,
                          const WriteOptions& options) {
  WriteResult result;
  if (path.empty() || kind == FileKind::None) {
    result.Message = kNoFileMessage;
    return result;
  }
  if (!HasGameExtension(path)) {
    result.Message = Quoted(path) + "的扩展名不是 .kaldur，不是游戏的存档或剧本文件。不予保存。";
    return result;
  }
  std::string error;
  std::error_code sizeError;
  // Refused by its size before a byte is read: a huge file is never loaded whole.
  if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError) {
    if (auto refusal = WriteRefusal(kind, size, Utf8FromPath(path))) {
      result.Message = *refusal;
      return result;
    }
  }
  // Past the largest writable size is enough to refuse a file that grew since.
  auto onDisk =
      ReadFileBytes(path, &error, std::max<std::uintmax_t>(kSaveSizeB, kLargestScenario) + 1);
  if (!onDisk) {
    result.Message = "无法打开文件" + Quoted(path) + "：" + error;
    return result;
  }
  // Repeats the check on the bytes actually read, since the file may have changed after its size
  // was asked.
  if (auto refusal = WriteRefusal(kind, onDisk->size(), Utf8FromPath(path))) {
    result.Message = *refusal;
    return result;
  }
  // The state goes into the bytes it was loaded from; a file that changed since is not
  // overwritten unless the caller says so.
  std::vector<uint8_t> bytes = *onDisk;
  if (options.Loaded) {
    // Compares every byte, so a change that leaves the size alone is noticed too.
    if (*onDisk != options.Loaded->Bytes && !options.Overwrite) {
      result.Changed = true;
      result.Message = Quoted(path) + "：" + kChangedOnDiskMessage;
      return result;
    }
    // The checks above looked at the file on disk, not at the loaded image. An image that was read
    // only in part, or whose size is refused, cannot serve as the base for patching.
    if (options.Loaded->Bytes.size() != options.Loaded->Size ||
        WriteRefusal(kind, options.Loaded->Size, Utf8FromPath(path))) {
      result.Message = "无法保存" + Quoted(path) + "：载入时的文件无法写回";
      return result;
    }
    bytes = options.Loaded->Bytes;
  }
  // Tested before the backup, so a file that cannot be written leaves an existing backup alone.
  if (!IsWritableFile(path, &error)) {
    result.Message = "无法保存" + Quoted(path) + "：" + error;
    return result;
  }
  auto backup = path;
  // Appends to the full name, giving "a.kaldur.bak" rather than replacing the extension.
  backup += ".bak";
  RemoveStaleTemporaries(backup);
  RemoveStaleTemporaries(path);
  // The backup is the file as it is on disk now, under the name itself: an existing ".bak" link
  // is replaced, never followed.
  if (!ReplaceNameAtomically(backup, *onDisk, path, &error)) {
    result.Message = "无法建立备份" + Quoted(backup) + "，文件未保存：" + error;
    return result;
  }
  // `bytes` has passed WriteRefusal whether it came from disk or from the loaded image, as the
  // length check in PatchGameBytes requires. It is a separate copy, so `onDisk` stays unpatched.
  PatchGameBytes(state, bytes, kind, options);
  // Tells the two failures apart: a failed replacement leaves the old file whole, while a failed
  // in-place write may not, so only that message points to the backup.
  bool inPlace = false;
  if (!RewriteFile(path, bytes, &error, &inPlace)) {
    result.Message = inPlace
                         ? "无法保存" + Quoted(path) + "：" + error +
                               "。文件可能已写入一部分，原来的内容在备份" + Quoted(backup) + "中"
                         : "无法保存" + Quoted(path) + "，文件保持原样：" + error;
    return result;
  }
  result.Ok = true;
  result.Written = GameImage{std::move(bytes), onDisk->size()};
  return result;
}

}  // namespace kaldur
