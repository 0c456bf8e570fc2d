// kavo-bake: turns the sources in assets/ into the bundle that the game loads.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "bake/Steps.h"

// Reads the options, runs the whole bake and turns a standard exception, from the setup or from a
// step, into one message on stderr and exit code 1.
int main(int argc, char** argv) try {
  bake::Options options;
  CLI::App app("Bakes the game's assets.");
  app.add_option("--source", options.source, "The folder of sources")->required();
  app.add_option("--bundle", options.bundle, "The folder to bake into")->required();
  app.add_option("--fonts", options.fonts, "The folder that holds Roboto Slab")->capture_default_str();
  app.add_option("--sheets", options.sheets, "A folder for contact sheets, one for each manifest");
  // Returns from `main` at once, with CLI11's own exit code, on a bad option or `--help`.
  CLI11_PARSE(app, argc, argv);

  bake::Bakery bakery(options);
  bake::bakeAll(bakery);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "kavo-bake: %s\n", error.what());
  return 1;
}
