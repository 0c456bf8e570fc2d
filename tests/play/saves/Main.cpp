// The save trial: the game played in processes of its own, killed at random moments or at each step of its
// saves, or given a disk that fails; each next start must work and keep every star saved before.
//   save_trial kills [--rounds N] [--seed S] [--latest SECONDS] [--chains C]
//   save_trial steps --fault kill-at|fail-at|fail-from [--wins N] [--sample N] [--seed S] [--jobs J]
// The trials run this same program as the game: "play" and "check" are its two roles.
#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>

#include "play/saves/Trial.h"
#include "play/saves/TrialGame.h"

int main(int argc, char** argv) try {
  CLI::App app("Kills the game while it saves, and fills its disk, and checks what the next start finds");
  app.require_subcommand(1);

  trial::KillTrial kills;
  CLI::App* killing = app.add_subcommand("kills", "SIGKILL at random moments, each followed by a start");
  killing->add_option("--rounds", kills.rounds)->check(CLI::PositiveNumber);
  killing->add_option("--seed", kills.seed);
  killing->add_option("--latest", kills.latestKill, "Seconds after the launch by which the kill comes")
      ->check(CLI::PositiveNumber);
  killing->add_option("--chains", kills.chains, "Data directories played side by side")
      ->check(CLI::PositiveNumber);

  trial::StepTrial steps;
  std::string fault = "kill-at";
  CLI::App* stepping = app.add_subcommand("steps", "A fault at each file step of a few wins in turn");
  stepping->add_option("--fault", fault)->check(CLI::IsMember({"kill-at", "fail-at", "fail-from"}));
  stepping->add_option("--wins", steps.wins)->check(CLI::PositiveNumber);
  stepping->add_option("--sample", steps.sample, "Steps drawn by the seed; all when 0");
  stepping->add_option("--seed", steps.seed);
  stepping->add_option("--jobs", steps.jobs)->check(CLI::PositiveNumber);

  trial::PlayRun play;
  std::string playFault;
  CLI::App* playing = app.add_subcommand("play", "The game, winning levels");
  playing->add_option("--data", play.dataDirectory)->required();
  playing->add_option("--clock", play.clock);
  playing->add_option("--wins", play.wins, "0 plays on until killed");
  playing->add_option("--seed", play.seed);
  playing->add_option("--fault", playFault)->check(CLI::IsMember({"kill-at", "fail-at", "fail-from"}));
  playing->add_option("--step", play.faultStep);

  trial::GameRun checkRun;
  CLI::App* checking = app.add_subcommand("check", "A start of the game, reporting the stars it finds");
  checking->add_option("--data", checkRun.dataDirectory)->required();
  checking->add_option("--clock", checkRun.clock);

  CLI11_PARSE(app, argc, argv);
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  if (*killing) return trial::runKillTrial(program, kills) == 0 ? 0 : 1;
  if (*stepping) {
    steps.fault = trial::faultNamed(fault);
    return trial::runStepTrial(program, steps) == 0 ? 0 : 1;
  }
  if (*playing) {
    if (!playFault.empty()) play.fault = trial::faultNamed(playFault);
    return trial::play(play);
  }
  return trial::check(checkRun);
} catch (const std::exception& error) {
  std::cerr << "save_trial: " << error.what() << '\n';
  return 2;
}
