#pragma once
// Reading a save or scenario file into the game state, and writing the state back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/file_kind.h"
#include "model/game_state.h"

namespace kaldur {

inline constexpr const char* kNoFileMessage = "请先打开一个存档文件或剧本文件！";

struct ReadResult {
  bool Ok = false;
  std::string Message;  // why not, naming the file
  SaveVariant Variant = SaveVariant::A;
  std::uintmax_t Size = 0;
};

inline constexpr const char* kChangedOnDiskMessage = "文件已被其他程序修改";

struct GameImage;

struct WriteOptions {
  bool SpiesEverywhere = false;  // fill the spy block of a save
  // What the state was read from: when the file on disk differs from it, nothing is written
  // (WriteResult::Changed) unless Overwrite is set, and then the state goes into these bytes
  // (the file as it is on disk becomes the backup).
  const GameImage* Loaded = nullptr;
  bool Overwrite = false;
};

// What a read takes from a file: the whole file when it may be written, else its bytes as far
// as the kind's layout reaches (a huge file costs no more than a real one); and the file's whole
// size, which picks a save's layout.
struct GameImage {
  std::vector<uint8_t> Bytes;
  std::uintmax_t Size = 0;
};

struct WriteResult {
  bool Ok = false;
  bool Changed = false;  // the file differs from what was loaded; nothing was written
  std::string Message;
  GameImage Written;  // the file's new content, when Ok
};

// The bytes a read of `kind` needs from the file at `path`; nothing when it cannot be read, and
// `message` says why, naming the file.
std::optional<GameImage> LoadGameImage(const std::filesystem::path& path, FileKind kind,
                                       std::string* message);

// Fills `state` from an image loaded for `kind`.
ReadResult ReadGameImage(GameState& state, const GameImage& image, FileKind kind);

// Reads the file at `path` as `kind` (FileKindOf decides it for a path): LoadGameImage, then
// ReadGameImage. Only the fields the kind holds change; a short file leaves the fields beyond
// its end as they were.
ReadResult ReadGameFile(GameState& state, const std::filesystem::path& path, FileKind kind);

// Writes the state into the file at `path`, which must have the game's ".kaldur" extension (in
// any case): the file is first copied to `path` + ".bak" (never through a link there), then
// replaced atomically by its own bytes with only the known fields patched. Where a new file would
// split hard links or could not keep the owner, group or mode, the bytes are written in place
// instead, after the backup is on disk. The file keeps its size, its other bytes, its
// permissions and its owner. On a failure it stays as it was, except for a failure part-way
// through an in-place write, whose message names the backup that holds the old content.
WriteResult WriteGameFile(const GameState& state, const std::filesystem::path& path, FileKind kind,
                          const WriteOptions& options = {});

// The byte-level halves of the above. `file` holds the file's first bytes and `fileSize` is its
// whole size (the bytes' count when not given).
void ReadGameBytes(GameState& state, std::span<const uint8_t> file, FileKind kind,
                   std::optional<std::uintmax_t> fileSize = std::nullopt);
// Patches `file` in place; `file` must be at least as long as the layout (see WriteRefusal).
void PatchGameBytes(const GameState& state, std::span<uint8_t> file, FileKind kind,
                    const WriteOptions& options = {});

// Why a file of this kind and size must not be written, if it must not: the editor never writes
// past the end of a file nor into a save whose layout it does not know.
std::optional<std::string> WriteRefusal(FileKind kind, std::uintmax_t size,
                                        const std::string& name);

// The largest scenario the editor writes: a scenario is rewritten whole, and a real one holds a
// few tens of kilobytes.
inline constexpr std::uintmax_t kLargestScenario = 16u << 20;

}  // namespace kaldur
