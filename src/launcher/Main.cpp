/*
 * Turns the command line into RunOptions, runs the game with them and reports the outcome as an
 * exit code. The defaults go in first, DeclareOptions then ties each option to a callback that
 * writes into the same RunOptions, and parsing runs those callbacks. A value that a callback
 * rejects surfaces as a parse error, so the game never starts with it.
 */
#include "engine/runtime/GameLoop.h"
#include "pellmoor/module/Pellmoor.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

namespace
{

enum ExitCode
{
    kPlayed = 0,
    kCannotPlay = 1,
    kWrongOptions = 2,
};

// Stricter than the option parser, which would read "010" as octal and wrap "-1" round.
template <class Number>
Number ParseNumber(const std::string& option, const std::string& text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Both checks are needed: "12x" parses as 12 without an error but stops short of the end,
    // while an empty text or a number too large for the type sets the error code.
    if (result.ec != std::errc() || result.ptr != end)
        throw CLI::ValidationError(option, "\"" + text + "\" is not a number that it can take");
    return number;
}

// The callbacks keep a reference to the options and run during parsing, so the options must live
// at least until then.
void DeclareOptions(CLI::App& app, engine::RunOptions& options)
{
    const auto option = [&app](const char* name, const char* value, const char* help,
                               const std::function<void(const std::string&)>& take) {
        app.add_option_function<std::string>(name, take, help)->type_name(value);
    };

    option("--game", "DIR", "The game directory (default: the checkout's game/)",
           [&](const std::string& text) { options.gameDirectory = text; });
    option("--map", "PATH", "The map (default: /Game/Maps/Showcase)",
           [&](const std::string& text) { options.map = text; });
    app.add_flag("--headless", options.headless, "No window; unattended; as fast as it can");
    option("--frames", "N", "End after N frames (default: 600 headless, else when the window is closed)",
           [&](const std::string& text) { options.frames = ParseNumber<engine::uint64>("--frames", text); });
    option("--step", "SECONDS", "A fixed frame time (default: 1/60 headless, else the measured time)",
           [&](const std::string& text) {
               options.step = ParseNumber<float>("--step", text);
               // The parser also reads "inf" and "nan". The comparison alone would let both
               // through, since nothing compares true with a NaN.
               if (!std::isfinite(*options.step) || *options.step <= 0.0f)
                   throw CLI::ValidationError("--step", "the time must be positive and finite");
           });
    app.add_flag("--unattended", options.unattended, "Log in place of message boxes");
    app.add_flag_callback(
        "--no-render-thread", [&] { options.renderThread = false; }, "Render on the game thread");
    option("--report", "FILE", "Write the state after the last frame as JSON",
           [&](const std::string& text) { options.report = text; });
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only a mistake in DeclareOptions would.
{
    engine::RunOptions options;
    // Set before parsing, so that an option left out keeps its default.
    options.gameDirectory = PELLMOOR_GAME_DIRECTORY;
    options.map = "/Game/Maps/Showcase";

    CLI::App app("Plays a map of Pellmoor.");
    DeclareOptions(app, options);
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 prints the help or the error here. Its own nonzero codes are all folded into 2,
        // which keeps 1 for a game that could not be played.
        return app.exit(error) == 0 ? kPlayed : kWrongOptions; // --help ends here too.
    }
    return engine::RunGame(engine::FName(pellmoor::InternalGameName), options) ? kPlayed : kCannotPlay;
}
