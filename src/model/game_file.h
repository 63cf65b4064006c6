#pragma once
// Reading a save or scenario file into the game state, and writing the state back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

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

struct WriteOptions {
  bool SpiesEverywhere = false;  // fill the spy block of a save
};

struct WriteResult {
  bool Ok = false;
  std::string Message;
};

// Reads the file at `path` as `kind` (FileKindOf decides it for a path). Only the fields the
// kind holds change; a short file leaves the fields beyond its end as they were.
ReadResult ReadGameFile(GameState& state, const std::filesystem::path& path, FileKind kind);

// Writes the state into the file at `path`: the file is first copied to `path` + ".bak", then
// replaced atomically by its own bytes with only the known fields patched. The file keeps its
// size, its other bytes and its permissions; on any failure it stays as it was.
WriteResult WriteGameFile(const GameState& state, const std::filesystem::path& path, FileKind kind,
                          const WriteOptions& options = {});

// The byte-level halves of the above, on a whole file image.
void ReadGameBytes(GameState& state, std::span<const uint8_t> file, FileKind kind);
// Patches `file` in place; `file` must be at least as long as the layout (see WriteRefusal).
void PatchGameBytes(const GameState& state, std::span<uint8_t> file, FileKind kind,
                    const WriteOptions& options = {});

// Why a file of this kind and size must not be written, if it must not: the editor never writes
// past the end of a file nor into a save whose layout it does not know.
std::optional<std::string> WriteRefusal(FileKind kind, std::uintmax_t size,
                                        const std::string& name);

}  // namespace kaldur
