#pragma once
// Files for the portrait tests, written byte by byte at literal offsets into a temporary folder
// that lives as long as the test.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "model/own_files.h"
#include "model/platform_files.h"
#include <vector>

namespace kaldur::portraits::testing_files {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string error;
    const auto folder = MakePrivateFolder("kaldur-portraits-", &error);
    if (!folder) throw std::runtime_error("no temporary folder: " + error);
    path_ = *folder;
  }
  ~TempDir() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& Path() const { return path_; }

  // `name` (folders made as needed) holding `bytes`.
  fs::path Text(const fs::path& name, std::string_view bytes) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  // `name` as `size` zero bytes (sparse, so the 9 MB main archive costs nothing).
  fs::path Zeros(const fs::path& name, std::uint64_t size) const {
    fs::path file = Text(name, "");
    fs::resize_file(file, size);
    return file;
  }

  fs::path Folder(const fs::path& name) const {
    fs::create_directories(path_ / name);
    return path_ / name;
  }

  fs::path Fifo(const fs::path& name) const {
    fs::path file = path_ / name;
#ifdef _WIN32
    throw std::runtime_error("no FIFOs in a Windows folder");
#else
    if (::mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
#endif
    return file;
  }

 private:
  fs::path path_;
};

// Environment variable `name` set to `value` (removed for nullptr) while the object lives, then
// restored.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) const {
#ifdef _WIN32
    ::_putenv_s(name_.c_str(), value ? value : "");
#else
    if (value)
      ::setenv(name_.c_str(), value, 1);
    else
      ::unsetenv(name_.c_str());
#endif
  }

  std::string name_;
  std::optional<std::string> old_;
};

// Overwrites bytes of `file` from `at` on, growing it when they reach past its end.
inline void Poke(const fs::path& file, std::uint64_t at, const std::vector<std::uint8_t>& bytes) {
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(static_cast<std::streamoff>(at));
  io.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!io) throw std::runtime_error("cannot write " + file.string());
}

inline std::vector<std::uint8_t> Int32Le(std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
          static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

inline void PokeInt32(const fs::path& file, std::uint64_t at, std::int32_t value) {
  Poke(file, at, Int32Le(value));
}

// An extra archive laid out as the game's own, holding `held` portraits: the 316-byte header
// with `entries` at byte 12, a 120-byte index slot for each portrait from byte 316 naming its
// record, then the 6144-byte records one after another (zeros, sparse) up to the file's end.
// Record k starts at 316 + 120 * held + 6144 * k.
inline fs::path ExtraArchive(const TempDir& dir, const fs::path& name, std::int32_t entries,
                             int held) {
  const std::uint64_t records = 316 + 120ull * static_cast<std::uint64_t>(held);
  const fs::path file = dir.Zeros(name, records + 6144ull * static_cast<std::uint64_t>(held));
  PokeInt32(file, 12, entries);
  for (int k = 0; k < held; ++k) {
    const auto slot = static_cast<std::uint64_t>(k);
    PokeInt32(file, 316 + 120 * slot, static_cast<std::int32_t>(records + 6144 * slot));
  }
  return file;
}

}  // namespace kaldur::portraits::testing_files
