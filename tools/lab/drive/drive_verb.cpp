/*
 * Runs the game from a script given on the command line. Options become a Driver, which plays the
 * script; a failure in the script is printed, followed by an attempt at a last picture, and gives
 * exit code 1. The Driver stays alive through that, since the picture needs its application.
 */
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "lab/drive/command.h"
#include "lab/verb.h"

namespace Lab {
namespace {

void SaveLastPicture(Driver& driver, const std::filesystem::path& script) {
    driver.AllowError("");
    // Capturing runs one more frame, which can itself throw. That is only printed, so the script's
    // own failure still decides the exit code. For a script `goal.txt` the picture is named
    // `goal-failed`.
    try {
        driver.Save(driver.Capture(), script.stem().string() + "-failed");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "No picture of the failure: {}\n", failure.what());
    }
}

int Drive(int count, char** arguments) {
    // Declared before the driver and so destroyed after it: the driver's destructor still writes
    // the calendar to the data folder.
    const Engine::ScratchFolder scratch;
    std::string script, quality;
    // The values set here are the defaults that stand when an option is not given.
    std::string dataFolder = scratch.Path();
    std::string outFolder = Engine::ProgramFolder() / "pictures";
    std::string size = "1280x720";
    std::optional<std::uint64_t> seed;
    bool isTouchOnly = false, isSweep = false;

    Engine::CommandLine commandLine("hockey-lab drive",
                                    "Plays the game from a script.\n\n" + DescribeLanguage());
    commandLine.Option("script", script, "The script to run");
    commandLine.Option("--data-dir", dataFolder, "Saves and the log; by default a fresh folder");
    commandLine.Option("--out", outFolder, "Where pictures and recordings go");
    commandLine.Option("--size", size, "The screen's size, as WxH");
    commandLine.Option("--quality", quality, "Low, Medium, High or VeryHigh");
    commandLine.Flag("--touch", isTouchOnly, "The device reports no keyboard");
    commandLine.Option("--seed", seed, "Starts the random source");
    commandLine.Flag("--sweep", isSweep,
                     "At each `shapes`, lists the texts that spill or are written over others, at "
                     "each of the three shapes, without failing");
    if (const auto exitCode = commandLine.Parse(count, arguments)) return *exitCode;

    const auto parsedSize = Engine::Screen::ParseSize(size);
    if (!parsedSize) throw std::runtime_error("--size must be like 1280x720");
    // Constructed outside the try block: if the game cannot start, there is no driver to take a
    // picture with, and the exception leaves this function. Without `--seed` the seed is 1, so
    // runs start from the same random source.
    Driver driver({.dataFolder = dataFolder,
                   .outFolder = outFolder,
                   .size = *parsedSize,
                   .quality = quality.empty() ? std::nullopt : std::optional(ParseQuality(quality)),
                   .hasKeyboard = !isTouchOnly,
                   .isSweep = isSweep,
                   .seed = seed.value_or(1)});
    try {
        driver.RunScript(script);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        SaveLastPicture(driver, script);
        return 1;
    }
}

const Verb kVerb("drive", "Plays the game off screen from a script", &Drive);

}  // namespace
}  // namespace Lab
