// The kit's options, each declared once.
//
// A row says how the command line spells an option, what its help says,
// its default, how its text is read into the kit's options, and what it
// needs of the others. The command line and its --help are built from the
// rows; the dialog and the web page gather the same options, named by each
// row's key (the dialog's control and the page's field carry it), and the
// tests hold both front ends to the rows. Every check lives in its row, so
// that no front end can forget one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plates/kit_options.h"

namespace tq {

// Who offers an option: every front end, or the command line alone (a
// folder to write into and how long to wait for it are the dialog's own
// file chooser and its own patience).
enum class OptionReach { everyFrontEnd, commandLine };

struct OptionRow {
    std::string_view key;        // the option's name in every front end: the page's field, the dialog's control
    std::string_view flag;       // "--min-width"; "LATITUDE" for the one positional argument
    std::string_view valueName;  // "MM"; empty: a switch, given or not
    std::string_view help;       // what --help says of it
    OptionReach reach = OptionReach::everyFrontEnd;
    // Reads the option's text (a switch's is empty) into the kit's options:
    // empty, or the message that refuses it, naming the option as the
    // command line spells it. None: a setting beside the kit's options (a
    // folder, a catalogue, a place), which each front end reads itself.
    std::string (*read)(std::string_view text, KitOptions& options) = nullptr;
    // Once every option is read: empty when the kit's options hold what this
    // one needs, else why the combination is refused. None: it needs nothing.
    std::string (*needs)(const KitOptions& options) = nullptr;
};

// Every option, in the order --help lists them and the command line checks them.
std::span<const OptionRow> optionRows();

// The row of a key or a flag; none for an unknown one.
const OptionRow* optionRow(std::string_view keyOrFlag);

// What the options given need of the others: the first refusal of the rows
// whose keys are given, in the rows' order; empty when none.
std::string optionsProblem(const KitOptions& options, std::span<const std::string_view> givenKeys);

// What is wrong with the cutter's choices of these options (--for, --kerf,
// --text-outlines), for the user, naming the choices as the command line
// spells them; empty when nothing is. The dialog and the web page refuse
// the same choices.
std::string cutterProblem(const KitOptions& options);

}  // namespace tq
