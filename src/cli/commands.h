#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kaldur::cli {

// Each returns the process exit status; messages go to stdout, errors to stderr.
int Info(const std::string& file);
int Dump(const std::string& file);
int Set(const std::string& file, const std::vector<std::string>& assignments);
int Check(const std::string& file);
// Writes the portrait of face number `face` from the archives below install folder `dir` as a
// PNG file to `output`; nothing is written when the face has no portrait there.
int Portrait(const std::string& dir, int face, const std::string& output);

// The character-set commands (convert, names).
void AddCharsetCommands(CLI::App& app, int& status);

}  // namespace kaldur::cli
