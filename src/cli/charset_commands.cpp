#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace kaldur::cli {

void AddCharsetCommands(CLI::App&, int&) {}

}  // namespace kaldur::cli
